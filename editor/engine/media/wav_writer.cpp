#include "editor/engine/media/wav_writer.h"

#include <algorithm>
#include <limits>

#include "editor/engine/media/wav_format.h"

namespace vindral {

std::error_code WavWriter::Create(const std::filesystem::path& path) {
    m_dataBytes = 0;
    if (!m_file.Open(path, File::Mode::Create)) return m_file.LastError();
    if (m_file.Write(WavHeader44().bytes())) return {};
    const std::error_code error = m_file.LastError();
    Finish(0);
    return error;
}

bool WavWriter::Append(ConstByteSpan samples) {
    const std::uint64_t position = std::uint64_t{WavHeader44::kBytes} + m_dataBytes;
    if (position + samples.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    m_file.Seek(position);
    if (!m_file.Write(samples)) return false;
    m_dataBytes += samples.size();
    return true;
}

void WavWriter::Keep(std::uint64_t dataBytes) {
    m_dataBytes = std::min<std::uint64_t>(m_dataBytes, dataBytes);
}

bool WavWriter::WriteProvisionalHeader(int rate) {
    m_file.Seek(0);
    return m_file.Write(WavHeader44{rate, m_dataBytes}.bytes());
}

bool WavWriter::Finish(int rate) {
    if (!IsOpen()) return true;
    if (m_dataBytes == 0) {
        m_file.Close();
        return !RemoveFile(m_file.GetFileName());
    }
    const bool written =
        WriteProvisionalHeader(rate) && m_file.SetLength(std::uint64_t{WavHeader44::kBytes} + m_dataBytes);
    return m_file.Close() && written;
}

}  // namespace vindral
