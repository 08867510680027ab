// Saves timelines through the test host, and lets ffmpeg judge the files.

#include <gmock/gmock.h>

#include <cmath>

#include "dv/audio_timing.h"
#include "platform/text.h"
#include "tests/end_to_end/run_host.h"
#include "tests/support/movie.h"

namespace vindral::test {
namespace {

using testing::HasSubstr;

constexpr Yuv kRed{81, 90, 240};
constexpr Yuv kGreen{145, 54, 34};
constexpr Yuv kBlue{41, 240, 110};
constexpr Point kCentre{360, 240};
constexpr Point kCorner{4, 4};

class SavedTimeline : public testing::TestWithParam<Standard> {
protected:
    std::filesystem::path Clip(const std::string& name, ClipRecipe recipe) {
        recipe.standard = GetParam();
        return MakeClip(m_folder / name, recipe);
    }

    void Wav(const std::string& name, const std::string& expression, int rate, int seconds) {
        Ffmpeg(Format("-f lavfi -i \"aevalsrc='%s':s=%d:d=%d\" -ac 2 ", expression.c_str(), rate, seconds) +
               Quoted(m_folder / name));
    }

    CommandResult Run(const std::string& script) {
        return RunHost(m_folder, (IsPal(GetParam()) ? "standard pal\n" : "") + script);
    }

    Movie Render(const std::string& script) {
        const CommandResult result = Run(script + "\nrender out.avi\n");
        EXPECT_EQ(result.status, 0) << result.output;
        return Movie(m_folder / "out.avi", GetParam());
    }

    TempFolder m_folder;
};

INSTANTIATE_TEST_SUITE_P(Both, SavedTimeline, testing::Values(Standard::Ntsc, Standard::Pal),
                         [](const auto& test) { return IsPal(test.param) ? "Pal" : "Ntsc"; });

TEST_P(SavedTimeline, KeepsEveryFrameThatNoEffectTouches) {
    const Movie a(Clip("a.avi", {.frames = 20}), GetParam());
    const Movie b(Clip("b.avi", {.frames = 20, .picture = "testsrc"}), GetParam());
    const Movie saved =
        Render("main a.avi 2 14\nmain b.avi\ntransition 0 4\ninsert a.avi 16 0 2\ntitle 0 24 3 Hi");

    //  0         10   14  16  18      24   27  30
    //  |  a from 2 |xxxx| b | a | b from 8 | title | b |
    ASSERT_EQ(saved.FrameCount(), 30);
    for (int frame = 0; frame < saved.FrameCount(); ++frame) {
        const bool touched = (frame >= 10 && frame < 14) || (frame >= 24 && frame < 27);
        const Bytes& source = frame < 10                   ? a.Dv(frame + 2)
                              : frame == 16 || frame == 17 ? a.Dv(frame - 16)
                                                           : b.Dv(frame - 10);
        EXPECT_EQ(HaveSamePicture(saved.Dv(frame), source), !touched) << frame;
    }
}

TEST_P(SavedTimeline, JoinsASoundThatWasCutWithoutAGap) {
    const Movie whole(Clip("tone.avi", {.frames = 40}), GetParam());
    const Movie saved =
        Render("main tone.avi 0 7\nmain tone.avi 7 11\nmain tone.avi 18 1\nmain tone.avi 19 20");

    ASSERT_EQ(std::ssize(saved.Left()), LockedSamplePosition(39, 48000, GetParam()));
    EXPECT_TRUE(std::ranges::equal(saved.Left(), std::span(whole.Left()).first(saved.Left().size())));
}

TEST_P(SavedTimeline, DissolvesAndWipesFromOneClipToTheNext) {
    Clip("red.avi", {.frames = 14, .picture = "color=red"});
    Clip("blue.avi", {.frames = 14, .picture = "color=blue"});

    const Movie dissolve = Render("main red.avi\nmain blue.avi\ntransition 0 10");
    ASSERT_EQ(dissolve.FrameCount(), 18);
    for (int step = 0; step < 10; ++step) {
        const double share = (dissolve.Pixel(4 + step, kCentre).u - kRed.u) / double(kBlue.u - kRed.u);
        EXPECT_NEAR(share, (step + 0.5) / 10, 0.08) << step;
    }

    const Movie wipe = Render("main red.avi\nmain blue.avi\ntransition 0 10 1");
    for (int frame = 5; frame < 13; ++frame) {
        EXPECT_GT(wipe.ShareOf(frame, kBlue), wipe.ShareOf(frame - 1, kBlue)) << frame;
        EXPECT_GT(wipe.ShareOf(frame, kBlue) + wipe.ShareOf(frame, kRed), 0.9) << frame;
    }
}

TEST_P(SavedTimeline, StacksKeysInsetsAndTitles) {
    Clip("blue.avi", {.frames = 8, .picture = "color=blue"});
    Clip("red.avi", {.frames = 2, .picture = "color=red"});
    Clip("box.avi", {.frames = 2, .picture = "color=lime", .filter = "drawbox=260:140:200:200:red:fill"});
    const Movie saved =
        Render(Format("main blue.avi\ninsert box.avi 0\nkey 0 %d %d %d\ninsert red.avi 2\npip 1\n"
                      "title 0 4 2 TITLE",
                      kGreen.y, kGreen.u, kGreen.v));

    EXPECT_TRUE(IsNear(saved.Pixel(1, kCentre), kRed));
    EXPECT_TRUE(IsNear(saved.Pixel(1, kCorner), kBlue));
    EXPECT_LT(saved.ShareOf(1, kGreen), 0.01);

    EXPECT_GT(saved.ShareOf(3, kRed), 0.03);
    EXPECT_GT(saved.ShareOf(3, kBlue), 0.3);

    EXPECT_THAT(saved.ShareOf(5, kBlue), testing::AllOf(testing::Gt(0.8), testing::Lt(0.999)));
    EXPECT_EQ(saved.ShareOf(6, kBlue), 1);
}

TEST_P(SavedTimeline, ShowsTheRightFramesAndPitchAtOtherSpeeds) {
    MakeCountingClip(m_folder / "count.avi", 12, GetParam());
    const struct {
        int speed;
        std::vector<int> frames;
    } cases[] = {{50, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}}, {200, {2, 4, 6}}, {-100, {7, 6, 5, 4, 3, 2}}};

