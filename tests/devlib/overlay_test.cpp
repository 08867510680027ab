#include <gmock/gmock.h>

#include "devlib/overlay_surface.h"
#include "tests/device_support/test_device.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using testing::ElementsAre;

class Overlay : public testing::Test {
protected:
    struct Shown {
        int top;
        Size size;
        Bytes secondLineStart;
    };

    void StartOverlay() {
        m_surface = DDCreateOverlay([this](const OverlayBand& band) {
            const std::scoped_lock lock(m_mutex);
            const std::uint8_t* line = band.pixels + band.pitch;
            m_shown.push_back({static_cast<int>((band.pixels - m_surface) / DDGetOverlayPitch()),
                               band.size,
                               {line, line + 4}});
        });
        ZekStartOverlay(0, m_surface, 0, 0, nullptr);
    }

    std::vector<int> Tops() {
        const std::scoped_lock lock(m_mutex);
        std::vector<int> tops;
        for (const Shown& shown : m_shown) tops.push_back(shown.top);
        return tops;
    }

    /// Shows frame 0, whose bytes are ten times their line plus their place in it, that many times.
    static void ShowPattern(int times) {
        const PictureView slot{RtuGetPlaybackFrameAddr(0), DeviceStandard()};
        for (int i = 0; i < 4 * 8; ++i) slot.line(i / 8)[i % 8] = i / 8 * 10 + i % 8;
        RtuBeginPlayback();
        for (int i = 0; i < times; ++i) RtuStartPlayback() && RtuStopPlayback();
    }

    std::mutex m_mutex;
    std::vector<Shown> m_shown;
    std::uint8_t* m_surface = nullptr;
};

TEST_F(Overlay, HalfSizeShowsOneFieldInFourBands) {
    const test::TestDevice device({.standard = Standard::Pal});
    StartOverlay();
    ShowPattern(4);
    EXPECT_THAT(Tops(), ElementsAre(0, 288, 576, 864, 0));
    EXPECT_EQ(m_shown[0].size, (Size{360, 288}));
    EXPECT_THAT(m_shown[0].secondLineStart, ElementsAre(0x10, 0x80, 0x10, 0x80));
    EXPECT_THAT(m_shown[1].secondLineStart, ElementsAre(20, 21, 24, 23));
}

TEST_F(Overlay, FullSizeKeepsThePictureWhileStopped) {
    const test::TestDevice device;
    VPClose();
    ZekSetAdjustment(ADJ_OVERLAY_SIZE, 1);
    EXPECT_FALSE(VPOpen());
    ZekSetAdjustment(ADJ_OVERLAY_SIZE, kOverlayFullSize);
    ASSERT_TRUE(VPOpen() && VPOpen() && VPClose());

    ShowPattern(1);
    StartOverlay();
    ShowPattern(3);
    ZekStopOverlay();
    ShowPattern(1);
    EXPECT_THAT(Tops(), ElementsAre(0, 480, 960, 0));
    EXPECT_THAT(m_shown[0].secondLineStart, ElementsAre(10, 11, 12, 13));
}

TEST_F(Overlay, PreviewsEveryThirdInputFrameWithASkipOfTwo) {
    const test::TempFolder folder;
    const test::TestDevice device({.tape = test::MakeNumberedTape(folder / "tape.dv", 10)});
    ZekSetAdjustment(ADJ_FRAME_SKIP, 2);
    ZekSetAdjustment(ADJ_SYNC_VTR_MODE, 0);
    StartOverlay();
    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
    ASSERT_TRUE(test::RunDeck(DECK_CMD_PLAY, DeckState::Stop));
    EXPECT_EQ(Tops().size(), 1 + 4u);
}

TEST_F(Overlay, MayGoAwayWhileInputIsShown) {
    const test::TestDevice device;
    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
    ASSERT_TRUE(test::RunDeck(DECK_CMD_SLOW_FORWARD_6, DeckState::SlowForward6));
    for (int round = 0; round < 20; ++round) {
        const std::size_t before = Tops().size();
        StartOverlay();
        ASSERT_TRUE(test::Eventually([&] { return Tops().size() > before + 1; }));
        DDDestroyOverlay();
    }
    const std::size_t shown = Tops().size();
    Clock::Process().SleepFor(PlayingTime(Standard::Ntsc, 30));
    EXPECT_EQ(Tops().size(), shown);
}

}  // namespace
}  // namespace vindral
