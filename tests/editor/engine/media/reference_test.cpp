#include "editor/engine/media/reference_resolver.h"
#include "platform/text.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

class Reference : public MediaTest {
protected:
    /// A render of frames 1 and 2 of "source.avi" that also says where they lie there.
    fs::path WriteWithRuns(const std::string& name, const std::string& storedName, int listedFrames = 2) {
        CAVIThread source;
        EXPECT_TRUE(source.Open(WriteAvi("source.avi", std::span(m_frames).first(4))));
        std::vector<ReferenceRun> runs;
        for (int frame = 1; frame <= listedFrames; ++frame) {
            runs.push_back({storedName, {static_cast<std::uint32_t>(source.GetFramePosition(frame))}});
        }
        const auto writer =
            StartWriting(name, std::span(m_frames).subspan(1, 2), {.reference = true, .isCapture = false});
        EXPECT_TRUE(writer->Finish(runs));
        return writer->Path();
    }

    Frames m_frames = MakeFrames({.frames = 70, .sound = kStereoSound});
    CAVIThread m_engine;
};

TEST_F(Reference, CaptureOpensAfterBeingMovedAndRenamedWithItsDataFile) {
    const auto writer = StartWriting("take.avi", m_frames, {.reference = true});
    ASSERT_TRUE(writer->TakeBack(12) && writer->Finish());
    m_frames.resize(58);
    EXPECT_EQ(fs::file_size(m_folder / "take.000"), 58 * 120008u);

    fs::create_directory(m_folder / "moved");
    fs::rename(m_folder / "take.avi", m_folder / "moved/best.avi");
    fs::rename(m_folder / "take.000", m_folder / "moved/best.000");
    ASSERT_TRUE(m_engine.Open(m_folder / "moved/best.avi"));
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
    EXPECT_EQ(m_engine.GetSourceInfo().audioSamples, SampleCount(SoundIn(m_frames)));
    EXPECT_EQ(m_engine.GetPieceFile(57)->GetFileName(), m_folder / "moved/best.000");
    EXPECT_EQ(m_engine.GetFrameReference(57)->file, m_folder / "take.000");
    EXPECT_EQ(m_engine.GetFrameReference(57)->frame, 57u);

    m_engine.ReleaseFiles();
    EXPECT_FALSE(m_engine.IsOpen() || IsFileInUse(m_folder / "moved/best.000"));
    EXPECT_FALSE(m_engine.ReopenFiles());
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
}

TEST_F(Reference, RunsArePreferredToRecordsAndMustListEveryFrame) {
    ASSERT_TRUE(m_engine.Open(WriteWithRuns("copy.avi", m_folder / "source.avi")));
    EXPECT_TRUE(FramesOf(m_engine) == (Frames{m_frames[1], m_frames[2]}));
    EXPECT_EQ(m_engine.GetPieceFile(1)->GetFileName(), m_folder / "source.avi");
    m_engine.Open({});
    for (const int listed : {1, 3})
        EXPECT_FALSE(m_engine.Open(WriteWithRuns("copy.avi", m_folder / "source.avi", listed)));
}

TEST_F(Reference, MissingSourceIsReportedAndNotMistakenForTheAviItself) {
    EXPECT_FALSE(m_engine.Open(WriteWithRuns("copy.avi", "/gone/copy.avi")));
    EXPECT_TRUE(m_ui.Showed("参照元のファイルが見つかりません。"));
    EXPECT_TRUE(m_ui.Showed(kUnusableAvi));
}

TEST_F(Reference, MovedFilesAreLookedForInOrder) {
    const fs::path stored = m_folder / "old/a.VID.0000BEEF.000";
    const fs::path avi = m_folder / "new/b.avi";
    const CDriveList drives({{m_folder / "first", 1}, {m_folder / "second", 0xBEEF}});
    const std::vector<fs::path> places{
        m_folder / "new" / stored.filename(), stored,
        OnDrive(m_folder / "second", stored), m_folder / "new/b.000",
        OnDrive(m_folder / "first", stored),  OnDrive(m_folder / "second", m_folder / "new/b.000")};
    for (const fs::path& place : places) {
        fs::create_directories(place.parent_path());
        WriteBytes(place, {});
    }
    for (const fs::path& place : places) {
        EXPECT_EQ(RelinkReferencedFile(stored, avi, drives), place);
        fs::remove(place);
    }

    // The second byte of this character is a backslash in code page 932.
    WriteBytes(m_folder / "new/表示.000", {});
    EXPECT_EQ(RelinkReferencedFile(*ToCodePage932("D:\\clips\\表示.000"), avi, drives),
              m_folder / "new/表示.000");
}

TEST_F(Reference, FullDiskKeepsWholeSecondsInBothFiles) {
    const auto writer = StartWriting("full.avi", {}, {.reference = true});
    {
        const FileSizeLimit fullDisk(65 * 120008 + 50);
        for (const Bytes& frame : m_frames) writer->WriteFrame(frame);
        EXPECT_FALSE(writer->Finish());
    }
    m_frames.resize(60);
    ASSERT_TRUE(m_engine.Open(writer->Path()));
    EXPECT_TRUE(FramesOf(m_engine) == m_frames);
    EXPECT_EQ(fs::file_size(m_folder / "full.000"), 60 * 120008u);
}

TEST_F(Reference, EarlierFileSurvivesARefusal) {
    const std::string longName = std::string(250, 'x') + ".avi";
    const Bytes earlier = ReadBytes(WriteAvi(longName, std::span(m_frames).first(1)));
    EXPECT_EQ(AviWriter::Create(m_folder / longName, {.reference = true}), nullptr);
    EXPECT_TRUE(ReadBytes(m_folder / longName) == earlier);

    fs::copy(WriteAvi("take.avi", m_frames, {.reference = true}), m_folder / "twin.avi");
    ASSERT_TRUE(m_engine.Open(m_folder / "twin.avi"));
    EXPECT_EQ(AviWriter::Create(m_folder / "take.avi", {.reference = true}), nullptr);
    EXPECT_TRUE(m_engine.Open(m_folder / "take.avi") && FramesOf(m_engine) == m_frames);
}

}  // namespace
}  // namespace vindral::test
