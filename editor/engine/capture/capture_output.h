#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "editor/engine/media/avi_writer.h"

namespace vindral {

class CAVIThread;

/// The files of one capture job, one after the other.
///
/// A file is made only when its first frame is at hand, so a job that ends before that leaves an
/// older file of the name alone. A finished file goes to the disk in the background, since the ring
/// cannot wait for that.
class CaptureOutput {
public:
    explicit CaptureOutput(CAVIThread& engine) : m_engine(engine) {}

    /// Whether the file could be made or replaced; says why not. It changes nothing.
    static bool CanWrite(const std::filesystem::path& file);

    /// Names the file for the frames that follow. The one before must be finished.
    void Begin(const std::filesystem::path& file);
    WriteResult Write(ConstByteSpan frame);
    void TakeBack(int frames);
    /// Completes the file; one without frames is deleted. False when not all of it was written.
    bool Finish();

    const std::filesystem::path& Path() const { return m_file; }
    /// The frames in the current file; still valid after `Finish`.
    int FrameCount() const { return m_writer ? m_writer->FrameCount() : 0; }
    /// Returns when all finished files are on the disk. False when one did not get there.
    bool WaitForDisk();
    /// The first file that failed to be written, made or put on the disk, and why.
    WriteFailure Failure() const { return m_failure.value_or(WriteFailure{m_file, {}}); }
    /// Whether that file could not even be made.
    bool FailedToMake() const { return m_failedToMake; }
    /// Tells of that failure: of a file that could not be made, the system's reason, as `CanWrite`
    /// does; else that the file could not be written, and why.
    void ShowFailure() const;
    /// The frames of all the files that were given silence for sound that could not be used.
    SilencedFrames Silenced() const;

private:
    CAVIThread& m_engine;
    std::filesystem::path m_file;
    std::unique_ptr<AviWriter> m_writer;
    std::future<std::optional<WriteFailure>> m_synced;
    std::optional<WriteFailure> m_failure;
    bool m_failedToMake = false;
    /// Those of the files before the current one.
    SilencedFrames m_silenced;
};

}  // namespace vindral
