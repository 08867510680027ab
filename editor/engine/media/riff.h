#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/bytes.h"

namespace vindral {

class CNoBufferingFile;

/// A four-character code, the first character in the low byte.
struct ChunkId {
    std::uint32_t value = 0;

    constexpr ChunkId() = default;
    constexpr explicit ChunkId(std::uint32_t stored) : value(stored) {}
    constexpr ChunkId(const char (&text)[5]) : value(FourCc(text)) {}
    constexpr char operator[](int i) const { return static_cast<char>(value >> (8 * i)); }
    constexpr bool operator==(const ChunkId&) const = default;
};

inline constexpr std::uint32_t kChunkHeaderBytes = 8;
/// A "RIFF" or "LIST" header with its type.
inline constexpr std::uint32_t kListHeaderBytes = 12;

/// A chunk of a file, as its header describes it; nothing says that it fits the file.
struct Chunk {
    ChunkId id;
    std::uint32_t size = 0;
    std::uint64_t position = 0;  ///< Of the header.
    ChunkId type;                ///< The first four bytes of the body: the type of a list.

    std::uint64_t body() const { return position + kChunkHeaderBytes; }
    std::uint64_t firstChild() const { return position + kListHeaderBytes; }
    /// Where the next chunk starts: a body of odd size is followed by a pad byte.
    std::uint64_t end() const { return body() + size + size % 2; }
    bool isList(ChunkId wanted) const { return id == "LIST" && type == wanted; }
};

/// The chunk whose header lies at `position`, unless the file ends first.
std::optional<Chunk> ReadChunk(const CNoBufferingFile& file, std::uint64_t position);
/// The chunks that start between `begin` and `end`. The walk stops early in a run of zeros or of
/// more chunks than any sane header has.
std::vector<Chunk> ReadChunks(const CNoBufferingFile& file, std::uint64_t begin, std::uint64_t end);
/// Whether the code looks like a chunk's id or a list's type: letters, digits and blanks, led by no blank.
bool LooksLikeChunkId(ChunkId id);
/// Whether the bytes, no more than an id's, are the first of one that looks like a chunk's id.
bool StartsLikeChunkId(ConstByteSpan start);
/// The chunk at `position` when it looks like one and the file holds it whole.
std::optional<Chunk> ReadWholeChunk(const CNoBufferingFile& file, std::uint64_t position);
/// Where a size a few bytes off has led into bytes that are no chunk: the nearest chunk to
/// `position`, past `floor` and a few kilobytes at most away, that the file holds whole and that
/// another such chunk or `end` follows, and that ends by `end`.
std::optional<Chunk> FindNearbyChunk(const CNoBufferingFile& file, std::uint64_t position,
                                     std::uint64_t floor, std::uint64_t end);
/// The nearest chunk to `position` in the same bounds for which `isWanted` holds, whole or not.
std::optional<Chunk> FindNearbyChunk(const CNoBufferingFile& file, std::uint64_t position,
                                     std::uint64_t floor, const std::function<bool(const Chunk&)>& isWanted);

/// The body of `chunk`, or its first `limit` bytes; nothing when the file ends before them.
std::optional<Bytes> ReadBody(const CNoBufferingFile& file, const Chunk& chunk, std::size_t limit);
/// Appends a chunk of even size at the file's position.
bool WriteChunk(CNoBufferingFile& file, ChunkId id, ConstByteSpan body);

/// Takes little-endian fields from a block in order. Fields past its end read as 0.
class FieldReader {
public:
    explicit FieldReader(ConstByteSpan bytes) : m_rest(bytes) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Take(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Take(4)); }
    std::uint64_t U64() { return Take(8); }
    ChunkId Code() { return ChunkId(U32()); }
    /// The next `count` bytes, or as many as are left.
    ConstByteSpan Block(std::size_t count);
    void Skip(std::size_t count) { Block(count); }
    std::size_t Remaining() const { return m_rest.size(); }

private:
    std::uint64_t Take(std::size_t count);

    ConstByteSpan m_rest;
};

/// Builds a block of little-endian fields.
class FieldWriter {
public:
    void U8(std::uint64_t value) { Put(value, 1); }
    void U16(std::uint64_t value) { Put(value, 2); }
    void U32(std::uint64_t value) { Put(value, 4); }
    void U64(std::uint64_t value) { Put(value, 8); }
    void Code(ChunkId code) { U32(code.value); }
    void Zeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count); }
    /// Adds a chunk whose body is what `writeBody` adds.
    template <class WriteBody>
    void AddChunk(ChunkId id, WriteBody writeBody) {
        Code(id);
        U32(0);
        const std::size_t body = Size();
        writeBody();
        StoreLe<std::uint32_t>(&m_bytes[body - 4], Size() - body);
    }

    std::size_t Size() const { return m_bytes.size(); }
    Bytes Take() { return std::move(m_bytes); }

private:
    void Put(std::uint64_t value, std::size_t count);

    Bytes m_bytes;
};

}  // namespace vindral