    for (const auto& [speed, frames] : cases) {
        const Movie saved = Render(Format("main count.avi 2 6\nspeed 0 %d", speed));
        EXPECT_EQ(saved.CountedFrames(), frames) << speed;
        EXPECT_NEAR(saved.Pitch(), 440 * std::abs(speed) / 100, 12) << speed;
    }
}

TEST_P(SavedTimeline, MixesTenTracksOfAnyRateInStepWithThePicture) {
    Clip("mute.avi", {.frames = 2, .sound = "anullsrc"});
    std::string script = "main mute.avi\n";
    constexpr int kRates[] = {32000, 44100, 48000};
    for (int track = 0; track < 10; ++track) {
        Wav(Format("%d.wav", track), "1000/32768", kRates[track % 3], 2);
        script += Format("audio %d %d.wav %d\n", track, track, 3 * track);
    }
    const Movie saved = Render(script);

    // Each track adds its step to the staircase within a sample or two of its first frame.
    const int step = saved.Left().at(100);
    ASSERT_GT(step, 500);
    for (int track = 1; track < 10; ++track) {
        const std::int64_t start = LockedSamplePosition(3 * track, 48000, GetParam());
        EXPECT_NEAR(saved.Left().at(start - 4), track * step, 10) << track;
        EXPECT_NEAR(saved.Left().at(start + 4), (track + 1) * step, 10) << track;
    }
}

TEST_P(SavedTimeline, WritesAReferenceFileThatReadsBackTheSame) {
    Clip("a.avi", {.frames = 10});
    const Movie direct = Render("main a.avi\nmain a.avi\ntransition 0 3\nreference ref.avi");
    EXPECT_LT(std::filesystem::file_size(m_folder / "ref.avi"), 2 * FrameBytes(GetParam()));
    EXPECT_TRUE(Render("main ref.avi") == direct);
}

TEST_P(SavedTimeline, ExportsEveryFrameAndItsSound) {
    MakeCountingClip(m_folder / "count.avi", 30, GetParam());
    const CommandResult result = Run("main count.avi 10 20\nmain count.avi 0 10\nexport out.mp4\n");
    ASSERT_EQ(result.status, 0) << result.output;

    const Movie exported(m_folder / "out.mp4", GetParam());
    const std::vector<int> frames = exported.CountedFrames();
    ASSERT_EQ(frames.size(), 30u);
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(frames[frame], (frame + 10) % 30);
    EXPECT_NEAR(exported.Pitch(), 440, 12);
    const std::string samples = Ffprobe(m_folder / "out.mp4", "stream=duration_ts", "-select_streams a");
    // The container counts the length in milliseconds.
    EXPECT_NEAR(std::stoi(samples), LockedSamplePosition(30, 48000, GetParam()), 48);
}

TEST_P(SavedTimeline, RefusesToSaveOverASource) {
    const Bytes before = ReadBytes(Clip("a.avi", {.frames = 3}));
    for (const std::string command : {"render", "reference", "export"}) {
        const CommandResult result = Run("main a.avi\n" + command + " ./a.avi\n");
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.output, HasSubstr("a.avi")) << command;
        EXPECT_TRUE(ReadBytes(m_folder / "a.avi") == before) << command;
    }
}

}  // namespace
}  // namespace vindral::test
