#include "editor/engine/media/frame_copies.h"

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
