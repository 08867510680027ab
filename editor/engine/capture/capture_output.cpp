#include "editor/engine/capture/capture_output.h"

#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"

namespace vindral {

bool CaptureOutput::CanWrite(const std::filesystem::path& file) {
    const bool exists = FileExists(file);
    const std::error_code error = File().Open(file, exists ? File::Mode::Update : File::Mode::CreateNew);
    if (error) {
        ShowLastErrorBox(error, file);
    } else if (!exists) {
        RemoveFile(file);
    }
    return !error;
}

void CaptureOutput::Begin(const std::filesystem::path& file) {
    m_file = file;
    if (m_writer) m_silenced += m_writer->Silenced();
    m_writer.reset();
    m_engine.ResetProgress();
}

// The device goes on while a message waits, so a file that can't be made is told with the others, at
// the end.
WriteResult CaptureOutput::Write(ConstByteSpan frame) {
    if (!m_writer) {
        WriteFailure unmade;
        m_writer = AviWriter::Create(m_file, m_engine.WriterOptions(), unmade);
        if (!m_writer) {
            if (!m_failure) {
                m_failure = unmade;
                m_failedToMake = true;
            }
            return WriteResult::Failed;
        }
    }
    const WriteResult result = m_writer->WriteFrame(frame);
    m_engine.ReportProgress(*m_writer);
    if (result == WriteResult::Failed && !m_failure) m_failure = m_writer->Failure();
    return result;
}

void CaptureOutput::TakeBack(int frames) {
    // The writer remembers a failure, and `Finish` reports it.
    if (m_writer) m_writer->TakeBack(frames);
}

bool CaptureOutput::Finish() {
    if (!m_writer) return true;
    const bool complete = m_writer->Finish();
    m_engine.ReportProgress(*m_writer);
    if (!complete && !m_failure) m_failure = m_writer->Failure();
    m_synced = std::async(std::launch::async | std::launch::deferred,
                          [earlier = std::move(m_synced), files = m_writer->Files()]() mutable {
                              std::optional<WriteFailure> failure;
                              if (earlier.valid()) failure = earlier.get();
                              for (const std::filesystem::path& file : files) {
                                  const std::error_code error = SyncFile(file);
                                  if (error && !failure) failure = WriteFailure{file, error};
                              }
                              return failure;
                          });
    return complete;
}

void CaptureOutput::ShowFailure() const {
    // As `CanWrite` tells it, for the same fault may be found there.
    if (m_failedToMake) return ShowLastErrorBox(m_failure->error, m_failure->file);
    ShowWriteFailure(Failure());
}

SilencedFrames CaptureOutput::Silenced() const {
    SilencedFrames silenced = m_silenced;
    if (m_writer) silenced += m_writer->Silenced();
    return silenced;
}

bool CaptureOutput::WaitForDisk() {
    if (!m_synced.valid()) return true;
    const std::optional<WriteFailure> failure = m_synced.get();
    if (failure && !m_failure) m_failure = failure;
    return !failure;
}

}  // namespace vindral
