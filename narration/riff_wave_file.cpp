#include "narration/riff_wave_file.h"

#include <array>
#include <limits>

#include "platform/archive.h"

namespace vindral {
namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kRiffSizeOffset = 4;
// The "fact" value and the "data" size lie this far before the samples.
constexpr std::size_t kFactBeforeData = 12;
constexpr std::size_t kSizeBeforeData = 4;
constexpr std::uint32_t kFactWhileRecording = 0xFFFFFFFF;
constexpr std::size_t kLargestFormatChunk = 18 + 0xFFFF;

void TransferFormat(Archive& archive, WaveFormat& format) {
    archive.Transfer(format.tag);
    archive.Transfer(format.channels);
    archive.Transfer(format.samplesPerSecond);
    archive.Transfer(format.bytesPerSecond);
    archive.Transfer(format.blockAlign);
    archive.Transfer(format.bitsPerSample);
    if (format.tag == WaveFormat::kPcm) return;

    if (archive.IsStoring()) {
        archive.Write<std::uint16_t>(format.extra.size());
        archive.WriteBytes(format.extra);
    } else {
        const ConstByteSpan extra = archive.ReadBytes(archive.Read<std::uint16_t>());
        format.extra.assign(extra.begin(), extra.end());
    }
}

}  // namespace

WaveFormat WaveFormat::of(PcmFormat pcm) {
    WaveFormat format;
    format.channels = pcm.channels;
    format.samplesPerSecond = pcm.sampleRate;
    format.bytesPerSecond = pcm.bytesPerSecond();
    format.blockAlign = pcm.blockAlign();
    format.bitsPerSample = pcm.bits;
    return format;
}

StatusCode CRiffWaveFile::Open(const std::filesystem::path& path, const WaveFormat& format, Mode mode) {
    if (path.empty()) return E_INVALIDARG;
    Close();
    m_mode = mode;
    m_format.reset();
    m_dataSize = 0;
    const bool writing = mode == Mode::Write;
    if (!Check(m_file.Open(path, writing ? File::Mode::Create : File::Mode::Read))) return E_FAIL;
    if (writing ? WriteHeader(format) : ParseHeader() && SeekToData()) return S_OK;

    m_format.reset();
    m_file.Close();
    return E_FAIL;
}

StatusCode CRiffWaveFile::Write(ConstByteSpan samples) {
    if (!m_file.IsOpen() || m_mode != Mode::Write) return CO_E_NOTINITIALIZED;
    if (!samples.data()) return E_INVALIDARG;
    const std::uint64_t end = m_dataOffset + m_dataSize;
    if (end + samples.size() >= std::numeric_limits<std::uint32_t>::max()) {
        m_error = std::make_error_code(std::errc::file_too_large);
        return E_FAIL;
    }
    if (!Check(m_file.WriteAt(end, samples))) return E_FAIL;
    m_dataSize += samples.size();
    return WriteSizes() ? S_OK : E_FAIL;
}

StatusCode CRiffWaveFile::Close() {
    if (!m_file.IsOpen()) return CO_E_NOTINITIALIZED;
    const bool complete = m_mode == Mode::Read || Complete();
    return Check(m_file.Close()) && complete ? S_OK : E_FAIL;
}

bool CRiffWaveFile::WriteHeader(const WaveFormat& format) {
    WaveFormat stored = format;
    Archive content = Archive::Storing();
    TransferFormat(content, stored);
    const auto formatSize = static_cast<std::uint32_t>(content.Stored().size());

    Archive header = Archive::Storing();
    const auto writeWords = [&](std::initializer_list<std::uint32_t> words) {
        for (const std::uint32_t word : words) header.Write<std::uint32_t>(word);
    };
    writeWords({FourCc("RIFF"), 0, FourCc("WAVE"), FourCc("fmt "), formatSize});
    header.WriteBytes(content.Stored());
    header.WriteZeros(formatSize % 2);
    writeWords({FourCc("fact"), sizeof kFactWhileRecording, kFactWhileRecording, FourCc("data"), 0});

    m_dataOffset = header.Stored().size();
    return Check(m_file.WriteAt(0, header.Stored())) && WriteSizes();
}

bool CRiffWaveFile::WriteSizes() {
    const std::uint64_t paddedEnd = m_dataOffset + m_dataSize + m_dataSize % 2;
    return WriteWord(kRiffSizeOffset, paddedEnd - kChunkHeaderBytes) &&
           WriteWord(m_dataOffset - kSizeBeforeData, m_dataSize);
}

bool CRiffWaveFile::Complete() {
    // The first cut drops what a failed write left behind; the second adds the pad byte.
    const std::uint64_t end = m_dataOffset + m_dataSize;
    return Check(m_file.Resize(end)) && Check(m_file.Resize(end + m_dataSize % 2)) && WriteSizes() &&
           WriteWord(m_dataOffset - kFactBeforeData, 0) && Check(m_file.Sync());
}

bool CRiffWaveFile::WriteWord(std::uint64_t offset, std::uint32_t word) {
    std::array<std::uint8_t, sizeof word> bytes{};
    StoreLe<std::uint32_t>(bytes.data(), word);
    return Check(m_file.WriteAt(offset, bytes));
}

bool CRiffWaveFile::Check(std::error_code error) {
    if (error) m_error = error;
    return !error;
}

bool CRiffWaveFile::ParseHeader() {
    std::array<std::uint8_t, kRiffHeaderBytes> riff{};
    if (!m_file.ReadExactlyAt(0, riff) || LoadLe<std::uint32_t>(riff.data()) != FourCc("RIFF") ||
        LoadLe<std::uint32_t>(&riff[kChunkHeaderBytes]) != FourCc("WAVE")) {
        return false;
    }
    const std::optional<Chunk> chunk = FindChunk(FourCc("fmt "));
    if (!chunk) return false;
    Bytes content(std::min<std::size_t>(chunk->size, kLargestFormatChunk));
    if (!m_file.ReadExactlyAt(chunk->offset, content)) return false;
    try {
        Archive archive = Archive::Loading(content);
        TransferFormat(archive, m_format.emplace());
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

bool CRiffWaveFile::SeekToData() {
    const std::optional<Chunk> chunk = FindChunk(FourCc("data"));
    if (!chunk) return false;
    m_dataOffset = chunk->offset;
    m_dataSize = std::min<std::uint64_t>(chunk->size, m_file.Size() - chunk->offset);
    return true;
}

std::optional<CRiffWaveFile::Chunk> CRiffWaveFile::FindChunk(std::uint32_t id) const {
    std::array<std::uint8_t, kChunkHeaderBytes> header{};
    for (std::uint64_t offset = kRiffHeaderBytes; m_file.ReadExactlyAt(offset, header);) {
        const Chunk chunk{offset + kChunkHeaderBytes, LoadLe<std::uint32_t>(&header[4])};
        if (LoadLe<std::uint32_t>(header.data()) == id) return chunk;
        offset = chunk.offset + chunk.size + chunk.size % 2;
    }
    return std::nullopt;
}

}  // namespace vindral
