#include <algorithm>

#include "dv/codec.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/render/copy_thread.h"
#include "graphics/key_block.h"
#include "tests/editor/engine/playback/transport_fixture.h"
#include "tests/support/commands.h"
#include "tests/support/movie.h"

namespace vindral::test {
namespace {

constexpr int kFrames = 30;

class SamePicture : public TransportTest, public testing::WithParamInterface<Standard> {
protected:
    SamePicture() : TransportTest(GetParam()) {}

    //  Title               |8---------14|
    //  Insert AV        |6--- keyed inset ---16|
    //  Main AV   |0    plain     |10  14|
    //                            |xxxxxx| filtered |22  half speed  30|
    void MakeTimeline() {
        const auto file = MakeClip(folder / "moving.avi", {.standard = GetParam(), .frames = 20});
        ASSERT_TRUE(engine.AppendMainAvClip(file, 0, 13));
        ASSERT_TRUE(engine.AppendMainAvClip(file, 8, 19));
        ASSERT_TRUE(engine.AppendMainAvClip(file, 3, 6));
        ASSERT_TRUE(engine.SetClipSpeed(MainAvClip(2), 50));
        ASSERT_EQ(engine.AddTransition({.clip = 0, .length = 4}), 0);
        ASSERT_TRUE(
            engine.GetClip(MainAvClip(1))->videoFilters.AddFilter("Monochrome", engine.VideoFilterDriver()));

        ASSERT_TRUE(engine.AppendInsertAvClip(file, 1, 10, 6));
        CClipFxParam& fx = engine.GetClip(InsertAvClip(0))->fx;
        fx.EnsureBlock(FxBlock::Pip);
        fx.chromaKey = MakeKeyBlock(ChromaKeySettings{.color = ToYuv(Rgb{0, 0, 255})});
        fx.pipEnabled = fx.chromaKeyEnabled = true;

        auto title = std::make_shared<CTitleObj>();
        title->AddTextObj().text = "Title";
        ASSERT_NE(engine.InsertTitle({8, 6}, {}, {}, std::move(title)), kNone);
        ASSERT_EQ(engine.GetTimelineLength(), kFrames);
    }

    Movie Saved() {
        const auto owner = std::make_shared<RecordingWindow>();
        CCopyThread thread;
        thread.SetSource({}, 0, kFrames - 1);
        thread.SetOptions({.timeline = &engine});
        EXPECT_TRUE(thread.Start(AVIJOB_RENDER, folder / "saved.avi", 0, owner));
        EXPECT_TRUE(owner->WaitFor(ID_ENGINE_DONE));
        return Movie(folder / "saved.avi", GetParam());
    }
};

TEST_P(SamePicture, InPlaybackInStillsAndInASavedFile) {
    constexpr int kUntouchedFrames = 6;
    ASSERT_NO_FATAL_FAILURE(MakeTimeline());
    keepPictures = true;
    WatchQueue();
    ASSERT_EQ(PlayToEnd(), kFrames - 1);
    ASSERT_EQ(std::ssize(pictures), kFrames);
    const Movie saved = Saved();
    ASSERT_EQ(saved.FrameCount(), kFrames);

    Picture decoded(GetParam());
    Bytes encoded(FrameBytes(GetParam()));
    // Backwards, so that nothing depends on the frame before.
    for (int frame = kFrames - 1; frame >= 0; --frame) {
        const ConstPictureView played = pictures[frame].view();
        engine.GoToFrame(frame);
        EXPECT_TRUE(std::ranges::equal(engine.GetShownFrame().bytes(), played.bytes())) << frame;

        if (frame < kUntouchedFrames) {
            SoftCodecDecodeDV(saved.Dv(frame), decoded.view());
            EXPECT_TRUE(std::ranges::equal(decoded.view().bytes(), played.bytes())) << frame;
        } else {
            SoftCodecEncodeDV(played, encoded);
            EXPECT_TRUE(HaveSamePicture(encoded, saved.Dv(frame))) << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Standards, SamePicture, testing::Values(Standard::Ntsc, Standard::Pal));

}  // namespace
}  // namespace vindral::test
