#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

using EngineTimecode = MediaTest;

TEST_F(EngineTimecode, CountsByTheDevicesSettingAndWrapsAtADay) {
    const CAVIThread engine;
    ZekSetAdjustment(ADJ_DROP_FRAME, 1);
    EXPECT_EQ(engine.FrameToTimecode(107892 * 25 + 1800), (Timecode{1, 1, 0, 2}));
    EXPECT_EQ(engine.TimecodeToFrame({0, 10, 0, 0}), 17982);
    ZekSetAdjustment(ADJ_DROP_FRAME, 0);
    EXPECT_EQ(engine.FrameToTimecode(1800), (Timecode{0, 1, 0, 0}));
}

TEST_F(EngineTimecode, ClipTakesItsStartFromItsFirstFrameOrCountsFromZero) {
    const ConstByteSpan black = BlackDvFrame(Standard::Ntsc);
    Frames frames{{black.begin(), black.end()}};
    CAVIThread engine;
    EXPECT_EQ(engine.GetFrameTimecode(frames[0]).frame, -1);
    const std::filesystem::path plain = WriteAvi("plain.avi", frames);

    engine.StampTimecodePacks(frames[0], TimecodeToBcd({0, 10, 0, 1}, false), 0x12345678);
    ASSERT_TRUE(engine.Open(WriteAvi("stamped.avi", frames)));
    EXPECT_THAT(engine.GetClipTimecode(), testing::FieldsAre(18001, false, 0x12345678));
    ASSERT_TRUE(engine.Open(plain));
    EXPECT_THAT(engine.GetClipTimecode(), testing::FieldsAre(0, true, kNoPackData));
}

}  // namespace
}  // namespace vindral::test
