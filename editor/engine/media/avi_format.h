#pragma once

#include <cstdint>

#include "dv/standard.h"
#include "editor/engine/media/riff.h"

/// Constants of the AVI format that the reader and the writer share.
namespace vindral::avi {

inline constexpr ChunkId kVideoChunk = "00db";
inline constexpr ChunkId kAudioChunk = "01wb";

// Flags of the main header.
inline constexpr std::uint32_t kHasIndex = 0x10;
inline constexpr std::uint32_t kWasCaptureFile = 0x10000;

// `idx1`.
inline constexpr std::uint32_t kIdx1EntryBytes = 16;
inline constexpr std::uint32_t kEntryIsList = 0x01;
inline constexpr std::uint32_t kEntryIsKeyFrame = 0x10;

// OpenDML: a super index lists standard indexes, which list chunks.
inline constexpr std::uint32_t kIndexHeaderBytes = 24;
inline constexpr std::uint32_t kSuperEntryBytes = 16;
inline constexpr std::uint32_t kStandardEntryBytes = 8;
inline constexpr std::uint8_t kIndexOfIndexes = 0;
inline constexpr std::uint8_t kIndexOfChunks = 1;

/// Adds the fields that both kinds of OpenDML index start with.
inline void AddIndexHeader(FieldWriter& fields, std::uint8_t kind, std::uint32_t entryBytes,
                           std::size_t count, ChunkId chunkId) {
    fields.U16(entryBytes / 4);
    fields.U8(0);  // Sub type.
    fields.U8(kind);
    fields.U32(count);
    fields.Code(chunkId);
}

/// A chunk of the movie list, as an index gives it.
struct IndexEntry {
    std::uint64_t position = 0;  ///< Of the chunk's header.
    std::uint32_t size = 0;      ///< Of its body.
};

/// The width in the header that marks a 16:9 file.
constexpr std::uint32_t WideWidth(Standard standard) { return DisplaySize(standard, true).width; }

}  // namespace vindral::avi
