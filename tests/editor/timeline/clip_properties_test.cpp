#include <QLabel>
#include <QTabWidget>

#include "editor/engine/render/copy_thread.h"
#include "editor/timeline/dialogs/clip_properties.h"
#include "editor/timeline/edits/adding.h"
#include "tests/editor/timeline/timeline_fixture.h"
#include "tests/support/japanese.h"
#include "widgets/qt_conversions.h"

namespace vindral::test {
namespace {

using timeline::ClipPropertySheet;
using timeline::ReadRecInfo;
using timeline::RecInfo;

/// As the fixtures say.
constexpr RecordingTime kShot{.year = 2001, .month = 2, .day = 3, .hour = 4, .minute = 5, .second = 6};

QStringList TextsOf(const QWidget& sheet) {
    QStringList texts;
    for (const QLabel* label : sheet.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

/// A camera's recording of ten frames, from 01:02:03:04.
class ClipProperties : public TimelineFixture {
protected:
    ClipProperties() { engine.LoadPlugins(); }

    /// Of the clip's fourth frame, which is the file's sixth.
    std::optional<RecInfo> InfoOf(const std::filesystem::path& file) {
        engine.ClearTimeline();
        if (!engine.AppendMainAvClip(file, 2, 9)) return std::nullopt;
        return ReadRecInfo(engine.List().At(MainAvClip(0)), 3);
    }

    std::filesystem::path recorded =
        MakeClip(folder / "recorded.avi", {.frames = 10, .timecode = "01:02:03:04"});
    CMltAvi engine;
};

TEST_F(ClipProperties, TellWhenAFrameWasRecordedAndWhereAReferenceFindsIt) {
    const std::optional<RecInfo> own = InfoOf(recorded);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->frame, 5);
    EXPECT_EQ(own->recorded, kShot);
    ASSERT_TRUE(own->timecode);
    EXPECT_EQ(
        TimecodeText(own->timecode->frameNumber(Standard::Ntsc), {Standard::Ntsc, own->timecode->dropFrame}),
        "01:02:03:09");
    EXPECT_FALSE(own->wide);
    ASSERT_TRUE(own->sound);
    EXPECT_EQ(own->sound->rate, 48000);
    EXPECT_FALSE(own->sound->usesTwelveBits());
    EXPECT_FALSE(own->reference);

    // A reference AVI names the file that holds its frames, which say what the recording's own do.
    const std::filesystem::path reference = folder / "reference.avi";
    CCopyThread render;
    render.SetSource(recorded, 0, 9);
    ASSERT_TRUE(render.Start(AVIJOB_RENDER_REFERENCE, reference, 0, device.Window()));
    render.WaitUntilIdle();
    ASSERT_EQ(render.GetOutcome(), CCopyThread::Outcome::Saved);

    const std::optional<RecInfo> referred = InfoOf(reference);
    ASSERT_TRUE(referred && referred->reference);
    EXPECT_EQ(std::filesystem::path(referred->reference->file), folder / "reference.000") << "its data file";
    EXPECT_EQ(referred->reference->frame, 5u);
    EXPECT_EQ(referred->recorded, kShot);
    EXPECT_EQ(referred->timecode, own->timecode);

    ASSERT_TRUE(timeline::AddColourClip(engine, {}, {timeline::ClipTrack(ROW_MAIN_AV), 0}, 5));
    EXPECT_FALSE(ReadRecInfo(engine.List().At(MainAvClip(0)), 0)) << "a colour clip";
}

TEST_F(ClipProperties, ShowTheRecordingInTheUsersLanguage) {
    ASSERT_TRUE(engine.AppendMainAvClip(recorded, 2, 9));
    const Clip& clip = engine.List().At(MainAvClip(0));
    {
        const ClipPropertySheet sheet(clip, 3);
        EXPECT_EQ(sheet.windowTitle(), "Clip Properties - recorded.avi");
        const QStringList texts = TextsOf(sheet);
        for (const char* shown : {"2001/02/03", "04:05:06", "01:02:03:09", "4:3", "48000 Hz, 16 bits"})
            EXPECT_TRUE(texts.contains(shown)) << shown << "\n" << texts.join("\n").toStdString();
    }

    const ScopedJapanese japanese;
    const ClipPropertySheet sheet(clip, 3);
    EXPECT_EQ(sheet.findChild<QTabWidget*>()->tabText(0), QString("撮影情報"));
    EXPECT_TRUE(TextsOf(sheet).contains("撮影日:"));
}

}  // namespace
}  // namespace vindral::test
