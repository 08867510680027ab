#include "editor/engine/media/no_buffering_file.h"

namespace vindral {

bool CNoBufferingFile::Open(const std::filesystem::path& path, File::Mode mode) {
    m_name = path;
    m_position = 0;
    return Check(m_file.Open(m_name, mode));
}

bool CNoBufferingFile::Close() { return Check(m_file.Close()); }

std::size_t CNoBufferingFile::Read(ByteSpan into) {
    const std::size_t count = ReadAt(m_position, into);
    m_position += count;
    return count;
}

bool CNoBufferingFile::Write(ConstByteSpan bytes) {
    if (!Check(m_file.WriteAt(m_position, bytes))) return false;
    m_position += bytes.size();
    return true;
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
