#include "editor/engine/media/no_buffering_file.h"

#include <atomic>

#include "editor/engine/media/file_messages.h"

namespace vindral {
namespace {

/// A write that fails for other reasons than room may work again: a drive that woke up, a network
/// that came back.
constexpr int kWriteAttempts = 101;

std::atomic<CNoBufferingFile::WriteFunction> g_write = &CNoBufferingFile::WriteAt;

}  // namespace

void CNoBufferingFile::SetWriteFunction(WriteFunction write) { g_write = write; }

bool CNoBufferingFile::Open(const std::filesystem::path& path, File::Mode mode) {
    if (IsOpen()) Close();
    m_name = path;
    m_position = 0;
    m_writeBehind.Restart();
    return Check(m_file.Open(m_name, mode));
}

bool CNoBufferingFile::Close() {
    // The disk's own complaint about the bytes behind the writer comes first: it is the cause.
    std::error_code error = m_writeBehind.Finish();
    const std::error_code closing = m_file.Close();
    if (!error) error = closing;
    return Check(error);
}

std::size_t CNoBufferingFile::Read(ByteSpan into) {
    const std::size_t count = ReadAt(m_position, into);
    m_position += count;
    return count;
}

bool CNoBufferingFile::Write(ConstByteSpan bytes) {
    if (!Check(WriteWithRetries(bytes))) return false;
    m_position += bytes.size();
    m_writeBehind.Wrote(m_file, m_position);
    return true;
}

std::error_code CNoBufferingFile::WriteWithRetries(ConstByteSpan bytes) {
    const WriteFunction write = g_write;
    std::error_code error;
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        error = write(m_file, m_position, bytes);
        if (!error || IsOutOfRoom(error)) return error;
    }
    return error;
}

std::uint64_t CNoBufferingFile::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t target = offset + (origin == SeekOrigin::Current ? m_position : 0);
    if (!IsOpen() || target < 0) return 0;
    m_position = target;
    return m_position;
}

bool CNoBufferingFile::Check(std::error_code error) {
    if (error) m_error = error;
    return !error;
}

}  // namespace vindral
