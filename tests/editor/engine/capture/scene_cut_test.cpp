#include "editor/engine/capture/scene_cut.h"

#include "platform/settings.h"
#include "tests/editor/engine/capture/capture_fixture.h"

namespace vindral::test {
namespace {

constexpr int kNone = -1;
constexpr TimecodeFormat kFormat{Standard::Ntsc, false};

/// The index of the frame with which the next scene begins.
template <class Breaks, class Read>
int FirstCut(Breaks breaks, const Numbers& values, Read read) {
    for (int index = 0; index < std::ssize(values); ++index) {
        const auto value = values[index] == kNone ? std::nullopt : std::optional(read(values[index]));
        if (const std::optional<SceneCut> cut = breaks.Check(value)) return index - cut->rewind;
    }
    return kNone;
}

struct Case {
    const char* what;
    Numbers values;
    int cutAt;
    SceneCutSettings settings = {};
};

TEST(SceneCut, FollowsTheTimeCode) {
    const Case cases[] = {
        {"a jump", Span(0, 4) + Span(900, 910), 5},
        {"a jump back", Span(900, 904) + Span(0, 10), 5},
        {"too few frames bear it out", Span(0, 4) + Span(900, 909), kNone},
        {"a repeat and a step back", Span(0, 4) + Numbers{4, 3} + Span(4, 30), kNone},
        {"one number left out", Span(0, 4) + Span(6, 30), 5},
        {"a wider gap allowed", Span(0, 4) + Span(6, 30), kNone, {.tcbGap = 3}},
        {"midnight", Span(kDay - 5, kDay - 1) + Span(0, 30), kNone},
        {"two dropouts", Span(0, 4) + Numbers{kNone, kNone} + Span(7, 30), kNone},
        {"three dropouts", Span(0, 4) + Numbers{kNone, kNone, kNone} + Span(8, 30), 8},
        {"a false start", Span(0, 4) + Span(500, 503) + Span(900, 930), 9},
        {"at once", Span(0, 4) + Numbers{900}, 5, {.continueTc = 0}},
        {"at once, but never a time code", Numbers(30, kNone), kNone, {.continueTc = 0}},
        {"with an offset", Span(0, 4) + Span(900, 930), 2, {.tcbOffset = 3}},
    };
    for (const Case& c : cases) {
        const auto timecodeOf = [](int frame) { return RecordedTimecode{ToTimecode(frame, kFormat)}; };
        EXPECT_EQ(FirstCut(TimecodeBreaks(c.settings, Standard::Ntsc), c.values, timecodeOf), c.cutAt)
            << c.what;
    }
}

TEST(SceneCut, FollowsTheCamerasClock) {
    const auto at = [](int second, int frames = 5) { return Numbers(frames, second); };
    const Case cases[] = {
        {"second by second", at(0) + at(1) + at(2, 20), kNone},
        {"a leap", at(0) + at(2, 11), 5},
        {"backwards", at(30) + at(0, 20), kNone},
        {"one dropout", at(0) + at(kNone, 1) + at(0, 20), kNone},
        {"two dropouts", at(0) + at(kNone, 2) + at(0, 20), 7},
        {"never a date", at(kNone, 30), kNone},
        {"a date appears", at(kNone) + at(0, 20), 5},
        {"at once", at(0) + at(9, 1), 5, {.continueTc = 0}},
    };
    for (const Case& c : cases) {
        const auto timeOf = [](int second) { return RecordingTime{2003, 4, 5, 6, 7, second}; };
        EXPECT_EQ(FirstCut(RecordingTimeBreaks(c.settings.continueTc), c.values, timeOf), c.cutAt) << c.what;
    }
    const RecordingTime newYearsEve{1999, 12, 31, 23, 59, 59};
    EXPECT_TRUE(IsRecordingTimeContinuous(newYearsEve, RecordingTime{2000, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(IsRecordingTimeContinuous(newYearsEve, RecordingTime{2000, 1, 1, 0, 0, 1}));
}

/// The indexes of the frames after which a break is being borne out, up to the cut.
template <class Breaks, class Read>
Numbers WeighingBreak(Breaks breaks, const Numbers& values, Read read) {
    Numbers weighing;
    for (int index = 0; index < std::ssize(values); ++index) {
        const auto value = values[index] == kNone ? std::nullopt : std::optional(read(values[index]));
        if (breaks.Check(value)) break;
        if (breaks.WeighsBreak()) weighing.push_back(index);
    }
    return weighing;
}

// What a capture whose disk fills at these frames makes of them: the next scene's, or the file's.
TEST(SceneCut, KnowsWhileTheFramesBearABreakOut) {
    const auto timecodeOf = [](int frame) { return RecordedTimecode{ToTimecode(frame, kFormat)}; };
    const TimecodeBreaks timecode({}, Standard::Ntsc);
    EXPECT_EQ(WeighingBreak(timecode, Span(0, 4) + Span(900, 930), timecodeOf), Span(5, 14));
    EXPECT_EQ(WeighingBreak(timecode, Span(0, 4) + Numbers{900, 901, 500} + Span(502, 530), timecodeOf),
              Span(5, 6));
    EXPECT_EQ(WeighingBreak(timecode, Numbers(30, kNone), timecodeOf), Numbers{});

    const auto timeOf = [](int second) { return RecordingTime{2003, 4, 5, 6, 7, second}; };
    const RecordingTimeBreaks clock(10);
    EXPECT_EQ(WeighingBreak(clock, Numbers(5, 0) + Numbers(20, 2), timeOf), Span(5, 14));
    EXPECT_EQ(WeighingBreak(clock, Numbers(5, 0) + Numbers(2, 2) + Numbers(20, 9), timeOf), Span(5, 6));
}

TEST(SceneCut, SettingsCannotReachBeyondTheRing) {
    SharedSettings().SetInt("Vindral", "ContinueTC", 5000);
    SharedSettings().SetInt("Vindral", "TCBOffset", -4);
    const SceneCutSettings settings = SceneCutSettings::load(100);
    EXPECT_EQ(settings.continueTc, 100);
    EXPECT_EQ(settings.tcbOffset, 0);
}

}  // namespace
}  // namespace vindral::test
