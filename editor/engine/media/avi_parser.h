#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "dv/standard.h"
#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/index_check.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/wav_format.h"

namespace vindral {

/// What the headers and the indexes of an AVI file say.
struct AviContents {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ChunkId videoHandler;
    ChunkId videoCompression;
    /// The video stream's number, which the ids of its chunks begin with.
    int videoStream = 0;
    bool isCaptureFile = false;
    bool isOpenDml = false;
    /// One "iavs" stream: the sound is inside the DV frames only.
    bool isInterleaved = false;
    std::optional<WavFormat> audioFormat;
    /// The sound stream's number, which the ids of its chunks begin with.
    std::optional<int> audioStream;
    /// One for each frame. An index entry of size 0 is replaced by the entry before it.
    std::vector<avi::IndexEntry> frames;
    std::vector<avi::IndexEntry> audioChunks;
    /// The video chunks that the movie lists hold whole, in the file's order, where they were walked
    /// to check the index; some of them no entry may name. Empty where the index was taken as it
    /// stands.
    std::vector<avi::IndexEntry> heldFrames;
    /// The movie lists whose chunks the index filled, taken by its entries with no chunk header
    /// read: a frame read from one of them is checked against its header then.
    std::vector<ByteRange> listsTakenByTheIndex;
    /// Where frames stand that name no chunk that the movie lists hold, or one taken at another size
    /// than its header gives, in the file's order: they keep their places, and are whole frames only
    /// where their bytes start as one.
    std::vector<std::uint64_t> framesWithoutAChunk;
    /// Frame chunks, by place, whose last DIF blocks the walk of the movie lists read and found
    /// ending in a DV frame's order, holding no other place's bytes: their ends need no read again.
    std::vector<avi::IndexEntry> framesEndingInOrder;
    /// The frames' standard indexes found behind the places that the super index names for them.
    std::vector<MovedIndex> framesIndexesMoved;
    /// Where bytes lost from the file in front of the first movie list end, 0 when none were: a frame
    /// placed before it lost its bytes with them, and has none in the file to read.
    std::uint64_t lostBefore = 0;
    /// Where `idx1`'s header stands, and where it ends; both 0 when the frames came from OpenDML indexes.
    std::uint64_t indexStart = 0;
    std::uint64_t indexEnd = 0;
    /// The header or the index says that the video chunks are reference records.
    bool holdsReferences = false;
    /// The file ends before its RIFF chunks' sizes say, or a writer stopped before it finished:
    /// the frames are those that the movie lists hold whole.
    bool wasCutShort = false;
    /// The indexes are missing or give chunks that the movie lists don't hold, or miss some that
    /// they do: the frames are those that the movie lists hold whole.
    bool indexWasDamaged = false;
    /// A list's or a RIFF chunk's size or id disagrees with what it holds: it was read by its chunks.
    bool headersWereDamaged = false;
};

/// Reads the headers and indexes, and where they fall short, the chunks of the movie lists.
/// Why not, for a file that is no AVI file, is damaged or has no frame. Without `allowOpenDml` only
/// `idx1` and the first RIFF chunk are used. Frames that no index names are taken only where they
/// have the size of a DV frame of `standard`, or of a record in a file that holds references.
std::variant<AviContents, AviRefusal> ParseAvi(const CNoBufferingFile& file, bool allowOpenDml,
                                               Standard standard);

}  // namespace vindral
