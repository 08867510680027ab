#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "editor/engine/media/avi_format.h"

namespace vindral {

class CNoBufferingFile;

/// Whether the two chunks hold the same bytes, their headers too.
bool HoldTheSameBytes(const CNoBufferingFile& file, const avi::IndexEntry& a, const avi::IndexEntry& b);

/// Whether the `bytes` from `start` on are the ones `distance` in front of them.
bool RepeatsWhatStandsInFront(const CNoBufferingFile& file, std::uint64_t start, std::uint64_t distance,
                              std::uint64_t bytes);

/// A hash of a chunk's header and first DIF blocks, which hold a frame's time code and the first of
/// its sound: chunks with other hashes hold other bytes. None where the file can't give them.
std::optional<std::size_t> StartHash(const CNoBufferingFile& file, const avi::IndexEntry& chunk);

/// Where a stretch written twice, the copy right behind it, ended inside the chunk `cut`, which
/// stands whole at `pushed`, as far behind as the copy is long: the two hold the same bytes, their
/// headers among them, up to a place that lies no further into `cut` than that distance, and from
/// there on `cut` holds the bytes as far in front of them for the whole distance, the copy. The
/// place where the stretch ended, which starts the copy; none where the bytes show no such copy,
/// or where they up to that place stand as far in front too: a whole chunk written again in front of
/// itself, its first bytes alike with the frame's in front, leaves these same bytes, and nothing
/// tells that the stretch ended inside the chunk.
std::optional<std::uint64_t> EndOfAStretchWrittenTwiceInside(const CNoBufferingFile& file,
                                                             const avi::IndexEntry& cut,
                                                             const avi::IndexEntry& pushed);

/// A frame chunk, and the stream's chunks beside it in the file, before and behind it.
struct FrameBeside {
    avi::IndexEntry frame;
    std::optional<avi::IndexEntry> before;
    std::optional<avi::IndexEntry> after;
};

/// Whether `chunk`, which no entry names, is a copy of `original` that a program copying bytes within
/// the file left, rather than a frame with a moment of its own. Equal bytes mark such a copy only
/// where neither frame is alike with the frames beside it: a writer that fills a dropped frame
/// writes the frame before it again, right behind it, and a writer of a still picture with silent
/// sound writes frames byte for byte alike, side by side. Each of those holds its own moment.
bool IsCopyOf(const CNoBufferingFile& file, const FrameBeside& chunk, const FrameBeside& original);

}  // namespace vindral
