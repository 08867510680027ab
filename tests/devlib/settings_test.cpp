#include "platform/settings.h"

#include <gtest/gtest.h>

#include "devlib/constant_exports.h"
#include "tests/device_support/test_device.h"

namespace vindral {
namespace {

std::string Stored(const std::string& key) { return SharedSettings().GetString("Prelvox", key, "missing"); }

TEST(DeviceSettings, LoadTakesOnlyWhatMeansSomethingAndSaveKeepsTheRest) {
    const SettingsFile file = SharedSettings();
    file.SetInt("Prelvox", "SamplePerSec", 44100);
    file.SetInt("Prelvox", "BitsPerSample", 24);
    file.SetInt("Prelvox", "EnableDVout", 2);
    file.SetInt("Prelvox", "OutputModeEx", 5);
    LoadDeviceLibrary();
    EXPECT_EQ(ZekGetSamplingRate(), 1);
    EXPECT_EQ(ZekGetSamplingBits(), 16);
    EXPECT_EQ(ZekGetAdjustment(ADJ_DV_OUT), kDvOutOn);
    EXPECT_FALSE(ZekLoadConfiguration());

    file.SetInt("Vindral", "TCBGap", 9);
    ZekSetAdjustment(ADJ_VIDEO_STANDARD, 1);
    EXPECT_EQ(DeviceStandard(), Standard::Ntsc);
    EXPECT_EQ(ZekGetAdjustment(ADJ_SAVED_STANDARD), 1);
    UnloadDeviceLibrary();
    EXPECT_EQ(Stored("SamplePerSec"), "44100");
    EXPECT_EQ(Stored("BitsPerSample"), "24");
    EXPECT_EQ(Stored("SyncRec.Flying"), "0xFFFFFFF9");
    EXPECT_EQ(Stored("SyncRec.TransWait"), "0x00C0");
    EXPECT_EQ(file.GetInt("HalvoKrnl\\Parameters", "Allocate", 0), 0x500000);
    EXPECT_EQ(file.GetInt("Vindral", "TCBGap", 0), 9);

    LoadDeviceLibrary();
    EXPECT_EQ(DeviceStandard(), Standard::Pal);
    EXPECT_EQ(ZekGetSyncRecPauseFlying(), -7);
    UnloadDeviceLibrary();
}

TEST(DeviceSettings, SaveKeepsWhatAnotherProgramHasSetMeanwhile) {
    LoadDeviceLibrary();
    SharedSettings().SetInt("Prelvox", "VideoStandard", 1);
    SharedSettings().SetInt("Prelvox", "PauseField", 1);
    ZekSetAdjustment(ADJ_PAUSE_FIELD, 2);
    UnloadDeviceLibrary();
    EXPECT_EQ(Stored("VideoStandard"), "1");
    EXPECT_EQ(Stored("PauseField"), "0x0002");
}

TEST(DeviceSettings, AdjustmentsFollowTheirRules) {
    const test::TestDevice device;
    const struct {
        std::int16_t id;
        int value;
        bool taken;
        int thenReads;
    } cases[] = {{ADJ_TRACK_PITCH, 128, true, 128},
                 {ADJ_TRACK_PITCH, 100, true, 128},
                 {ADJ_OUTPUT_MODE, 2, false, 0},
                 {ADJ_DV_OUT, 2, false, 3},
                 {ADJ_DV_OUT, 1, true, 1},
                 {ADJ_SYNCREC_DELAY, 0xFFF9, true, -7},
                 {ADJ_FRAME_SKIP, 0x10002, true, 2},
                 {ADJ_CODEC_RANGE, 5, true, 5},
                 {ADJ_RING_FRAMES, 9, true, 220},
                 {ADJ_CANON_AUDIO, 1, false, 0},
                 {ADJ_DEVICE_READY, 0, false, 1},
                 {ADJ_RESYNC_OUTPUT, 1, false, 0},
                 {15, 1, true, 0},
                 {145, 0, false, -7},
                 {200, 1, false, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZekSetAdjustment(c.id, c.value), c.taken) << c.id;
        EXPECT_EQ(ZekGetAdjustment(c.id), c.thenReads) << c.id;
    }
    EXPECT_EQ(ZekGetSyncRecDelay(), -7);
    EXPECT_EQ(SharedSettings().GetInt("Harnwell\\codec", "CodecRange", 0), 1);
}

TEST(DeviceMemory, IsSizedByStandardAndSlotCount) {
    const struct {
        Standard standard;
        int asked, slots, slotBytes, ringFrames, audioBytes;
        std::uint32_t blockBytes;
    } cases[] = {{Standard::Ntsc, 5, 32, 0xA9000, 220, 823296, 0x3DE000},
                 {Standard::Pal, 0, 32, 0xCB000, 220, 983040, 0x4A1000},
                 {Standard::Ntsc, 999, 256, 0xA9000, 1564, 3280896, 0x3DE000}};
    for (const auto& c : cases) {
        SharedSettings().SetInt("HalvoRTUK\\Parameters", "AllocDMA", c.asked);
        const test::TestDevice device({.standard = c.standard});
        int slotBytes = 0;
        int slots = 0;
        ASSERT_TRUE(RtuGetVideoDMAInfo(&slotBytes, &slots));
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(slotBytes, c.slotBytes);
        EXPECT_EQ(ZekGetAdjustment(ADJ_RING_FRAMES), c.ringFrames);
        EXPECT_EQ(ZekGetCapturedFrameAddr(c.ringFrames), ZekGetCapturedFrameAddr(0));
        EXPECT_EQ(2 * RtuSetupAudio(48000), c.audioBytes);
        EXPECT_EQ(GetDmaLength(), c.blockBytes);
        EXPECT_EQ(ZekGetCommonMem() - GetRpsAddress(), 0xC800);
        EXPECT_EQ(GetDmaAddress() - GetRpsAddress(), 0xF000);
        EXPECT_EQ(GetRpsAddress()[0xC400 + 607], 0xC0);
    }
}

TEST(DeviceLibrary, DoesNothingUntilItIsLoaded) {
    EXPECT_FALSE(VPOpen());
    EXPECT_FALSE(RtuBeginPlayback());
    EXPECT_EQ(ZekGetTimecode(), -1);
    EXPECT_EQ(ZekGetAdjustment(ADJ_DROP_FRAME), 1);
    EXPECT_EQ(ZekGetVersion(), 257);
    UnloadDeviceLibrary();
    EXPECT_EQ(Stored("DropFrame"), "missing");
}

TEST(FrameTimer, PostsToTheLatestWindowWhileEnabled) {
    const test::TestDevice device;
    EXPECT_TRUE(device.Window()->WaitFor(ID_ENGINE_TICK));

    const auto second = std::make_shared<test::RecordingWindow>();
    SetCallbackWindowHandle(second);
    EXPECT_TRUE(second->WaitFor(ID_ENGINE_TICK));
    DisableCallbackWindowHandle();
    const int before = second->Count(ID_ENGINE_TICK);
    Clock::Process().SleepFor(PlayingTime(Standard::Ntsc, 10));
    EXPECT_LE(second->Count(ID_ENGINE_TICK), before + 1);  // One may have been on its way.
    EXPECT_EQ(GetCallbackWindowHandle(), second);

    SetCallbackWindowHandle(nullptr);
    EXPECT_EQ(second.use_count(), 1);
}

}  // namespace
}  // namespace vindral
