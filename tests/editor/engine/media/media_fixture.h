#pragma once

#include <gmock/gmock.h>

#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/avi_writer.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

inline constexpr const char* kUnusableAvi = "このＡＶＩファイルは扱えません。";
inline constexpr const char* kUnusableWav = "このＷＡＶＥファイルは扱えません。";

using Frames = std::vector<Bytes>;

/// A loaded device library, a folder and a user to show messages to.
class MediaTest : public testing::Test {
protected:
    MediaTest();
    ~MediaTest() override;

    /// Engines that are made afterwards have this standard.
    static void UseStandard(Standard standard);
    /// The frames of a clip that ffmpeg makes.
    Frames MakeFrames(const ClipRecipe& recipe);
    /// A writer that has taken `frames` and is still open.
    std::unique_ptr<AviWriter> StartWriting(const std::string& name, std::span<const Bytes> frames,
                                            const AviWriterOptions& options = {});
    std::filesystem::path WriteAvi(const std::string& name, std::span<const Bytes> frames,
                                   const AviWriterOptions& options = {});
    /// Both ffmpeg and the engine find just these frames in the file, and the sound that they hold.
    static void ExpectHolds(const std::filesystem::path& avi, std::span<const Bytes> frames);

    TempFolder m_folder;
    RecordingUi m_ui;
};

/// An AVI file that ffmpeg makes of an NTSC clip with two sound streams: the frames' own, and a tone,
/// in chunks of `toneChunkSamples` each.
std::filesystem::path MakeTwoSoundAvi(const std::filesystem::path& file, int frames,
                                      int toneChunkSamples = 1024);
Frames FramesByFfmpeg(const std::filesystem::path& file, Standard standard = Standard::Ntsc);
Samples SoundByFfmpeg(const std::filesystem::path& file);
Frames FramesOf(const CAVIThread& engine);
/// The sound of all frames, one after the other.
Samples SoundOf(CAVIThread& engine);
Samples SoundIn(std::span<const Bytes> frames);

/// Where the code first stands in the bytes, from `from` on.
std::size_t FindCode(ConstByteSpan bytes, std::string_view code, std::size_t from = 0);

}  // namespace vindral::test
