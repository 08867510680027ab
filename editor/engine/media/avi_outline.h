#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/engine/media/riff.h"

namespace vindral {

class CNoBufferingFile;

/// The chunks that give an AVI file its shape, found by their headers. Where a size disagrees
/// with what a list holds, what it holds counts: a size a few bytes off costs nothing behind it.
struct AviOutline {
    /// The first RIFF chunk's header list.
    std::optional<Chunk> headerList;
    /// The movie list of each RIFF chunk, in the file's order, each as long as the chunks it holds.
    std::vector<Chunk> movieLists;
    /// The first RIFF chunk's `idx1`, behind its movie list.
    std::optional<Chunk> idx1;
    /// Another RIFF chunk follows `idx1`.
    bool hasRiffBehindIdx1 = false;
    /// A list's or a RIFF chunk's size or id disagreed with what it holds.
    bool headersWereDamaged = false;
    /// `idx1`'s size led into bytes that are no chunk.
    bool idx1WasDamaged = false;
    /// The last RIFF chunk claims more bytes than the file has.
    bool endsEarly = false;
    /// Where the last RIFF chunk ends, as its size says.
    std::uint64_t riffEnd = 0;
};

/// Reads the outline of the file whose first RIFF chunk starts at 0.
AviOutline ReadAviOutline(const CNoBufferingFile& file);

}  // namespace vindral
