#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/riff.h"

// A reference AVI holds, in place of each DV frame, a small record that says where the frame lies:
// in another AVI, or in a data file, which is nothing but "00db" chunks.

namespace vindral {

/// A video chunk of 1 to this many bytes is a record; a longer one is a frame.
inline constexpr std::uint32_t kMaxReferenceBytes = 276;
/// The longest file name, in bytes, that fits a record.
inline constexpr std::size_t kMaxReferenceName = 259;
/// Data files are numbered from 0 to one below this.
inline constexpr int kMaxDataFiles = 1000;

/// The shortest record: its four fields and a name of one character, with its zero, padded.
inline constexpr std::uint32_t kMinReferenceBytes = 20;

constexpr bool IsReferenceSize(std::uint32_t chunkSize) {
    return chunkSize >= 1 && chunkSize <= kMaxReferenceBytes;
}

/// The size of a record whose name is `nameLength` bytes long, as its writer gives it: its four
/// fields, then the name with at least one zero behind it, in a multiple of four bytes.
constexpr std::uint32_t RecordBytes(std::size_t nameLength) {
    return static_cast<std::uint32_t>(16 + (nameLength + 4) / 4 * 4);
}
static_assert(RecordBytes(1) == kMinReferenceBytes && RecordBytes(kMaxReferenceName) == kMaxReferenceBytes);

/// A "REF " record: where one frame lies.
struct DvAviReference {
    std::string file;
    std::uint32_t position = 0;  ///< Of the frame's chunk header.
    std::uint32_t frame = 0;     ///< Its number in that file.

    Bytes bytes() const;
};

/// The record in the video chunk that an index entry names, unless it is something else or damaged.
/// The entry's size counts, not the chunk header's: a damaged header costs no record.
std::optional<DvAviReference> ReadReference(const CNoBufferingFile& file, const avi::IndexEntry& chunk);
/// The same, of the chunk's bytes: its header, and a body of the size that its entry gives.
std::optional<DvAviReference> ParseReference(ConstByteSpan chunk);

/// Whether the chunk that a record or a run names is the frame: a place names only a chunk header,
/// so the header alone must say that a whole DV frame of `frameBytes` follows.
bool IsReferredFrame(const Chunk& chunk, std::uint32_t frameBytes);

/// A "REFI" chunk: where a run of consecutive frames lies. Such chunks follow `idx1`, list every
/// frame in order, and are preferred to the records.
struct ReferenceRun {
    std::string file;
    std::vector<std::uint32_t> positions;
};

bool IsReferenceInfo(const Chunk& chunk);
/// Nothing when the chunk is damaged or lists more than `maxFrames`.
std::optional<ReferenceRun> ReadReferenceInfo(const CNoBufferingFile& file, const Chunk& chunk,
                                              std::size_t maxFrames);
/// The chunks of all runs; empty when a name is too long for one.
Bytes BuildReferenceInfo(std::span<const ReferenceRun> runs);

}  // namespace vindral
