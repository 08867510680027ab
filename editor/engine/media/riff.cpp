#include "editor/engine/media/riff.h"

#include <algorithm>
#include <array>

#include "editor/engine/media/no_buffering_file.h"

namespace vindral {
namespace {

constexpr std::size_t kMaxChunksInWalk = 4096;
/// How far from where a size leads a chunk is looked for: a size that is off by more is not mended.
constexpr std::uint64_t kSearchBytes = 4096;

bool IsIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
}

bool LooksLikeChunk(const Chunk& chunk) {
    const bool isList = chunk.id == "RIFF" || chunk.id == "LIST";
    return LooksLikeChunkId(chunk.id) && (!isList || LooksLikeChunkId(chunk.type));
}

Chunk ChunkFrom(ConstByteSpan header, std::uint64_t position) {
    FieldReader fields(header);
    return Chunk{.id = fields.Code(), .size = fields.U32(), .position = position, .type = fields.Code()};
}

}  // namespace

bool LooksLikeChunkId(ChunkId id) {
    for (int i = 0; i < 4; ++i) {
        if (!IsIdCharacter(id[i])) return false;
    }
    return id[0] != ' ';
}

bool StartsLikeChunkId(ConstByteSpan start) {
    return std::ranges::all_of(start, [](std::uint8_t c) { return IsIdCharacter(static_cast<char>(c)); }) &&
           (start.empty() || start[0] != ' ');
}

std::optional<Chunk> ReadWholeChunk(const CNoBufferingFile& file, std::uint64_t position) {
    const std::optional<Chunk> chunk = ReadChunk(file, position);
    if (!chunk || !LooksLikeChunk(*chunk) || chunk->body() + chunk->size > file.GetLength())
        return std::nullopt;
    return chunk;
}

std::optional<Chunk> FindNearbyChunk(const CNoBufferingFile& file, std::uint64_t position,
                                     std::uint64_t floor, const std::function<bool(const Chunk&)>& isWanted) {
    const std::uint64_t first = std::max(floor, position > kSearchBytes ? position - kSearchBytes : 0);
    const std::uint64_t last = std::min(position + kSearchBytes, file.GetLength());
    if (first >= last) return std::nullopt;
    Bytes window(last - first + kListHeaderBytes);
    window.resize(file.ReadAt(first, window));
    const auto chunkAt = [&](std::uint64_t at) -> std::optional<Chunk> {
        if (at < first || at >= last || at - first + kListHeaderBytes > window.size()) return std::nullopt;
        const Chunk chunk = ChunkFrom(std::span(window).subspan(at - first, kListHeaderBytes), at);
        return isWanted(chunk) ? std::optional(chunk) : std::nullopt;
    };
    for (std::uint64_t distance = 1; distance <= kSearchBytes; ++distance) {
        if (auto chunk = chunkAt(position + distance)) return chunk;
        if (position >= distance) {
            if (auto chunk = chunkAt(position - distance)) return chunk;
        }
    }
    return std::nullopt;
}

std::optional<Chunk> FindNearbyChunk(const CNoBufferingFile& file, std::uint64_t position,
                                     std::uint64_t floor, std::uint64_t end) {
    // One that reaches `end` ends by it: a chunk that runs past what holds it is as much a guess as
    // the size that led here.
    const auto isFollowed = [&](const Chunk& chunk) {
        return chunk.end() >= end ? chunk.body() + chunk.size <= end
                                  : ReadWholeChunk(file, chunk.end()).has_value();
    };
    return FindNearbyChunk(file, position, floor, [&](const Chunk& chunk) {
        const bool isWhole = LooksLikeChunk(chunk) && chunk.body() + chunk.size <= file.GetLength();
        return isWhole && isFollowed(chunk);
    });
}

std::optional<Chunk> ReadChunk(const CNoBufferingFile& file, std::uint64_t position) {
    std::array<std::uint8_t, kListHeaderBytes> bytes{};
    if (file.ReadAt(position, bytes) < kChunkHeaderBytes) {
        return std::nullopt;
    }
    FieldReader fields(bytes);
    return Chunk{.id = fields.Code(), .size = fields.U32(), .position = position, .type = fields.Code()};
}

std::vector<Chunk> ReadChunks(const CNoBufferingFile& file, std::uint64_t begin, std::uint64_t end) {
    std::vector<Chunk> chunks;
    for (std::uint64_t position = begin; position < end && chunks.size() < kMaxChunksInWalk;) {
        const auto chunk = ReadChunk(file, position);
        if (!chunk || chunk->id == ChunkId()) {
            break;
        }
        chunks.push_back(*chunk);
        position = chunk->end();
    }
    return chunks;
}

std::optional<Bytes> ReadBody(const CNoBufferingFile& file, const Chunk& chunk, std::size_t limit) {
    const std::size_t size = std::min<std::size_t>(chunk.size, limit);
    if (chunk.body() + size > file.GetLength()) {
        return std::nullopt;
    }
    Bytes body(size);
    if (file.ReadAt(chunk.body(), body) != size) {
        return std::nullopt;
    }
    return body;
}

bool WriteChunk(CNoBufferingFile& file, ChunkId id, ConstByteSpan body) {
    std::array<std::uint8_t, kChunkHeaderBytes> header;
    StoreLe<std::uint32_t>(&header[0], id.value);
    StoreLe<std::uint32_t>(&header[4], body.size());
    return file.Write(header) && file.Write(body);
}

ConstByteSpan FieldReader::Block(std::size_t count) {
    const auto taken = m_rest.first(std::min(count, m_rest.size()));
    m_rest = m_rest.subspan(taken.size());
    return taken;
}

std::uint64_t FieldReader::Take(std::size_t count) {
    std::array<std::uint8_t, sizeof(std::uint64_t)> field{};
    std::ranges::copy(Block(count), field.begin());
    return LoadLe<std::uint64_t>(field.data());
}

void FieldWriter::Put(std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace vindral
