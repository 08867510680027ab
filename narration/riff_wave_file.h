#pragma once

#include <filesystem>
#include <optional>

#include "platform/file.h"
#include "platform/sound/pcm_format.h"
#include "platform/status_code.h"

namespace vindral {

/// The content of a WAV file's "fmt " chunk.
struct WaveFormat {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t tag = kPcm;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    Bytes extra;  ///< Only for formats other than PCM.

    static WaveFormat of(PcmFormat pcm);
    bool operator==(const WaveFormat&) const = default;
};

/// Writes a WAV file, or finds the format and the samples of one.
///
/// The header is brought up to date after every write, so a take survives a crash.
class CRiffWaveFile {
public:
    enum class Mode { Read = 1, Write = 2 };

    CRiffWaveFile() = default;
    ~CRiffWaveFile() { Close(); }

    /// `format` is for writing; reading finds its own.
    StatusCode Open(const std::filesystem::path& path, const WaveFormat& format, Mode mode);
    /// Appends all the samples or none.
    StatusCode Write(ConstByteSpan samples);
    /// Completes a written file and puts it on the disk.
    StatusCode Close();

    /// Of a file that was opened for reading.
    const std::optional<WaveFormat>& Format() const { return m_format; }
    std::uint64_t DataOffset() const { return m_dataOffset; }
    std::uint32_t DataSize() const { return m_dataSize; }

    /// Why the last operation on the file failed, when the system said.
    std::error_code Error() const { return m_error; }

private:
    struct Chunk {
        std::uint64_t offset;  ///< Of its content.
        std::uint32_t size;
    };

    bool WriteHeader(const WaveFormat& format);
    bool WriteSizes();
    bool Complete();
    bool WriteWord(std::uint64_t offset, std::uint32_t word);
    bool Check(std::error_code error);

    bool ParseHeader();
    bool SeekToData();
    std::optional<Chunk> FindChunk(std::uint32_t id) const;

    File m_file;
    Mode m_mode = Mode::Read;
    std::optional<WaveFormat> m_format;
    std::uint64_t m_dataOffset = 0;
    std::uint32_t m_dataSize = 0;
    std::error_code m_error;
};

}  // namespace vindral
