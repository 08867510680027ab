#include "editor/engine/compose/audio_mixer.h"
#include "tests/editor/engine/compose/timeline_fixture.h"

namespace vindral::test {
namespace {

using FilterHostTest = TimelineTest;

TEST_F(FilterHostTest, EachVideoFilterReadsTheWholeOutputOfTheOneBefore) {
    Engine().AppendMainAvClip(Footage({.frames = 2}));
    const Picture plain = Compose(1);

    for (int count = 1; count <= 3; ++count) {
        AddVideoProbe(*Engine().GetClip(MainAvClip(0)));
        Picture expected(Standard::Ntsc);
        for (int y = 0; y < plain.view().lines(); ++y) {
            const std::uint8_t* from = plain.view().line(y ^ (count % 2));
            for (int x = 0; x < kPicturePitch; ++x)
                expected.view().line(y)[x] = from[x] + (x % 2 ? 0 : count);
        }
        EXPECT_TRUE(Compose(1) == expected) << count;
        EXPECT_FALSE(m_composed.untouched);
    }
}

TEST_F(FilterHostTest, FiltersAreToldWhereTheyWork) {
    Restart(Standard::Pal);
    AppendColour(kRed, 10);
    AppendColour(kGreen, 20);
    Engine().AddTransition({.clip = 0, .length = 4});
    const ProbeState& video = AddVideoProbe(*Engine().GetClip(MainAvClip(1)));
    const ProbeState& audio = AddAudioProbe(InsertColour(kBlue, 20, 5));

    Compose(8);
    for (const int field : {0, 1}) {
        const VideoFilterBlock& block = video.video[field];
        EXPECT_THAT((std::array{block.trackId, block.frame, block.clipLength, block.target.field,
                                block.bottom, block.formatCode, block.notRealTime}),
                    testing::ElementsAre(1, 2, 20, field, 575, 9, 1));
    }

    Shared().filters.SetRealTime(true);
    FrameAudioBuffer buffer;
    AudioMixer(Shared()).MixAudioAt(23, buffer);
    const AudioFilterBlock& block = audio.audio;
    EXPECT_THAT((std::array{block.trackId, block.frame, block.clipLength, block.source.sampleCount,
                            block.target.bytes, block.source.sampleRate, block.notRealTime}),
                testing::ElementsAre(2, 3, 5, 1920, 7680, 48000, 0));
    EXPECT_EQ(block.videoSystem, FilterVideoSystem::Pal);
}

TEST_F(FilterHostTest, ALockedBeginOutlastsTheJobsInsideIt) {
    const ProbeState& video = AddVideoProbe(AppendColour(kRed, 10));
    const ProbeState& audio = AddAudioProbe(InsertColour(kBlue, 0, 5));

    Engine().BeginClipFilters(true);
    Engine().BeginClipFilters();
    Engine().EndClipFilters();
    EXPECT_STREQ(video.calls, "OS");
    Engine().EndClipFilters(true);
    Engine().BeginClipFilters();
    Engine().EndClipFilters();
    EXPECT_STREQ(video.calls, "OSTCOSTC");
    EXPECT_STREQ(audio.calls, "STST");
}

}  // namespace
}  // namespace vindral::test
