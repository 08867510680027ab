#include "editor/engine/media/frame_copies.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/riff.h"

namespace vindral {
namespace {

/// A frame's first blocks differ from every other frame's of a writer that keeps a time code: most
/// chunks that are no copies are told apart by them, before the whole is read.
constexpr std::uint64_t kFirstBytes = 512;

}  // namespace

bool RepeatsWhatStandsInFront(const CNoBufferingFile& file, std::uint64_t start, std::uint64_t distance,
                              std::uint64_t bytes) {
    constexpr std::uint64_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> copy;
    std::vector<std::uint8_t> original;
    for (std::uint64_t done = 0; done < bytes;) {
        const std::uint64_t length = std::min(kPiece, bytes - done);
        copy.resize(length);
        original.resize(length);
        if (file.ReadAt(start + done, copy) != length ||
            file.ReadAt(start - distance + done, original) != length || copy != original)
            return false;
        done += length;
    }
    return true;
}

bool HoldTheSameBytes(const CNoBufferingFile& file, const avi::IndexEntry& a, const avi::IndexEntry& b) {
    if (a.size != b.size) return false;
    const std::uint64_t bytes = kChunkHeaderBytes + std::uint64_t{a.size};
    for (const std::uint64_t length : {std::min(bytes, kFirstBytes), bytes}) {
        std::vector<std::uint8_t> first(length);
        std::vector<std::uint8_t> second(length);
        if (file.ReadAt(a.position, first) != length || file.ReadAt(b.position, second) != length ||
            first != second)
            return false;
    }
    return true;
}

std::optional<std::uint64_t> EndOfAStretchWrittenTwiceInside(const CNoBufferingFile& file,
                                                             const avi::IndexEntry& cut,
                                                             const avi::IndexEntry& pushed) {
    if (cut.size != pushed.size || pushed.position <= cut.position) return std::nullopt;
    const std::uint64_t bytes = kChunkHeaderBytes + std::uint64_t{cut.size};
    std::vector<std::uint8_t> cutBytes(bytes);
    std::vector<std::uint8_t> pushedBytes(bytes);
    if (file.ReadAt(cut.position, cutBytes) != bytes || file.ReadAt(pushed.position, pushedBytes) != bytes)
        return std::nullopt;
    const auto parted =
        static_cast<std::uint64_t>(std::ranges::mismatch(cutBytes, pushedBytes).in1 - cutBytes.begin());
    const std::uint64_t distance = pushed.position - cut.position;
    if (parted < kChunkHeaderBytes || parted == bytes || parted > distance) return std::nullopt;
    const std::uint64_t end = cut.position + parted;
    if (cut.position >= distance && RepeatsWhatStandsInFront(file, cut.position, distance, parted))
        return std::nullopt;
    if (!RepeatsWhatStandsInFront(file, end, distance, distance)) return std::nullopt;
    return end;
}

std::optional<std::size_t> StartHash(const CNoBufferingFile& file, const avi::IndexEntry& chunk) {
    std::vector<std::uint8_t> start(std::min(kChunkHeaderBytes + std::uint64_t{chunk.size}, kFirstBytes));
    if (file.ReadAt(chunk.position, start) != start.size()) return std::nullopt;
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(start.data()), start.size()));
}

bool IsCopyOf(const CNoBufferingFile& file, const FrameBeside& chunk, const FrameBeside& original) {
    const auto isAlikeWithItsNeighbours = [&](const FrameBeside& one) {
        const auto isAlike = [&](const std::optional<avi::IndexEntry>& beside) {
            return beside && beside->position != one.frame.position &&
                   HoldTheSameBytes(file, one.frame, *beside);
        };
        return isAlike(one.before) || isAlike(one.after);
    };
    return HoldTheSameBytes(file, original.frame, chunk.frame) && !isAlikeWithItsNeighbours(chunk) &&
           !isAlikeWithItsNeighbours(original);
}

}  // namespace vindral
