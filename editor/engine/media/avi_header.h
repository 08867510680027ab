#pragma once

#include <cstdint>
#include <vector>

#include "dv/standard.h"
#include "platform/bytes.h"

namespace vindral {

enum class AviLayout {
    Avi1,     ///< One movie list and `idx1`; ends at 2 GB.
    OpenDml,  ///< Any number of RIFF chunks, each with indexes of its own.
};

/// Bytes before the first chunk of the movie list.
constexpr std::uint32_t AviHeaderBytes(AviLayout layout) {
    return layout == AviLayout::OpenDml ? 0x8800 : 2048;
}

/// The super indexes have room for this many RIFF chunks.
inline constexpr std::size_t kMaxRiffChunks = 1022;

/// One standard index, as the super index of its stream lists it.
struct SuperIndexEntry {
    std::uint64_t position = 0;
    std::uint32_t bytes = 0;     ///< With the chunk header.
    std::uint32_t duration = 0;  ///< Frames or samples.
};

/// What the header says about the picture and the sound.
struct AviStreams {
    bool isWide = false;
    bool hasAudio = true;
    int audioRate = 0;  ///< 0 while it is not known.
    bool isCaptureFile = true;
    bool holdsReferences = false;
};

/// What the header says about the rest of the file; all 0 until the file is finished.
struct AviTotals {
    std::uint32_t riffBytes = 0;       ///< Body of the first RIFF chunk.
    std::uint32_t movieListBytes = 0;  ///< Body of its movie list.
    std::uint32_t frames = 0;
    std::uint64_t audioBytes = 0;
    std::uint32_t largestAudioChunk = 0;
    std::vector<SuperIndexEntry> videoIndexes;
    std::vector<SuperIndexEntry> audioIndexes;
};

/// The header block of a DV AVI file, up to and including the "movi" code.
Bytes BuildAviHeaders(AviLayout layout, Standard standard, const AviStreams& streams,
                      const AviTotals& totals);

}  // namespace vindral
