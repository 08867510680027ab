#include <set>

#include "dv/frame_stamp.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/mlt_avi.h"
#include "tests/editor/engine/capture/capture_fixture.h"

namespace vindral::test {
namespace {

class CueTest : public CaptureTest {
protected:
    void Load(const Numbers& numbers) {
        LoadTape(numbers);
        m_engine.emplace();
    }

    /// Returns whether it succeeded.
    bool Cue(int target, const char* name = "") {
        EXPECT_TRUE(m_engine->Start(AVIJOB_DECK_CUE, name, target, m_owner));
        EXPECT_TRUE(Eventually([&] { return !m_engine->IsBusy(); }));
        return m_engine->GetCueResult() == CueResult::OnTarget;
    }

    void ExpectCues(int target, int position) {
        EXPECT_TRUE(Cue(target));
        EXPECT_TRUE(ReadDeckStatusBlock().isStableIn(DeckState::PlayPause));
        EXPECT_EQ(m_engine->GetDeckFrame(), position);
    }

    std::set<DeckState> m_states;
    std::optional<CMltAvi> m_engine;
};

TEST_F(CueTest, WindsOnlyForALongWay) {
    Load(Span(0, 2199));
    // On the fast clock the whole tape would wind past in a seventh of a second.
    Clock::Process().SetSpeed(1);
    m_ui.whileWaiting = [this] {
        const DeckState state = ReadDeckStatusBlock().state;
        m_states.insert(state);
        if (state == DeckState::FastForward6) Clock::Process().SetSpeed(DeviceSetup().speed);
    };
    ExpectCues(2100, 2100);
    EXPECT_THAT(m_states, testing::IsSupersetOf({DeckState::FastForward, DeckState::FastForward6}));
    m_states.clear();
    ExpectCues(1950, 1950);
    EXPECT_FALSE(m_states.contains(DeckState::Rewind) || m_states.contains(DeckState::FastReverse6));

    for (const int target : {1950, kDay + 1950}) {
        EXPECT_FALSE(m_engine->Start(AVIJOB_DECK_CUE, {}, target, m_owner)) << "it is there already";
        EXPECT_EQ(m_engine->GetCueResult(), CueResult::OnTarget);
    }
    EXPECT_TRUE(Cue(1955, kAutoDigitize));
    EXPECT_EQ(m_engine->GetDeckFrame(), 1950) << "near enough";
}

TEST_F(CueTest, CrossesMidnightBothWays) {
    Load(Span(kDay - 300, kDay - 1) + Span(0, 399));
    ExpectCues(kDay + 300, 300);
    ExpectCues(kDay - 5, kDay - 5);
    ExpectCues(2, 2);
}

TEST_F(CueTest, FailsForAFrameThatTheTapeDoesNotHave) {
    Load(Span(100, 139) + Span(160, 199));
    for (const int target : {90, 150, 400}) EXPECT_FALSE(Cue(target)) << target;
}

TEST_F(CueTest, FailsOnABlankTape) {
    Load({});
    EXPECT_FALSE(Cue(100));
}

TEST_F(CueTest, StepsGiveUpThreeSecondsAfterTheTimeCodeIsLost) {
    // The tape's first frames have no time code, so the deck can't be stepped back to its start.
    LoadTape(Span(0, 299), [](int number, Bytes& frame) {
        if (number < 3) StampDvFrame(frame, Standard::Ntsc, kNoPackData, false);
    });
    m_engine.emplace();
    // A wait lasts at least its time on the engines' clock, however busy the machine is.
    std::optional<Clock::Time> lostSince;
    m_ui.whileWaiting = [&] {
        const DeckStatusBlock status = ReadDeckStatusBlock();
        const bool lost =
            status.isStable() && IsPaused(status.state) && m_engine->GetDeckFrame() == kUnknownPosition;
        if (!lost) {
            lostSince.reset();
        } else if (!lostSince) {
            lostSince = Clock::Process().Now();
        }
    };
    EXPECT_FALSE(Cue(1));
    m_ui.whileWaiting = {};
    ASSERT_TRUE(lostSince) << "the deck never stood without a time code";
    EXPECT_GT(Clock::Process().Now() - *lostSince, std::chrono::milliseconds(2500));
}

TEST_F(CueTest, AStopRequestStopsTheTape) {
    Load(Span(0, 599));
    m_ui.whileWaiting = [this] {
        EXPECT_EQ(m_engine->GetCueResult(), CueResult::Running);
        if (ReadDeckStatusBlock().state != DeckState::FastForward1) return;
        m_engine->RequestStop();
        Clock::Process().SetSpeed(DeviceSetup().speed);
    };
    // On the fast clock the approach lasts a fraction of a second, which a busy machine may not
    // give the job to look at the deck.
    Clock::Process().SetSpeed(1);
    EXPECT_FALSE(Cue(280));
    m_ui.whileWaiting = {};
    EXPECT_EQ(m_engine->GetCueResult(), CueResult::Failed);
    EXPECT_TRUE(ReadDeckStatusBlock().isStableIn(DeckState::Stop));
}

TEST_F(CueTest, RecordPauseIsSteppedByTheTiming) {
    Load(Span(0, 199));
    ExpectCues(60, 60);
    int position = 60;
    for (const int timing : {3, -2}) {
        ZekSetAdjustment(ADJ_SYNCREC_TIMING, timing);
        m_engine->SetMode(TransportMode::Playing);
        EXPECT_TRUE(m_engine->CueRecordPause(false));
        m_engine->SetMode(TransportMode::Stopped);
        EXPECT_EQ(ReadDeckStatusBlock().state, DeckState::RecordPause);
        ASSERT_TRUE(RunDeck(DECK_CMD_PAUSE, DeckState::PlayPause));
        EXPECT_EQ(m_engine->GetDeckFrame(), position += timing);
    }
}

}  // namespace
}  // namespace vindral::test
