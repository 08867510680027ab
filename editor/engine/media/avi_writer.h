#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "editor/engine/media/avi_container.h"
#include "editor/engine/media/data_file_writer.h"
#include "editor/engine/media/sound_track_writer.h"
#include "editor/engine/media/staged_files.h"

namespace vindral {

struct AviWriterOptions {
    DvStandardGlobals globals;
    bool videoOnly = false;
    /// Also writes the sound to a WAV file of the same name.
    bool companionWav = false;
    /// The frames go to data files, and the AVI holds references to them.
    bool reference = false;
    /// False for a render: the header says so, and the sound's sample counts are left as they are.
    bool isCapture = true;
    /// The file and its data files appear only when `Finish` succeeds, and an earlier file of the name
    /// stays until then. Otherwise that is emptied at once, and a failure keeps what was written.
    /// Not for use with `companionWav`.
    bool wholeOrNothing = false;
    /// The size at which a RIFF chunk is full.
    std::uint64_t riffLimit = kMaxRiffBytes;
    /// Keeps the header of the unfinished file readable. Off only to measure what that costs.
    bool keepHeadersCurrent = true;
};

enum class WriteResult {
    Written,
    /// The frame is 16:9 in a 4:3 file or the other way round, and was not written.
    AspectChanged,
    /// The disk or the file is full, or broken. All that is left to do is `Finish` or `Discard`.
    Failed,
};

/// Writes one DV AVI file: the frames as they are, and their sound again as an audio stream.
/// For one thread at a time; any number of writers may be open.
class AviWriter {
public:
    /// Null, after a message, when the file can't be made or is in use. Data files that an earlier
    /// file of this name has left go with it.
    static std::unique_ptr<AviWriter> Create(const std::filesystem::path& path,
                                             const AviWriterOptions& options);
    /// The same, but which file could not be made, and why, is left in `failure` for the caller to
    /// tell when it may. A companion WAV file that can't be made is still told at once.
    static std::unique_ptr<AviWriter> Create(const std::filesystem::path& path,
                                             const AviWriterOptions& options, WriteFailure& failure);
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;
    /// Finishes a file that is still open, or discards one that is to be whole or nothing.
    ~AviWriter();

    WriteResult WriteFrame(ConstByteSpan frame);
    /// Removes the last `frames` frames, or all there are, and their sound, as if they had never
    /// been written.
    bool TakeBack(int frames);

    /// Completes and closes the file; one without frames is deleted. After a failed write it gives
    /// false, and keeps as many frames as there is room to index, or none if it is to be whole or
    /// nothing. It shows no message.
    /// `runs` can say of a reference AVI that its frames also lie in other files.
    bool Finish(std::span<const ReferenceRun> runs = {});
    /// Closes and deletes the file with all that belongs to it.
    void Discard();

    const std::filesystem::path& Path() const { return m_path; }
    /// After `Finish`: the AVI file and those that belong to it.
    std::vector<std::filesystem::path> Files() const;
    AviLayout Layout() const { return m_container.Layout(); }
    /// The frames that the file holds; still valid after `Finish`.
    int FrameCount() const { return static_cast<int>(m_container.FrameCount()); }
    /// 0 until a frame had sound.
    int AudioRate() const { return m_sound.Rate(); }
    /// Whether the sound is being converted to fit the file.
    bool IsConvertingSamples() const { return m_sound.IsConverting(); }
    /// After a failure: of which file, under the name that it is to have, and why.
    WriteFailure Failure() const;
    /// The frames that it holds with silence, since their own sound could not be used.
    SilencedFrames Silenced() const;

private:
    AviWriter(const std::filesystem::path& path, const AviWriterOptions& options);

    /// Which file could not be made, and why.
    std::optional<WriteFailure> BeginWrite();
    std::error_code CreateAvi();
    AviStreams Streams() const;
    bool KeepsAspect(ConstByteSpan frame);
    bool WriteVideoFrame(ConstByteSpan frame);
    bool WriteReference(ConstByteSpan frame);
    bool KeepHeadersCurrent();
    bool FinishWhole(std::span<const ReferenceRun> runs);
    void FinishWhatFits(std::span<const ReferenceRun> runs);
    bool GiveSilenceToWaitingFrames();
    bool WriteIndex(std::span<const ReferenceRun> runs);
    void TrimAfterWriteError();
    bool CloseFiles();

    std::filesystem::path m_path;
    AviWriterOptions m_options;
    Standard m_standard;
    std::optional<StagedFiles> m_staging;
    AviContainer m_container;
    SoundTrackWriter m_sound;
    std::optional<DataFileWriter> m_dataFiles;
    std::optional<bool> m_wide;
    bool m_failed = false;
    /// The drive has less room left than a file being written must leave.
    bool m_lowOnRoom = false;
    /// Why the finished files could not be given their names.
    std::error_code m_namingError;
    /// What the headers on the disk tell.
    struct ProvisionalHeaders {
        std::size_t frames = 0;
        /// A companion WAV's header tells only the sound up to the last refresh.
        std::size_t audioChunks = 0;
        std::size_t riffs = 1;
        int dataFiles = 0;
        bool knowFormat = false;
    } m_headers;
};

/// Whether a file there can have the OpenDML layout: that is permitted, and the drive is not FAT.
/// "NTFS" here means any file system that can hold a file past 4 GB, which FAT alone cannot.
bool IsNtfsTarget(const std::filesystem::path& path);

}  // namespace vindral
