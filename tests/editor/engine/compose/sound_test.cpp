#include <cmath>

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/shuttle_sound.h"
#include "editor/engine/media/shared_state.h"
#include "tests/editor/engine/compose/timeline_fixture.h"

namespace vindral::test {
namespace {

using testing::Each;
using Pair = std::pair<int, int>;

/// An ffmpeg source whose left and right values are the results of these expressions.
std::string Signal(const std::string& left, const std::string& right, int rate = 48000) {
    return "aevalsrc=(" + left + ")/32768|(" + right + ")/32768:s=" + std::to_string(rate);
}

std::string Steady(int left, int right, int rate = 48000) {
    return Signal(std::to_string(left), std::to_string(right), rate);
}

int LargestStep(ConstSampleSpan samples) {
    int largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

class SoundTest : public TimelineTest {
protected:
    /// On the left it says which frame it belongs to: 1000 for each frame of 525 lines.
    inline static const std::string kRamp = Signal("t*30000000/1001", "0");

    std::filesystem::path Wav(const std::string& sound, int seconds = 1) {
        const auto file = m_folder / (std::to_string(++m_waves) + ".wav");
        Ffmpeg("-f lavfi -i " + Quoted(sound) + " -t " + std::to_string(seconds) + " -c:a pcm_s16le " +
               Quoted(file));
        return file;
    }

    std::filesystem::path Footage(const std::string& sound, int frames = 10) {
        return TimelineTest::Footage({.frames = frames, .picture = "color", .sound = sound});
    }

    /// The sound is in the file's audio stream alone, where ffmpeg takes any rate.
    std::filesystem::path DubbedFootage(const std::string& sound, int frames = 10) {
        const auto wav = Wav(sound, 2);
        const auto file = std::filesystem::path(wav).replace_extension(".avi");
        Ffmpeg("-i " + Quoted(Footage("", frames)) + " -i " + Quoted(wav) + " -c copy " + Quoted(file));
        return file;
    }

    Samples Mix(FrameRange range) {
        AudioMixer mixer(Shared());
        Samples all;
        FrameAudioBuffer buffer;
        for (int frame = range.start; frame < range.end(); ++frame) {
            const SampleSpan samples = mixer.MixAudioAt(frame, buffer);
            all.insert(all.end(), samples.begin(), samples.end());
        }
        return all;
    }

    /// A sample from the middle of the frame.
    Pair Heard(int frame) {
        const Samples samples = Mix({frame, 1});
        return {samples.at(1000), samples.at(1001)};
    }

private:
    int m_waves = 0;
};

TEST(MixKernels, GainsAreCutOffAndSumsClipOnce) {
    const Samples loud = {32767, -32768};
    const Samples opposite = {-30000, 30000};
    Samples out(2, 7);

    MixSamples({}, out);
    EXPECT_THAT(out, Each(0));
    MixSamples(std::array{MixInput{Samples{25600, -1}, 33}}, out);
    EXPECT_EQ(out, (Samples{8400, -1}));
    MixSamples(std::array{MixInput{loud}, MixInput{loud, 200}}, out);
    EXPECT_EQ(out, loud);
    MixSamples(std::array{MixInput{loud}, MixInput{loud}, MixInput{opposite}, MixInput{opposite}}, out);
    EXPECT_EQ(out, (Samples{5534, -5536}));

    EXPECT_EQ(GetPeakLevels(Samples{5, -32768, -9, 1}), (PeakLevels{9, 32768}));
    EXPECT_EQ(GetPeakLevels({}), PeakLevels{});
}

TEST_F(SoundTest, ATonePlaysThroughCutsWithoutASeam) {
    for (const int rate : {48000, 44100, 32000}) {
        Restart(Standard::Ntsc);
        const auto file = DubbedFootage(Signal("8000*sin(2*PI*200*t)", "0", rate), 40);
        Engine().AppendMainAvClip(file, 3, 9);
        Engine().AppendMainAvClip(file, 10, 10);
        Engine().AppendMainAvClip(file, 11, 32);

        const Samples samples = Mix({0, 31});
        EXPECT_EQ(SampleCount(samples), 48048);
        EXPECT_NEAR(LargestStep(samples), 8000 * 2 * M_PI * 200 / 48000, 3) << rate;
    }
}

TEST_F(SoundTest, SoundStaysWithItsFrameOverTenMinutes) {
    constexpr int kLast = 17982;
    for (const int rate : {44100, 32000}) {
        Restart(Standard::Ntsc);
        // Silence, until the last frame starts.
        Engine().AppendExAudioClip(0, Wav(Signal("9000*floor(t/599.9994)", "0", rate), 601), 0, kLast, 0);
        AudioMixer mixer(Shared());
        FrameAudioBuffer buffer;
        int firstLoud = 0;
        while (firstLoud <= kLast && GetPeakLevels(mixer.MixAudioAt(firstLoud, buffer)).left < 4000)
            ++firstLoud;
        EXPECT_THAT(firstLoud, testing::AnyOf(kLast - 1, kLast)) << rate;
    }
}

TEST_F(SoundTest, PictureTracksAreSummedAtTheirEnvelopes) {
    Engine().AppendMainAvClip(Footage(Steady(1000, -2000), 11));
    Engine().AppendMainAvClip(Footage(Steady(300, 400)));
    Engine().AddTransition({.clip = 0, .length = 4});
    Engine().AppendInsertAvClip(DubbedFootage(Steady(10, 20, 32000)), 0, 1, 9);
    Engine().AppendInsertAvClip(Footage(""), 0, 1, 20);
    Engine().SetMainAvEdgeLevels(0, 200, 0);
    Engine().SetInsertAvAllLevels(0, 50);

    EXPECT_EQ(Heard(0), Pair(2000, -4000));
    EXPECT_EQ(Heard(5), Pair(1000, -2000));
    EXPECT_EQ(Heard(10), Pair(300 + 5, 400 + 10));
    EXPECT_EQ(Heard(8), Pair(398 + 300, -797 + 400));
    EXPECT_EQ(Heard(18), Pair(0, 0));
    EXPECT_EQ(Heard(21), Pair(0, 0));
    EXPECT_TRUE(Mix({22, 1}).empty());

    // With no project rate to convert to, only one of two rates is heard.
    ProjectAudioRate().makeCurrent();
    EXPECT_EQ(Heard(10), Pair(5, 10));
    Engine().SetInsertAvAllLevels(0, 0);
    EXPECT_EQ(Heard(10), Pair(300, 400));

    // Then an Ex Audio clip at level 0 is not read and changes nothing; one that sounds joins both.
    Engine().SetInsertAvAllLevels(0, 50);
    ASSERT_TRUE(Engine().AppendExAudioClip(0, Wav(Steady(0, 0)), 0, 0, 10));
    Engine().SetExAudioAllLevels(0, 0, 0);
    EXPECT_EQ(Heard(10), Pair(5, 10));
    Engine().SetExAudioAllLevels(0, 0, 100);
    EXPECT_EQ(Heard(10), Pair(300 + 5, 400 + 10));
}

TEST_F(SoundTest, ExAudioTracksAfterTheSecondClipOneByOne) {
    const auto up = Wav(Steady(30000, 100));
    const auto down = Wav(Steady(-30000, 100));
    const auto place = [this](int frame, std::initializer_list<std::pair<int, std::filesystem::path>> clips) {
        for (const auto& [track, file] : clips) Engine().AppendExAudioClip(track, file, 0, 0, frame);
    };
    Engine().AppendMainAvClip(Footage(Steady(30000, 0)), 0, 1);
    place(0, {{0, up}, {1, down}});
    place(1, {{2, up}, {9, down}});
    EXPECT_EQ(Heard(0), Pair(30000, 200));
    EXPECT_EQ(Heard(1), Pair(2767, 200));

    Engine().Switches().m_exTrackOn[2] = false;
    EXPECT_EQ(Heard(1), Pair(0, 100));
}

TEST_F(SoundTest, AnExAudioClipKeepsItsChannelThenIsFilteredThenScaled) {
    const auto file = Wav(Steady(1000, 2000));
    for (const int track : {2, 3}) {
        Engine().AppendExAudioClip(track, file, 0, 0, track);
        Engine().GetClip(ExAudioClip(track, 0))->attr.channelWord = 1;
    }
    EXPECT_EQ(Heard(2), Pair(1000, 0));
    EXPECT_EQ(Heard(3), Pair(0, 2000));

    Clip& clip = *Engine().GetClip(ExAudioClip(3, 0));
    const ProbeState& probe = AddAudioProbe(clip, 100);
    Engine().SetExAudioAllLevels(3, 0, 50);
    EXPECT_EQ(Heard(3), Pair(50, 550));
    EXPECT_EQ(probe.audio.trackId, 6);
    AddAudioProbe(clip, 10);
    EXPECT_EQ(Heard(3), Pair(30, 280));
}

TEST_F(SoundTest, SoundAtAChangedSpeedFollowsThePicture) {
    const auto file = Wav(kRamp);
    Engine().AppendExAudioClip(0, file, 4, 23, 0);
    for (const int speed : {50, 300, -100, -40, 5}) {
        SCOPED_TRACE(speed);
        Engine().SetClipSpeed(ExAudioClip(0, 0), speed);
        const Samples all = Mix({0, Engine().GetTimelineLength()});
        const int first = all.front();
        const int last = all[all.size() - 100];
        EXPECT_NEAR(speed > 0 ? first : last, 4000, 150);
        EXPECT_NEAR(speed > 0 ? last : first, 24000, 150);
        EXPECT_LE(LargestStep(std::span(all).first(all.size() - 100)), 3);

        // A jump lands on the frame that the picture shows.
        const int middle = Engine().GetTimelineLength() / 2;
        EXPECT_NEAR(Mix({middle, 1}).front(), 14000, 1000);
    }
    Engine().SetClipSpeed(ExAudioClip(0, 0), 4);
    EXPECT_THAT(Mix({3, 1}), Each(0));
}

TEST_F(SoundTest, TwoTracksOfOneFileKeepTheirOwnSpeeds) {
    const auto file = Wav(kRamp);
    Engine().AppendExAudioClip(0, file, 0, 9, 0);
    Engine().AppendExAudioClip(1, file, 0, 9, 0);
    Engine().SetClipSpeed(ExAudioClip(1, 0), 50);
    EXPECT_NEAR(Mix({8, 1}).front(), 8000 + 4000, 5);
}

TEST_F(SoundTest, OnlyAToneClipIsHeardAndItFadesAtItsEnds) {
    AppendColour(kRed, 2);
    Engine().AppendMainAvGeneratedClip(Colour(kRed, true), 9);
    Engine().TrimMainAvClip(1, GENERATED_IN_POINT + 5, GENERATED_IN_POINT + 7);
    EXPECT_THAT(Mix({0, 2}), Each(0));

    const Samples tone = Mix({2, 3});
    EXPECT_NEAR(GetPeakLevels(tone).left, 3276, 2);
    EXPECT_LT(GetPeakLevels(std::span(tone).first(200)).left, 250);
    EXPECT_LT(GetPeakLevels(std::span(tone).last(200)).left, 250);
}

TEST_F(SoundTest, TheShuttlePlaysWhatItPassesOverInOneFramesTime) {
    struct Case {
        ShuttleSound::Motion motion;
        bool mix;
        int from;
        int to;
    };
    Engine().AppendMainAvClip(Footage(kRamp, 30));
    Engine().SetMainAvAllLevels(0, 50);
    ReadFrameSources(Shared(), 10, m_slot);

    for (const Case& test :
         {Case{{}, true, 5000, 5500}, Case{{}, false, 10000, 11000}, Case{{.frames = 8}, true, 5000, 9000},
          Case{{.frames = 4, .backwards = true}, true, 5500, 3500}, Case{{.passes = 20}, true, 5000, 5500},
          Case{{.passes = 2, .backwards = true}, false, 11000, 10000}}) {
        SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
        AudioMixer mixer(Shared());
        ShuttleSound sound(mixer);
        Samples all;
        for (int pass = 0; pass < test.motion.passes; ++pass) {
            const SampleSpan block = sound.Make(m_slot, test.motion, test.mix, pass > 0);
            EXPECT_EQ(SampleCount(block), 1600);
            all.insert(all.end(), block.begin(), block.end());
        }
        EXPECT_NEAR(all.front(), test.from, 10);
        EXPECT_NEAR(all[all.size() - 2], test.to, 10);
        EXPECT_LE(LargestStep(all), 4);
    }

    AudioMixer mixer(Shared());
    ShuttleSound sound(mixer);
    const SampleSpan snatch = sound.Make(m_slot, {.snatches = true}, true, false);
    EXPECT_EQ(snatch.front(), 0);
    EXPECT_NEAR(snatch[2 * 100], 10060 / 2, 10);
    EXPECT_NEAR(snatch[2 * 800], 10500, 10);
    EXPECT_EQ(snatch[snatch.size() - 2], 0);
}

}  // namespace
}  // namespace vindral::test
