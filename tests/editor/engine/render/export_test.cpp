#include "dv/audio_timing.h"
#include "dv/codec.h"
#include "editor/engine/media/wav_writer.h"
#include "editor/engine/render/exporter.h"
#include "graphics/scope_feed.h"
#include "tests/editor/engine/render/render_fixture.h"

namespace vindral::test {
namespace {

using Exporting = RenderTest;

/// The next `count` samples of the feed, taken as an exporter does.
Samples TakeSound(CMltAvi& engine, std::int64_t count) {
    Samples sound(2 * count);
    for (SampleSpan rest = sound; !rest.empty();) {
        const std::size_t values = std::min<std::size_t>(rest.size(), 2 * kMaxExportAudioSamples);
        EXPECT_TRUE(engine.GetExportAudio(rest.first(values)));
        rest = rest.subspan(values);
    }
    return sound;
}

TEST_F(Exporting, FeedsTheRangeAndThenStartsAgain) {
    const Movie source(MakeClip(m_folder / "a.avi", {.frames = 40}));
    ASSERT_TRUE(m_engine.AppendMainAvClip(m_folder / "a.avi"));
    m_engine.SetProjectAudioRate(44100);
    ASSERT_TRUE(m_engine.StartExportFeed(48000, 5, 30));

    Picture picture(Standard::Ntsc), expected(Standard::Ntsc);
    for (int frame = 0; frame <= 30; ++frame) {
        ASSERT_TRUE(m_engine.GetExportFrame(picture));
        SoftCodecDecodeDV(source.Dv(5 + frame % 30), expected);
        EXPECT_TRUE(picture == expected) << frame;
    }
    const Samples sound = TakeSound(m_engine, 48048 + 1000);
    for (int sample = 0; sample < SampleCount(sound); ++sample) {
        ASSERT_EQ(sound[2 * sample], source.Left()[8008 + sample % 48048]) << sample;
    }

    m_engine.StopExportFeed();
    EXPECT_FALSE(m_engine.GetExportFrame(picture));
    EXPECT_EQ(CMltAvi::GetProjectAudioRate(), 44100);
    EXPECT_TRUE(m_engine.DeleteMainAvClip(0));
}

TEST_F(Exporting, KeepsSoundInStepForTenMinutes) {
    constexpr int kSeconds = 600;
    for (const int rate : {32000, 44100, 48000}) {
        // Silence, but for the last second.
        WavWriter wav;
        ASSERT_FALSE(wav.Create(m_folder / "long.wav"));
        for (int second = 0; second <= kSeconds; ++second) {
            Samples block(2 * rate, second == kSeconds ? 1000 : 0);
            ASSERT_TRUE(wav.Append(StoredForm(block)));
        }
        ASSERT_TRUE(wav.Finish(rate));
        ASSERT_TRUE(m_engine.AppendExAudioClip(0, m_folder / "long.wav", 0, kSourceEnd, 0));

        ASSERT_TRUE(m_engine.StartExportFeed(48000, 0, m_engine.GetTimelineLength()));
        for (int second = 1; second < kSeconds; ++second) TakeSound(m_engine, 48000);
        const Samples end = TakeSound(m_engine, 2 * 48000);
        EXPECT_NEAR((std::ranges::find(end, 1000) - end.begin()) / 2, 48000, 48) << rate;
        m_engine.StopExportFeed();
        ASSERT_TRUE(m_engine.ClearTimeline());
    }
}

TEST_F(Exporting, ShowsEachOfItsFramesOnTheOutputUnlessThatIsSuspended) {
    ASSERT_TRUE(m_engine.AppendMainAvClip(MakeClip(m_folder / "a.avi", {.frames = 5})));
    ASSERT_TRUE(m_engine.ShowFrameAt(0));
    Picture picture(Standard::Ntsc);

    // Taken faster than the device shows them, they wait for it.
    constexpr int kTaken = 40;
    const int before = RtuGetPlaybackFrame();
    ASSERT_TRUE(m_engine.StartExportFeed(48000, 0, 5));
    for (int frame = 0; frame < kTaken; ++frame) ASSERT_TRUE(m_engine.GetExportFrame(picture));
    EXPECT_TRUE(Eventually([&] { return RtuGetPlaybackFrame() - before >= kTaken; }));
    m_engine.StopExportFeed();

    ASSERT_TRUE(m_engine.StartExportFeed(48000, 0, 5, true));
    EXPECT_TRUE(m_engine.GetExportFrame(picture));
    EXPECT_EQ(m_engine.GetOutputState(), OutputState::None);
    m_engine.StopExportFeed();
    EXPECT_NE(m_engine.GetOutputState(), OutputState::None);
}

TEST_F(Exporting, GivesTheScopesEveryPictureAsASaveDoesEveryDrawnOne) {
    AddDissolvingClips(MakeClip(m_folder / "a.avi", {.frames = 6}), 2, 4);
    ScopeFeed scope;
    m_engine.SetScope(&scope);
    Picture picture(Standard::Ntsc);

    ASSERT_TRUE(m_engine.StartExportFeed(48000, 0, 8, true));
    Picture first(Standard::Ntsc);
    ASSERT_TRUE(m_engine.GetExportFrame(first));
    for (int frame = 1; frame < 8; ++frame) ASSERT_TRUE(m_engine.GetExportFrame(picture));
    EXPECT_GE(scope.Revision(), 8u);
    // The feed draws a frame ahead: once the last is taken, the range starts again, and the
    // scope shows its first picture.
    EXPECT_FALSE(first == picture);
    EXPECT_TRUE(Eventually([&] { return scope.LatestPicture() == first; }));
    m_engine.StopExportFeed();

    const std::uint64_t before = scope.Revision();
    ASSERT_EQ(SaveTimeline(), Outcome::Saved);
    EXPECT_EQ(scope.Revision() - before, 4u);
    m_engine.SetScope(nullptr);
}

TEST_F(Exporting, LeavesNoFileAfterACancelOrALostFrame) {
    const std::filesystem::path file = MakeClip(m_folder / "a.avi", {.frames = 20});
    ASSERT_TRUE(m_engine.AppendMainAvClip(file));
    const std::vector<Exporter> exporters = Exporter::LoadAll();
    const Exporter& exporter = exporters.at(0);

    const auto cancel = [](int, int) { return false; };
    EXPECT_EQ(exporter.Export(m_engine, {0, 100'000}, m_output / "a.mp4", cancel), ExportStatus::Cancelled);
    EXPECT_TRUE(m_ui.Messages().empty());

    std::filesystem::resize_file(file, 500'000);
    EXPECT_EQ(exporter.Export(m_engine, {0, 20}, m_output / "a.mp4"), ExportStatus::Failed);
    EXPECT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(m_output.Path()));
}

}  // namespace
}  // namespace vindral::test
