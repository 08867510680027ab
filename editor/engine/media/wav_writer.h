#pragma once

#include "editor/engine/media/no_buffering_file.h"

namespace vindral {

/// Writes a 16-bit stereo WAV file.
class WavWriter {
public:
    std::error_code Create(const std::filesystem::path& path);
    bool IsOpen() const { return m_file.IsOpen(); }
    std::error_code LastError() const { return m_file.LastError(); }
    const std::filesystem::path& Path() const { return m_file.GetFileName(); }
    /// False when the write fails or the file would pass the format's 4 GB.
    bool Append(ConstByteSpan samples);
    /// Makes the header tell the samples written so far, for a reader of a file that was never finished.
    bool WriteProvisionalHeader(int rate);
    /// Forgets all but the first `dataBytes` of the samples.
    void Keep(std::uint64_t dataBytes);
    /// Completes the header and closes the file. One without samples is deleted.
    bool Finish(int rate);

private:
    CNoBufferingFile m_file;
    std::uint32_t m_dataBytes = 0;
};

}  // namespace vindral
