#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "dv/picture.h"
#include "platform/background_removal.h"
#include "platform/file.h"
#include "platform/module.h"
#include "platform/places.h"
#include "platform/staged_note.h"
#include "plugins/api/export_api.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using namespace test;

constexpr Yuv kEvenColour{81, 90, 240};
constexpr Yuv kOddColour{145, 200, 34};
constexpr double kToneLevel = 10000;

/// Exports fields of two colours, with a tone on the left channel only.
class Mpeg4Export : public testing::Test {
protected:
    Mpeg4Export() {
        source.frameCount = 30;
        source.context = this;
        source.GetVideo = [](void* self, std::uint8_t* picture) {
            return static_cast<Mpeg4Export*>(self)->Paint(picture);
        };
        source.GetAudio = [](void* self, std::int16_t* samples, int count) {
            return static_cast<Mpeg4Export*>(self)->Hum(samples, count);
        };
    }

    ExportResult Run() {
        framesGiven = 0;
        samplesGiven = 0;
        return m_library.Find<ExportProcsEntry>(kExportProcsName)()->Export(file.c_str(), &source);
    }

    static int FilesIn(const std::filesystem::path& place) {
        std::error_code missing;
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(place, missing), {}));
    }
    int FilesInFolder() const { return FilesIn(folder.Path()); }

    TempFolder folder;
    std::filesystem::path file = folder / "take: one.mp4";
    ExportSource source;
    int cancelAt = -1;
    int framesGiven = 0;
    int samplesGiven = 0;
    int notesWhileWriting = -1;

private:
    bool Paint(std::uint8_t* picture) {
        FillField({picture, source.standard}, Field::Even, kEvenColour.pair());
        FillField({picture, source.standard}, Field::Odd, kOddColour.pair());
        if (framesGiven == 5) notesWhileWriting = FilesIn(StagedNotesFolder());
        return framesGiven++ != cancelAt;
    }

    bool Hum(std::int16_t* samples, int count) {
        EXPECT_LE(count, kMaxExportAudioSamples);
        for (int i = 0; i < count; ++i, ++samplesGiven) {
            const double phase = 2 * std::numbers::pi * 440 * samplesGiven / source.sampleRate;
            samples[2 * i] = static_cast<std::int16_t>(kToneLevel * std::sin(phase));
            samples[2 * i + 1] = 0;
        }
        return true;
    }

    Module m_library{ProgramFolder() / "Export" / "mpeg4.so"};
};

TEST_F(Mpeg4Export, MarksFormatAspectAndFieldOrder) {
    struct Case {
        Standard standard;
        bool wide;
        int sampleRate;
        std::string video;
        int samples;
    };
    for (const Case& c : {
             Case{Standard::Ntsc, false, 48000, "h264\n480\n4:3\n30000/1001\n30\n", 48048},
             Case{Standard::Ntsc, true, 32000, "h264\n480\n16:9\n30000/1001\n30\n", 32032},
             Case{Standard::Pal, true, 44100, "h264\n576\n16:9\n25/1\n30\n", 52920},
         }) {
        source.standard = c.standard;
        source.wide = c.wide;
        source.sampleRate = c.sampleRate;
        ASSERT_EQ(Run().status, ExportStatus::Done);

        EXPECT_EQ(samplesGiven, c.samples);
        EXPECT_EQ(Ffprobe(file, "stream=codec_name,height,display_aspect_ratio,avg_frame_rate,nb_read_frames",
                          "-count_frames -select_streams v"),
                  c.video);
        EXPECT_EQ(Ffprobe(file, "stream=codec_name,sample_rate,channels", "-select_streams a"),
                  "aac\n" + std::to_string(c.sampleRate) + "\n2\n");
        EXPECT_EQ(
            Ffprobe(file, "frame=interlaced_frame,top_field_first", "-select_streams v -read_intervals %+#1"),
            "1\n0\n");
    }
}

TEST_F(Mpeg4Export, KeepsColourInItsFieldAndSoundInItsChannel) {
    ASSERT_EQ(Run().status, ExportStatus::Done);

    const Bytes planes = Ffmpeg("-i " + Quoted(file) + " -frames:v 1 -f rawvideo -pix_fmt yuv420p -");
    const std::uint8_t* blueLine100 = &planes.at(kFrameWidth * 480 + 100 * kFrameWidth / 2);
    EXPECT_NEAR(blueLine100[50], kEvenColour.u, 3);
    EXPECT_NEAR(blueLine100[kFrameWidth / 2 + 50], kOddColour.u, 3);

    const Bytes sound = Ffmpeg("-i " + Quoted(file) + " -f s16le -");
    ASSERT_GE(sound.size(), 48048U * 4);
    for (int i = 20000; i < 20200; ++i) {
        std::int16_t pair[2];
        std::memcpy(pair, &sound[i * sizeof pair], sizeof pair);
        ASSERT_NEAR(pair[0], kToneLevel * std::sin(2 * std::numbers::pi * 440 * i / 48000), 300);
        ASSERT_NEAR(pair[1], 0, 50);
    }
}

TEST_F(Mpeg4Export, LeavesTheOldFileUnlessItFinishes) {
    const Bytes old{1, 2, 3};
    WriteBytes(file, old);

    // The movie being written is noted, so that a start after a kill would remove it; the note goes with it.
    cancelAt = 10;
    EXPECT_EQ(Run().status, ExportStatus::Cancelled);
    EXPECT_EQ(notesWhileWriting, 1);
    EXPECT_EQ(FilesIn(StagedNotesFolder()), 0);
    cancelAt = -1;
    {
        const FileSizeLimit fullDisk(2000);
        const ExportResult result = Run();
        EXPECT_EQ(result.status, ExportStatus::Failed);
        EXPECT_STRNE(result.error, "");
    }
    {
        File openAsSource;
        ASSERT_FALSE(openAsSource.Open(file, File::Mode::Read));
        EXPECT_EQ(Run().status, ExportStatus::Failed);
        EXPECT_EQ(framesGiven, 0);
    }

    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(FilesInFolder(), 1);

    // One that finishes takes the name, and the old file is freed.
    EXPECT_EQ(Run().status, ExportStatus::Done);
    EXPECT_NE(ReadBytes(file), old);
    FinishBackgroundRemovals();
    EXPECT_EQ(FilesInFolder(), 1);
    EXPECT_EQ(FilesIn(StagedNotesFolder()), 0);
}

}  // namespace
}  // namespace vindral
