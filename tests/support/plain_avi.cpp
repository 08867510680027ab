#include "tests/support/plain_avi.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "dv/subcode.h"

namespace vindral::test {
namespace {

constexpr std::uint64_t kChunkHeader = 8;
constexpr std::uint64_t kIdx1EntryBytes = 16;
constexpr std::uint64_t kSuperEntryBytes = 16;
constexpr std::uint64_t kStandardEntryBytes = 8;
/// Where the fields of either kind of OpenDML index stand, from the start of its chunk header: the
/// word of its entries' size and its type, the count of its entries, the id of the chunks that it
/// indexes, the base of a standard index's offsets, and its first entry.
constexpr std::uint64_t kIndexKindAt = 8;
constexpr std::uint64_t kIndexCountAt = 12;
constexpr std::uint64_t kIndexChunkIdAt = 16;
constexpr std::uint64_t kIndexBaseAt = 20;
constexpr std::uint64_t kIndexEntriesAt = 32;
constexpr std::uint32_t kRecordMinBytes = 20;
constexpr std::uint32_t kRecordMaxBytes = 276;
/// A record's tag, the frame's place and number, and its name's length, before the name.
constexpr std::uint32_t kRecordFields = 16;
constexpr std::uint32_t kNotKeyFrame = 0x80000000;
/// The type of a standard index, whose entries name chunks.
constexpr std::uint32_t kIndexOfChunks = 1;
/// The type of a super index, whose entries name standard indexes.
constexpr std::uint32_t kIndexOfIndexes = 0;

/// Whether the word of an index's entry size, sub type and type says a standard index: entries of
/// two longs and an index of chunks. The sub type tells a field index from others of its entry size,
/// which two longs are not, so it says nothing here, and a reader of the format does not read it.
bool IsStandardKind(std::uint32_t kind) {
    constexpr std::uint32_t kEntrySizeAndType = 0xFF00FFFF;
    return (kind & kEntrySizeAndType) == (kIndexOfChunks << 24 | kStandardEntryBytes / 4);
}

class File {
public:
    explicit File(ConstByteSpan bytes) : m_bytes(bytes) {}

    std::uint64_t Size() const { return m_bytes.size(); }
    bool Holds(std::uint64_t at, std::uint64_t count) const { return at <= Size() && count <= Size() - at; }
    std::uint32_t U32(std::uint64_t at) const {
        return Holds(at, 4) ? LoadLe<std::uint32_t>(&m_bytes[at]) : 0;
    }
    std::uint64_t U64(std::uint64_t at) const {
        return Holds(at, 8) ? LoadLe<std::uint64_t>(&m_bytes[at]) : 0;
    }
    std::string_view Text(std::uint64_t at, std::uint64_t count) const {
        return Holds(at, count) ? AsText(m_bytes.subspan(at, count)) : std::string_view();
    }
    std::string_view Code(std::uint64_t at) const { return Text(at, 4); }
    bool IsZero(std::uint64_t at, std::uint64_t count) const {
        return Holds(at, count) &&
               std::ranges::all_of(m_bytes.subspan(at, count), [](auto b) { return b == 0; });
    }
    /// The first place at an even offset from `from` on where the code stands; at any offset where
    /// `atOddPlaces` too.
    std::optional<std::uint64_t> Find(std::string_view code, std::uint64_t from, std::uint64_t to,
                                      bool atOddPlaces = false) const {
        const std::string_view text = AsText(m_bytes.first(std::min(to, Size())));
        for (std::size_t at = from; (at = text.find(code, at)) != std::string_view::npos; ++at) {
            if (at % 2 == 0 || atOddPlaces) return at;
        }
        return std::nullopt;
    }
    ConstByteSpan Bytes() const { return m_bytes; }
    /// A DV frame starts with the header block of its first DIF sequence.
    bool IsDvFrame(std::uint64_t at, std::uint64_t size, std::uint32_t frameBytes) const {
        return size == frameBytes && Holds(at, size) && m_bytes[at] == 0x1F && m_bytes[at + 1] == 0x07 &&
               m_bytes[at + 2] == 0x00;
    }

private:
    ConstByteSpan m_bytes;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The id of a stream's chunk, such as "00dc" or "01wb".
bool IsStreamCode(std::string_view code) {
    return code.size() == 4 && IsDigit(code[0]) && IsDigit(code[1]) &&
           (code.substr(2) == "dc" || code.substr(2) == "db" || code.substr(2) == "wb");
}

/// An id that belongs to a stream's chunk, an index or a list: no damaged one.
bool IsKnownCode(std::string_view code) {
    if (code.size() != 4) return false;
    if (IsStreamCode(code)) return true;
    if (code.starts_with("ix") && IsDigit(code[2]) && IsDigit(code[3])) return true;
    for (const std::string_view known : {"idx1", "indx", "LIST", "RIFF", "JUNK"}) {
        if (code == known) return true;
    }
    return false;
}

/// Whether a stream chunk's id is of the kind, 'd' for pictures or 'w' for sound; an id that the
/// file doesn't hold is of none.
bool IsOfKind(std::string_view code, char kind) { return code.size() == 4 && code[2] == kind; }

bool IsFrameCode(std::string_view code) { return code.size() == 4 && code.substr(0, 3) == "00d"; }
bool IsSoundCode(std::string_view code) { return code.size() == 4 && code.substr(0, 3) == "01w"; }

/// The places of the frames that the file holds, which a reader may give each once: its whole frame
/// chunks, those that a loss or gain moved, those whose headers are damaged where an entry or a
/// standard index names them, and those of zeroed runs whose headers zeros took.
std::set<std::uint64_t> FramePlacesHeld(const PlainAvi& avi) {
    std::set<std::uint64_t> chunks(avi.frameChunks.begin(), avi.frameChunks.end());
    chunks.insert(avi.shiftedFrameChunks.begin(), avi.shiftedFrameChunks.end());
    chunks.insert(avi.framesNamedBehindDamagedHeaders.begin(), avi.framesNamedBehindDamagedHeaders.end());
    chunks.insert(avi.framesOfDamagedSizes.begin(), avi.framesOfDamagedSizes.end());
    for (const PlainEntry& entry : avi.frameEntries) {
        if (entry.named == Named::DamagedHeader || entry.fillsAFramesPlace) chunks.insert(entry.chunk);
    }
    // A frame's header written again inside the bytes that its entry names starts the same frame.
    for (const PlainEntry& entry : avi.frameEntries) {
        if (entry.writtenAgainAt) chunks.erase(*entry.writtenAgainAt);
    }
    // A zeroed run's frame whose header zeros took is no whole chunk, but the file holds it in its
    // place as much as the whole ones.
    for (const ZeroedRun& run : avi.zeroedRuns) chunks.insert(run.overwritten.begin(), run.overwritten.end());
    return chunks;
}

/// Whether zeroed bytes took an entry's id: all of it, or the part that a zeroed range covers where it
/// reaches into the id from a whole entry before it that it took (`fromBefore`), or runs on from the
/// id over the entry after it (`fromAfter`), the bytes left being those of the frames' id
/// `frameCode` in their places. No stream's id holds a zero byte.
bool IsIdThatZerosTook(std::string_view code, std::string_view frameCode, bool fromBefore, bool fromAfter) {
    const std::size_t kept = code.find_first_not_of('\0');
    if (kept == std::string_view::npos) return true;
    const std::size_t keptEnd = code.find_last_not_of('\0') + 1;
    const bool isReached = (kept > 0 && fromBefore) || (keptEnd < code.size() && fromAfter);
    return isReached && code.size() == frameCode.size() &&
           code.substr(kept, keptEnd - kept) == frameCode.substr(kept, keptEnd - kept);
}

/// Whether the frame chunk at `chunk`, one of `frames`, the whole frame chunks in the file's order,
/// holds the bytes of another of them, where neither is alike with a frame beside it, as a still
/// picture's frames are: a copy of that frame written into the file.
bool HoldsAnotherFramesBytes(const File& bytes, std::span<const std::uint64_t> frames, std::uint64_t chunk) {
    const auto at = std::ranges::find(frames, chunk);
    if (at == frames.end()) return false;
    const std::uint64_t length = kChunkHeader + std::uint64_t{bytes.U32(chunk + 4)};
    const auto areAlike = [&](std::uint64_t one, std::uint64_t other) {
        return bytes.Holds(one, length) && bytes.Holds(other, length) &&
               bytes.U32(other + 4) + kChunkHeader == length &&
               bytes.Text(one, length) == bytes.Text(other, length);
    };
    const auto isAlikeWithItsNeighbours = [&](std::span<const std::uint64_t>::iterator frame) {
        return (frame != frames.begin() && areAlike(*frame, *(frame - 1))) ||
               (frame + 1 != frames.end() && areAlike(*frame, *(frame + 1)));
    };
    if (isAlikeWithItsNeighbours(at)) return false;
    for (auto original = frames.begin(); original != frames.end(); ++original) {
        if (original != at && areAlike(*original, chunk) && !isAlikeWithItsNeighbours(original)) return true;
    }
    return false;
}

/// Whether the frame chunk `chunk`, put in one frame in front of its original, holds that frame's
/// bytes where damage took the original's header and the bytes behind it: the original stands
/// right behind `moved`, the frame that the copy pushed, where no whole chunk starts and the next
/// whole frame leaves room for one of the copy's length, and the copy holds the same first or last
/// half of its body as the original does, and not as `moved`, as a still picture's frames would.
bool HoldsTheRestOfTheFrameBehind(const File& bytes, std::span<const std::uint64_t> frames,
                                  std::uint64_t chunk, std::uint64_t moved) {
    const std::uint64_t length = kChunkHeader + std::uint64_t{bytes.U32(chunk + 4)};
    const std::uint64_t slot = length + length % 2;
    const std::uint64_t original = moved + slot;
    const auto next = std::ranges::lower_bound(frames, original);
    if (next == frames.end() || *next != original + slot || !bytes.Holds(original, length)) return false;
    const std::uint64_t half = (length - kChunkHeader) / 2;
    const auto holdsAHalfOf = [&](std::uint64_t other) {
        const std::uint64_t body = chunk + kChunkHeader;
        const std::uint64_t otherBody = other + kChunkHeader;
        return bytes.Text(body, half) == bytes.Text(otherBody, half) ||
               bytes.Text(body + half, length - kChunkHeader - half) ==
                   bytes.Text(otherBody + half, length - kChunkHeader - half);
    };
    return holdsAHalfOf(original) && !holdsAHalfOf(moved);
}

class Reading {
public:
    Reading(ConstByteSpan bytes, const PlainAviKind& kind, std::optional<std::uint64_t> movieCode = {},
            DamagedIndexHeader damagedIndexHeader = DamagedIndexHeader::Lost,
            CopyWrittenIn copyWrittenIn = CopyWrittenIn::Read, MovedIdx1 movedIdx1 = MovedIdx1::Counted,
            std::uint64_t codeMovedBack = 0)
        : m_file(bytes),
          m_kind(kind),
          m_movieCode(movieCode),
          m_codeMovedBack(codeMovedBack),
          m_damagedIndexHeader(damagedIndexHeader),
          m_copyWrittenIn(copyWrittenIn),
          m_movedIdx1(movedIdx1) {}

    PlainAvi Read() {
        FindChunks();
        FindRiffEnd();
        const std::optional<std::uint64_t> movie = FindMovieList();
        m_avi.movieCode = movie;
        // The movie list's first chunk follows its code, whatever its header says.
        if (movie) m_ends.insert(*movie + 4);
        // Where a reading says where the lost list's code stood, a frame chunk in front of it stands
        // in the headers: a copy that no reader takes as a frame.
        if (m_movieCode) {
            for (auto* chunks : {&m_avi.frameChunks, &m_avi.shiftedFrameChunks})
                std::erase_if(*chunks, [&](std::uint64_t chunk) { return chunk < *m_movieCode; });
        }
        FindChunksWithDamagedIds(movie);
        FindFramesWhoseSizeAndFirstBytesAreDamaged(movie);
        if (!movie && !m_file.Find("movi", 12, m_file.Size(), /*atOddPlaces=*/true))
            FindFramesBehindTheHeadersOfALostMovieList();
        FindRiffStarts(movie);
        const std::uint64_t headersEnd = movie.value_or(std::min<std::uint64_t>(m_file.Size(), 1 << 16));
        const auto videoIndex = SuperIndexOf('d', headersEnd);
        const auto soundIndex = SuperIndexOf('w', headersEnd);
        m_avi.isOpenDml = videoIndex.has_value();
        for (const auto& superIndex : {videoIndex, soundIndex}) {
            if (superIndex) NoteNamedIndexes(*superIndex);
        }
        if (videoIndex) m_avi.frameEntries = ReadSuperIndex(*videoIndex, 'd');
        if (videoIndex) NameTheChunksThatIdx1NamesForZeroSizedEntries(movie);
        if (soundIndex && videoIndex) m_avi.soundEntries = ReadSuperIndex(*soundIndex, 'w');
        if (!videoIndex || !soundIndex) ReadIdx1(movie, !videoIndex);
        if (m_avi.frameEntries.empty()) CountIdx1FrameEntries(movie);
        NameChunksBesideDamagedHeaders();
        NameChunksOfLostSizes();
        if (m_copyWrittenIn == CopyWrittenIn::SetAside) SetCopiesAside();
        if (m_copyWrittenIn == CopyWrittenIn::SetAside) SetAsideCopiesThatAMovedIndexNames();
        if (m_copyWrittenIn == CopyWrittenIn::Read) CountCopiesStalingTheEntriesBehind();
        if (m_copyWrittenIn == CopyWrittenIn::SetAside) SetAsideTheCopiesOfAStretchWrittenTwice();
        if (m_copyWrittenIn == CopyWrittenIn::SetAside) SetSoundCopiesAside();
        if (m_kind.dataFileBytes) {
            PlaceRecords(movie);
        } else {
            FindFramesNamedByAnyIndex();
        }
        FindZeroedRuns(movie);
        CountFramesOfZeroedRunsInAMovedIdx1(movie);
        if (m_kind.dataFileBytes) CountUnreadRecordsBesideTheChunks();
        CountUnreadFramesBetweenChunks(movie);
        CountFramesKeptInUnreadBytes(movie);
        CountFramesInFrontOfTheFirstChunk();
        CountFramesOfRiffsThatNoEntryNames();
        CountFramesOfIndexesThatNoSuperIndexNames();
        CountFramesOfEachRiffWithoutASuperIndex();
        CountFramesKeptInUnreadBytesOfEachRiff();
        m_avi.readableFrameChunks =
            static_cast<std::size_t>(std::ranges::count_if(m_avi.frameChunks, [&](std::uint64_t chunk) {
                return !m_kind.dataFileBytes || RecordedFrame(chunk);
            }));
        return std::move(m_avi);
    }

private:
    /// Sets aside each copy written in at a frame's place, as `CopyWrittenIn::SetAside` has it: the
    /// entry that names the copy begins a run of entries, each of which, moved by the copy's length,
    /// names a frame of the stream's id and size where the next entry names it as it stands, up to
    /// one whose moved place no entry names: the frame that the copy pushed behind the others. The
    /// run's entries are moved, and the copy is no frame.
    void SetCopiesAside() {
        std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : entries) {
            if (entry.NamesAChunk()) named.insert(entry.chunk);
        }
        const std::set<std::uint64_t> whole(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const auto holdsAFrameOf = [&](std::string_view id, std::uint32_t size, std::uint64_t at) {
            return whole.contains(at) && m_file.Code(at) == id && m_file.U32(at + 4) == size;
        };
        // A frame whose header damage took is no whole chunk, but it fills the room up to the next.
        const auto holdsAFrameBehindADamagedHeader = [&](std::uint64_t at, std::uint64_t length) {
            return !whole.contains(at) && m_file.Holds(at, length) && whole.contains(at + length);
        };
        std::vector<std::uint64_t> copies;
        for (std::size_t first = 0; first < entries.size(); ++first) {
            const std::uint64_t copy = entries[first].chunk;
            // A reference capture's records alike name one frame of the data file twice: only the
            // copy that stales the entries behind it is known to be written in.
            const bool stales = StalesTheEntriesBehind(first);
            if (entries[first].named != Named::WholeChunk ||
                (!stales &&
                 (m_kind.dataFileBytes || !HoldsAnotherFramesBytes(m_file, m_avi.frameChunks, copy))))
                continue;
            const std::string_view id = m_file.Code(copy);
            const std::uint32_t size = entries[first].size;
            const std::uint64_t length = kChunkHeader + size + size % 2;
            // Where the copy stales the entries behind it, each entry whose place lies behind the
            // copy's, in whatever order the index gives them, names a frame as far in front of its
            // own; the entries of places in front of the copy stand.
            std::vector<std::size_t> run;
            if (stales) run = EntriesBehindTheCopy(first);
            std::optional<std::size_t> last;
            if (stales) last = entries.size() - 1;
            // Each later entry of the run names the place that the one before it names moved, where
            // that frame's header may be damaged.
            for (std::size_t i = first; !stales && i < entries.size() && entries[i].size == size; ++i) {
                const std::uint64_t moved = entries[i].chunk + length;
                if (!holdsAFrameOf(id, size, moved) && !holdsAFrameBehindADamagedHeader(moved, length)) break;
                if (!named.contains(moved)) {
                    last = i;
                    break;
                }
                if (i + 1 == entries.size() || entries[i + 1].chunk != moved) break;
            }
            for (std::size_t i = first; !stales && last && i <= *last; ++i) run.push_back(i);
            // The run holds the copy's original where the entry named the original, and the copy
            // stands later: the entries then name the frames in their order up to the copy.
            const auto holdsTheCopysBytes = [&](std::size_t i) {
                const std::uint64_t place = stales ? entries[i].position : entries[i].chunk;
                return entries[i].size != 0 &&
                       m_file.Text(place + length, length) == m_file.Text(copy, length);
            };
            // But where the frames between the copy and its original run in the order of their time
            // codes up to the copy's, the copy of a later frame was written in front of them, and the
            // original is that frame's own.
            const auto isInFrontOfTheFramesBetween = [&](std::size_t original) {
                std::optional<int> before =
                    first > 0 ? RecordedFrameOf(m_file.Bytes(), entries[first - 1].chunk) : std::nullopt;
                const std::optional<int> copied = RecordedFrameOf(m_file.Bytes(), copy);
                for (std::size_t i = first + 1; i <= original; ++i) {
                    const std::optional<int> frame = RecordedFrameOf(m_file.Bytes(), entries[i].chunk);
                    if (!frame || !copied || *frame >= *copied || (before && *before >= *frame)) return false;
                    before = frame;
                }
                return original > first;
            };
            const auto original = std::ranges::find_if(run, holdsTheCopysBytes);
            if (!last || (original != run.end() && (stales || !isInFrontOfTheFramesBetween(*original))))
                continue;
            for (const std::size_t i : run) {
                if (entries[i].size == 0) continue;
                // An entry of the stale ones may name nothing as it stands: its place moves.
                const std::uint64_t place = stales ? entries[i].position : entries[i].chunk;
                m_movedPlaces.emplace(place, place + length);
                entries[i].position += length;
                entries[i].chunk = place + length;
                entries[i].named =
                    holdsAFrameOf(id, size, entries[i].chunk) ? Named::WholeChunk : Named::DamagedHeader;
            }
            copies.push_back(copy);
            first = *last;
        }
        std::erase_if(m_avi.frameChunks,
                      [&](std::uint64_t chunk) { return std::ranges::count(copies, chunk) > 0; });
        m_avi.copiesSetAside += copies.size();
    }

    /// Sets aside, as `CopyWrittenIn::SetAside` has it, a copy of a frame written in right behind
    /// it in front of a frame index that this reading need not take: the index stands the copy's
    /// length behind the place that the super index names for it, its entries, stale by the copy,
    /// name both the original and the copy, and each entry of a place from the copy's on names a
    /// whole frame of its size that far behind, the last of those named by none of its entries: the
    /// frame that the copy pushed. Moved, the entries name every frame of their RIFF chunk once, as
    /// its writer left them; the copy, alike with the frame in front, is no frame of the file.
    void SetAsideCopiesThatAMovedIndexNames() {
        const std::set<std::uint64_t> whole(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        std::vector<std::uint64_t> copies;
        for (const std::uint64_t index : m_starts) {
            if (!IsFrameIndex(index)) continue;
            const std::vector<std::pair<std::uint64_t, std::uint32_t>> named = PlacesAndSizesNamedBy(index);
            std::set<std::uint64_t> places;
            for (const auto& [place, size] : named) places.insert(place);
            const auto isAlike = [&](std::uint64_t chunk, std::uint64_t copy, std::uint64_t length) {
                return m_file.Text(chunk, length) == m_file.Text(copy, length);
            };
            const auto setsAside = [&](std::uint64_t copy, std::uint32_t size) {
                const std::uint64_t length = kChunkHeader + size + size % 2;
                if (!whole.contains(copy) || m_movedPlaces.contains(copy) || m_file.U32(copy + 4) != size ||
                    index < length || !m_namedIndexes.contains(index - length) || copy < length ||
                    !places.contains(copy - length) || !whole.contains(copy - length) ||
                    !isAlike(copy - length, copy, length) || isAlike(copy + length, copy, length))
                    return false;
                bool pushesAnUnnamedFrame = false;
                for (const auto& [place, entrySize] : named) {
                    if (place < copy || place >= m_file.Size()) continue;
                    const std::uint64_t moved = place + length;
                    if (entrySize != size || !whole.contains(moved) || m_file.U32(moved + 4) != size)
                        return false;
                    pushesAnUnnamedFrame |= !places.contains(moved);
                }
                if (!pushesAnUnnamedFrame) return false;
                for (const auto& [place, entrySize] : named) {
                    if (place >= copy && place < m_file.Size()) m_movedPlaces.emplace(place, place + length);
                }
                copies.push_back(copy);
                return true;
            };
            for (const auto& [place, size] : named) {
                if (setsAside(place, size)) break;
            }
        }
        std::erase_if(m_avi.frameChunks,
                      [&](std::uint64_t chunk) { return std::ranges::count(copies, chunk) > 0; });
        m_avi.copiesSetAside += copies.size();
    }

    /// How many entries the frame index at `index` gives: its count, up to as many as its size holds.
    std::uint64_t EntryCountOf(std::uint64_t index) const {
        const std::uint64_t held =
            (m_file.U32(index + 4) - (kIndexEntriesAt - kChunkHeader)) / kStandardEntryBytes;
        return std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt), held);
    }

    /// The base that the entries of the frame index at `index` count from, moved where this reading
    /// moved it.
    std::uint64_t BaseOf(std::uint64_t index) const {
        const auto movedBase = m_movedBases.find(index);
        return m_file.U64(index + kIndexBaseAt) + (movedBase == m_movedBases.end() ? 0 : movedBase->second);
    }

    /// The places and sizes that the entries of nonzero size of the frame index at `index` give, in
    /// its order, by its base moved where this reading moved it.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> PlacesAndSizesNamedBy(std::uint64_t index) const {
        const std::uint64_t count = EntryCountOf(index);
        const std::uint64_t base = BaseOf(index);
        std::vector<std::pair<std::uint64_t, std::uint32_t>> named;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = index + kIndexEntriesAt + i * kStandardEntryBytes;
            if (!m_file.Holds(at, kStandardEntryBytes)) break;
            const std::uint32_t size = m_file.U32(at + 4) & ~kNotKeyFrame;
            if (size != 0) named.emplace_back(base + m_file.U32(at) - kChunkHeader, size);
        }
        return named;
    }

    /// Whether frame entry `first` names a whole frame chunk that holds the bytes of the whole frame
    /// chunk right in front of it in the stream, which another entry names, where every entry of a
    /// place from the copy's on, wherever the index holds it, but a dropped frame's names a place the
    /// copy's length in front of a whole frame chunk of its size, and no entry names one of those: a
    /// copy written in, where chunks of one size stand side by side or at the next frame's place,
    /// that the entries behind it went stale by. Alike with its neighbour, the copy could be a still
    /// picture's frame or a writer's repeat of a dropped frame, but either has an entry of its own
    /// and moves none behind it; where the chunk behind holds its bytes too, a still picture's frame
    /// whose entry was lost stands there as well as a copy would, and the copy is not known.
    bool StalesTheEntriesBehind(std::size_t first) const {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        const std::vector<std::uint64_t>& whole = m_avi.frameChunks;
        if (entries[first].named != Named::WholeChunk) return false;
        const std::uint64_t copy = entries[first].chunk;
        const auto at = std::ranges::find(whole, copy);
        if (at == whole.end() || at == whole.begin() || at + 1 == whole.end()) return false;
        const std::uint64_t original = *(at - 1);
        const std::uint32_t size = m_file.U32(copy + 4);
        const std::uint64_t length = kChunkHeader + size + size % 2;
        const auto isNamed = [&](std::uint64_t chunk) {
            return std::ranges::any_of(entries, [&](const PlainEntry& entry) {
                return entry.NamesAChunk() && entry.chunk == chunk;
            });
        };
        const auto isAlike = [&](std::uint64_t chunk) {
            return m_file.U32(chunk + 4) == size && m_file.Text(chunk, length) == m_file.Text(copy, length);
        };
        if (!isAlike(original) || isAlike(*(at + 1)) || !isNamed(original)) return false;
        bool pushesAnUnnamedChunk = false;
        for (const std::size_t i : EntriesBehindTheCopy(first)) {
            const std::uint64_t moved = entries[i].position + length;
            // The whole frame chunks hold those whose ids damage took.
            const bool isWhole = std::ranges::binary_search(whole, moved) && m_file.U32(moved + 4) == size;
            // A frame whose header damage took fills the room of its size up to the next whole chunk,
            // a frame's or, where the sound stands between the frames, the sound's, of any sound stream.
            const bool isBehindADamagedHeader =
                m_file.Holds(moved, length) &&
                (std::ranges::binary_search(whole, moved + length) || IsSoundChunk(moved + length));
            if (entries[i].size != size || (!isWhole && !isBehindADamagedHeader)) return false;
            pushesAnUnnamedChunk |= !isNamed(moved);
        }
        return pushesAnUnnamedChunk;
    }

    /// Whether a whole sound chunk starts at `at`: of the stream beside the frames, or of another
    /// sound stream.
    bool IsSoundChunk(std::uint64_t at) const {
        return std::ranges::binary_search(m_avi.soundChunks, at) ||
               (m_starts.contains(at) && IsStreamCode(m_file.Code(at)) && IsOfKind(m_file.Code(at), 'w'));
    }

    /// The frame entries but a dropped frame's whose places lie at or behind the place of the copy
    /// that entry `first` names, in the index's order: the entries that a copy written in there
    /// stales, wherever the index holds them. Those of places in front of the copy stand, and so do
    /// those of places past the file's end, which were none before the copy went in either: damage
    /// took them, and they tell nothing of a push.
    std::vector<std::size_t> EntriesBehindTheCopy(std::size_t first) const {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::vector<std::size_t> behind;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].size != 0 && entries[i].position >= entries[first].position &&
                entries[i].position < m_file.Size())
                behind.push_back(i);
        }
        return behind;
    }

    void CountCopiesStalingTheEntriesBehind() {
        for (std::size_t first = 0; first < m_avi.frameEntries.size(); ++first)
            m_avi.copiesStalingTheEntriesBehind += StalesTheEntriesBehind(first);
    }

    /// Sets aside the copies that a stretch of the movie list written twice holds where entries name
    /// them, as `CopyWrittenIn::SetAside` has it. The bytes written again right behind the stretch
    /// push every chunk behind them by the stretch's length, so an entry whose stale place lies in
    /// the copy names there the copy of the chunk that far in front of it, which another entry
    /// names, and its own chunk stands as far behind its place. Where the stretch is a whole number
    /// of chunks long, as records of one size make it, every such entry names a whole chunk, and
    /// the format reads the stretch's frames twice and those behind them a place early or never.
    /// Where two entries side by side name such copies at one length, and every entry from the
    /// first of them on, by place in the file, that names a whole chunk names a frame chunk of its
    /// size as far behind, the copy was written into the list: those entries are moved by the
    /// length, with those that name nothing but a frame chunk of their size there, and the copies
    /// are no frames. Behind bytes written over the list, the last entries name no chunk that far
    /// behind, and the entries stand. Where the file goes on in more RIFF chunks, each standard index
    /// counts its entries from a base of its own, and no one length moves them.
    void SetAsideTheCopiesOfAStretchWrittenTwice() {
        if (m_riffStarts.size() != 1) return;
        std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : entries) {
            if (entry.NamesAChunk()) named.insert(entry.chunk);
        }
        const std::set<std::uint64_t> whole(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const auto bytesOf = [&](std::uint64_t chunk) {
            const std::uint32_t size = m_file.U32(chunk + 4);
            return m_file.Text(chunk, kChunkHeader + std::uint64_t{size} + size % 2);
        };
        std::unordered_multimap<std::string_view, std::uint64_t> chunksOfBytes;
        for (const std::uint64_t chunk : m_avi.frameChunks) chunksOfBytes.emplace(bytesOf(chunk), chunk);
        const auto holdsAFrameBehind = [&](const PlainEntry& entry, std::uint64_t length) {
            const std::uint64_t pushed = entry.chunk + length;
            return whole.contains(pushed) && m_file.Code(pushed) == m_file.Code(entry.chunk) &&
                   m_file.U32(pushed + 4) == entry.size;
        };
        // The length by which the entry's chunk copies a named chunk in front of it, where a frame
        // chunk of its size stands as far behind it.
        const auto copiedAt = [&](const PlainEntry& entry) -> std::optional<std::uint64_t> {
            if (entry.named != Named::WholeChunk) return std::nullopt;
            const auto [first, last] = chunksOfBytes.equal_range(bytesOf(entry.chunk));
            for (auto original = first; original != last; ++original) {
                const std::uint64_t from = original->second;
                if (from < entry.chunk && named.contains(from) &&
                    holdsAFrameBehind(entry, entry.chunk - from))
                    return entry.chunk - from;
            }
            return std::nullopt;
        };
        std::optional<std::uint64_t> length;
        std::uint64_t copyStart = 0;
        for (std::size_t first = 0; first + 1 < entries.size() && !length; ++first) {
            const std::optional<std::uint64_t> at = copiedAt(entries[first]);
            if (at && copiedAt(entries[first + 1]) == at) {
                length = at;
                copyStart = entries[first].chunk;
            }
        }
        if (!length) return;
        const auto isBehindTheCopy = [&](const PlainEntry& entry) {
            return entry.size != 0 && entry.chunk >= copyStart;
        };
        for (const PlainEntry& entry : entries) {
            if (isBehindTheCopy(entry) && entry.NamesAChunk() && !holdsAFrameBehind(entry, *length)) return;
        }
        std::vector<std::uint64_t> copies;
        for (PlainEntry& entry : entries) {
            if (!isBehindTheCopy(entry) || !holdsAFrameBehind(entry, *length)) continue;
            if (copiedAt(entry)) copies.push_back(entry.chunk);
            m_movedPlaces.emplace(entry.chunk, entry.chunk + *length);
            entry.position += *length;
            entry.chunk += *length;
            entry.named = Named::WholeChunk;
        }
        std::erase_if(m_avi.frameChunks,
                      [&](std::uint64_t chunk) { return std::ranges::count(copies, chunk) > 0; });
        m_avi.copiesSetAside += copies.size();
    }

    /// Sets aside each copy of a sound chunk inserted at a sound chunk's place with the lists grown, as
    /// `CopyWrittenIn::SetAside` has it: the entry that names the copy begins a run of sound entries
    /// that each name the chunk at their place moved by the copy's length, of their size, its id the
    /// sound's or damaged, where behind the copy none of them names a whole chunk as it stands. The
    /// run's entries are moved, so that each chunk that the insertion pushed behind is heard once, in
    /// its place, and the copy is no sound.
    void SetSoundCopiesAside() {
        std::vector<PlainEntry>& entries = m_avi.soundEntries;
        const std::set<std::uint64_t> sound(m_avi.soundChunks.begin(), m_avi.soundChunks.end());
        const std::set<std::uint64_t> damaged(m_avi.damagedChunks.begin(), m_avi.damagedChunks.end());
        const auto holdsSoundOf = [&](std::uint32_t size, std::uint64_t at) {
            return (sound.contains(at) || damaged.contains(at)) && m_file.U32(at + 4) == size;
        };
        std::vector<std::uint64_t> copies;
        for (std::size_t first = 0; first < entries.size(); ++first) {
            const std::uint64_t copy = entries[first].chunk;
            if (entries[first].named != Named::WholeChunk ||
                !HoldsAnotherFramesBytes(m_file, m_avi.soundChunks, copy))
                continue;
            const std::uint32_t size = entries[first].size;
            const std::uint64_t length = kChunkHeader + size + size % 2;
            std::size_t end = first;
            while (end < entries.size() && entries[end].size != 0 &&
                   (end == first || entries[end].named != Named::WholeChunk) &&
                   holdsSoundOf(entries[end].size, entries[end].chunk + length))
                ++end;
            if (end == first) continue;
            for (std::size_t i = first; i < end; ++i) {
                entries[i].chunk += length;
                entries[i].position += length;
                entries[i].named =
                    sound.contains(entries[i].chunk) ? Named::WholeChunk : Named::DamagedHeader;
            }
            copies.push_back(copy);
            first = end - 1;
        }
        std::erase_if(m_avi.soundChunks,
                      [&](std::uint64_t chunk) { return std::ranges::count(copies, chunk) > 0; });
        m_avi.copiesSetAside += copies.size();
    }

    /// A zero-sized entry of a standard index is a dropped frame only where nothing else names a
    /// chunk for that frame. `idx1` indexes the first RIFF chunk too, and a writer gives a dropped
    /// frame a zero-sized entry in both: where `idx1`'s entry of the frame names a whole frame chunk
    /// of that RIFF chunk that no other entry names, the indexes disagree, and the file's index names
    /// that chunk there, as a standard index's whole chunk holds a frame whose `idx1` entry is
    /// zero-sized. The frames of the first RIFF chunk are its standard indexes', in the super index's
    /// order.
    void NameTheChunksThatIdx1NamesForZeroSizedEntries(std::optional<std::uint64_t> movie) {
        std::vector<PlainEntry>& entries = m_avi.frameEntries;
        // A run of zero-sized entries is what zeros leave of an index, no dropped frames.
        const auto isZeroSized = [&](std::size_t entry) {
            return entry < entries.size() && entries[entry].named == Named::Dropped;
        };
        const auto isALoneDroppedFrame = [&](std::size_t entry) {
            return isZeroSized(entry) && !(entry > 0 && isZeroSized(entry - 1)) && !isZeroSized(entry + 1);
        };
        if (!movie || std::ranges::none_of(m_entriesOfTheFirstRiff, isALoneDroppedFrame)) return;
        const std::optional<std::uint64_t> index = m_file.Find("idx1", *movie, m_file.Size());
        if (!index) return;
        const std::uint64_t first = *index + kChunkHeader;
        const std::uint64_t count =
            std::min<std::uint64_t>(m_file.U32(*index + 4), m_file.Size() - first) / kIdx1EntryBytes;
        const std::uint64_t base = Idx1OffsetsBase(*movie, first, count);
        // The frame's entry is the one in its slot among idx1's frame entries. An entry whose id damage
        // took keeps its slot: where idx1 holds no other stream's entries it was a frame's, and where
        // it does, which stream it was is not known, and no slot behind it is paired.
        const auto isOfAnotherStream = [&](std::uint64_t i) {
            const std::string_view code = m_file.Code(first + i * kIdx1EntryBytes);
            return IsKnownCode(code) && !IsFrameCode(code);
        };
        bool holdsOtherStreams = false;
        for (std::uint64_t i = 0; i < count; ++i) holdsOtherStreams |= isOfAnotherStream(i);
        std::vector<PlainEntry> idx1;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            if (isOfAnotherStream(i)) continue;
            if (!IsFrameCode(m_file.Code(at)) && holdsOtherStreams) break;
            idx1.push_back(FrameEntry(base + m_file.U32(at + 8), m_file.U32(at + 12)));
        }
        const auto namedBy = [](std::span<const PlainEntry> among, std::uint64_t chunk) {
            return std::ranges::count_if(
                among, [&](const PlainEntry& entry) { return entry.size != 0 && entry.chunk == chunk; });
        };
        for (std::size_t frame = 0; frame < std::min(m_entriesOfTheFirstRiff.size(), idx1.size()); ++frame) {
            PlainEntry& entry = entries[m_entriesOfTheFirstRiff[frame]];
            const PlainEntry& named = idx1[frame];
            if (!isALoneDroppedFrame(m_entriesOfTheFirstRiff[frame]) || named.named != Named::WholeChunk ||
                RiffOf(named.chunk) != 0 || namedBy(entries, named.chunk) != 0 ||
                namedBy(idx1, named.chunk) != 1)
                continue;
            entry = named;
            ++m_avi.lostSizes;
        }
    }

    /// A writer's dropped frame names an empty chunk or the chunk of the frame that it repeats, and
    /// stands in the file's order among the entries around it. A zero-sized entry out of that order,
    /// at the start of a whole frame chunk that no entry names, lost its size: it names that chunk.
    /// One in order is the dropped frame that the format makes of it, whatever place it names.
    void NameChunksOfLostSizes() {
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            if (entry.NamesAChunk()) named.insert(entry.chunk);
        }
        const std::set<std::uint64_t> chunks(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        std::vector<PlainEntry>& entries = m_avi.frameEntries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            PlainEntry& entry = entries[i];
            if (entry.named != Named::Dropped || !chunks.contains(entry.chunk) ||
                named.contains(entry.chunk) || !StandsOutOfOrder(i))
                continue;
            const std::uint32_t size = m_file.U32(entry.chunk + 4);
            entry.size = FitsAFrame(entry.chunk, size) ? size : m_kind.frameBytes;
            entry.named = Named::WholeChunk;
            named.insert(entry.chunk);
            ++m_avi.lostSizes;
        }
    }

    /// Damage may take the headers of neighbouring chunks together, such as a sound chunk's size and
    /// the header of the frame behind it. A chunk of its entry's id whose size alone is damaged ends
    /// where its entry says. Where an entry's bytes start where such a chunk ends, or end where one
    /// starts, the entries still lay the chunks side by side as the file holds them, and it names its
    /// chunk, whose header is damaged. A chunk that the file holds whole by its header ends there.
    void NameChunksBesideDamagedHeaders() {
        for (const auto& [entries, isOwnCode] :
             {std::pair{&m_avi.frameEntries, &IsFrameCode}, std::pair{&m_avi.soundEntries, &IsSoundCode}}) {
            for (const PlainEntry& entry : *entries) {
                if (entry.named != Named::DamagedHeader || !isOwnCode(m_file.Code(entry.chunk)) ||
                    m_starts.contains(entry.chunk))
                    continue;
                m_namedStarts.insert(entry.chunk);
                m_namedEnds.insert(entry.chunk + kChunkHeader + entry.size + entry.size % 2);
            }
        }
        for (std::vector<PlainEntry>* entries : {&m_avi.frameEntries, &m_avi.soundEntries}) {
            const bool isFrames = entries == &m_avi.frameEntries;
            for (PlainEntry& entry : *entries) {
                if (entry.named != Named::Nothing) continue;
                const PlainEntry judged =
                    isFrames ? FrameEntry(entry.chunk, entry.size) : SoundEntry(entry.chunk, entry.size);
                if (judged.named == Named::DamagedHeader) entry.named = Named::DamagedHeader;
            }
        }
    }

    /// Whether the frame entry `i` names a place that does not lie between those of the nearest
    /// entries that name chunks before and after it, which stand in order. An entry that names no
    /// chunk gives no place in the file's order: where the offsets count from another base than the
    /// one read, as where bytes put in front of the movie list moved every chunk, its place says
    /// nothing of where its frame stands, and a dropped frame beside it stays the one the format makes.
    bool StandsOutOfOrder(std::size_t i) const {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::optional<std::uint64_t> before;
        std::optional<std::uint64_t> after;
        for (std::size_t j = i; j-- > 0 && !before;) {
            if (entries[j].NamesAChunk()) before = entries[j].chunk;
        }
        for (std::size_t j = i + 1; j < entries.size() && !after; ++j) {
            if (entries[j].NamesAChunk()) after = entries[j].chunk;
        }
        if (before && after && *before > *after) return false;
        const std::uint64_t place = entries[i].chunk;
        return (after && place > *after) || (before && place < *before);
    }

    /// Where the movie list's type stands: known by the type, or where that is damaged, as the first
    /// list whose first chunk is a stream's, at an even place; or, where no such list stands there, at
    /// an odd place. A list of the headers' own types is none, though a stream's chunk put into it
    /// stands first.
    std::optional<std::uint64_t> FindMovieList() const {
        if (m_movieCode) return m_movieCode;
        if (const auto type = m_file.Find("movi", 12, m_file.Size())) return FirstRiffsMovieCode(*type);
        for (auto list = m_file.Find("LIST", 12, m_file.Size()); list;
             list = m_file.Find("LIST", *list + 2, m_file.Size())) {
            const std::string_view type = m_file.Code(*list + 8);
            const bool isAHeaderList = type == "hdrl" || type == "strl" || type == "odml" || type == "INFO";
            if (!isAHeaderList && IsStreamCode(m_file.Code(*list + 12))) return *list + 8;
        }
        return MovieListAtAnOddPlace();
    }

    /// The code of a movie list whose header a byte lost or gained in front of it moved to an odd
    /// place, where the file holds no list at an even place that could be the movie list: no writer
    /// puts a list there, but a walk past the damage finds it, and it is the only one of the file.
    std::optional<std::uint64_t> MovieListAtAnOddPlace() const {
        for (auto code = m_file.Find("movi", 12 + kChunkHeader, m_file.Size(), /*atOddPlaces=*/true); code;
             code = m_file.Find("movi", *code + 1, m_file.Size(), true)) {
            if (m_file.Code(*code - kChunkHeader) == "LIST") return code;
        }
        return std::nullopt;
    }

    /// The code of the first RIFF chunk's movie list, where `type`, the first "movi" at an even place,
    /// stands behind a later RIFF chunk's header: a later RIFF chunk's list is never the first, whose
    /// chunks `idx1` names. A byte lost or gained in front of the first list moved its header to an
    /// odd place, where no writer puts one, and its code there is the first list's.
    std::uint64_t FirstRiffsMovieCode(std::uint64_t type) const {
        const std::optional<std::uint64_t> code = m_file.Find("movi", 12, type, /*atOddPlaces=*/true);
        if (!code || m_file.Code(*code - kChunkHeader) != "LIST") return type;
        for (auto riff = m_file.Find("AVIX", *code, type, true); riff;
             riff = m_file.Find("AVIX", *riff + 1, type, true)) {
            if (m_file.Code(*riff - kChunkHeader) == "RIFF") return *code;
        }
        return type;
    }

    /// Whether the bytes of a chunk of that size fit in the file, with a size that its stream's
    /// chunks have: a DV frame's, or a reference record's.
    bool FitsAFrame(std::uint64_t chunk, std::uint32_t size) const {
        const bool hasFrameSize = m_kind.dataFileBytes ? size >= kRecordMinBytes && size <= kRecordMaxBytes
                                                       : size == m_kind.frameBytes;
        return hasFrameSize && m_file.Holds(chunk, kChunkHeader + size);
    }

    /// Whether a chunk of that size stands beside a chunk that the file holds whole, or that another
    /// entry names whose size alone is damaged: one ends where it starts, or one starts where it
    /// ends, or the file does. Only a chunk on both sides tells a video chunk, whose place may be
    /// given by a shifted index exactly one frame off. An `idx1` entry, which reads as a chunk of its
    /// id, is no chunk beside it.
    bool LiesBesideChunks(std::uint64_t chunk, std::uint32_t size, bool onBothSides) const {
        const std::uint64_t end = chunk + kChunkHeader + size + size % 2;
        const auto isInIdx1 = [&](std::uint64_t at) {
            return std::ranges::any_of(m_idx1Bodies,
                                       [&](const ByteRange& body) { return body.contains(at); });
        };
        const bool before = (m_ends.contains(chunk) && !isInIdx1(chunk)) || m_namedEnds.contains(chunk);
        const bool after =
            (m_starts.contains(end) && !isInIdx1(end)) || m_namedStarts.contains(end) || end == m_file.Size();
        return onBothSides ? before && after : before || after;
    }

    /// An entry names its stream's chunk when the header there says so. It names one whose header is
    /// damaged when the bytes are a DV frame, or lie where a chunk would: neither when the header is
    /// of an index, a list or another stream's chunk of another size. A stream chunk's header of the
    /// entry's size with another stream's id is one whose id was damaged, as is one with the id of a
    /// stream that the headers don't list. A sound entry at a whole frame chunk names no sound,
    /// whatever that chunk's id says: its bytes are a picture's.
    Named Judge(std::uint64_t chunk, std::uint32_t size, bool (*isOwnCode)(std::string_view)) const {
        const std::string_view code = m_file.Code(chunk);
        const bool hasEntrysSize = m_file.U32(chunk + 4) == size;
        if (isOwnCode(code) && hasEntrysSize) return Named::WholeChunk;
        const bool isFrames = isOwnCode == IsFrameCode;
        if (!isFrames && std::ranges::binary_search(m_avi.frameChunks, chunk)) return Named::Nothing;
        const bool isDvFrame = isFrames && !m_kind.dataFileBytes &&
                               m_file.IsDvFrame(chunk + kChunkHeader, size, m_kind.frameBytes);
        // A DV frame behind a stream chunk's header is the frame, whatever the header's id and size say.
        if (isDvFrame && IsStreamCode(code)) return Named::DamagedHeader;
        // So is a whole reference record behind a header of the entry's size: its bytes name the data
        // file's frame, whatever the header's id says.
        if (isFrames && m_kind.dataFileBytes && hasEntrysSize && RecordedFrame(chunk))
            return Named::DamagedHeader;
        const bool isDamagedId = IsStreamCode(code) && (hasEntrysSize || !IsListedStream(code));
        if (IsKnownCode(code) && !isOwnCode(code) && !isDamagedId) return Named::Nothing;
        return isDvFrame || LiesBesideChunks(chunk, size, isFrames) ? Named::DamagedHeader : Named::Nothing;
    }

    /// Whether a stream chunk's id is of a stream that the headers list.
    bool IsListedStream(std::string_view code) const {
        return m_kind.streams == 0 || (code[0] - '0') * 10 + (code[1] - '0') < m_kind.streams;
    }

    PlainEntry FrameEntry(std::uint64_t chunk, std::uint32_t size) const {
        PlainEntry entry{.position = chunk, .chunk = chunk, .size = size};
        if (size == 0) {
            entry.named = Named::Dropped;
            entry.namesNoPlace = !m_file.Holds(chunk, kChunkHeader) || !IsFrameCode(m_file.Code(chunk));
        } else if (FitsAFrame(chunk, size)) {
            entry.named = Judge(chunk, size, IsFrameCode);
            if (entry.named == Named::DamagedHeader)
                entry.writtenAgainAt = FrameWrittenAgainInside(chunk, size);
        } else {
            // Garbage may leave the size larger or smaller than a frame's: either way the bytes
            // between the two whole chunks are the frame that the entry stood for, which a reader
            // may keep there, by the place, or drop, by the size. Each place counts once, so a
            // zeroed run's entry whose upper size bytes the zeros took counts no frame twice.
            entry.fillsAFramesPlace = !m_kind.dataFileBytes && size != m_kind.frameBytes &&
                                      LiesBesideChunks(chunk, m_kind.frameBytes, true);
        }
        return entry;
    }

    /// Where bytes written twice over the start of the frame at `chunk` put its header and first
    /// block again, inside the bytes that its entry names, with the frame's bytes running whole from
    /// there to the next chunk: the entry's place then holds the frame's first bytes and the stretch
    /// again, no picture, and the copy holds the frame's picture whole.
    std::optional<std::uint64_t> FrameWrittenAgainInside(std::uint64_t chunk, std::uint32_t size) const {
        if (m_kind.dataFileBytes || size != m_kind.frameBytes) return std::nullopt;
        return WrittenAgainInside(chunk, size);
    }

    /// Where bytes written twice over the start of the chunk at `chunk` put its header and first
    /// bytes again inside the bytes that its entry names, with the chunk's bytes running whole from
    /// there to the next chunk.
    std::optional<std::uint64_t> WrittenAgainInside(std::uint64_t chunk, std::uint32_t size) const {
        constexpr std::uint64_t kHeaderAndFirstBlock = kChunkHeader + 80;
        const std::string_view start =
            m_file.Text(chunk, std::min<std::uint64_t>(kHeaderAndFirstBlock, kChunkHeader + size));
        const std::string_view inside = m_file.Text(chunk + 2, kChunkHeader + size - 2);
        if (start.empty() || inside.empty()) return std::nullopt;
        for (std::size_t at = inside.find(start); at != std::string_view::npos;
             at = inside.find(start, at + 1)) {
            const std::uint64_t copy = chunk + 2 + at;
            if (m_starts.contains(copy + kChunkHeader + size + size % 2)) return copy;
        }
        return std::nullopt;
    }

    /// Whether the zero-sized sound entry of `idx1` at `at`, which names `chunk`, lost its size to
    /// damage. A writer gives an empty sound chunk an entry of size 0 at its header; zeros that run
    /// on from the size into the next entry's id took it, and so did damage wherever the place holds
    /// no empty sound chunk, such as zeros over the place with the size, behind which another entry
    /// was swapped in.
    bool LostItsSize(std::uint64_t at, std::uint64_t chunk, bool hasNext) const {
        if (hasNext && m_file.IsZero(at + 12, 8)) return true;
        return !m_file.Holds(chunk, kChunkHeader) || !IsSoundCode(m_file.Code(chunk)) ||
               m_file.U32(chunk + 4) != 0;
    }

    PlainEntry SoundEntry(std::uint64_t chunk, std::uint32_t size) const {
        PlainEntry entry{.position = chunk, .chunk = chunk, .size = size};
        if (size == 0) {
            entry.named = Named::Dropped;
        } else if (m_file.Holds(chunk, kChunkHeader + size)) {
            entry.named = Judge(chunk, size, IsSoundCode);
            if (entry.named == Named::DamagedHeader) entry.writtenAgainAt = WrittenAgainInside(chunk, size);
        }
        return entry;
    }

public:
    /// The frame of the data file that a reference record names, if it names one.
    std::optional<std::uint64_t> RecordedFrame(std::uint64_t chunk) const {
        const std::uint64_t body = chunk + kChunkHeader;
        const std::string& name = m_kind.dataFileName;
        if (m_file.Code(body) != "REF " || m_file.U32(body + 12) != name.size() ||
            !m_file.Holds(body + 16, name.size() + 1) || m_file.Text(body + 16, name.size()) != name ||
            m_file.Text(body + 16 + name.size(), 1) != std::string_view("", 1)) {
            return std::nullopt;
        }
        const std::uint64_t stride = m_kind.frameBytes + kChunkHeader;
        const std::uint64_t offset = m_file.U32(body + 4);
        const bool namesAFrame = offset % stride == 0 && offset / stride == m_file.U32(body + 8) &&
                                 offset + stride <= *m_kind.dataFileBytes;
        return namesAFrame ? std::optional(offset) : std::nullopt;
    }

private:
    // Each record names a frame of the data file, and gives that frame wherever the index puts it. A
    // capture fills its data file in the order in which it writes its records into the file, so once
    // a record was read, one that can't be read in a chunk that stands whole, its header giving the
    // entry's size, stands for the data file's frame after the one that the record before it in the
    // file gives, named or not, wherever the index puts either; an entry that names no such chunk
    // stands for the frame that its place gives, whole records behind a record read, or else for
    // the frame after the one before it in the index. A dropped frame repeats the one
    // before it. An entry in front of every record read that names nothing holds the place of a
    // damaged record only where a record can stand: one whose place lies in the headers, or inside
    // or at the start of a chunk that the file holds whole, was damaged itself, and a reader may
    // mend or drop it as any entry that names nothing.
    void PlaceRecords(std::optional<std::uint64_t> movie) {
        const std::uint64_t stride = m_kind.frameBytes + kChunkHeader;
        const auto follows = [&](std::uint64_t frame) { return frame + 2 * stride <= *m_kind.dataFileBytes; };
        std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::vector<bool> isPlaced(entries.size(), false);
        std::map<std::uint64_t, std::uint64_t> frameOfChunk;
        std::vector<std::size_t> inPlace;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            PlainEntry& entry = entries[i];
            if (!entry.NamesAChunk()) continue;
            if (const auto frame = RecordedFrame(entry.chunk)) {
                entry.position = *frame;
                isPlaced[i] = true;
                frameOfChunk.emplace(entry.chunk, *frame);
            } else if (m_file.U32(entry.chunk + 4) == entry.size) {
                inPlace.push_back(i);
            }
        }
        // A whole record of the movie list that no entry names, as an entry copied over its own
        // leaves it, still stands between its neighbours there.
        const std::uint64_t listBegin = movie.value_or(m_file.Size());
        const std::uint64_t listEnd = m_file.Find("idx1", listBegin, m_file.Size()).value_or(m_file.Size());
        for (const std::uint64_t chunk : m_avi.frameChunks) {
            if (chunk < listBegin || chunk >= listEnd || !IsFrameCode(m_file.Code(chunk))) continue;
            if (const auto frame = RecordedFrame(chunk)) frameOfChunk.emplace(chunk, *frame);
        }
        std::ranges::stable_sort(inPlace, {}, [&](std::size_t i) { return entries[i].chunk; });
        for (const std::size_t i : inPlace) {
            const auto before = frameOfChunk.lower_bound(entries[i].chunk);
            if (before == frameOfChunk.begin() || !follows(std::prev(before)->second)) {
                entries[i].named = Named::DamagedRecord;
                continue;
            }
            entries[i].position = FrameAfter(frameOfChunk, std::prev(before), entries[i].chunk);
            entries[i].mayStayUnread = !SaysItWasACapture();
            isPlaced[i] = true;
            frameOfChunk.emplace(entries[i].chunk, entries[i].position);
        }
        std::optional<std::uint64_t> last;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            PlainEntry& entry = entries[i];
            if (entry.named == Named::Dropped || entry.named == Named::DamagedRecord) continue;
            const auto inFront = FrameByTheRecordInFront(frameOfChunk, entry);
            if (isPlaced[i]) {
                last = entry.position;
            } else if (inFront || (last && follows(*last))) {
                entry.position = inFront ? *inFront : *last + stride;
                if (entry.named == Named::Nothing) entry.named = Named::NotRead;
                last = entry.position;
            } else if (entry.NamesAChunk() ||
                       (entry.named == Named::Nothing && FitsAFrame(entry.chunk, entry.size) &&
                        !(movie && IsDamagedPlace(entry.chunk, *movie + 4)))) {
                entry.named = Named::DamagedRecord;
            }
        }
    }

    /// Whether the main header's flags say that the file was a capture, whose records name their data
    /// file's frames in turn.
    bool SaysItWasACapture() const {
        constexpr std::uint32_t kWasCaptureFile = 0x10000;
        constexpr std::uint64_t kFlags = 12;
        const auto header = m_file.Find("avih", 0, m_file.Size());
        return header && m_file.Holds(*header + kChunkHeader + kFlags, 4) &&
               (m_file.U32(*header + kChunkHeader + kFlags) & kWasCaptureFile) != 0;
    }

    /// The frame of the data file that a record which can't be read, in the chunk at `chunk`, stands
    /// for: the one after the frame of the record `before` it in the file. But a record out of step
    /// with the one in front of it, which is in step with its own, is a copy inserted there, and a
    /// copy is no frame: the record behind it follows on from the one in front of the copy, across
    /// the copy's room. Counting on from the copy would put the picture as far from its sound as the
    /// copy's frame stands from its place. Records are all of one size, so the room between two of
    /// them in the file says how many frames the capture wrote between them.
    std::uint64_t FrameAfter(const std::map<std::uint64_t, std::uint64_t>& frameOfChunk,
                             std::map<std::uint64_t, std::uint64_t>::const_iterator before,
                             std::uint64_t chunk) const {
        const std::uint64_t stride = m_kind.frameBytes + kChunkHeader;
        const std::uint64_t record = kChunkHeader + RecordSize();
        const auto inStep = [&](auto later, auto earlier) {
            const std::uint64_t room = later->first - earlier->first;
            return room % record == 0 && later->second == earlier->second + room / record * stride;
        };
        if (before == frameOfChunk.begin()) return before->second + stride;
        const auto inFront = std::prev(before);
        const bool isCopy = !inStep(before, inFront) &&
                            (inFront == frameOfChunk.begin() || inStep(inFront, std::prev(inFront))) &&
                            (chunk - inFront->first) % record == 0;
        const std::uint64_t acrossTheCopy =
            inFront->second + ((chunk - inFront->first) / record - 1) * stride;
        return isCopy && acrossTheCopy + stride <= *m_kind.dataFileBytes ? acrossTheCopy
                                                                         : before->second + stride;
    }

    /// The frame of the data file that the record at an entry's place stands for, where that place
    /// lies a whole number of records behind a record read, with no other frame chunk between them
    /// and only whole sound chunks beside the records: the capture wrote one record a frame, in
    /// order, so the room that the records take says which frame it is, whatever damage took of the
    /// record's header or body. Entries that zeros took may stand between the two in the index, so
    /// the index's order alone would give a frame that a whole record gives.
    std::optional<std::uint64_t> FrameByTheRecordInFront(
        const std::map<std::uint64_t, std::uint64_t>& frameOfChunk, const PlainEntry& entry) const {
        const std::uint64_t stride = m_kind.frameBytes + kChunkHeader;
        if (entry.size != RecordSize()) return std::nullopt;
        const auto behind = frameOfChunk.lower_bound(entry.chunk);
        if (behind == frameOfChunk.begin()) return std::nullopt;
        const auto [inFront, frame] = *std::prev(behind);
        const std::optional<std::uint64_t> records = RecordsBetween(inFront, entry.chunk, inFront);
        if (!records) return std::nullopt;
        const std::uint64_t position = frame + *records * stride;
        return position + stride <= *m_kind.dataFileBytes ? std::optional(position) : std::nullopt;
    }

    /// The same, counted back from the first record read behind the entry's place: in front of every
    /// record read, no record gives the frame that one which can't be read follows on from.
    std::optional<std::uint64_t> FrameByTheRecordBehind(
        const std::map<std::uint64_t, std::uint64_t>& frameOfChunk, const PlainEntry& entry) const {
        const std::uint64_t stride = m_kind.frameBytes + kChunkHeader;
        if (entry.size != RecordSize()) return std::nullopt;
        const auto behind = frameOfChunk.upper_bound(entry.chunk);
        if (behind == frameOfChunk.end()) return std::nullopt;
        const auto [after, frame] = *behind;
        const std::optional<std::uint64_t> records = RecordsBetween(entry.chunk, after, after);
        if (!records || *records * stride > frame) return std::nullopt;
        return frame - *records * stride;
    }

    /// How many records the room from the chunk at `from` to the one at `to` holds, where every frame
    /// chunk between is a whole record whose frame can't be read, in step with the record read at
    /// `read`, and only whole sound chunks stand beside them.
    std::optional<std::uint64_t> RecordsBetween(std::uint64_t from, std::uint64_t to,
                                                std::uint64_t read) const {
        const std::uint64_t record = kChunkHeader + RecordSize();
        const auto between = [&](std::uint64_t chunk) { return from < chunk && chunk < to; };
        // A whole record between them whose frame can't be read, its body damaged, is one of the
        // records that the room counts, in its step.
        const auto isAnUnreadRecord = [&](std::uint64_t chunk) {
            return (std::max(chunk, read) - std::min(chunk, read)) % record == 0 &&
                   m_file.U32(chunk + 4) == RecordSize();
        };
        if (std::ranges::any_of(m_avi.frameChunks, [&](std::uint64_t chunk) {
                return between(chunk) && !isAnUnreadRecord(chunk);
            }))
            return std::nullopt;
        std::uint64_t sound = 0;
        for (const std::uint64_t chunk : m_avi.soundChunks) {
            if (!between(chunk)) continue;
            const auto end = m_chunkEnds.find(chunk);
            if (end == m_chunkEnds.end() || end->second > to) return std::nullopt;
            sound += end->second - chunk;
        }
        if (to - from < sound) return std::nullopt;
        const std::uint64_t room = to - from - sound;
        if (room % record != 0) return std::nullopt;
        return room / record;
    }

    /// An entry whose record can't be read stands for a frame of the data file that the file holds,
    /// as a whole record does: where damaged entries left whole records unnamed, a reader may give
    /// both. So does one in front of every record read whose place, behind a whole chunk, holds a
    /// damaged record and no whole chunk, a whole number of records in front of the first record read
    /// behind it: the room counts back to its frame. A frame that a whole record gives, named or not,
    /// is counted once.
    void CountUnreadRecordsBesideTheChunks() {
        std::set<std::uint64_t> given;
        std::map<std::uint64_t, std::uint64_t> frameOfChunk;
        for (const auto* chunks : {&m_avi.frameChunks, &m_avi.shiftedFrameChunks}) {
            for (const std::uint64_t chunk : *chunks) {
                if (const auto frame = RecordedFrame(chunk)) given.insert(*frame);
            }
        }
        for (const std::uint64_t chunk : m_avi.frameChunks) {
            if (const auto frame = RecordedFrame(chunk)) frameOfChunk.emplace(chunk, *frame);
        }
        const std::set<std::uint64_t> wholeChunks(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        for (const PlainEntry& entry : m_avi.frameEntries) {
            if (entry.NamesAChunk()) given.insert(entry.position);
        }
        std::set<std::uint64_t> unread;
        // A zero-sized entry right behind such a record's entry is a frame of the index as much: a
        // dropped frame that repeats it, or an entry whose size and place damage took, which stood
        // for the next frame. No whole chunk gives it either.
        std::size_t zeroSizedBehindThem = 0;
        bool isBehindAnUnreadRecord = false;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            // In front of the first frame that the file holds, such places count among those of the
            // frames that the damage took with the list's header.
            const bool isBehindAWholeChunk = !wholeChunks.empty() && *wholeChunks.begin() < entry.chunk;
            const std::optional<std::uint64_t> countedBack = entry.named == Named::DamagedRecord &&
                                                                     isBehindAWholeChunk &&
                                                                     !wholeChunks.contains(entry.chunk)
                                                                 ? FrameByTheRecordBehind(frameOfChunk, entry)
                                                                 : std::nullopt;
            if (entry.named == Named::NotRead && !given.contains(entry.position)) {
                unread.insert(entry.position);
                isBehindAnUnreadRecord = true;
            } else if (countedBack && !given.contains(*countedBack)) {
                unread.insert(*countedBack);
                isBehindAnUnreadRecord = false;
            } else if (entry.named == Named::Dropped && isBehindAnUnreadRecord) {
                ++zeroSizedBehindThem;
            } else {
                isBehindAnUnreadRecord = false;
            }
        }
        m_avi.unreadRecordsBesideTheChunks = unread.size() + zeroSizedBehindThem;
    }

    /// The size of a record: its fields and its name, with the name's zero, padded to whole words,
    /// as every record is written.
    std::uint32_t RecordSize() const {
        const std::uint64_t nameBytes = m_kind.dataFileName.size() + 4;
        return static_cast<std::uint32_t>(kRecordFields + nameBytes / 4 * 4);
    }

    /// Bytes that can't be read between whole chunks of the movie list, which frame chunks fill
    /// exactly, hold those frames where zeroed entries stood for them: entries of no id beyond the
    /// whole frame chunks that no entry names. A record's stretch stands in front of a whole record;
    /// a DV frame's, whose header and first bytes were lost, in front of any chunk, since the sound
    /// lies between the pictures. Each is a frame of the file, which a reader keeps in its place so
    /// that the pictures behind it keep theirs.
    void CountUnreadFramesBetweenChunks(std::optional<std::uint64_t> movie) {
        if (!movie) return;
        // A zero-sized entry is a dropped frame only where its place holds a frame chunk's header, as
        // a writer gives it. One that names no such place, its zeros running on into the zeroed
        // entries behind it, is one of them whose id the zeros did not reach: it stood for a frame
        // of the stretch as much as they did. So did one whose place is the header of a whole
        // chunk that no entry names, which counts among the unnamed chunks: read as the dropped
        // frame that the format makes of it, it is a frame of its own beside them.
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            if (entry.NamesAChunk()) named.insert(entry.chunk);
        }
        const std::set<std::uint64_t> wholeChunks(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const auto namesAnUnnamedChunk = [&](const PlainEntry& entry) {
            return wholeChunks.contains(entry.chunk) && !named.contains(entry.chunk);
        };
        const bool holdsRecords = m_kind.dataFileBytes.has_value();
        // Entries that a cut took from the index's end stood for the chunks behind the last one
        // read as much, of no stream that the file still tells; so did slots whose ids random bytes
        // took, but in a reference capture, where such a slot stands for a record that may lie
        // anywhere, off the sound of the frame it would be read as, unless its stretch lies in order.
        std::size_t zeroed = m_zeroedAtEnd + m_slotsCutOff + (holdsRecords ? 0 : m_damagedIdSlots);
        for (const PlainEntry& entry : m_avi.frameEntries) {
            zeroed += entry.zeroedBefore +
                      (entry.lostToZeros && (entry.namesNoPlace || namesAnUnnamedChunk(entry)));
        }
        const std::uint64_t record = kChunkHeader + (holdsRecords ? RecordSize() : m_kind.frameBytes);
        if (record == kChunkHeader) return;
        // An entry of a frame's size that names nothing stood for one of the file's frames as much
        // as a zeroed one: its place alone was damaged, or bytes put in front of its chunk moved
        // that chunk. The whole chunks that no entry names take those entries first, and the zeroed
        // ones only where they run out.
        const std::size_t standingFor =
            static_cast<std::size_t>(std::ranges::count_if(m_avi.frameEntries, [&](const PlainEntry& entry) {
                return entry.named == Named::Nothing && kChunkHeader + entry.size == record;
            }));
        const std::size_t unnamed =
            m_avi.UnnamedFrameChunks() - std::min(standingFor, m_avi.UnnamedFrameChunks());
        // An idx1 whose size reads 0 beside a list of DV frames lost that size: a writer gives every
        // chunk of the list an entry, so its slots stood for every frame, and the walk is the only
        // reading that the format leaves. Every stretch that frame chunks fill exactly between two
        // whole chunks holds those frames, each at its place.
        const bool indexHoldsNoSlot = m_idx1SizeIsZero && !holdsRecords && !m_avi.isOpenDml &&
                                      m_avi.frameEntries.empty() && m_zeroedAtEnd == 0 &&
                                      m_slotsCutOff == 0 && m_damagedIdSlots == 0;
        // Of a reference capture, a slot whose id random bytes took stands for a record in a stretch
        // that lies in order between the records on either side: one that holds as many records as
        // the frame numbers of those two leave out between them. The data file numbers each record's
        // frame, so that stretch holds those frames and no other, each at its place. Such slots count
        // only as far as the index's slots outnumber the whole frame chunks.
        const std::size_t slots = m_avi.frameEntries.size() + zeroed + m_damagedIdSlots;
        const std::size_t slotsOfDamagedIds =
            holdsRecords && m_damagedIdSlots > 0 ? slots - std::min(slots, m_avi.frameChunks.size()) : 0;
        const bool onlyInOrder = !indexHoldsNoSlot && zeroed <= unnamed;
        if (onlyInOrder && slotsOfDamagedIds == 0) return;
        const std::size_t lostSlots = indexHoldsNoSlot ? std::numeric_limits<std::size_t>::max()
                                      : onlyInOrder    ? slotsOfDamagedIds
                                                       : zeroed - unnamed;
        const std::uint64_t listEnd = m_file.Find("idx1", *movie, m_file.Size()).value_or(m_file.Size());
        const std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        // An entry that names a place among the unread bytes is judged for itself.
        const auto isNamed = [&](std::uint64_t begin, std::uint64_t end) {
            return std::ranges::any_of(m_avi.frameEntries, [&](const PlainEntry& entry) {
                return entry.size != 0 && begin <= entry.chunk && entry.chunk < end;
            });
        };
        const std::set<std::uint64_t> sounds(m_avi.soundChunks.begin(), m_avi.soundChunks.end());
        std::size_t unread = 0;
        std::uint64_t reach = *movie + 4;
        std::optional<std::uint64_t> lastRecord;
        // Records name their frames by their places in the data file, a frame's chunk apart.
        const std::uint64_t dataFileFrame = kChunkHeader + m_kind.frameBytes;
        // Whether the chunk that ends at `reach` is a whole record.
        bool reachedByARecord = false;
        for (const auto& [start, end] : m_chunkEnds) {
            if (start < *movie + 4 || start >= listEnd) continue;
            // A capture writes each second's sound chunk right behind that second's records, so a
            // stretch between a whole record and a whole sound chunk is records as much as one in
            // front of a whole record: the data file holds their frames, which the format reads by
            // their numbers behind the first record.
            const bool inFrontOfSound = holdsRecords && reachedByARecord && sounds.contains(start);
            if (start > reach && (start - reach) % record == 0 &&
                (!holdsRecords || frames.contains(start) || inFrontOfSound) && !isNamed(reach, start)) {
                const std::size_t records = (start - reach) / record;
                // The record behind them is the one right behind the sound chunk, where it is whole.
                const std::uint64_t behind = inFrontOfSound ? end : start;
                const auto after =
                    holdsRecords && frames.contains(behind) ? RecordedFrame(behind) : std::nullopt;
                const bool isInOrder = after && lastRecord && *after > *lastRecord &&
                                       (*after - *lastRecord) / dataFileFrame == records + 1;
                if (!onlyInOrder || isInOrder) {
                    unread += records;
                    // Records that only their order counts a reader may keep or leave out: none is held to a
                    // place.
                    if (after && lastRecord && !onlyInOrder) {
                        m_avi.unreadRecordStretches.push_back(
                            {.before = *lastRecord, .after = *after, .records = records});
                    }
                }
            }
            if (holdsRecords && frames.contains(start)) lastRecord = RecordedFrame(start);
            if (end > reach) reachedByARecord = holdsRecords && frames.contains(start);
            reach = std::max(reach, end);
        }
        m_avi.unreadFramesBetweenChunks = std::min(unread, lostSlots);
        // Where the zeroed entries stood for fewer records than the stretches hold, which of them
        // a reader keeps is not known.
        if (unread > lostSlots) m_avi.unreadRecordStretches.clear();
    }

    /// Bytes lost from a frame's end on over the next frame's header leave that frame's entry a place
    /// in bytes that the walk can't read, and every entry behind the loss a place as far off: no
    /// zeroed run behind it lies between entries that name whole chunks, so the runs count none of
    /// the frames that zeroed entries there stood for. A reader that keeps the frame at its entry's
    /// place, and finds the others by the chunks the walk found, gives each frame that the file holds
    /// once. Such a frame is counted where its place lies behind one of the frames held, in no chunk
    /// the walk read; the bytes between that frame and the next one held, or the file's end behind
    /// the last, hold that frame, whose own bytes the loss may have cut short, or as many frames as
    /// they span whole: the loss that took the last frame's header leaves its entry's place in front
    /// of the chunks behind it, which are no frame's. A reference record that damage took in
    /// its place is such a frame too: a reader keeps it there, a frame that can't be read, so that
    /// the pictures behind it keep their sound.
    /// The zeroed slots between the frame entries count beside the entries. So do one at the index's
    /// end, which an entry deleted from the index leaves, and one whose id other damage took, but
    /// only for a whole chunk that the entry they lost named: one that no entry names, no copy of
    /// another, left over once each entry of a frame's size that names nothing, the frames kept
    /// apart, has taken one. Otherwise they stand for no frame here.
    void CountFramesKeptInUnreadBytes(std::optional<std::uint64_t> movie) {
        if (!movie || m_avi.isOpenDml) return;
        const bool holdsRecords = m_kind.dataFileBytes.has_value();
        const std::uint32_t frameSize = holdsRecords ? RecordSize() : m_kind.frameBytes;
        const Named keptAs = holdsRecords ? Named::DamagedRecord : Named::Nothing;
        const std::set<std::uint64_t> held = FramePlacesHeld(m_avi);
        const std::uint64_t frameChunk = kChunkHeader + frameSize;
        // The places kept in each stretch, by the frame held in front of it.
        std::map<std::uint64_t, std::set<std::uint64_t>> keptBehind;
        std::size_t standingFor = 0;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            const bool namesNothing =
                entry.named == keptAs || entry.named == Named::Nothing || entry.named == Named::NotRead;
            if (!namesNothing || entry.size != frameSize) continue;
            // A record that can't be read in a whole chunk is that chunk's frame, and stands for no
            // other.
            if (holdsRecords && entry.named == keptAs && held.contains(entry.chunk)) continue;
            // Nor does one that damage took in its own place in the movie list behind a record read:
            // no whole chunk holds that place, so it is no entry of another record moved there.
            if (holdsRecords && entry.named == Named::NotRead && !IsDamagedPlace(entry.chunk, *movie + 4))
                continue;
            const auto after = held.upper_bound(entry.chunk);
            const bool isKept = entry.named == keptAs && !IsDamagedPlace(entry.chunk, *movie + 4) &&
                                !held.contains(entry.chunk) && after != held.begin() &&
                                entry.chunk < m_file.Size() && entry.chunk >= *std::prev(after) + frameChunk;
            if (isKept) keptBehind[*std::prev(after)].insert(entry.chunk);
            standingFor += !isKept;
        }
        for (const PlainEntry& entry : m_avi.frameEntries) m_avi.zeroedSlots += entry.zeroedBefore;
        // Of a reference capture, only a zeroed slot counts: slots of damaged ids stand for records
        // that may lie anywhere, off the sound of the frames that they would be read as.
        const std::size_t slots = m_zeroedAtEnd + (holdsRecords ? 0 : m_damagedIdSlots);
        if (slots > 0) {
            const std::vector<UnnamedFrame> own = UnnamedFramesOfTheirOwn();
            const std::size_t counted = std::min(slots, own.size() - std::min(standingFor, own.size()));
            m_avi.zeroedSlots += counted;
            if (holdsRecords && standingFor == 0 && counted == own.size()) {
                for (const UnnamedFrame& record : own) {
                    m_avi.recordsOfDeletedEntries.push_back(
                        {.frame = *RecordedFrame(record.chunk),
                         .behind = m_avi.frameEntries[*record.entryInFront].position});
                }
            }
        }
        if (m_avi.zeroedSlots == 0) return;
        for (const auto& [before, places] : keptBehind) {
            const auto next = held.upper_bound(before);
            const std::uint64_t end = next == held.end() ? m_file.Size() : *next;
            const std::uint64_t room = std::max<std::uint64_t>(1, (end - before - frameChunk) / frameChunk);
            m_avi.framesKeptInUnreadBytes += std::min<std::size_t>(places.size(), room);
        }
    }

    /// Where damage took the first movie list's header and the first chunks behind it, their entries
    /// still give the places where the writer put them, each a frame's chunk in front of the next, or
    /// of the whole chunks of the other streams that stand side by side in front of it, up to the
    /// first frame that the file holds: a place that an entry names, in bytes that hold no whole
    /// chunk and no frame held, is a frame of the file, though its bytes can't be read. Each place
    /// counts once, and only where its frame's chunk ends exactly where the next one on, held or
    /// counted, or the chunks in front of that start, so that no entry whose place random bytes gave
    /// counts beside the chunk that it named. Where the loss moved the list's code before the file's
    /// start, a place may lie there, by no more than the loss: the file then holds of that frame only
    /// the bytes in front of its end, among which no stream's chunk stands behind the headers.
    void CountFramesInFrontOfTheFirstChunk() {
        if (m_avi.isOpenDml) return;
        const std::set<std::uint64_t> held = FramePlacesHeld(m_avi);
        if (held.empty()) return;
        const std::uint32_t frameSize = m_kind.dataFileBytes ? RecordSize() : m_kind.frameBytes;
        const std::uint64_t frameChunk = kChunkHeader + frameSize + frameSize % 2;
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            const bool namesNothing = entry.named == Named::Nothing || entry.named == Named::DamagedRecord;
            if (namesNothing && entry.size == frameSize) named.insert(entry.chunk);
        }
        // Places count modulo 2^64, as a reader that counts from a code before the file's start does.
        const auto holdsAChunk = [&](std::uint64_t at) {
            const std::uint64_t end = at + frameChunk;
            if (end < at) {
                return std::ranges::any_of(m_chunkEnds, [&](const auto& chunk) {
                    return chunk.first < end && IsStreamCode(m_file.Code(chunk.first)) &&
                           MayHoldAStreamsChunk(chunk.first, m_avi.movieCode);
                });
            }
            const auto after = m_chunkEnds.lower_bound(end);
            return after != m_chunkEnds.begin() && std::prev(after)->second > at;
        };
        for (std::uint64_t next = *held.begin();;) {
            const std::uint64_t end = StartOfTheOtherStreamsChunksInFront(next);
            if (end < frameChunk && frameChunk - end > m_codeMovedBack) break;
            const std::uint64_t before = end - frameChunk;
            if (!named.contains(before) || holdsAChunk(before)) break;
            ++m_avi.framesInFrontOfTheFirstChunk;
            next = before;
        }
    }

    /// Where the whole chunks of streams other than the pictures' that stand side by side up to
    /// `place` start: `place` itself where none ends there.
    std::uint64_t StartOfTheOtherStreamsChunksInFront(std::uint64_t place) const {
        for (auto after = m_chunkEnds.lower_bound(place); after != m_chunkEnds.begin();
             after = m_chunkEnds.lower_bound(place)) {
            const auto& [start, end] = *std::prev(after);
            const std::string_view code = m_file.Code(start);
            if (end != place || !IsStreamCode(code) || IsFrameCode(code)) break;
            place = start;
        }
        return place;
    }

    /// A whole frame chunk, and of a reference capture the entry in front of the place where it lies
    /// between the records of two entries side by side.
    struct UnnamedFrame {
        std::uint64_t chunk = 0;
        std::optional<std::size_t> entryInFront;
    };

    /// The whole frame chunks that no entry names and whose bytes are no other whole chunk's: a copy
    /// of a frame is none that a lost entry named. A record that damage took in its place is named
    /// by its entry as much; one that names no frame of the data file, or the frame that another
    /// names, is no frame of its own, nor one that lies anywhere but between the records of two
    /// entries side by side in the index, where the entry deleted between them stood.
    std::vector<UnnamedFrame> UnnamedFramesOfTheirOwn() const {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : entries) {
            if (entry.NamesAChunk() || entry.named == Named::DamagedRecord) named.insert(entry.chunk);
        }
        const auto entryInFront = [&](std::uint64_t chunk) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
                if (entries[i].NamesAChunk() && entries[i + 1].NamesAChunk() && entries[i].chunk < chunk &&
                    chunk < entries[i + 1].chunk)
                    return i;
            }
            return std::nullopt;
        };
        const auto bytesOf = [&](std::uint64_t chunk) {
            return m_file.Text(chunk, kChunkHeader + std::uint64_t{m_file.U32(chunk + 4)});
        };
        const auto isACopy = [&](std::uint64_t chunk, std::uint64_t other) {
            if (bytesOf(other) == bytesOf(chunk)) return true;
            return m_kind.dataFileBytes && RecordedFrame(other) == RecordedFrame(chunk);
        };
        const std::vector<std::uint64_t>& chunks = m_avi.frameChunks;
        std::vector<UnnamedFrame> own;
        for (const std::uint64_t chunk : chunks) {
            if (named.contains(chunk) || std::ranges::any_of(chunks, [&](std::uint64_t other) {
                    return other != chunk && isACopy(chunk, other);
                }))
                continue;
            const UnnamedFrame frame{.chunk = chunk, .entryInFront = entryInFront(chunk)};
            if (m_kind.dataFileBytes && (!RecordedFrame(chunk) || !frame.entryInFront)) continue;
            own.push_back(frame);
        }
        return own;
    }

    /// A chunk whose header was damaged is still known by what it holds: a DV frame by its first
    /// header block, a reference record by its tag.
    bool HoldsAFrame(std::uint64_t chunk, std::uint32_t size) const {
        return m_kind.dataFileBytes ? m_file.Code(chunk + kChunkHeader) == "REF "
                                    : m_file.IsDvFrame(chunk + kChunkHeader, size, m_kind.frameBytes);
    }

    /// Whether a movie list runs past the file's end.
    bool IsCutMovieList(std::uint64_t at) const {
        return m_file.Code(at) == "LIST" && m_file.Holds(at + 8, 4) && m_file.Code(at + 8) == "movi" &&
               !m_file.Holds(at + kChunkHeader, m_file.U32(at + 4));
    }

    /// Whether a chunk or the file's end follows a DV frame's chunk at the place.
    bool IsFollowedByAChunk(std::uint64_t chunk) const {
        const std::uint64_t end = chunk + kChunkHeader + m_kind.frameBytes;
        return end == m_file.Size() ||
               (m_file.Holds(end, kChunkHeader) &&
                (IsKnownCode(m_file.Code(end)) || HoldsAFrame(end, m_kind.frameBytes)));
    }

    /// A DV frame holds no chunk, so a walk steps over it, unless no chunk starts where it ends:
    /// bytes lost inside it have moved the chunks behind it into its bytes.
    std::uint64_t StepOverAFrame(std::uint64_t chunk, std::uint32_t size) const {
        const std::uint64_t end = chunk + kChunkHeader + size;
        const bool isFollowed = !m_file.Holds(end, kChunkHeader) || IsKnownCode(m_file.Code(end)) ||
                                FitsAFrame(end, m_file.U32(end + 4)) || HoldsAFrame(end, m_kind.frameBytes);
        return isFollowed ? end - 1 : chunk;
    }

    void FindChunks() {
        // Where the moved chunks found so far end.
        std::set<std::uint64_t> shiftedEnds;
        for (std::uint64_t at = 12; m_file.Holds(at, kChunkHeader); ++at) {
            const std::uint32_t size = m_file.U32(at + 4);
            // No writer puts a chunk at an odd place, but a byte lost or gained before a list moves
            // its chunks there, and a walk by their sizes still finds them.
            if (at % 2 != 0) {
                // A sound chunk moved there is one that no entry names.
                if (IsSoundCode(m_file.Code(at)) && m_file.Holds(at + kChunkHeader, size)) {
                    m_avi.soundChunks.push_back(at);
                    shiftedEnds.insert(at + kChunkHeader + size + size % 2);
                    continue;
                }
                // So is a chunk of another sound stream, which still shows where the loss moved
                // the chunks behind a frame.
                if (IsStreamCode(m_file.Code(at)) && !IsOfKind(m_file.Code(at), 'd') &&
                    m_file.Holds(at + kChunkHeader, size)) {
                    m_shiftedOtherChunks.push_back(at);
                    shiftedEnds.insert(at + kChunkHeader + size + size % 2);
                    continue;
                }
                // A DV frame or a record whose header's size is damaged is as whole as its bytes
                // are, here too; and so is a DV frame whose header lost its id too, where it fills
                // the place from a moved chunk's end up to where one starts or the file ends, as it
                // is at an even place.
                const bool hasDamagedSize =
                    !m_kind.dataFileBytes &&
                    (IsFrameCode(m_file.Code(at)) || (shiftedEnds.contains(at) && IsFollowedByAChunk(at))) &&
                    HoldsAFrame(at, m_kind.frameBytes);
                const bool isRecordOfADamagedSize = m_kind.dataFileBytes && IsFrameCode(m_file.Code(at)) &&
                                                    size != RecordSize() && RecordedFrame(at);
                const std::uint32_t frameSize = hasDamagedSize           ? m_kind.frameBytes
                                                : isRecordOfADamagedSize ? RecordSize()
                                                                         : size;
                const bool isFrame = IsFrameCode(m_file.Code(at)) || HoldsAFrame(at, frameSize);
                if (!FitsAFrame(at, frameSize) || !isFrame) continue;
                m_avi.shiftedFrameChunks.push_back(at);
                shiftedEnds.insert(at + kChunkHeader + frameSize + frameSize % 2);
                if (!m_kind.dataFileBytes) at = StepOverAFrame(at, frameSize);
                continue;
            }
            const std::string_view code = m_file.Code(at);
            const bool isDvFile = !m_kind.dataFileBytes;
            if (isDvFile && IsFrameCode(code) && size != m_kind.frameBytes &&
                HoldsAFrame(at, m_kind.frameBytes)) {
                // A DV frame whose header's size is damaged is as whole as its bytes are.
                m_avi.frameChunks.push_back(at);
                m_starts.insert(at);
                m_ends.insert(at + kChunkHeader + m_kind.frameBytes);
                m_chunkEnds.emplace(at, at + kChunkHeader + m_kind.frameBytes);
                at = StepOverAFrame(at, m_kind.frameBytes);
                continue;
            }
            if (!isDvFile && IsFrameCode(code) && RecordedFrame(at)) {
                // A record whose header's size is damaged is as whole as its bytes are: its fields
                // and its name, with the name's zero, padded to whole words, as every record is written.
                const std::uint32_t recordSize = RecordSize();
                if (size != recordSize && m_file.Holds(at, kChunkHeader + recordSize)) {
                    m_avi.frameChunks.push_back(at);
                    m_starts.insert(at);
                    m_ends.insert(at + kChunkHeader + recordSize);
                    m_chunkEnds.emplace(at, at + kChunkHeader + recordSize);
                    continue;
                }
            }
            if (!IsKnownCode(code) && !FitsAFrame(at, size)) continue;
            if (!m_file.Holds(at + kChunkHeader, size)) {
                // A movie list that a cut left short still starts its first chunk behind its
                // header: a frame there whose header lost its id and size is as whole as one in a
                // list that the file holds whole.
                if (IsCutMovieList(at)) m_ends.insert(at + 12);
                continue;
            }
            const bool isFrame = FitsAFrame(at, size) && (IsFrameCode(code) || HoldsAFrame(at, size));
            if (!isFrame && !IsKnownCode(code)) continue;
            if (isFrame) m_avi.frameChunks.push_back(at);
            if (IsSoundCode(code)) m_avi.soundChunks.push_back(at);
            if (code == "idx1") m_idx1Bodies.push_back({at + kChunkHeader, at + kChunkHeader + size});
            m_starts.insert(at);
            m_ends.insert(at + kChunkHeader + size + size % 2);
            // A list's first chunk follows its header as if that were a chunk.
            if (code == "LIST" || code == "RIFF") {
                m_ends.insert(at + 12);
            } else {
                m_chunkEnds.emplace(at, at + kChunkHeader + size + size % 2);
            }
            if (isFrame && !m_kind.dataFileBytes) at = StepOverAFrame(at, size);
        }
    }

    /// Whether a stream's chunk may stand at the place: none stands in front of the movie list, among
    /// the header list's chunks, such as the main header, whose ids are no stream's, and the filler
    /// that keeps room for the sound's super index, which gives the sound's id with a size of 0; nor
    /// inside `idx1`, whose entries read as chunks of their ids, the flags their sizes.
    bool MayHoldAStreamsChunk(std::uint64_t at, std::optional<std::uint64_t> movie) const {
        return (!movie || at >= *movie) &&
               std::ranges::none_of(m_idx1Bodies, [&](const ByteRange& body) { return body.contains(at); });
    }

    /// A chunk whose id alone is damaged still fills the place between the chunks beside it. An id
    /// of a stream that the headers don't list is a damaged one too, as an entry's judgement has it,
    /// and so is a listed stream's number with the other kind's letters: the pictures are stream 0's.
    void FindChunksWithDamagedIds(std::optional<std::uint64_t> movie) {
        std::erase_if(m_avi.soundChunks,
                      [&](std::uint64_t chunk) { return !MayHoldAStreamsChunk(chunk, movie); });
        const auto isDamagedId = [&](std::string_view code) {
            if (!IsKnownCode(code)) return true;
            if (!IsStreamCode(code)) return false;
            return !IsListedStream(code) || (code.substr(0, 2) == "00") != IsOfKind(code, 'd');
        };
        std::vector<std::uint64_t> frames;
        for (const std::uint64_t at : m_ends) {
            if (at % 2 != 0 || !MayHoldAStreamsChunk(at, movie) || !m_file.Holds(at, kChunkHeader) ||
                !isDamagedId(m_file.Code(at)))
                continue;
            const std::uint32_t size = m_file.U32(at + 4);
            if (m_file.Holds(at + kChunkHeader, size) &&
                m_starts.contains(at + kChunkHeader + size + size % 2)) {
                m_avi.damagedChunks.push_back(at);
            } else if (IsFrameWithAWholeHeaderLost(at)) {
                frames.push_back(at);
            }
        }
        for (const std::uint64_t at : frames) {
            m_avi.frameChunks.insert(std::ranges::upper_bound(m_avi.frameChunks, at), at);
            m_starts.insert(at);
            m_ends.insert(at + kChunkHeader + m_kind.frameBytes);
            m_chunkEnds.insert_or_assign(at, at + kChunkHeader + m_kind.frameBytes);
        }
    }

    /// A frame chunk whose id stands where a whole chunk ends, and whose size and first bytes damage
    /// took, still fills its place where the next whole chunk starts a frame's length behind it: the
    /// frame of the file that stood there, which a reader keeps in its place, though its bytes are no
    /// whole frame. Only that exact fit counts, and the place once, so that a reader that takes a frame
    /// twice or adds one is still caught.
    void FindFramesWhoseSizeAndFirstBytesAreDamaged(std::optional<std::uint64_t> movie) {
        if (m_kind.dataFileBytes || !movie) return;
        const std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const auto liesInsideAChunk = [&](std::uint64_t at) {
            const auto after = m_chunkEnds.upper_bound(at);
            return after != m_chunkEnds.begin() && at < std::prev(after)->second;
        };
        for (const std::uint64_t at : m_ends) {
            const std::uint64_t end = at + kChunkHeader + m_kind.frameBytes;
            if (at % 2 != 0 || !MayHoldAStreamsChunk(at, movie) || !m_file.Holds(at, kChunkHeader) ||
                !IsFrameCode(m_file.Code(at)) || m_file.U32(at + 4) == m_kind.frameBytes ||
                frames.contains(at) || liesInsideAChunk(at) || !m_starts.contains(end))
                continue;
            m_avi.framesOfDamagedSizes.push_back(at);
        }
    }

    /// Where the file holds no movie list's code at all, its chunks still follow the headers: a whole
    /// DV frame behind the header list and the fillers after it, whatever its header's id and size
    /// say, is one of its frames where a chunk or the file's end follows it. A frame inside the
    /// headers' sizes is none: no writer puts a stream's chunk there, and a copy of a frame's bytes
    /// may stand there.
    void FindFramesBehindTheHeadersOfALostMovieList() {
        if (m_kind.dataFileBytes) return;
        std::uint64_t at = 12;
        bool isPastTheHeaderList = false;
        for (; m_file.Holds(at, kChunkHeader) && (m_file.Code(at) == "LIST" || m_file.Code(at) == "JUNK");
             at += kChunkHeader + m_file.U32(at + 4) + m_file.U32(at + 4) % 2) {
            // A list or filler whose size runs past the file may hold whatever follows it.
            if (!m_file.Holds(at + kChunkHeader, m_file.U32(at + 4))) return;
            isPastTheHeaderList |= m_file.Code(at) == "LIST" && m_file.Code(at + 8) == "hdrl";
        }
        if (!isPastTheHeaderList) return;
        for (; m_file.Holds(at, kChunkHeader + m_kind.frameBytes); at += 2) {
            const std::uint64_t end = at + kChunkHeader + m_kind.frameBytes;
            const bool isFollowed =
                end == m_file.Size() || (m_file.Holds(end, kChunkHeader) && IsKnownCode(m_file.Code(end)));
            if (!HoldsAFrame(at, m_kind.frameBytes) || !isFollowed) continue;
            if (!std::ranges::binary_search(m_avi.frameChunks, at))
                m_avi.frameChunks.insert(std::ranges::upper_bound(m_avi.frameChunks, at), at);
            m_starts.insert(at);
            m_ends.insert(end);
            m_chunkEnds.insert_or_assign(at, end);
            at = end - 2;
        }
    }

    /// Whether a DV frame whose header lost both its id and its size fills the place from `at`, where a
    /// whole chunk ends, up to where one starts or the file ends: as whole as its bytes are, as a frame
    /// whose header's size alone is damaged is.
    bool IsFrameWithAWholeHeaderLost(std::uint64_t at) const {
        const std::uint64_t end = at + kChunkHeader + m_kind.frameBytes;
        return !m_kind.dataFileBytes && m_file.U32(at + 4) != m_kind.frameBytes &&
               !std::ranges::binary_search(m_avi.frameChunks, at) && HoldsAFrame(at, m_kind.frameBytes) &&
               (m_starts.contains(end) || end == m_file.Size());
    }

    /// Whether the file ends inside a stream's chunk or an index, wherever its header stands, or
    /// inside the header itself, behind a whole chunk: a writer stopped while it wrote the header. Or
    /// whether it ends inside a movie list behind `riffsEnd`, where the RIFF chunks' sizes end, at any place.
    bool EndsInAChunk(std::uint64_t riffsEnd) const {
        const auto runsPastTheEnd = [&](std::uint64_t at) {
            return m_file.Holds(at, kChunkHeader) && !m_file.Holds(at + kChunkHeader, m_file.U32(at + 4));
        };
        // Behind a whole chunk, a chunk may be of any length: a reference capture keeps a second of
        // sound in one chunk, far longer than its records.
        for (const std::uint64_t at : m_ends) {
            if (!m_file.Holds(at, 4) || !IsKnownCode(m_file.Code(at))) continue;
            if (!m_file.Holds(at, kChunkHeader) || runsPastTheEnd(at)) return true;
        }
        // Where damage hides what leads to it, a header no further from the end than a frame's
        // chunk is long.
        const std::uint64_t longest = kChunkHeader + m_kind.frameBytes;
        const std::uint64_t from = m_file.Size() > longest + 12 ? m_file.Size() - longest : 12;
        for (std::uint64_t at = from; m_file.Holds(at, kChunkHeader); ++at) {
            if (IsKnownCode(m_file.Code(at)) && runsPastTheEnd(at)) return true;
        }
        // A movie list's header stands as far from the end as the list's chunks reach: one that
        // claims more than the file holds is the list that a writer stopped inside, wherever damage
        // in front of it hides what leads to it.
        // A byte lost or gained in front of it may have moved it to an odd place.
        for (auto code = m_file.Find("movi", riffsEnd + kChunkHeader, m_file.Size(), /*atOddPlaces=*/true);
             code; code = m_file.Find("movi", *code + 1, m_file.Size(), true)) {
            if (m_file.Code(*code - kChunkHeader) == "LIST" && runsPastTheEnd(*code - kChunkHeader))
                return true;
        }
        return false;
    }

    void FindRiffEnd() {
        // A RIFF chunk behind the first is known by its type, whatever its id says.
        const auto isRiff = [&](std::uint64_t at) {
            return m_file.Code(at) == "RIFF" || (at > 0 && m_file.Code(at + 8) == "AVIX");
        };
        std::uint64_t at = 0;
        while (isRiff(at)) {
            const std::uint64_t end = at + kChunkHeader + m_file.U32(at + 4);
            if (end > m_file.Size()) {
                m_avi.endsBeforeRiffSizes = true;
                return;
            }
            at = end + end % 2;
        }
        // A writer that stopped before it finished leaves sizes that tell less than the file holds,
        // and ends inside the chunk that it was writing.
        if (at < m_file.Size() && EndsInAChunk(at)) {
            m_avi.endsBeforeRiffSizes = true;
            return;
        }
        // A damaged size may lead past the last RIFF chunk, which still says where the file ends.
        std::optional<std::uint64_t> last;
        for (auto type = m_file.Find("AVIX", 20, m_file.Size(), true); type;
             type = m_file.Find("AVIX", *type + 1, m_file.Size(), true)) {
            if (m_file.Code(*type - 8) == "RIFF") last = *type - 8;
        }
        m_avi.endsBeforeRiffSizes = last && *last + kChunkHeader + m_file.U32(*last + 4) > m_file.Size();
    }

    /// The `indx` chunk in the headers whose entries name chunks of the stream's kind; where none is
    /// called so, the chunk in the headers that holds such a super index, whatever its id says.
    std::optional<std::uint64_t> SuperIndexOf(char kind, std::uint64_t headersEnd) const {
        for (auto at = m_file.Find("indx", 12, headersEnd); at;
             at = m_file.Find("indx", *at + 2, headersEnd)) {
            if (IsOfKind(m_file.Code(*at + kIndexChunkIdAt), kind)) return at;
        }
        for (std::uint64_t at = 12; at + kIndexEntriesAt + kSuperEntryBytes <= headersEnd; at += 2) {
            if (HoldsASuperIndex(at, kind)) return at;
        }
        return std::nullopt;
    }

    /// A super index is what it holds: entries of four longs, an index of indexes, a chunk id of the
    /// stream's kind, and a first entry that names a standard index. The filler in which a writer
    /// keeps the room for one may hold the same header, but names no index.
    bool HoldsASuperIndex(std::uint64_t at, char kind) const {
        return m_file.U32(at + kIndexKindAt) == (kIndexOfIndexes << 24 | kSuperEntryBytes / 4) &&
               m_file.U32(at + kIndexCountAt) != 0 && IsOfKind(m_file.Code(at + kIndexChunkIdAt), kind) &&
               IsStandardIndex(m_file.U64(at + kIndexEntriesAt), kind);
    }

    /// Known by the chunk id that it gives, whatever its own id says; where that chunk id is damaged
    /// to none of a stream's kind, by its header, which says it is a standard index.
    bool IsStandardIndex(std::uint64_t at, char kind) const {
        const std::string_view chunkId = m_file.Code(at + kIndexChunkIdAt);
        const bool namesNoKind = !IsOfKind(chunkId, 'd') && !IsOfKind(chunkId, 'w');
        const bool isStandard = IsStandardKind(m_file.U32(at + kIndexKindAt));
        return at != 0 && m_file.Holds(at, kIndexEntriesAt) &&
               (IsOfKind(chunkId, kind) || (namesNoKind && isStandard));
    }

    /// Where the entries of the super index at `index` say that standard indexes stand.
    void NoteNamedIndexes(std::uint64_t index) {
        const std::uint64_t first = index + kIndexEntriesAt;
        const std::uint64_t room = m_file.Holds(first, 0) ? (m_file.Size() - first) / kSuperEntryBytes : 0;
        const std::uint64_t count = std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt), room);
        for (std::uint64_t i = 0; i < count; ++i)
            m_namedIndexes.insert(m_file.U64(first + i * kSuperEntryBytes));
    }

    std::vector<PlainEntry> ReadSuperIndex(std::uint64_t index, char kind) {
        std::vector<PlainEntry> entries;
        const std::uint64_t first = index + kIndexEntriesAt;
        const std::uint64_t room = m_file.Holds(first, 0) ? (m_file.Size() - first) / kSuperEntryBytes : 0;
        const std::uint64_t count = std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt), room);
        for (std::uint64_t i = 0; i < count; ++i) {
            if (kind == 'd') NoteFramesListedOfTheRiff(first + i * kSuperEntryBytes);
            std::uint64_t standard = PushedBehindAChunkPutIn(first + i * kSuperEntryBytes, kind);
            // Bytes written in front of a later RIFF chunk move it whole, its frame index with it, and
            // each entry names a place the move's length in front of its chunk. Where a copy went in,
            // a reading that sets it aside moves the entries behind it past it, and so every entry of
            // this index: it is read by the moved base. One that reads the copy takes each entry at
            // its place, the frame in front where the frames lie side by side, the last pushed out,
            // as for the entries behind the copy in its own RIFF chunk; and where the stale places
            // name no frames, the RIFF chunk's frames are its movie list's, as for a lost index. But
            // where entries were swapped among stale places that start frames, a swapped one's place
            // inside another chunk names no frame in front, and moving those alone reads the index by
            // two bases, showing frames twice: only the moved base gives each entry its own chunk.
            // The indexes behind the first in the same RIFF chunk moved with it, as far: their first
            // places lie inside the chunk as they stand, and they are read by the moved base too.
            std::uint64_t movedBy = 0;
            if (kind == 'd' && !IsStandardIndex(standard, kind)) {
                const auto moved = FrameIndexMovedBehind(first + i * kSuperEntryBytes);
                const auto isMovedWithTheIndexInFront = [&] {
                    const auto riff = m_riffsMovedBy.find(RiffOf(moved->first).value_or(0));
                    return riff != m_riffsMovedBy.end() && riff->second == moved->second;
                };
                if (moved &&
                    (isMovedWithTheIndexInFront() || (IsMovedWithItsRiffChunk(moved->first, moved->second) &&
                                                      (m_copyWrittenIn == CopyWrittenIn::SetAside ||
                                                       IsReadByTwoBasesAsItStands(moved->first))))) {
                    std::tie(standard, movedBy) = *moved;
                    m_movedBases.emplace(standard, movedBy);
                    m_riffsMovedBy.emplace(RiffOf(standard).value_or(0), movedBy);
                }
            }
            const bool isStandard = IsStandardIndex(standard, kind);
            // An index that still gives the frames' chunk id, but whose word of entry size and type
            // damage took, says no more of its count and size than that word: the super index's
            // entry may bound it as much as for a header that damage took whole.
            const bool isKindDamaged = isStandard && !IsStandardKind(m_file.U32(standard + kIndexKindAt));
            std::vector<PlainEntry> own;
            if ((!isStandard || isKindDamaged) &&
                m_damagedIndexHeader == DamagedIndexHeader::ReadBySuperIndex &&
                !m_readIndexes.contains(standard)) {
                own = EntriesThatTheSuperIndexGives(first + i * kSuperEntryBytes, kind);
                m_avi.indexesReadBySuperIndex += own.empty() ? 0 : 1;
                m_avi.damagedKindsReadBySuperIndex += own.empty() || !isKindDamaged ? 0 : 1;
            }
            if ((!isStandard && own.empty()) || !m_readIndexes.insert(standard).second) {
                ++m_avi.lostIndexes;
                continue;
            }
            if (isStandard && own.empty() && kind == 'd' &&
                m_damagedIndexHeader == DamagedIndexHeader::ReadBySuperIndex) {
                if (const auto byItsRiff = BaseMovedToItsRiffChunk(standard)) {
                    movedBy = *byItsRiff;
                    m_movedBases.emplace(standard, movedBy);
                    ++m_avi.indexesReadBySuperIndex;
                }
            }
            if (isStandard && own.empty()) ReadStandardIndex(standard, kind, own, movedBy);
            if (kind == 'd' && movedBy != 0) GiveZeroSizedEntriesTheFramesLeftBetween(own);
            if (IsCopyOf(entries, own) || NamesOnlyOtherRiffsChunks(standard, own)) {
                ++m_avi.lostIndexes;
                continue;
            }
            if (kind == 'd' && RiffOf(standard) == 0) {
                for (std::size_t entry = 0; entry < own.size(); ++entry)
                    m_entriesOfTheFirstRiff.push_back(entries.size() + entry);
            }
            entries.insert(entries.end(), own.begin(), own.end());
            if (kind == 'd') NoteFrameEntriesOfTheRiff(standard, own.size());
        }
        return entries;
    }

    /// Where the standard index that the super index entry at `entry` names stands: at the place it
    /// names, or right behind a chunk put in at that place, a copy of another index among them, which
    /// pushed it. The entry gives its index's length and count, and where the index at the place has
    /// neither while the one right behind it has both, that one is the entry's: reading the chunk put
    /// in gives the frames it names a second time, in the pushed index's frames' places.
    std::uint64_t PushedBehindAChunkPutIn(std::uint64_t entry, char kind) const {
        const std::uint64_t named = m_file.U64(entry);
        const std::uint32_t length = m_file.U32(entry + 8);
        const std::uint32_t duration = m_file.U32(entry + 12);
        const auto isTheEntrys = [&](std::uint64_t index, bool both) {
            const bool hasItsLength = kChunkHeader + m_file.U32(index + 4) == length;
            const bool hasItsCount = m_file.U32(index + kIndexCountAt) == duration;
            return both ? hasItsLength && hasItsCount : hasItsLength || hasItsCount;
        };
        if (!IsStandardIndex(named, kind) || isTheEntrys(named, false)) return named;
        const std::uint32_t size = m_file.U32(named + 4);
        const std::uint64_t behind = named + kChunkHeader + size + size % 2;
        return IsStandardIndex(behind, kind) && isTheEntrys(behind, true) ? behind : named;
    }

    /// How far from the base that it gives the frame index at `index`, whose base damage took, counts
    /// its entries: a base in the file gives no place beyond it, so one past the file's end is no
    /// writer's. A later RIFF chunk's index names the frames of its own movie list, so its writer's
    /// base is the RIFF chunk's start, its movie list's, or that list's code, whichever its offsets
    /// name the most whole frames from, more than half of those with a size and none outside that
    /// RIFF chunk. Any other base would read the frames of another RIFF chunk, which its own index
    /// names: never this one's entries.
    /// Read by the moved base, a zero-sized entry whose place starts no frame chunk, in front of an
    /// entry that names no whole frame, is no writer's dropped frame: zeros took both places. Where
    /// the whole frames that no entry names between the nearest entries in front and behind that
    /// name their whole frames are as many as the entries between those that name no frame chunk,
    /// they are theirs in order, and each of those entries names its own.
    void GiveZeroSizedEntriesTheFramesLeftBetween(std::vector<PlainEntry>& own) const {
        const auto isWhole = [](const PlainEntry& entry) { return entry.named == Named::WholeChunk; };
        const auto startsAFrame = [&](const PlainEntry& entry) {
            return entry.size != 0 && m_starts.contains(entry.chunk) && IsFrameCode(m_file.Code(entry.chunk));
        };
        for (std::size_t i = 0; i + 1 < own.size(); ++i) {
            if (own[i].size != 0 || !own[i].namesNoPlace || startsAFrame(own[i + 1])) continue;
            std::size_t inFront = i;
            while (inFront > 0 && !isWhole(own[inFront - 1])) --inFront;
            std::size_t behind = i + 1;
            while (behind < own.size() && !isWhole(own[behind])) ++behind;
            if (inFront == 0 || behind == own.size()) continue;
            std::vector<std::uint64_t> frames;
            for (auto at = m_starts.upper_bound(own[inFront - 1].chunk);
                 at != m_starts.end() && *at < own[behind].chunk; ++at) {
                const bool isNamed = std::ranges::any_of(
                    own, [&](const PlainEntry& entry) { return entry.size != 0 && entry.chunk == *at; });
                if (IsFrameCode(m_file.Code(*at)) && m_file.U32(*at + 4) == m_kind.frameBytes && !isNamed)
                    frames.push_back(*at);
            }
            std::vector<std::size_t> lost;
            for (std::size_t at = inFront; at < behind; ++at) {
                if (!startsAFrame(own[at])) lost.push_back(at);
            }
            if (frames.size() != lost.size()) continue;
            for (std::size_t k = 0; k < lost.size(); ++k)
                own[lost[k]] = FrameEntry(frames[k], m_kind.frameBytes);
        }
    }

    std::optional<std::uint64_t> BaseMovedToItsRiffChunk(std::uint64_t index) const {
        const std::uint64_t base = m_file.U64(index + kIndexBaseAt);
        const std::optional<std::size_t> riff = RiffOf(index);
        if (base < m_file.Size() || !riff || *riff == 0) return std::nullopt;
        const std::uint64_t start = m_riffStarts[*riff];
        constexpr std::uint64_t kListAt = kChunkHeader + 4;
        std::optional<std::uint64_t> best;
        std::size_t bestNamed = 0;
        for (const std::uint64_t candidate : {start, start + kListAt, start + kListAt + kChunkHeader}) {
            std::size_t sized = 0;
            std::size_t named = 0;
            bool staysInside = true;
            for (const PlainEntry& entry : HeldFrameEntriesOf(index)) {
                if (entry.size == 0) continue;
                ++sized;
                const PlainEntry moved = FrameEntry(entry.chunk - base + candidate, entry.size);
                if (moved.named != Named::WholeChunk) continue;
                ++named;
                staysInside &= RiffOf(moved.chunk) == riff;
            }
            if (staysInside && 2 * named > sized && named > bestNamed) {
                best = candidate - base;
                bestNamed = named;
            }
        }
        return best;
    }

    /// Where bytes written in front of a frame index moved it from the place that the super index
    /// entry at `entry` names, and no index stands there: the first frame index behind that place in
    /// its RIFF chunk that has the entry's length and count and that no super index entry names, and
    /// how far it moved. Its entries still count from the base that their writer gave.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> FrameIndexMovedBehind(std::uint64_t entry) const {
        const std::uint64_t named = m_file.U64(entry);
        const std::uint32_t length = m_file.U32(entry + 8);
        const std::uint32_t count = m_file.U32(entry + 12);
        const std::optional<std::size_t> riff = RiffOf(named);
        if (!riff) return std::nullopt;
        for (auto at = m_file.Find("ix", named + 1, m_file.Size()); at && RiffOf(*at) == riff;
             at = m_file.Find("ix", *at + 1, m_file.Size())) {
            if (IsFrameIndex(*at) && !m_namedIndexes.contains(*at) &&
                kChunkHeader + m_file.U32(*at + 4) == length && m_file.U32(*at + kIndexCountAt) == count)
                return std::pair(*at, *at - named);
        }
        return std::nullopt;
    }

    /// Whether bytes written in front of a later RIFF chunk moved that whole chunk by `distance`, the
    /// frame index at `index` with it (the first one's frames are idx1's as well, which no move of its
    /// movie list stales): as its entries stand, the first place that they give lies in front of the
    /// RIFF chunk, and moved that far, inside it, where most of them name whole frames of their size.
    /// Where an entry names a whole frame as it stands that no moved entry names, as where an entry
    /// was copied over the next, the moved reading would hide that frame: the index is not taken so.
    /// But an entry whose place, moved, lies in front of the first place where a chunk of the RIFF
    /// chunk's movie list can stand, behind the headers of the two, lay among those headers before
    /// the move too: no writer's entry names a place there, and the chunk that stands there now, such
    /// as a copy put in in front of the RIFF chunk where zeros over an offset's high bytes left the
    /// RIFF chunk's old start, lies outside every movie list. Damage took that entry's place, and it
    /// tells nothing of the move, nor does it name a frame that the move would hide. Its own frame
    /// lies between its neighbours' moved places, where the entry behind it names that frame as it
    /// stands: the moved reading leaves that frame to the damaged entry's slot and hides it not.
    bool IsMovedWithItsRiffChunk(std::uint64_t index, std::uint64_t distance) const {
        const std::optional<std::size_t> riff = RiffOf(index);
        if (!riff || *riff == 0) return false;
        const std::uint64_t start = m_riffStarts[*riff];
        const std::uint64_t firstChunk = start + 2 * (kChunkHeader + 4);
        const auto isAmongTheHeaders = [&](const PlainEntry& entry) {
            return entry.chunk + distance < firstChunk;
        };
        std::uint64_t firstPlace = UINT64_MAX;
        std::size_t placed = 0;
        std::size_t named = 0;
        std::set<std::uint64_t> movedPlaces;
        const std::vector<PlainEntry> asTheyStand = HeldFrameEntriesOf(index);
        for (const PlainEntry& entry : asTheyStand) {
            if (entry.size == 0 || isAmongTheHeaders(entry)) continue;
            firstPlace = std::min(firstPlace, entry.chunk);
            ++placed;
            named += FrameEntry(entry.chunk + distance, entry.size).named == Named::WholeChunk;
            movedPlaces.insert(entry.chunk + distance);
        }
        const bool isMoved =
            placed != 0 && firstPlace < start && firstPlace + distance >= start && 2 * named > placed;
        const auto isLeftToADamagedEntry = [&](std::uint64_t place) {
            for (std::size_t i = 0; i < asTheyStand.size(); ++i) {
                if (asTheyStand[i].size == 0 || !isAmongTheHeaders(asTheyStand[i])) continue;
                const bool isBehindTheOneInFront = i == 0 || asTheyStand[i - 1].chunk + distance < place;
                const bool isInFrontOfTheNext =
                    i + 1 == asTheyStand.size() || place < asTheyStand[i + 1].chunk + distance;
                if (isBehindTheOneInFront && isInFrontOfTheNext) return true;
            }
            return false;
        };
        return isMoved && std::ranges::all_of(asTheyStand, [&](const PlainEntry& entry) {
                   return entry.named != Named::WholeChunk || isAmongTheHeaders(entry) ||
                          movedPlaces.contains(entry.chunk) || isLeftToADamagedEntry(entry.chunk);
               });
    }

    /// Whether the entries of the frame index at `index`, as they stand, mostly name whole frames of
    /// their size, the frames in front of their own where the move was a frame chunk long, while the
    /// places that they give do not rise in the index's order, as their writer put them: some were
    /// swapped, and a swapped entry's stale place may lie inside another chunk.
    bool IsReadByTwoBasesAsItStands(std::uint64_t index) const {
        std::vector<std::uint64_t> places;
        std::size_t named = 0;
        for (const PlainEntry& entry : HeldFrameEntriesOf(index)) {
            if (entry.size == 0) continue;
            places.push_back(entry.chunk);
            named += entry.named == Named::WholeChunk;
        }
        return 2 * named > places.size() && !std::ranges::is_sorted(places);
    }

    /// The entries of the frame index at `index` that both its count and its size give, as they stand.
    std::vector<PlainEntry> HeldFrameEntriesOf(std::uint64_t index) const {
        const std::uint64_t held =
            (m_file.U32(index + 4) - (kIndexEntriesAt - kChunkHeader)) / kStandardEntryBytes;
        const std::uint64_t count = std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt), held);
        if (!m_file.Holds(index + kIndexEntriesAt, count * kStandardEntryBytes)) return {};
        return FrameEntriesOf(index, count);
    }

    /// The entries of a standard index of frames whose header damage took, as the super index entry
    /// at `entry` gives them: the super index names its place, its size and how many frames it holds,
    /// and its base and entries stand behind its header as every standard index has them. They count
    /// only where the size holds them and each entry names a chunk of the frames, one of them whole:
    /// otherwise the index is lost, and none. Zeros over the header take the entries behind it too,
    /// which then read as dropped frames that name no place: such an index is lost.
    std::vector<PlainEntry> EntriesThatTheSuperIndexGives(std::uint64_t entry, char kind) const {
        const std::uint64_t index = m_file.U64(entry);
        const std::uint32_t bytes = m_file.U32(entry + 8);
        const std::uint32_t frames = m_file.U32(entry + 12);
        // A sound index's duration counts samples, not entries.
        if (kind != 'd' || index == 0 || frames == 0 ||
            bytes < kIndexEntriesAt + std::uint64_t{frames} * kStandardEntryBytes ||
            !m_file.Holds(index, kIndexEntriesAt + std::uint64_t{frames} * kStandardEntryBytes))
            return {};
        const std::vector<PlainEntry> entries = FrameEntriesOf(index, frames);
        const bool namesItsFrames = std::ranges::all_of(entries, &PlainEntry::NamesAChunk);
        const bool namesAWholeFrame = std::ranges::any_of(
            entries, [](const PlainEntry& frame) { return frame.named == Named::WholeChunk; });
        return namesItsFrames && namesAWholeFrame ? entries : std::vector<PlainEntry>();
    }

    /// The frames that the super index entry at `entry` gives the standard index at its place, which
    /// the writer put into the RIFF chunk that holds that place, or into the last one where a loss
    /// took the place past the file's end.
    void NoteFramesListedOfTheRiff(std::uint64_t entry) {
        if (const std::optional<std::size_t> riff = RiffOf(m_file.U64(entry)))
            m_framesListedOfRiff[*riff] += m_file.U32(entry + 12);
    }

    void NoteFrameEntriesOfTheRiff(std::uint64_t index, std::size_t entries) {
        if (const std::optional<std::size_t> riff = RiffOf(index)) m_frameEntriesOfRiff[*riff] += entries;
    }

    /// Whether every entry of `index` that names a chunk names one that an entry of `before` names:
    /// a copy of an index read before, which indexes no chunk of the RIFF chunk that it stands in.
    /// The chunks that the copy names are the earlier index's; those of its own RIFF chunk are
    /// given by its movie list, or by the real index behind the copy.
    static bool IsCopyOf(std::span<const PlainEntry> before, std::span<const PlainEntry> index) {
        std::set<std::uint64_t> named;
        for (const PlainEntry& entry : before) {
            if (entry.size != 0) named.insert(entry.chunk);
        }
        bool namesAny = false;
        for (const PlainEntry& entry : index) {
            if (entry.size == 0) continue;
            if (!named.contains(entry.chunk)) return false;
            namesAny = true;
        }
        return namesAny;
    }

    /// Where each RIFF chunk's chunks start: the first's behind its movie list's type, each later
    /// one's at its header, known by its type whatever its id says.
    void FindRiffStarts(std::optional<std::uint64_t> movie) {
        m_riffStarts.push_back(movie.value_or(m_file.Size()));
        for (auto type = m_file.Find("AVIX", 20, m_file.Size(), true); type;
             type = m_file.Find("AVIX", *type + 1, m_file.Size(), true)) {
            const std::uint64_t header = *type - kChunkHeader;
            if (header > m_riffStarts.back() && !IsInsideAWholeChunk(header)) m_riffStarts.push_back(header);
        }
    }

    /// Whether the header at `at`, whose id is no RIFF chunk's, stands inside a chunk that the file
    /// holds whole up to a chunk behind it: its bytes are that chunk's, samples or a picture that
    /// random bytes made spell the type of a RIFF chunk, not a RIFF chunk whose id is damaged.
    bool IsInsideAWholeChunk(std::uint64_t at) const {
        if (m_file.Code(at) == "RIFF") return false;
        return std::ranges::any_of(m_chunkEnds, [&](const auto& chunk) {
            const auto [start, end] = chunk;
            return start < at && at < end && (m_starts.contains(end) || end == m_file.Size());
        });
    }

    /// An entry points into the RIFF chunk that holds its place. One whose place lies past the file's
    /// end, as a zeroed offset of a standard index leaves it in front of the file's start, names no
    /// chunk of any: the last RIFF chunk's frames are no more its than any other's.
    void CountFramesOfRiffsThatNoEntryNames() {
        if (m_avi.lostIndexes == 0) return;
        std::set<std::size_t> pointedInto;
        for (const PlainEntry& entry : m_avi.frameEntries) {
            if (entry.chunk >= m_file.Size()) continue;
            if (const std::optional<std::size_t> riff = RiffOf(entry.chunk)) pointedInto.insert(*riff);
        }
        m_avi.framesOfRiffsThatNoEntryNames =
            static_cast<std::size_t>(std::ranges::count_if(m_avi.frameChunks, [&](std::uint64_t chunk) {
                const std::optional<std::size_t> riff = RiffOf(chunk);
                return riff && !pointedInto.contains(*riff);
            }));
    }

    // The walk follows sizes, and bytes lost or gained in a movie list end it there, or move the
    // chunks behind them to places that it never lands on, odd ones among them. A standard index is
    // still known by its own header wherever it stands, as a reader that looks for the index its super
    // index lost finds it: its id, entry size, kind and the frames' chunk id. So the frames of such an
    // index count too; a copy of an index read before still counts for none.
    std::set<std::uint64_t> FrameIndexesPastTheWalk() const {
        std::set<std::uint64_t> found;
        if (m_riffStarts.empty()) return found;
        for (auto at = m_file.Find("ix", m_riffStarts.front(), m_file.Size(), true); at;
             at = m_file.Find("ix", *at + 1, m_file.Size(), true)) {
            if (!m_starts.contains(*at) && IsFoundFrameIndex(*at)) found.insert(*at);
        }
        // One whose own id damage took stands where the chunk in front of it ends.
        for (const std::uint64_t at : m_ends) {
            if (at >= m_riffStarts.front() && !m_starts.contains(at) && IsFoundFrameIndex(at))
                found.insert(at);
        }
        return found;
    }

    /// Whether the chunk at `index` is a standard index of the frames that a reader finds without its
    /// super index: one whose header says so, or one whose own id or word of entry size and type alone
    /// damage took, where the rest of the header still tells it. Its size holds just the entries that
    /// its count gives, it indexes the frames' chunk id, and an entry names a whole frame of its size
    /// from the base that it keeps: two fields that agree and entries that name the stream's frames,
    /// which bytes that are no index seldom give. Its entries hold frames' places as the writer left
    /// them, a loss's frame among them, so a reader that reads by them gives as many frames as they
    /// name.
    bool IsFoundFrameIndex(std::uint64_t index) const {
        if (IsFrameIndex(index)) return true;
        const std::string_view code = m_file.Code(index);
        const bool hasIndexCode = code.starts_with("ix") && IsDigit(code[2]) && IsDigit(code[3]);
        if ((!hasIndexCode && !IsStandardKind(m_file.U32(index + kIndexKindAt))) ||
            !IsFrameCode(m_file.Code(index + kIndexChunkIdAt)))
            return false;
        const std::uint32_t count = m_file.U32(index + kIndexCountAt);
        if (count == 0 || count > kMaxFoundIndexEntries ||
            m_file.U32(index + 4) != (kIndexEntriesAt - kChunkHeader) + count * kStandardEntryBytes ||
            !m_file.Holds(index + kIndexEntriesAt, count * kStandardEntryBytes))
            return false;
        return std::ranges::any_of(FrameEntriesOf(index, count),
                                   [](const PlainEntry& entry) { return entry.named == Named::WholeChunk; });
    }

    /// The frame indexes found past the walk or at the starts of movie lists that were not read by the
    /// super index, each with the entries that its size and count give, as a reader that finds it in
    /// the list reads them.
    std::vector<std::pair<std::uint64_t, std::vector<PlainEntry>>> FoundFrameIndexesNotRead() const {
        std::set<std::uint64_t> indexes = FrameIndexesPastTheWalk();
        indexes.insert(m_starts.begin(), m_starts.end());
        std::vector<std::pair<std::uint64_t, std::vector<PlainEntry>>> found;
        for (const std::uint64_t index : indexes) {
            if (!IsFoundFrameIndex(index) || m_readIndexes.contains(index)) continue;
            const std::uint64_t held =
                (m_file.U32(index + 4) - (kIndexEntriesAt - kChunkHeader)) / kStandardEntryBytes;
            const std::uint64_t count = std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt), held);
            found.emplace_back(index, FrameEntriesOf(index, count));
        }
        return found;
    }

    /// Far beyond the entries of any standard index of the files judged, so that the bytes of a frame
    /// that happen to read as an index's id are never read entry by entry.
    static constexpr std::uint32_t kMaxFoundIndexEntries = 1 << 16;

    void CountFramesOfIndexesThatNoSuperIndexNames() {
        if (m_avi.lostIndexes == 0 || !m_avi.isOpenDml) return;
        std::vector<PlainEntry> read = m_avi.frameEntries;
        for (const auto& [index, own] : FoundFrameIndexesNotRead()) {
            if (IsCopyOf(read, own) || NamesOnlyOtherRiffsChunks(index, own)) continue;
            m_avi.framesOfIndexesThatNoSuperIndexNames += own.size();
            NoteFrameEntriesOfTheRiff(index, own.size());
            read.insert(read.end(), own.begin(), own.end());
        }
        if (m_avi.framesOfIndexesThatNoSuperIndexNames == 0) return;
        // The first RIFF chunk is indexed by idx1 too, by which a reader that can't trust the standard
        // indexes of that chunk's frames reads them, as many as its entries.
        m_frameEntriesOfRiff[0] = std::max(m_frameEntriesOfRiff[0], Idx1FrameEntries());
        CountFramesOfEachRiffByItsIndexOrList();
    }

    /// A file of several RIFF chunks whose super index can't be found is read as its format stands
    /// without one: the first RIFF chunk by `idx1`, which indexes that chunk's movie list alone, and
    /// each later one by its own. Where a loss took a frame's header in the first, its `idx1` entry
    /// still gives that frame in its place, one more than the walk found whole there; the frames of
    /// the later chunks are their own, so the file holds the sum, and a frame read twice is more.
    void CountFramesOfEachRiffWithoutASuperIndex() {
        if (m_avi.isOpenDml || m_riffStarts.size() < 2 || m_avi.frameEntries.empty() ||
            m_avi.framesOfEachRiffByItsIndexOrList > 0)
            return;
        m_frameEntriesOfRiff[0] += m_avi.frameEntries.size();
        CountFramesOfEachRiffByItsIndexOrList();
    }

    /// Bytes lost or garbled over a frame's header in a RIFF chunk of an OpenDML file leave that
    /// frame's entry a place in bytes that the walk can't read, between two frames held; a loss moves
    /// the standard indexes behind it off the places that the super index names, so that this reading
    /// loses them and counts the chunk's frames by its whole chunks alone. A reader that finds those
    /// indexes in the movie list, or walks past the damaged header, keeps the frame in its place, so
    /// that the pictures behind it keep their sound: a frame of the file, as in a file of `idx1`
    /// (`CountFramesKeptInUnreadBytes`). It is counted beside the chunk's whole frames where an entry
    /// of any standard index that the chunk holds names its place, but never beyond the frames that
    /// the super index gives the chunk's indexes.
    void CountFramesKeptInUnreadBytesOfEachRiff() {
        if (!m_avi.isOpenDml || m_kind.dataFileBytes || m_framesListedOfRiff.empty()) return;
        std::vector<PlainEntry> entries = m_avi.frameEntries;
        for (const auto& [index, own] : FoundFrameIndexesNotRead())
            entries.insert(entries.end(), own.begin(), own.end());
        const std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const std::uint64_t frameChunk = kChunkHeader + m_kind.frameBytes;
        const auto isInsideAChunk = [&](std::uint64_t place) {
            const auto after = m_chunkEnds.upper_bound(place);
            return after != m_chunkEnds.begin() && std::prev(after)->second > place;
        };
        // The places kept in each stretch, by the frame held in front of it.
        std::map<std::uint64_t, std::set<std::uint64_t>> keptBehind;
        // Of those, the places that no entry names.
        std::set<std::uint64_t> namedByNoEntry;
        for (const PlainEntry& entry : entries) {
            if (entry.size != m_kind.frameBytes || frames.contains(entry.chunk) ||
                isInsideAChunk(entry.chunk))
                continue;
            const auto after = frames.upper_bound(entry.chunk);
            if (after == frames.begin() || after == frames.end() ||
                entry.chunk < *std::prev(after) + frameChunk)
                continue;
            keptBehind[*std::prev(after)].insert(entry.chunk);
        }
        // Where no entry names it, the frame whose header was lost still fills a frame's chunk
        // exactly between the whole frames on either side, among which a writer puts nothing else
        // of that length: it counts as far as the super index gives the chunk's indexes more frames
        // than their entries and the whole chunks. Zeros over all of it leave nothing of the frame.
        for (auto frame = frames.begin(); frame != frames.end() && std::next(frame) != frames.end();
             ++frame) {
            const std::uint64_t hole = *frame + frameChunk;
            if (*std::next(frame) != hole + frameChunk || m_chunkEnds.contains(hole) ||
                isInsideAChunk(hole) || m_file.IsZero(hole, frameChunk))
                continue;
            if (keptBehind[*frame].insert(hole).second) namedByNoEntry.insert(hole);
        }
        if (keptBehind.empty()) return;
        std::map<std::size_t, std::size_t> keptOfRiff;
        std::map<std::size_t, std::size_t> unnamedOfRiff;
        for (const auto& [before, places] : keptBehind) {
            // A frame that stands in no RIFF chunk, as where damage took the RIFF headers' sizes,
            // gives no chunk a frame beside its whole ones.
            const std::optional<std::size_t> riff = RiffOf(before);
            if (!riff) continue;
            const std::uint64_t room =
                std::max<std::uint64_t>(1, (*frames.upper_bound(before) - before - frameChunk) / frameChunk);
            keptOfRiff[*riff] += std::min<std::size_t>(places.size(), room);
            unnamedOfRiff[*riff] += std::ranges::count_if(
                places, [&](std::uint64_t place) { return namedByNoEntry.contains(place); });
        }
        std::map<std::size_t, std::size_t> chunksOfRiff;
        for (const std::uint64_t chunk : m_avi.frameChunks) {
            if (const std::optional<std::size_t> riff = RiffOf(chunk)) ++chunksOfRiff[*riff];
        }
        std::size_t counted = 0;
        for (std::size_t riff = 0; riff < m_riffStarts.size(); ++riff) {
            const std::size_t chunks = chunksOfRiff[riff];
            const std::size_t kept = std::min(chunks + keptOfRiff[riff], m_framesListedOfRiff[riff]);
            counted += std::max({m_frameEntriesOfRiff[riff], chunks, kept});
            m_avi.framesKeptOfRiffsThatNoEntryNames +=
                std::min(unnamedOfRiff[riff], kept - std::min(kept, chunks));
        }
        m_avi.framesOfEachRiffByItsIndexOrList = std::max(m_avi.framesOfEachRiffByItsIndexOrList, counted);
    }

    /// Each RIFF chunk of an OpenDML file holds its frames and the standard indexes that name them,
    /// and a reader that can't trust the super index reads each RIFF chunk by those indexes or by its
    /// movie list, whichever gives it more: the indexes for a frame whose header was lost, the list
    /// where an entry is missing or the index names places of another chunk. The frames of one RIFF
    /// chunk can't be those of another, so the file holds as many frames as those counts together,
    /// and a frame read twice in any chunk is one more than the sum. Where an odd number of bytes
    /// lost or gained in front of a RIFF chunk moved it whole to an odd place, its movie list's
    /// frames moved with it, each still whole and its own: they count for that chunk as the whole
    /// frames of a list in its place do. A chunk that stands in its place counts none at odd places,
    /// which bytes written twice inside it can leave as copies of its frames.
    void CountFramesOfEachRiffByItsIndexOrList() {
        std::map<std::size_t, std::size_t> chunksOfRiff;
        for (const std::uint64_t chunk : m_avi.frameChunks) {
            if (const std::optional<std::size_t> riff = RiffOf(chunk)) ++chunksOfRiff[*riff];
        }
        for (const std::uint64_t chunk : m_avi.shiftedFrameChunks) {
            const std::optional<std::size_t> riff = RiffOf(chunk);
            if (riff && *riff > 0 && m_riffStarts[*riff] % 2 != 0) ++chunksOfRiff[*riff];
        }
        for (std::size_t riff = 0; riff < m_riffStarts.size(); ++riff) {
            const auto entries = m_frameEntriesOfRiff.find(riff);
            const auto chunks = chunksOfRiff.find(riff);
            m_avi.framesOfEachRiffByItsIndexOrList +=
                std::max(entries == m_frameEntriesOfRiff.end() ? 0 : entries->second,
                         chunks == chunksOfRiff.end() ? 0 : chunks->second);
        }
    }

    /// The RIFF chunk that holds the place, or none for a place in the headers.
    std::optional<std::size_t> RiffOf(std::uint64_t at) const {
        const auto after = std::ranges::upper_bound(m_riffStarts, at);
        if (after == m_riffStarts.begin()) return std::nullopt;
        return static_cast<std::size_t>(after - m_riffStarts.begin() - 1);
    }

    /// Whether every entry of the standard index at `index` that names a chunk names one that
    /// another RIFF chunk than the one it stands in holds: a copy of that chunk's index, which
    /// indexes none of its own, even where the index that it copies was damaged after it was copied.
    bool NamesOnlyOtherRiffsChunks(std::uint64_t index, std::span<const PlainEntry> entries) const {
        const std::optional<std::size_t> own = RiffOf(index);
        bool namesAny = false;
        for (const PlainEntry& entry : entries) {
            if (entry.size == 0) continue;
            const std::optional<std::size_t> riff = RiffOf(entry.chunk);
            if (!riff || riff == own) return false;
            namesAny = true;
        }
        return namesAny;
    }

    /// Where the first chunk that the file holds whole starts at or behind `at`; the file's end if
    /// none does. The bytes of a whole chunk are that chunk's, never another's entries, wherever the
    /// writer put its indexes: at the end of a movie list, or each behind its run of frames.
    std::uint64_t NextWholeChunk(std::uint64_t at) const {
        const auto start = m_starts.lower_bound(at);
        return start == m_starts.end() ? m_file.Size() : *start;
    }

    /// The first `count` entries of the standard index of frames at `index`, as frame entries: each
    /// offset counts from the index's base to the chunk's body.
    std::vector<PlainEntry> FrameEntriesOf(std::uint64_t index, std::uint64_t count) const {
        const std::uint64_t base = m_file.U64(index + kIndexBaseAt);
        std::vector<PlainEntry> entries;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = index + kIndexEntriesAt + i * kStandardEntryBytes;
            entries.push_back(
                FrameEntry(base + m_file.U32(at) - kChunkHeader, m_file.U32(at + 4) & ~kNotKeyFrame));
        }
        return entries;
    }

    /// The entries of the standard index at `index`, each place `movedBy` behind the one it gives.
    void ReadStandardIndex(std::uint64_t index, char kind, std::vector<PlainEntry>& entries,
                           std::uint64_t movedBy = 0) {
        const std::uint64_t first = index + kIndexEntriesAt;
        std::uint64_t count = std::min<std::uint64_t>(m_file.U32(index + kIndexCountAt),
                                                      (m_file.Size() - first) / kStandardEntryBytes);
        // An index whose size leads to the chunk behind it holds no entry past that size, whatever
        // its count says; one whose size is damaged holds as many as its count, up to the next
        // chunk that the file holds whole.
        const std::uint32_t bytes = m_file.U32(index + 4);
        const std::uint64_t end = index + kChunkHeader + bytes + bytes % 2;
        const std::uint64_t next = NextWholeChunk(first);
        if (next >= first) count = std::min(count, (next - first) / kStandardEntryBytes);
        // Nor past the place where a super index names another standard index, whose header zeros
        // or random bytes took: those bytes are that index's, never this one's entries.
        if (const auto other = m_namedIndexes.upper_bound(index);
            other != m_namedIndexes.end() && *other >= first)
            count = std::min(count, (*other - first) / kStandardEntryBytes);
        if (bytes >= kIndexEntriesAt - kChunkHeader && (m_starts.contains(end) || end == m_file.Size())) {
            count = std::min<std::uint64_t>(count,
                                            (bytes - (kIndexEntriesAt - kChunkHeader)) / kStandardEntryBytes);
        }
        const std::optional<EntriesCopy> copy = CopyAmongTheEntries(index);
        if (copy) count = std::min(count, (next - first) / kStandardEntryBytes - copy->entries);
        // Where the count gives more entries than the size holds, it says nothing of them: the
        // places that an entry deleted from the index left empty at its end, which the copy pushed
        // behind the size, are no entries, and each stood for a frame that no entry names.
        const std::uint64_t places = (bytes - (kIndexEntriesAt - kChunkHeader)) / kStandardEntryBytes;
        if (copy && m_file.U32(index + kIndexCountAt) > places) {
            while (count > 0 && m_file.IsZero(EntryPlace(index, count - 1, copy), kStandardEntryBytes)) {
                --count;
                ++m_avi.emptyPlacesSetAside;
            }
        }
        const std::uint64_t base = m_file.U64(index + kIndexBaseAt) + movedBy;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = EntryPlace(index, i, copy);
            // Offsets count from the base to the chunk's body.
            const std::uint64_t chunk = base + m_file.U32(at) - kChunkHeader;
            const std::uint32_t size = m_file.U32(at + 4) & ~kNotKeyFrame;
            entries.push_back(kind == 'd' ? FrameEntry(chunk, size) : SoundEntry(chunk, size));
        }
    }

    /// Of the entries of a standard index, a stretch that bytes written twice among them left: `entries`
    /// of them from the place `from`.
    struct EntriesCopy {
        std::uint64_t from = 0;
        std::uint64_t entries = 0;
    };

    // Bytes written twice among the entries push as many behind the size, up to the next whole
    // chunk: the stretch of that length which repeats the one right in front of it is a copy, no
    // entries of the index, and the entries pushed behind are its last ones. A writer's dropped
    // frame that repeats the one before stands inside the size, which holds its entries.
    std::optional<EntriesCopy> CopyAmongTheEntries(std::uint64_t index) const {
        const std::uint64_t first = index + kIndexEntriesAt;
        const std::uint32_t bytes = m_file.U32(index + 4);
        const std::uint64_t end = index + kChunkHeader + bytes + bytes % 2;
        const std::uint64_t next = NextWholeChunk(first);
        if (next <= end || m_starts.contains(end) || bytes < kIndexEntriesAt - kChunkHeader)
            return std::nullopt;
        const std::uint64_t pushed = next - end;
        if (pushed % kStandardEntryBytes != 0 || pushed > bytes - (kIndexEntriesAt - kChunkHeader))
            return std::nullopt;
        // The stretch may start in the header, as long as its copy ends among the entries.
        const auto from = RepeatedStretch(index + kChunkHeader, next, pushed);
        if (!from) return std::nullopt;
        // Setting aside any stretch of the copy's length among the repeated bytes leaves the same
        // entries: the one that starts at an entry's place.
        const std::uint64_t copy = first + (std::max(*from, first) - first + kStandardEntryBytes - 1) /
                                               kStandardEntryBytes * kStandardEntryBytes;
        if (copy > *from + pushed) return std::nullopt;
        return EntriesCopy{.from = copy, .entries = pushed / kStandardEntryBytes};
    }

    /// Where entry `i` of the standard index at `index` stands, past the copy among its entries.
    static std::uint64_t EntryPlace(std::uint64_t index, std::uint64_t i,
                                    const std::optional<EntriesCopy>& copy) {
        const std::uint64_t at = index + kIndexEntriesAt + i * kStandardEntryBytes;
        return copy && at >= copy->from ? at + copy->entries * kStandardEntryBytes : at;
    }

    /// The first place from `from` on where a stretch of `length` bytes stands right in front of an
    /// equal one, both ending by `end`.
    std::optional<std::uint64_t> RepeatedStretch(std::uint64_t from, std::uint64_t end,
                                                 std::uint64_t length) const {
        for (std::uint64_t at = from; at + 2 * length <= end; ++at) {
            if (m_file.Text(at, length) == m_file.Text(at + length, length)) return at;
        }
        return std::nullopt;
    }

    /// Whether the whole chunk at `index` is a standard index of the video stream's frames, as its
    /// header says: entries of two longs, an index of chunks, and a frame chunk's id.
    bool IsFrameIndex(std::uint64_t index) const {
        const std::string_view code = m_file.Code(index);
        const bool isIndexCode = code.starts_with("ix") && IsDigit(code[2]) && IsDigit(code[3]);
        return isIndexCode && m_file.U32(index + 4) >= kIndexEntriesAt - kChunkHeader &&
               IsStandardKind(m_file.U32(index + kIndexKindAt)) &&
               IsFrameCode(m_file.Code(index + kIndexChunkIdAt));
    }

    void FindFramesNamedByAnyIndex() {
        const std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        std::set<std::uint64_t> named;
        std::set<std::uint64_t> behindDamagedHeaders(m_avi.framesNamedBehindDamagedHeaders.begin(),
                                                     m_avi.framesNamedBehindDamagedHeaders.end());
        for (const std::uint64_t index : m_starts) {
            if (!IsFrameIndex(index)) continue;
            const std::uint64_t count = EntryCountOf(index);
            const std::uint64_t base = BaseOf(index);
            const std::optional<EntriesCopy> copy = CopyAmongTheEntries(index);
            for (std::uint64_t i = 0; i < count; ++i) {
                const std::uint64_t at = EntryPlace(index, i, copy);
                const std::uint64_t place = base + m_file.U32(at) - kChunkHeader;
                const auto moved = m_movedPlaces.find(place);
                const std::uint64_t chunk = moved == m_movedPlaces.end() ? place : moved->second;
                const std::uint32_t size = m_file.U32(at + 4) & ~kNotKeyFrame;
                const bool namesAWholeFrame = size != 0 && frames.contains(chunk) &&
                                              m_file.Code(chunk) == m_file.Code(index + kIndexChunkIdAt) &&
                                              m_file.U32(chunk + 4) == size;
                m_avi.framesInTheStandardIndexesOrder.push_back(namesAWholeFrame ? std::optional(chunk)
                                                                                 : std::nullopt);
                if (size != 0) m_avi.placesThatAnyIndexNames.push_back(chunk);
                if (namesAWholeFrame)
                    named.insert(chunk);
                else if (!frames.contains(chunk) && HoldsAFrame(chunk, size))
                    behindDamagedHeaders.insert(chunk);
            }
        }
        m_avi.framesNamedByAnyIndex.assign(named.begin(), named.end());
        m_avi.framesNamedBehindDamagedHeaders.assign(behindDamagedHeaders.begin(),
                                                     behindDamagedHeaders.end());
    }

    struct NamedFrames {
        std::set<std::uint64_t> chunks;
        std::set<std::uint64_t> frames;
    };

    // A writer drops a frame now and then, and leaves an entry of size 0 for it and no chunk. Zeroed
    // bytes leave a run of such entries, or entries of no id, and the chunks that they named still
    // stand between those that the entries on either side name, or the movie lists' start or end.
    void FindZeroedRuns(std::optional<std::uint64_t> movie) {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        if (!movie) return;
        // The chunks that entries name, and the frames that they give: a reference record that no
        // entry names may give a frame that another entry gives.
        NamedFrames named;
        for (const PlainEntry& entry : entries) {
            if (entry.NamesAChunk()) named.chunks.insert(entry.chunk);
            if (entry.NamesAChunk() || entry.named == Named::NotRead) named.frames.insert(entry.position);
        }
        // An entry whose own size was damaged, by zeros that took the entries behind it too, still
        // names the whole frame at its place.
        const std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const auto isWhole = [&](std::size_t entry) {
            const PlainEntry& it = entries[entry];
            return it.named == Named::WholeChunk ||
                   (it.named == Named::Nothing && !m_kind.dataFileBytes && frames.contains(it.chunk));
        };
        // The entries that the runs lie between. One that names nothing inside a chunk that the file
        // holds whole, where zeros took the entries around it, is damage of the run's own: it stood
        // for one of the run's frames as much as the zeroed ones.
        const auto isOfTheRun = [&](std::size_t entry) {
            const PlainEntry& it = entries[entry];
            return it.named == Named::Dropped ||
                   (it.named == Named::Nothing && !m_kind.dataFileBytes && it.zeroedBefore > 0 &&
                    IsDamagedPlace(it.chunk, *movie + 4));
        };
        std::vector<std::size_t> standing;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!isOfTheRun(i)) standing.push_back(i);
        }
        const auto at = [&](std::size_t k) {
            return k < standing.size() ? std::optional(standing[k]) : std::nullopt;
        };
        // Both of the run's neighbours name whole chunks, in the file's order with the entries beside
        // them, or an entry out of order beside the run may stand for a chunk of its stretch. An entry
        // beside a neighbour may name a record that can't be read, where it stands for the data file's
        // frame after the one before it: that frame is among those named, never one of the run's.
        // So does one that names nothing in bytes that can't be read, where its own place stands: a
        // frame lost there, never one of the run's stretch behind it.
        const auto hasItsPlace = [&](std::size_t entry) {
            const PlainEntry& it = entries[entry];
            return isWhole(entry) || it.named == Named::NotRead ||
                   (it.named == Named::Nothing && !m_kind.dataFileBytes &&
                    !IsDamagedPlace(it.chunk, *movie + 4));
        };
        const auto inOrder = [&](std::optional<std::size_t> first, std::optional<std::size_t> second) {
            return !first || !second ||
                   (hasItsPlace(*first) && hasItsPlace(*second) &&
                    entries[*first].chunk < entries[*second].chunk);
        };
        // An entry behind the run's neighbour that names the neighbour's chunk again, as an entry
        // copied over the next does, repeats that frame and leaves the neighbour in its place.
        const auto inOrderOrRepeated = [&](std::optional<std::size_t> first,
                                           std::optional<std::size_t> second) {
            return inOrder(first, second) ||
                   (isWhole(*first) && isWhole(*second) && entries[*first].chunk == entries[*second].chunk);
        };
        // But an entry whose record can't be read because its own place was damaged may once have
        // named any chunk, one of the run's stretch too.
        const auto hasADamagedPlace = [&](std::optional<std::size_t> entry) {
            return entry && entries[*entry].named == Named::NotRead &&
                   IsDamagedPlace(entries[*entry].chunk, *movie + 4);
        };
        for (std::size_t k = 0; k <= standing.size(); ++k) {
            const std::optional<std::size_t> before = k > 0 ? at(k - 1) : std::nullopt;
            const std::optional<std::size_t> after = at(k);
            const std::optional<std::size_t> beforeThat = k > 1 ? at(k - 2) : std::nullopt;
            const bool standsInOrder = (!before || isWhole(*before)) && (!after || isWhole(*after)) &&
                                       inOrder(beforeThat, before) && inOrderOrRepeated(after, at(k + 1));
            // An entry swapped in from far off may stand inside a run, out of order with the entries
            // on either side: passed over, it leaves the run between those two, which stand in order
            // with theirs, and the run stands for the frames between them that no entry names. One
            // that names the chunk before the run again is a copy, which a reader may show there: it
            // comes from no far place.
            const std::optional<std::size_t> beforeTheStray = k > 2 ? at(k - 3) : std::nullopt;
            const bool passesAStray = !standsInOrder && before && beforeThat && after && isWhole(*before) &&
                                      isWhole(*beforeThat) && isWhole(*after) &&
                                      inOrder(beforeTheStray, beforeThat) && inOrder(beforeThat, after) &&
                                      inOrder(after, at(k + 1)) &&
                                      (entries[*before].chunk < entries[*beforeThat].chunk ||
                                       entries[*before].chunk > entries[*after].chunk);
            if (!standsInOrder && !passesAStray) continue;
            auto run = passesAStray ? ZeroedRunBetween(beforeThat, after, *movie + 4, named, 1)
                                    : ZeroedRunBetween(before, after, *movie + 4, named);
            if (!run) continue;
            // Where none of the run's entries stand in front of the stray, the index gives its frame
            // in front of all of the run's. A stray that names the chunk between those of the two
            // entries in front of it is no far one but the second of two neighbours swapped, which a
            // reader may take back to the file's order.
            const bool isANeighbourSwapped = beforeTheStray && isWhole(*beforeTheStray) &&
                                             entries[*beforeTheStray].chunk < entries[*before].chunk &&
                                             entries[*before].chunk < entries[*beforeThat].chunk;
            if (passesAStray && *before == *beforeThat + 1 && entries[*before].zeroedBefore == 0 &&
                !isANeighbourSwapped)
                run->stray = entries[*before].position;
            run->namedBeside = std::min<std::size_t>(
                run->frames.size(), int{hasADamagedPlace(passesAStray ? beforeTheStray : beforeThat)} +
                                        int{hasADamagedPlace(at(k + 1))});
            if (!m_kind.dataFileBytes && !run->hasASlotForEachChunk) {
                run->copies = CopiesOfNamedFrames(run->frames, named);
                if (const auto copy = CopyThatPushedTheEntriesBehind(run->frames))
                    run->copies.push_back(*copy);
            }
            // As beside its original, where no run is judged, a copy over the next that stands two
            // behind its original, the pair swapped, may be shown as the index has it.
            if (standsInOrder && before && beforeThat && beforeTheStray && *beforeThat + 1 == *before &&
                *beforeTheStray + 2 == *before && isWhole(*beforeTheStray) &&
                entries[*beforeTheStray].chunk == entries[*before].chunk) {
                const std::vector<std::uint64_t>& chunks = m_avi.frameChunks;
                const auto copied = std::ranges::lower_bound(chunks, entries[*before].chunk);
                const bool isTheSwappedPair = copied != chunks.begin() && copied != chunks.end() &&
                                              *std::prev(copied) == entries[*beforeThat].chunk;
                if (isTheSwappedPair && copied + 1 != chunks.end() && !named.chunks.contains(*(copied + 1)))
                    run->copiedOver = run->frames.front();
            }
            if (!after) {
                run->movedUpOver = std::min<std::size_t>(
                    {run->frames.size(), m_zeroedAtEnd,
                     UnnamedChunksBefore(before ? entries[*before].chunk : *movie + 4, named)});
            }
            m_avi.zeroedRuns.push_back(std::move(*run));
        }
    }

    /// An `idx1` that a byte lost or gained in front of it moved to an odd place is an index that no
    /// list leads to, so its entries name no frame here; but a reader that finds it there takes them.
    /// Where zeros took a run of its frame entries, that reader takes the frames that the movie list
    /// holds between the run's neighbours, one for each zeroed entry, and among them a frame whose
    /// header damage took, which the walk knows for no chunk. The run's room counts those frames
    /// beside the whole chunks, as it does for the index read; none of its entries names a frame.
    /// Bytes lost or gained in front of the movie list move its code with it, to an odd place too,
    /// and the offsets count from there.
    void CountFramesOfZeroedRunsInAMovedIdx1(std::optional<std::uint64_t> movie) {
        if (m_avi.isOpenDml || !m_avi.frameEntries.empty() || m_kind.dataFileBytes) return;
        const std::optional<std::uint64_t> index =
            m_file.Find("idx1", movie.value_or(12), m_file.Size(), true);
        if (!index || *index % 2 == 0) return;
        if (!movie) movie = m_file.Find("movi", 12, *index, true);
        if (!movie) return;
        Reading moved(*this);
        moved.m_avi.soundEntries.clear();
        moved.m_avi.zeroedRuns.clear();
        moved.ReadIdx1At(*index, movie, true);
        moved.NameChunksBesideDamagedHeaders();
        moved.NameChunksOfLostSizes();
        moved.FindZeroedRuns(movie);
        std::set<std::uint64_t> behind(m_avi.framesNamedBehindDamagedHeaders.begin(),
                                       m_avi.framesNamedBehindDamagedHeaders.end());
        for (const ZeroedRun& run : moved.m_avi.zeroedRuns)
            behind.insert(run.overwritten.begin(), run.overwritten.end());
        m_avi.framesNamedBehindDamagedHeaders.assign(behind.begin(), behind.end());
    }

    /// The chunks among `frames` whose bytes, header and all, are those of a chunk that an entry
    /// names.
    std::vector<std::uint64_t> CopiesOfNamedFrames(const std::vector<std::uint64_t>& frames,
                                                   const NamedFrames& named) const {
        const auto bytesOf = [&](std::uint64_t chunk) {
            return m_file.Text(chunk, kChunkHeader + std::uint64_t{m_file.U32(chunk + 4)});
        };
        std::vector<std::uint64_t> copies;
        std::ranges::copy_if(frames, std::back_inserter(copies), [&](std::uint64_t frame) {
            return std::ranges::any_of(named.chunks,
                                       [&](std::uint64_t chunk) { return bytesOf(chunk) == bytesOf(frame); });
        });
        return copies;
    }

    /// Of a run's `frames`, the one chunk that is a byte-for-byte copy of the run's chunk right in
    /// front of it, where the nearest entry of either stream at or behind it names no chunk of its
    /// stream, and one of its stream and size stands the copy's length behind: the copy was written in
    /// beside its original and pushed every chunk behind it, and the run stood for the original
    /// alone. Two such pairs tell nothing of which the push came from, and a still picture's frames,
    /// alike side by side, push nothing. Several RIFF chunks count their entries from bases of their
    /// own, and no one length moves them.
    std::optional<std::uint64_t> CopyThatPushedTheEntriesBehind(
        const std::vector<std::uint64_t>& frames) const {
        if (m_riffStarts.size() != 1) return std::nullopt;
        const auto bytesOf = [&](std::uint64_t chunk) {
            const std::uint32_t size = m_file.U32(chunk + 4);
            return m_file.Text(chunk, kChunkHeader + std::uint64_t{size} + size % 2);
        };
        std::optional<std::uint64_t> copy;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const std::string_view original = bytesOf(frames[i - 1]);
            if (original.empty() || frames[i - 1] + original.size() != frames[i] ||
                bytesOf(frames[i]) != original)
                continue;
            if (copy) return std::nullopt;
            copy = frames[i];
        }
        if (!copy) return std::nullopt;
        const std::uint64_t length = bytesOf(*copy).size();
        const std::set<std::uint64_t> frameChunks(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        const std::set<std::uint64_t> soundChunks(m_avi.soundChunks.begin(), m_avi.soundChunks.end());
        const PlainEntry* nearest = nullptr;
        const std::set<std::uint64_t>* itsChunks = nullptr;
        const auto consider = [&](const std::vector<PlainEntry>& entries,
                                  const std::set<std::uint64_t>& chunks) {
            for (const PlainEntry& entry : entries) {
                if (entry.size == 0 || entry.chunk < *copy || (nearest && nearest->chunk <= entry.chunk))
                    continue;
                nearest = &entry;
                itsChunks = &chunks;
            }
        };
        consider(m_avi.frameEntries, frameChunks);
        consider(m_avi.soundEntries, soundChunks);
        const bool showsThePush = nearest && !itsChunks->contains(nearest->chunk) &&
                                  itsChunks->contains(nearest->chunk + length) &&
                                  m_file.U32(nearest->chunk + length + 4) == nearest->size;
        return showsThePush ? copy : std::nullopt;
    }

    /// The whole chunks of either stream in front of `end` that no entry names, and that no zeroed
    /// run found so far stood for.
    std::size_t UnnamedChunksBefore(std::uint64_t end, const NamedFrames& named) const {
        std::set<std::uint64_t> explained;
        for (const ZeroedRun& run : m_avi.zeroedRuns) explained.insert(run.frames.begin(), run.frames.end());
        std::set<std::uint64_t> namedSound;
        for (const PlainEntry& entry : m_avi.soundEntries) {
            if (entry.NamesAChunk()) namedSound.insert(entry.chunk);
        }
        const auto unnamed = [&](std::span<const std::uint64_t> chunks,
                                 const std::set<std::uint64_t>& known) {
            return static_cast<std::size_t>(std::ranges::count_if(chunks, [&](std::uint64_t chunk) {
                return chunk < end && !known.contains(chunk) && !explained.contains(chunk);
            }));
        };
        return unnamed(m_avi.frameChunks, named.chunks) + unnamed(m_avi.soundChunks, namedSound);
    }

    /// Whether an entry's place lies in the headers, or inside or at the start of a chunk that the
    /// file holds whole: no record that can't be read stands there, so the entry's own place is what
    /// was damaged.
    bool IsDamagedPlace(std::uint64_t at, std::uint64_t moviesStart) const {
        if (at < moviesStart) return true;
        const auto after = m_chunkEnds.upper_bound(at);
        return after != m_chunkEnds.begin() && at < std::prev(after)->second;
    }

    /// The run between the entries `before` and `after`, each of which names a whole chunk, with none
    /// but zero-sized entries between them in their stream; without one, from the first movie
    /// list's first chunk at `moviesStart`, or to the file's end.
    /// `strays`: entries between the two that name whole chunks far off, and stand for none of the run.
    std::optional<ZeroedRun> ZeroedRunBetween(std::optional<std::size_t> before,
                                              std::optional<std::size_t> after, std::uint64_t moviesStart,
                                              const NamedFrames& named, std::size_t strays = 0) const {
        const std::vector<PlainEntry>& entries = m_avi.frameEntries;
        const std::size_t first = before ? *before + 1 : 0;
        const std::size_t end = after.value_or(entries.size());
        std::size_t zeroed = end - first - strays + (after ? entries[*after].zeroedBefore : m_zeroedAtEnd);
        bool hasNoId = zeroed > end - first;
        for (std::size_t i = first; i < end; ++i) {
            zeroed += entries[i].zeroedBefore;
            hasNoId |= entries[i].zeroedBefore > 0 || entries[i].isZeroedBehindItsId;
        }
        // One zero-sized entry of the stream alone is the dropped frame that the format makes of it.
        if (zeroed < 2 && !hasNoId) return std::nullopt;
        const auto endOf = [&](const PlainEntry& entry) {
            if (entry.named != Named::WholeChunk) return m_chunkEnds.at(entry.chunk);
            return entry.chunk + kChunkHeader + entry.size + entry.size % 2;
        };
        std::vector<std::uint64_t> copies;
        const std::uint64_t from = before ? endOf(entries[*before]) : moviesStart;
        const std::uint64_t to = after ? entries[*after].chunk : m_file.Size();
        auto frames = UnnamedFramesBetween(from, to, named, &copies);
        if (!frames || frames->empty() || frames->size() > zeroed) return std::nullopt;
        const std::optional<std::size_t> unnamed =
            before && after ? ChunksNoSoundEntryNames(from, to) : std::nullopt;
        std::vector<std::uint64_t> overwritten;
        if (!m_kind.dataFileBytes) {
            const std::uint64_t runEnd = after ? entries[*after].chunk : m_file.Size();
            std::ranges::copy_if(*frames, std::back_inserter(overwritten), [&](std::uint64_t frame) {
                return !IsKnownCode(m_file.Code(frame)) || LostItsSizeAndStart(frame, runEnd);
            });
        }
        return ZeroedRun{.before = before,
                         .after = after,
                         .frames = std::move(*frames),
                         .copies = std::move(copies),
                         .hasASlotForEachChunk = unnamed && *unnamed <= zeroed,
                         .overwritten = std::move(overwritten)};
    }

    /// How many chunks of the streams stand from `from` up to `to` that no sound entry names, walked
    /// by their headers: none where a header is no stream chunk's or leads past `to`.
    std::optional<std::size_t> ChunksNoSoundEntryNames(std::uint64_t from, std::uint64_t to) const {
        std::size_t chunks = 0;
        std::uint64_t at = from;
        while (at < to) {
            if (!m_file.Holds(at, kChunkHeader) || !IsStreamCode(m_file.Code(at))) return std::nullopt;
            const std::uint32_t size = m_file.U32(at + 4);
            chunks += std::ranges::none_of(m_avi.soundEntries, [&](const PlainEntry& entry) {
                return entry.NamesAChunk() && entry.chunk == at;
            });
            at += kChunkHeader + size + size % 2;
        }
        return at == to ? std::optional(chunks) : std::nullopt;
    }

    /// Whether the frame chunk at `at`, in a walk up to `to`, kept its id but lost its size and its
    /// DV header block, which zeros or random bytes took: its size leads to no chunk that the walk
    /// knows, and no DV frame starts behind its header.
    bool LostItsSizeAndStart(std::uint64_t at, std::uint64_t to) const {
        const std::uint32_t size = m_file.U32(at + 4);
        if (!IsFrameCode(m_file.Code(at)) || size == m_kind.frameBytes || HoldsAFrame(at, m_kind.frameBytes))
            return false;
        const std::uint64_t end = at + kChunkHeader + size + size % 2;
        return end != to && !(end < to && m_file.Holds(end, kChunkHeader) && IsKnownCode(m_file.Code(end)));
    }

    /// The whole frame chunks that no entry names from `from` up to `to`, walked chunk by chunk
    /// through the movie lists: none where that walk meets a header that is no known chunk's, or a
    /// size that leads past `to`.
    /// A record names its own frame of the data file, and the format makes a dropped frame an entry
    /// of no size, never a record again: of two records side by side that hold the same bytes, frame
    /// number and all, the second is a copy written in, which a reader may read or set aside, and
    /// goes to `copies` too where it is given.
    std::optional<std::vector<std::uint64_t>> UnnamedFramesBetween(
        std::uint64_t from, std::uint64_t to, const NamedFrames& named,
        std::vector<std::uint64_t>* copies = nullptr) const {
        if (from > to) return std::nullopt;
        std::vector<std::uint64_t> frames;
        std::optional<std::uint64_t> recordInFront;
        bool isInMovie = true;
        for (std::uint64_t at = from; at < to;) {
            if (!m_file.Holds(at, kChunkHeader)) return std::nullopt;
            const std::string_view code = m_file.Code(at);
            const std::uint32_t size = m_file.U32(at + 4);
            if (code == "RIFF" || code == "LIST") {
                // Into the next RIFF chunk and its movie list.
                const std::string_view type = m_file.Code(at + 8);
                if (type != "AVIX" && type != "movi") return std::nullopt;
                isInMovie = type == "movi";
                at += 12;
                if (at > to) return std::nullopt;
                continue;
            }
            // A frame whose header and first bytes were overwritten still holds its place in the
            // run, where a chunk starts right behind a frame's bytes; so does one whose id the
            // damage left, and whose size and first bytes it took: its size leads to no chunk.
            if ((!IsKnownCode(code) || LostItsSizeAndStart(at, to)) && isInMovie && !m_kind.dataFileBytes) {
                const std::uint64_t behind = at + kChunkHeader + m_kind.frameBytes;
                const bool endsAFrame = behind == to || (behind < to && m_file.Holds(behind, kChunkHeader) &&
                                                         IsKnownCode(m_file.Code(behind)));
                if (endsAFrame) {
                    if (!named.frames.contains(at)) frames.push_back(at);
                    at = behind;
                    continue;
                }
                // A chunk of no frame's size whose id alone was damaged, such as a sound chunk's,
                // still ends where its size leads, at a chunk that the walk knows.
                const std::uint64_t end = at + kChunkHeader + size + size % 2;
                if (end > to || std::ranges::find(m_avi.damagedChunks, at) == m_avi.damagedChunks.end())
                    return std::nullopt;
                at = end;
                continue;
            }
            // A DV frame whose header's size is damaged is as whole as its bytes are, as the
            // reading of the whole chunks takes it, and the walk goes on behind its bytes.
            if (IsFrameCode(code) && size != m_kind.frameBytes && !m_kind.dataFileBytes &&
                HoldsAFrame(at, m_kind.frameBytes)) {
                const std::uint64_t behind = at + kChunkHeader + m_kind.frameBytes;
                if (!isInMovie || behind > to) return std::nullopt;
                if (!named.chunks.contains(at) && !named.frames.contains(at)) frames.push_back(at);
                at = behind;
                continue;
            }
            const std::uint64_t end = at + kChunkHeader + size + size % 2;
            if (!IsKnownCode(code) || end > to) return std::nullopt;
            if (code == "idx1") isInMovie = false;
            const bool isUnnamedFrame =
                IsFrameCode(code) && FitsAFrame(at, size) && !named.chunks.contains(at);
            if (isUnnamedFrame) {
                const auto frame = m_kind.dataFileBytes ? RecordedFrame(at) : std::optional(at);
                if (!frame || !isInMovie) return std::nullopt;
                if (!named.frames.contains(*frame)) {
                    frames.push_back(*frame);
                    if (copies && m_kind.dataFileBytes && recordInFront &&
                        m_file.Text(*recordInFront, end - at) == m_file.Text(at, end - at))
                        copies->push_back(*frame);
                }
            }
            recordInFront = isUnnamedFrame && m_kind.dataFileBytes ? std::optional(at) : std::nullopt;
            at = end;
        }
        return frames;
    }

    /// Where no chunk is called idx1, the chunk that stands where it belongs, at the movie list's end
    /// by its size, is idx1 with its id damaged when one of its first entries names a chunk of the
    /// entry's id that the file holds, counted from the "movi" code or from the file's start.
    std::optional<std::uint64_t> Idx1WithADamagedId(std::uint64_t movie) const {
        const std::uint32_t listBytes = m_file.U32(movie - 4);
        const std::uint64_t at = movie + listBytes + listBytes % 2;
        if (!m_file.Holds(at, kChunkHeader) || IsKnownCode(m_file.Code(at))) return std::nullopt;
        for (std::uint64_t entry = at + kChunkHeader;
             entry < at + kChunkHeader + 8 * kIdx1EntryBytes && m_file.Holds(entry, kIdx1EntryBytes);
             entry += kIdx1EntryBytes) {
            const std::string_view code = m_file.Code(entry);
            const std::uint64_t offset = m_file.U32(entry + 8);
            if (IsStreamCode(code) && (m_file.Code(movie + offset) == code || m_file.Code(offset) == code))
                return at;
        }
        return std::nullopt;
    }

    /// The frame entries of the idx1 behind the movie list, which indexes the first RIFF chunk.
    std::size_t Idx1FrameEntries() const {
        if (!m_avi.movieCode) return 0;
        const std::optional<std::uint64_t> index = m_file.Find("idx1", *m_avi.movieCode, m_file.Size(), true);
        return index ? FrameEntriesOfIdx1(*index) : 0;
    }

    std::size_t FrameEntriesOfIdx1(std::uint64_t index) const {
        const std::uint64_t first = index + kChunkHeader;
        const std::uint64_t count =
            std::min<std::uint64_t>(m_file.U32(index + 4), m_file.Size() - std::min(first, m_file.Size())) /
            kIdx1EntryBytes;
        std::size_t frames = 0;
        for (std::uint64_t i = 0; i < count; ++i)
            frames += IsFrameCode(m_file.Code(first + i * kIdx1EntryBytes));
        return frames;
    }

    void CountIdx1FrameEntries(std::optional<std::uint64_t> movie) {
        // A byte lost or gained before it may have moved it to an odd place. Where the movie list is
        // not known, the index's code may stand in damaged bytes before the one that a reader takes:
        // a reader may take any of them.
        for (auto index = m_file.Find("idx1", movie.value_or(12), m_file.Size(), true); index;
             index = m_file.Find("idx1", *index + 1, m_file.Size(), true)) {
            const std::uint64_t first = *index + kChunkHeader;
            const std::uint64_t count =
                std::min<std::uint64_t>(m_file.U32(*index + 4),
                                        m_file.Size() - std::min(first, m_file.Size())) /
                kIdx1EntryBytes;
            m_avi.idx1FrameEntriesBesideTheIndexRead =
                std::max(m_avi.idx1FrameEntriesBesideTheIndexRead, FrameEntriesOfIdx1(*index));
            NoteFramesBehindDamagedHeadersOf(first, count, movie);
            if (movie) break;
        }
    }

    /// The frames that the entries of an `idx1` that no reading of the lists leads to name at their
    /// places, whose headers damage took, between two whole chunks that the walk found at any place or
    /// that its entries name:
    /// a reader that takes that index gives them as much as the whole chunks that its entries name,
    /// and no walk knows them. Its offsets count from the "movi" code, at any place, or from the
    /// file's start. Where the bytes lost or gained took the header itself, the frame's bytes still
    /// fill its entry's place behind the whole chunk in front, and the chunks behind it moved (see
    /// `MovedBehindTheFrame`).
    void NoteFramesBehindDamagedHeadersOf(std::uint64_t first, std::uint64_t count,
                                          std::optional<std::uint64_t> movie) {
        if (m_kind.dataFileBytes) return;
        std::set<std::uint64_t> starts(m_starts);
        std::set<std::uint64_t> ends(m_ends);
        std::set<std::uint64_t> frames(m_avi.frameChunks.begin(), m_avi.frameChunks.end());
        for (const std::uint64_t chunk : m_avi.shiftedFrameChunks) {
            starts.insert(chunk);
            ends.insert(chunk + kChunkHeader + m_kind.frameBytes);
            frames.insert(chunk);
        }
        for (const auto* chunks : {&m_avi.soundChunks, &m_shiftedOtherChunks}) {
            for (const std::uint64_t chunk : *chunks) {
                const std::uint32_t size = m_file.U32(chunk + 4);
                starts.insert(chunk);
                ends.insert(chunk + kChunkHeader + size + size % 2);
            }
        }
        std::vector<std::uint64_t> bases{0};
        if (const auto code = movie ? movie : m_file.Find("movi", 12, first, true)) bases.push_back(*code);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            const std::uint32_t size = m_file.U32(at + 12);
            for (const std::uint64_t base : bases) {
                const std::uint64_t chunk = base + m_file.U32(at + 8);
                if (!IsStreamCode(m_file.Code(at)) || !m_file.Holds(chunk + kChunkHeader, size) ||
                    m_file.Code(chunk) != m_file.Code(at) || m_file.U32(chunk + 4) != size)
                    continue;
                starts.insert(chunk);
                ends.insert(chunk + kChunkHeader + size + size % 2);
            }
        }
        std::map<std::uint64_t, std::uint64_t> namedAt;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            if (!IsStreamCode(m_file.Code(at))) continue;
            for (const std::uint64_t base : bases) namedAt.emplace(base + m_file.U32(at + 8), at);
        }
        std::set<std::uint64_t> behind(m_avi.framesNamedBehindDamagedHeaders.begin(),
                                       m_avi.framesNamedBehindDamagedHeaders.end());
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            if (!IsFrameCode(m_file.Code(at)) || m_file.U32(at + 12) != m_kind.frameBytes) continue;
            for (const std::uint64_t base : bases) {
                const std::uint64_t chunk = base + m_file.U32(at + 8);
                const std::uint64_t end = chunk + kChunkHeader + m_kind.frameBytes;
                if (!frames.contains(chunk) && ends.contains(chunk) &&
                    (starts.contains(end) || MovedBehindTheFrame(chunk, namedAt, starts, frames)))
                    behind.insert(chunk);
            }
        }
        m_avi.framesNamedBehindDamagedHeaders.assign(behind.begin(), behind.end());
    }

    /// Whether bytes lost or gained over the header of the frame at `chunk`, an entry's place where a
    /// whole chunk ends, moved what follows the frame: the chunk that an entry names where the frame
    /// ends stands, of that entry's id and size, behind that place or in front of it by less than half
    /// a frame, and no frame chunk stands from the frame's place, as far back as the loss reaches, up
    /// to it. A loss that reached from the frame in front over the header leaves the frame's bytes at
    /// its entry's place, less those lost at their start, as a gain leaves them behind its copy: the
    /// frame stands once in the file, with most of its bytes. A header that the change left whole
    /// stands moved with the chunks behind it: its frame is a whole chunk already, not counted again.
    bool MovedBehindTheFrame(std::uint64_t chunk, const std::map<std::uint64_t, std::uint64_t>& namedAt,
                             const std::set<std::uint64_t>& starts,
                             const std::set<std::uint64_t>& frames) const {
        const std::uint64_t length = kChunkHeader + m_kind.frameBytes;
        const std::uint64_t end = chunk + length;
        const auto entry = namedAt.find(end);
        if (entry == namedAt.end()) return false;
        const std::string_view id = m_file.Code(entry->second);
        const std::uint32_t size = m_file.U32(entry->second + 12);
        const std::uint64_t mostLost = (length - 1) / 2;
        for (auto moved = starts.lower_bound(end - std::min(end, mostLost));
             moved != starts.end() && *moved < end + length; ++moved) {
            if (*moved == end || m_file.Code(*moved) != id || m_file.U32(*moved + 4) != size) continue;
            const std::uint64_t lost = end - std::min(end, *moved);
            const auto frame = frames.lower_bound(chunk - std::min(chunk, lost));
            if (frame == frames.end() || *frame >= *moved) return true;
        }
        return false;
    }

    /// Whether the `idx1` entry at `at` names a whole chunk of its id and size, its offset counted
    /// from `base`.
    bool NamesAWholeChunk(std::uint64_t at, std::uint64_t base) const {
        const std::uint64_t chunk = base + m_file.U32(at + 8);
        const std::uint32_t size = m_file.U32(at + 12);
        return size != 0 && m_file.Code(chunk) == m_file.Code(at) && m_file.U32(chunk + 4) == size &&
               m_file.Holds(chunk + kChunkHeader, size);
    }

    /// How many of the `count` `idx1` entries from `first` name whole chunks, counted from `base`.
    std::size_t NamedFrom(std::uint64_t first, std::uint64_t count, std::uint64_t base) const {
        std::size_t named = 0;
        for (std::uint64_t i = 0; i < count; ++i)
            named += NamesAWholeChunk(first + i * kIdx1EntryBytes, base);
        return named;
    }

    /// A filler put at the start of the movie list after the index was written moves every chunk
    /// behind it: where the first entry that gives a place names that filler, and more of the entries
    /// name whole chunks of their ids from its end than from the base, they count from its end.
    std::uint64_t FillerInFront(std::uint64_t movie, std::uint64_t first, std::uint64_t count,
                                std::uint64_t base, std::uint64_t telling) const {
        const std::uint64_t filler = movie + 4;
        if (m_file.U32(telling) == 0 || m_file.U32(telling + 12) == 0 ||
            base + m_file.U32(telling + 8) != filler || m_file.Code(filler) != "JUNK")
            return 0;
        const std::uint64_t shift = kChunkHeader + m_file.U32(filler + 4) + m_file.U32(filler + 4) % 2;
        return NamedFrom(first, count, base + shift) > NamedFrom(first, count, base) ? shift : 0;
    }

    /// Where the movie list's type is damaged, the file no longer says where the "movi" code stood
    /// that the offsets may count from, nor whether bytes put in front of the list moved it: it stood
    /// where the first entry that gives a place names the list's first chunk, when from there more of
    /// the entries name whole chunks of their ids than from the list's header or from the file's start.
    std::optional<std::uint64_t> CodeOfALostType(std::uint64_t movie, std::uint64_t first,
                                                 std::uint64_t count, std::uint64_t telling) const {
        const std::uint64_t offset = m_file.U32(telling + 8);
        const std::uint64_t firstChunk = movie + 4;
        if (m_file.Code(movie) == "movi" || m_file.U32(telling) == 0 || m_file.U32(telling + 12) == 0 ||
            offset > firstChunk || !NamesAWholeChunk(telling, firstChunk - offset))
            return std::nullopt;
        const std::uint64_t code = firstChunk - offset;
        const std::size_t named = NamedFrom(first, count, code);
        if (named <= NamedFrom(first, count, movie) || named <= NamedFrom(first, count, 0))
            return std::nullopt;
        return code;
    }

    /// Whether the offsets of the `idx1` entries from `from` up to `end` count from the "movi" code
    /// or from the file's start: from the code when the first entry that gives a place is below it,
    /// or when from there alone an entry names a chunk of its id. An entry that names a chunk of its
    /// id from neither, its own bytes or its chunk's header damaged, tells nothing; the next one does.
    bool CountsFromTheCode(std::uint64_t movie, std::uint64_t from, std::uint64_t end) const {
        if (m_file.U32(from + 8) < movie) return true;
        for (std::uint64_t at = from; at < end; at += kIdx1EntryBytes) {
            if (m_file.U32(at) == 0 || m_file.U32(at + 12) == 0) continue;
            const std::uint64_t offset = m_file.U32(at + 8);
            const std::string_view code = m_file.Code(at);
            const bool fromTheCode = m_file.Code(movie + offset) == code;
            const bool fromTheStart = m_file.Code(offset) == code;
            if (fromTheCode || fromTheStart) return !fromTheStart;
        }
        return false;
    }

    /// Where the offsets of the `count` `idx1` entries from `first` count from, `telling` the first
    /// of them that gives a place. A filler put at the start of the movie list is known by that entry
    /// alone, which names it from the code or from the file's start; only where none stands there do
    /// later entries choose the base, since a stale offset behind a filler may name a chunk of its id
    /// from the wrong base by chance. Where the movie list's type is lost, that entry may also tell
    /// where its code stood.
    std::uint64_t OffsetsBase(std::uint64_t movie, std::uint64_t first, std::uint64_t count,
                              std::uint64_t telling) const {
        if (const auto code = CodeOfALostType(movie, first, count, telling)) return *code;
        const std::uint64_t offset = m_file.U32(telling + 8);
        const std::string_view code = m_file.Code(telling);
        const bool namesFromTheCode = m_file.Code(movie + offset) == code && m_file.Code(offset) != code;
        const std::uint64_t byTheFirst = offset < movie || namesFromTheCode ? movie : 0;
        if (const std::uint64_t shift = FillerInFront(movie, first, count, byTheFirst, telling); shift > 0)
            return byTheFirst + shift;
        const std::uint64_t base =
            CountsFromTheCode(movie, telling, first + count * kIdx1EntryBytes) ? movie : 0;
        return base + FillerInFront(movie, first, count, base, telling);
    }

    /// Bytes put in front of the movie list after the index was written, the lists grown to hold
    /// them, move every chunk the same way from the place that its entry gives, so that no entry
    /// names a chunk of its id from the file's start, nor from the "movi" code: read so, the index
    /// gives no frame. The offsets then count from where one of the first entries that give a place
    /// names the list's first chunk, where from there more than half of those entries name whole
    /// chunks of their ids: a shift that one entry's place gives by chance names few others. Read
    /// from there, each entry that names a chunk is held to it, and zeroed entries stand for the
    /// chunks between their neighbours, so a frame taken twice or lost still shows.
    std::uint64_t MovedBase(std::uint64_t movie, std::uint64_t first, std::uint64_t count,
                            std::uint64_t base) const {
        constexpr std::uint64_t kEntriesThatTell = 16;
        if (NamedFrom(first, count, base) > 0 || NamedFrom(first, count, 0) > 0 ||
            NamedFrom(first, count, movie) > 0)
            return base;
        const auto givesAPlace = [&](std::uint64_t at) {
            return m_file.U32(at) != 0 && m_file.U32(at + 12) != 0;
        };
        std::size_t placed = 0;
        for (std::uint64_t i = 0; i < count; ++i) placed += givesAPlace(first + i * kIdx1EntryBytes);
        const std::uint64_t firstChunk = movie + 4;
        std::uint64_t best = base;
        std::size_t bestNamed = 0;
        for (std::uint64_t i = 0, told = 0; i < count && told < kEntriesThatTell; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            if (!givesAPlace(at)) continue;
            ++told;
            const std::uint64_t offset = m_file.U32(at + 8);
            if (offset > firstChunk) continue;
            const std::size_t named = NamedFrom(first, count, firstChunk - offset);
            if (2 * named > placed && named > bestNamed) {
                best = firstChunk - offset;
                bestNamed = named;
            }
        }
        return best;
    }

    /// Where the offsets of the `count` `idx1` entries from `first` count from.
    std::uint64_t Idx1OffsetsBase(std::uint64_t movie, std::uint64_t first, std::uint64_t count) const {
        if (count == 0) return 0;
        if (m_codeMovedBack != 0) return movie - m_codeMovedBack;
        // A zero-sized or zeroed entry gives no place: its offset of 0 says nothing of the base.
        std::uint64_t telling = first;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            if (m_file.U32(at) == 0 || m_file.U32(at + 12) == 0) continue;
            telling = at;
            break;
        }
        return MovedBase(movie, first, count, OffsetsBase(movie, first, count, telling));
    }

    void ReadIdx1(std::optional<std::uint64_t> movie, bool forFrames) {
        auto index = m_file.Find("idx1", movie.value_or(12), m_file.Size());
        if (!index && movie) index = Idx1WithADamagedId(*movie);
        if (!index && movie && m_movedIdx1 == MovedIdx1::Read) {
            index = Idx1ThatMovedChunksLeadTo(*movie);
            m_avi.readsAMovedIdx1 = index.has_value();
        }
        if (index) ReadIdx1At(*index, movie, forFrames);
        if (index && m_avi.readsAMovedIdx1) NameFramesMovedWithTheIndex(*movie, *index);
    }

    /// The byte gained or lost that moved the `idx1` at `index` moved the chunks behind it as far as
    /// the index moved from where the movie list's size says that the list ends: an entry that names
    /// nothing at its place names the whole frame chunk of its stream and size at an odd place that
    /// far from it, as the walk that found the index finds that chunk. Each entry behind that byte
    /// is then held to its own frame, as in the whole file.
    void NameFramesMovedWithTheIndex(std::uint64_t movie, std::uint64_t index) {
        const std::uint32_t listBytes = m_file.U32(movie - 4);
        const std::uint64_t listEnd = movie + listBytes + listBytes % 2;
        const std::set<std::uint64_t> moved(m_avi.shiftedFrameChunks.begin(), m_avi.shiftedFrameChunks.end());
        for (PlainEntry& entry : m_avi.frameEntries) {
            const std::uint64_t chunk = entry.chunk + index - listEnd;
            if (entry.named != Named::Nothing || !moved.contains(chunk) || !IsFrameCode(m_file.Code(chunk)) ||
                m_file.U32(chunk + 4) != entry.size)
                continue;
            entry.position = entry.chunk = chunk;
            entry.named = Judge(chunk, entry.size, IsFrameCode);
        }
    }

    /// The whole `idx1` at an odd place behind the movie list's code where a whole chunk that stands
    /// at an odd place, as a byte gained or lost in front of them moves the chunks, ends by its size:
    /// a walk of the moved chunks leads there.
    std::optional<std::uint64_t> Idx1ThatMovedChunksLeadTo(std::uint64_t movie) const {
        std::set<std::uint64_t> ends;
        const auto noteEnd = [&](std::uint64_t chunk, std::uint32_t size) {
            if (chunk % 2 != 0) ends.insert(chunk + kChunkHeader + size + size % 2);
        };
        for (const std::uint64_t chunk : m_avi.shiftedFrameChunks)
            noteEnd(chunk, m_kind.dataFileBytes ? RecordSize() : m_kind.frameBytes);
        for (const auto* chunks : {&m_avi.soundChunks, &m_shiftedOtherChunks}) {
            for (const std::uint64_t chunk : *chunks) noteEnd(chunk, m_file.U32(chunk + 4));
        }
        for (auto index = m_file.Find("idx1", movie, m_file.Size(), true); index;
             index = m_file.Find("idx1", *index + 1, m_file.Size(), true)) {
            if (*index % 2 != 0 && ends.contains(*index) &&
                m_file.Holds(*index + kChunkHeader, m_file.U32(*index + 4)))
                return index;
        }
        return std::nullopt;
    }

    /// Bytes written twice among the entries of the `idx1` at `index`, its size kept, push as many of
    /// its last entries behind its size, up to the file's end or the next whole chunk of no stream,
    /// as among a standard index's: where a stretch of that length repeats the one right in front of it, and
    /// each entry pushed behind names a whole chunk that no entry inside the size but the copy's
    /// names, the stretch is a copy, as `CopyWrittenIn::SetAside` has it. A copy longer than the
    /// entries behind it pushes some of its own behind the size too. Read as they stand, the entries
    /// name the copied chunks twice and lose the pushed ones, which the format allows too.
    std::optional<EntriesCopy> CopyAmongIdx1Entries(std::uint64_t index, std::uint64_t base) const {
        const std::uint64_t first = index + kChunkHeader;
        const std::uint32_t bytes = m_file.U32(index + 4);
        const std::uint64_t end = first + bytes;
        if (bytes % kIdx1EntryBytes != 0 || end >= m_file.Size()) return std::nullopt;
        for (std::uint64_t pushed = kIdx1EntryBytes; pushed <= bytes && end + pushed <= m_file.Size();
             pushed += kIdx1EntryBytes) {
            const std::uint64_t next = end + pushed;
            // An entry behind the size reads as a stream's chunk, which shows no end of them.
            const std::string_view code = m_file.Code(next);
            if (next != m_file.Size() && !(IsKnownCode(code) && !IsStreamCode(code) &&
                                           m_file.Holds(next + kChunkHeader, m_file.U32(next + 4))))
                continue;
            bool namesWholeChunks = true;
            for (std::uint64_t at = end; at < next && namesWholeChunks; at += kIdx1EntryBytes)
                namesWholeChunks = NamesAWholeChunk(at, base);
            if (!namesWholeChunks) continue;
            for (std::uint64_t from = first; from + 2 * pushed <= next; ++from) {
                if (m_file.IsZero(from, pushed) ||
                    m_file.Text(from, pushed) != m_file.Text(from + pushed, pushed))
                    continue;
                // Setting aside any stretch of the copy's length among the repeated bytes leaves the
                // same entries: the one that starts at an entry's place.
                const std::uint64_t copy =
                    first + (from - first + kIdx1EntryBytes - 1) / kIdx1EntryBytes * kIdx1EntryBytes;
                std::set<std::uint32_t> keptInTheSize;
                for (std::uint64_t at = first; at < end; at += kIdx1EntryBytes) {
                    if (at < copy || at >= copy + pushed) keptInTheSize.insert(m_file.U32(at + 8));
                }
                bool pushesUnnamedChunks = true;
                for (std::uint64_t at = end; at < next && pushesUnnamedChunks; at += kIdx1EntryBytes)
                    pushesUnnamedChunks = !keptInTheSize.contains(m_file.U32(at + 8));
                if (pushesUnnamedChunks)
                    return EntriesCopy{.from = copy, .entries = pushed / kIdx1EntryBytes};
            }
        }
        return std::nullopt;
    }

    void ReadIdx1At(std::uint64_t index, std::optional<std::uint64_t> movie, bool forFrames) {
        const std::uint64_t first = index + kChunkHeader;
        const std::uint64_t count =
            std::min<std::uint64_t>(m_file.U32(index + 4), m_file.Size() - first) / kIdx1EntryBytes;
        const std::uint64_t base = movie ? Idx1OffsetsBase(*movie, first, count) : 0;
        const std::optional<EntriesCopy> copy =
            m_copyWrittenIn == CopyWrittenIn::SetAside ? CopyAmongIdx1Entries(index, base) : std::nullopt;
        m_avi.copiesSetAside += copy.has_value();
        // Entry `i`'s place, past the copy set aside.
        const auto entryPlace = [&](std::uint64_t i) {
            const std::uint64_t at = first + i * kIdx1EntryBytes;
            return copy && at >= copy->from ? at + copy->entries * kIdx1EntryBytes : at;
        };
        std::string_view frameCode;
        for (std::uint64_t i = 0; i < count && frameCode.empty(); ++i) {
            const std::string_view code = m_file.Code(entryPlace(i));
            if (IsFrameCode(code)) frameCode = code;
        }
        std::uint32_t zeroed = 0;
        std::uint32_t zeroedSize = 0;
        bool zeroedSizeIsCut = false;
        std::size_t damagedIds = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = entryPlace(i);
            const std::string_view code = m_file.Code(at);
            const std::uint64_t chunk = base + m_file.U32(at + 8);
            const std::uint32_t size = m_file.U32(at + 12);
            const bool zerosFromBefore = i > 0 && m_file.IsZero(at - kIdx1EntryBytes, kIdx1EntryBytes);
            const bool zerosFromAfter = i + 1 < count && m_file.IsZero(at + 4, kIdx1EntryBytes);
            if (!IsFrameCode(code) && IsIdThatZerosTook(code, frameCode, zerosFromBefore, zerosFromAfter)) {
                ++zeroed;
                zeroedSize = size;
                zeroedSizeIsCut = m_file.IsZero(at + 4, 9);
            } else if (!IsStreamCode(code)) {
                ++damagedIds;
                if (forFrames && size != 0 && m_file.Holds(chunk, kChunkHeader) &&
                    IsFrameCode(m_file.Code(chunk)) && m_file.U32(chunk + 4) == size &&
                    m_file.Holds(chunk + kChunkHeader, size))
                    m_avi.framesOfDamagedIds.push_back(
                        {.chunk = chunk,
                         .position = m_kind.dataFileBytes ? RecordedFrame(chunk).value_or(chunk) : chunk,
                         .entriesBefore = m_avi.frameEntries.size()});
            }
            const bool isLostToZeros = size == 0 && i + 1 < count && m_file.IsZero(at + 12, 8);
            if (forFrames && IsFrameCode(code)) {
                m_avi.frameEntries.push_back(FrameEntry(chunk, size));
                m_avi.frameEntries.back().zeroedBefore = std::exchange(zeroed, 0);
                m_avi.frameEntries.back().lastZeroedSize = std::exchange(zeroedSize, 0);
                m_avi.frameEntries.back().lastZeroedSizeIsCut = std::exchange(zeroedSizeIsCut, false);
                m_avi.frameEntries.back().lostToZeros = isLostToZeros;
                // Zeros that began inside the flags leave their first bytes; zeros that began inside
                // the place leave its low bytes, which name the inside of some chunk, no chunk's header.
                // A place at the header of a whole frame chunk that the walk found, whose id alone
                // damage changed, is whole.
                const bool namesAChunkOfADamagedId =
                    size == 0 && m_starts.contains(chunk) && !IsKnownCode(m_file.Code(chunk));
                const bool zerosBeganInsideThePlace =
                    size == 0 && m_file.IsZero(at + 11, 5) && !namesAChunkOfADamagedId &&
                    (!m_file.Holds(chunk, kChunkHeader) || !IsKnownCode(m_file.Code(chunk)));
                m_avi.frameEntries.back().isZeroedBehindItsId =
                    (size == 0 && m_file.IsZero(at + 8, 8)) || zerosBeganInsideThePlace;
                m_avi.frameEntries.back().lostItsSizeAtADamagedId =
                    namesAChunkOfADamagedId && !m_avi.frameEntries.back().isZeroedBehindItsId;
            }
            if (IsSoundCode(code)) {
                m_avi.soundEntries.push_back(SoundEntry(chunk, size));
                m_avi.soundEntries.back().lostItsSize = size == 0 && LostItsSize(at, chunk, i + 1 < count);
            }
            const bool namesNothing = !IsStreamCode(code) || (size != 0 && !NamesAWholeChunk(at, base));
            if (!IsFrameCode(code) && !IsSoundCode(code) && namesNothing) ++m_avi.otherEntriesNamingNothing;
        }
        if (forFrames) {
            m_idx1SizeIsZero = m_file.U32(index + 4) == 0;
            m_zeroedAtEnd = zeroed;
            m_damagedIdSlots = damagedIds;
            const std::uint64_t end = first + m_file.U32(index + 4);
            const bool isCut = end > m_file.Size() && m_file.Holds(0, kChunkHeader) &&
                               end == kChunkHeader + std::uint64_t{m_file.U32(4)};
            m_slotsCutOff = isCut ? m_file.U32(index + 4) / kIdx1EntryBytes - count : 0;
        }
    }

    File m_file;
    PlainAviKind m_kind;
    std::optional<std::uint64_t> m_movieCode;
    std::uint64_t m_codeMovedBack = 0;
    DamagedIndexHeader m_damagedIndexHeader;
    CopyWrittenIn m_copyWrittenIn;
    MovedIdx1 m_movedIdx1;
    /// Where the entries of a run behind a copy set aside name their frames, by the places that they
    /// name as they stand.
    std::map<std::uint64_t, std::uint64_t> m_movedPlaces;
    /// By the place of a frame index that moved with its whole RIFF chunk, how far its entries' base
    /// moved with it.
    std::map<std::uint64_t, std::uint64_t> m_movedBases;
    /// For each later RIFF chunk whose frame index was read by a moved base, how far it moved.
    std::map<std::size_t, std::uint64_t> m_riffsMovedBy;
    PlainAvi m_avi;
    std::set<std::uint64_t> m_readIndexes;
    /// Of the frame entries read, those of the standard indexes in the first RIFF chunk.
    std::vector<std::size_t> m_entriesOfTheFirstRiff;
    /// The entries of the frame indexes read, by the RIFF chunk that holds each index.
    std::map<std::size_t, std::size_t> m_frameEntriesOfRiff;
    /// By RIFF chunk, the frames that the super index's entries give the standard indexes there.
    std::map<std::size_t, std::size_t> m_framesListedOfRiff;
    /// Where the super indexes say that standard indexes stand, of either stream.
    std::set<std::uint64_t> m_namedIndexes;
    std::vector<std::uint64_t> m_riffStarts;
    /// The bodies of the `idx1` chunks that the file holds whole.
    std::vector<ByteRange> m_idx1Bodies;
    /// Whole chunks of the other sound streams at odd places, where bytes lost or gained moved them.
    std::vector<std::uint64_t> m_shiftedOtherChunks;
    /// Entries of `idx1` whose id is zero behind its last frame entry.
    std::uint32_t m_zeroedAtEnd = 0;
    /// Entries of `idx1` whose ids damage other than zeros took, so that no stream's id stands there.
    std::size_t m_damagedIdSlots = 0;
    /// Entries of `idx1` that a cut took: where the index ends where the first RIFF chunk's size says
    /// that chunk ends, past the file's end, the index's size still counts the entries written.
    std::size_t m_slotsCutOff = 0;
    /// Whether the idx1 read for the frames gives its size as 0.
    bool m_idx1SizeIsZero = false;
    /// Where the chunks that the file holds whole start and end.
    std::set<std::uint64_t> m_starts;
    std::set<std::uint64_t> m_ends;
    /// Where each chunk that the file holds whole ends, by where it starts; no list's.
    std::map<std::uint64_t, std::uint64_t> m_chunkEnds;
    /// Where the chunks of damaged sizes that entries name start and end, once the entries are judged.
    std::set<std::uint64_t> m_namedStarts;
    std::set<std::uint64_t> m_namedEnds;
};

std::size_t Unnamed(std::span<const std::uint64_t> chunks, std::span<const PlainEntry> entries) {
    std::set<std::uint64_t> named;
    for (const PlainEntry& entry : entries) {
        if (entry.NamesAChunk()) named.insert(entry.chunk);
        if (entry.writtenAgainAt) named.insert(*entry.writtenAgainAt);
    }
    return std::ranges::count_if(chunks, [&](std::uint64_t chunk) { return !named.contains(chunk); });
}

}  // namespace

std::size_t PlainAvi::UnnamedFrameChunks() const { return Unnamed(frameChunks, frameEntries); }
std::size_t PlainAvi::UnnamedSoundChunks() const { return Unnamed(soundChunks, soundEntries); }

std::size_t PlainAvi::MostFrames() const {
    const std::set<std::uint64_t> chunks = FramePlacesHeld(*this);
    // Entries whose ids zeroed bytes took are the stream's where a run of them stood for the whole
    // frames that the movie lists hold between their neighbours: beyond the run's own entries, each
    // of those frames had an entry.
    std::size_t entries = frameEntries.size();
    // An entry whose id alone damage took still names its frame by its place and size, where no
    // frame entry names that chunk.
    for (const FrameOfADamagedId& entry : framesOfDamagedIds) {
        entries += std::ranges::none_of(
            frameEntries, [&](const PlainEntry& it) { return it.NamesAChunk() && it.chunk == entry.chunk; });
    }
    for (const ZeroedRun& run : zeroedRuns) {
        const std::size_t first = run.before ? *run.before + 1 : 0;
        const std::size_t end = run.after.value_or(frameEntries.size());
        const std::size_t standsFor = run.frames.size() - run.namedBeside;
        entries += standsFor - std::min(standsFor, end - first);
    }
    // A frame kept at its entry's place in bytes that the walk can't read, whose header a loss took,
    // is one of the file's frames beside the whole chunks, which the zeroed entries may have stood
    // for: counted with them, but never beyond the entries and the zeroed slots of the index.
    const std::size_t keptBesideTheChunks =
        std::min(chunks.size() + framesKeptInUnreadBytes, frameEntries.size() + zeroedSlots);
    // The record of an entry deleted from the index stands whole between its neighbours' records,
    // and the zeroed slot that the deletion left at the index's end stands for it.
    entries += recordsOfDeletedEntries.size();
    // A copy that stales the entries behind it holds the place of the chunk that it pushed off them.
    const std::size_t whole = chunks.size() - std::min(chunks.size(), copiesStalingTheEntriesBehind);
    return std::max(
        {entries + framesOfRiffsThatNoEntryNames,
         whole + unreadRecordsBesideTheChunks + unreadFramesBetweenChunks + framesInFrontOfTheFirstChunk,
         idx1FrameEntriesBesideTheIndexRead, keptBesideTheChunks});
}

std::size_t PlainAvi::MostFramesGiven() const {
    return std::max({MostFrames(), frameEntries.size() + framesOfIndexesThatNoSuperIndexNames,
                     framesOfEachRiffByItsIndexOrList});
}

std::size_t PlainAvi::MostFramesGivenBesideTheDeletedEntries() const {
    PlainAvi without = *this;
    without.zeroedSlots -= std::min(zeroedSlots, recordsOfDeletedEntries.size());
    // Those records are among the whole chunks beside which the unread records are counted: a reader
    // that gives that many frames gives them.
    without.unreadRecordsBesideTheChunks -=
        std::min(unreadRecordsBesideTheChunks, recordsOfDeletedEntries.size());
    without.recordsOfDeletedEntries.clear();
    return without.MostFramesGiven();
}

std::uint64_t PlainAvi::FirstUnnamedSoundChunk(std::uint64_t fileBytes) const {
    std::set<std::uint64_t> named;
    for (const PlainEntry& entry : soundEntries) {
        if (entry.NamesAChunk()) named.insert(entry.chunk);
        // A chunk's header written again inside the bytes that its entry names starts the same chunk.
        if (entry.writtenAgainAt) named.insert(*entry.writtenAgainAt);
    }
    const auto unnamed =
        std::ranges::find_if(soundChunks, [&](std::uint64_t chunk) { return !named.contains(chunk); });
    std::uint64_t first = unnamed == soundChunks.end() ? fileBytes : *unnamed;
    // A chunk whose id is damaged is the sound's as well as the pictures', unless it holds a frame
    // or an entry names it.
    for (const PlainEntry& entry : frameEntries) {
        if (entry.NamesAChunk()) named.insert(entry.chunk);
    }
    named.insert(frameChunks.begin(), frameChunks.end());
    for (const std::uint64_t chunk : damagedChunks) {
        if (!named.contains(chunk)) first = std::min(first, chunk);
    }
    return first;
}

PlainAvi ReadPlainly(ConstByteSpan file, const PlainAviKind& kind, std::optional<std::uint64_t> movieCode,
                     DamagedIndexHeader damagedIndexHeader, CopyWrittenIn copyWrittenIn, MovedIdx1 movedIdx1,
                     std::uint64_t codeMovedBack) {
    return Reading(file, kind, movieCode, damagedIndexHeader, copyWrittenIn, movedIdx1, codeMovedBack).Read();
}

std::optional<int> RecordedFrameOf(ConstByteSpan file, std::uint64_t chunk) {
    const File bytes(file);
    const std::uint32_t size = bytes.U32(chunk + 4);
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        if (size != FrameBytes(standard) || !bytes.Holds(chunk + kChunkHeader, size)) continue;
        const auto timecode = ReadFrameTimecode(file.subspan(chunk + kChunkHeader, size), standard);
        return timecode ? std::optional(timecode->frameNumber(standard)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ChunkThatACopyMoved(ConstByteSpan file, const PlainAvi& plain,
                                                 std::uint64_t chunk) {
    const File bytes(file);
    const std::vector<std::uint64_t>& frames = plain.frameChunks;
    const auto at = std::ranges::find(frames, chunk);
    if (at == frames.end()) return std::nullopt;
    const bool isLast = at + 1 == frames.end();
    const std::uint64_t length = kChunkHeader + std::uint64_t{bytes.U32(chunk + 4)};
    const std::uint64_t behind = chunk + length + length % 2;
    const std::uint64_t pushedEnd = behind + length + length % 2;
    // A frame right behind the copy whose header damage took is no whole chunk, but it stands where
    // the next whole one leaves room for a chunk of the copy's length: the copy moved it as far.
    // Behind the last whole frame, the next whole chunk is the sound's, or the file ends: the frame
    // that the copy pushed away is the file's last, and stands there as much as the copy does.
    const auto isSoundFrom = [&](std::uint64_t from, std::uint64_t to) {
        return std::ranges::any_of(plain.soundChunks,
                                   [&](std::uint64_t sound) { return from <= sound && sound < to; });
    };
    const bool endsAtTheNext = isLast
                                   ? (pushedEnd == bytes.Size() || isSoundFrom(pushedEnd, pushedEnd + 1)) &&
                                         !isSoundFrom(behind, pushedEnd)
                                   : *(at + 1) == pushedEnd;
    const bool isDamagedBehind = endsAtTheNext && bytes.Holds(behind, length);
    if (isLast && !isDamagedBehind) return std::nullopt;
    const std::uint64_t moved = isDamagedBehind ? behind : *(at + 1);
    if (moved != behind || std::ranges::any_of(plain.frameEntries, [&](const PlainEntry& entry) {
            return entry.NamesAChunk() && entry.chunk == moved;
        }))
        return std::nullopt;
    return HoldsAnotherFramesBytes(bytes, frames, chunk) ||
                   HoldsTheRestOfTheFrameBehind(bytes, frames, chunk, moved)
               ? std::optional(moved)
               : std::nullopt;
}

std::optional<std::uint64_t> FrameThatAStretchWrittenTwicePushed(ConstByteSpan file, const PlainAvi& plain,
                                                                 std::uint64_t chunk) {
    const File bytes(file);
    const std::vector<std::uint64_t>& frames = plain.frameChunks;
    const auto at = std::ranges::find(frames, chunk);
    if (at == frames.end()) return std::nullopt;
    const std::uint64_t length = kChunkHeader + std::uint64_t{bytes.U32(chunk + 4)};
    const auto isNamed = [&](std::uint64_t frame) {
        return std::ranges::any_of(plain.frameEntries, [&](const PlainEntry& entry) {
            return entry.NamesAChunk() && entry.chunk == frame;
        });
    };
    // An entry behind the stretch's end names a place that no chunk holds, and a chunk stands as far
    // behind it as the copy is long: the copy pushed it there. An entry of any standard index of the
    // frames shows that as well, where the push moved the indexes too, off the places that the super
    // index names, and no index is taken. So does the chunk that followed the frame, which now
    // follows the whole one, where the entries behind are a standard index's. Where the stretch was
    // written over the list rather than into it, the chunks behind keep their places. An entry's
    // chunk whose id damage took stands pushed as much: its header still gives the entry's size.
    const auto startsAt = [&](std::uint64_t place) {
        return std::ranges::binary_search(frames, place) ||
               std::ranges::binary_search(plain.soundChunks, place);
    };
    const auto isPushedBy = [&](std::uint64_t end, std::uint64_t distance) {
        const auto isPushedPlace = [&](std::uint64_t place) {
            return place >= end && !startsAt(place) && startsAt(place + distance);
        };
        const auto isPushed = [&](const PlainEntry& entry) {
            const std::uint64_t pushedTo = entry.chunk + distance;
            const bool holdsItsSize =
                bytes.Holds(pushedTo, kChunkHeader) && bytes.U32(pushedTo + 4) == entry.size;
            return entry.size != 0 && (isPushedPlace(entry.chunk) ||
                                       (entry.chunk >= end && !startsAt(entry.chunk) && holdsItsSize));
        };
        const std::uint64_t behind = chunk + length + length % 2;
        return std::ranges::any_of(plain.frameEntries, isPushed) ||
               std::ranges::any_of(plain.soundEntries, isPushed) ||
               std::ranges::any_of(plain.placesThatAnyIndexNames, isPushedPlace) ||
               (!startsAt(behind) && startsAt(behind + distance));
    };
    const std::string_view own = bytes.Text(chunk, length);
    for (auto pushed = at + 1; pushed != frames.end(); ++pushed) {
        const std::string_view whole = bytes.Text(*pushed, length);
        if (own.empty() || whole.empty() || bytes.U32(*pushed + 4) + kChunkHeader != length) continue;
        const auto parted = static_cast<std::uint64_t>(std::ranges::mismatch(own, whole).in1 - own.begin());
        const std::uint64_t distance = *pushed - chunk;
        if (parted < kChunkHeader || parted == length || parted > distance) continue;
        // Where the chunk's bytes up to there stand as far in front too, a whole chunk written again
        // in front of itself, the frames' first bytes alike, leaves the same bytes: no frame was
        // pushed from inside.
        const std::uint64_t end = chunk + parted;
        if (chunk >= distance && bytes.Text(chunk - distance, parted) == own.substr(0, parted)) continue;
        if (bytes.Text(end, distance).empty() ||
            bytes.Text(end, distance) != bytes.Text(end - distance, distance))
            continue;
        if (!isNamed(*pushed) && isPushedBy(end, distance)) return *pushed;
    }
    return std::nullopt;
}

std::vector<std::uint64_t> ChunksThatGive(ConstByteSpan file, const PlainAviKind& kind, const PlainAvi& plain,
                                          std::uint64_t frame) {
    if (!kind.dataFileBytes) return {frame};
    const Reading reading(file, kind);
    std::vector<std::uint64_t> chunks;
    std::ranges::copy_if(plain.frameChunks, std::back_inserter(chunks),
                         [&](std::uint64_t chunk) { return reading.RecordedFrame(chunk) == frame; });
    return chunks;
}

namespace {

/// The header list's chunks, and those of its stream lists, as their sizes say.
void AddIdentity(const File& file, std::uint64_t at, std::uint64_t end, std::vector<ByteRange>& ranges) {
    while (file.Holds(at, kChunkHeader) && at + kChunkHeader <= end) {
        const std::string_view code = file.Code(at);
        const std::uint64_t size = file.U32(at + 4);
        if (code == "LIST" && (file.Code(at + 8) == "hdrl" || file.Code(at + 8) == "strl")) {
            ranges.push_back({at, at + 4});
            ranges.push_back({at + 8, at + 12});
            AddIdentity(file, at + 12, std::min(end, at + kChunkHeader + size), ranges);
        } else if (code == "avih" || code == "strh" || code == "strf") {
            ranges.push_back({at, at + kChunkHeader + size});
        }
        at += kChunkHeader + size + size % 2;
    }
}

}  // namespace

std::vector<ByteRange> IdentityOf(ConstByteSpan wholeFile) {
    std::vector<ByteRange> ranges{{0, 4}, {8, 12}};
    const File file(wholeFile);
    AddIdentity(file, 12, file.Size(), ranges);
    return ranges;
}

bool KeepsBytes(ConstByteSpan whole, ConstByteSpan file, std::span<const ByteRange> ranges) {
    return std::ranges::all_of(ranges, [&](const ByteRange& range) {
        return range.end <= whole.size() && range.end <= file.size() &&
               std::equal(whole.begin() + range.first, whole.begin() + range.end, file.begin() + range.first);
    });
}

namespace {

/// How many bytes of sound an entry's chunk holds where the entry says so: its own size where it
/// names a whole chunk, or one whose header is damaged and gives the same size. A header one byte
/// short of the entry's even size ends where the entry's chunk does, its pad byte the chunk's last:
/// the two meet the next chunk alike, and only the entry's size holds whole samples, so it is the
/// chunk's. Read by the header's, the sound would lose a byte and every sample behind it would
/// trade its channels.
std::optional<std::uint32_t> EntrysSoundBytes(const PlainEntry& entry, ConstByteSpan file) {
    if (entry.named == Named::WholeChunk) return entry.size;
    if (entry.named != Named::DamagedHeader) return std::nullopt;
    const std::uint32_t headerSize = LoadLe<std::uint32_t>(&file[entry.chunk + 4]);
    const bool isPadByteCounted = entry.size % 2 == 0 && headerSize + 1 == entry.size;
    if (headerSize == entry.size || isPadByteCounted) return entry.size;
    return std::nullopt;
}

/// How many bytes of sound the chunk holds by its header: where the header has the sound's id and
/// its size ends the chunk where the file or another chunk starts, the header is whole, and the
/// entry's size is the damaged one.
std::optional<std::uint32_t> HeadersSoundBytes(std::uint64_t chunk, ConstByteSpan file) {
    const File bytes(file);
    const std::uint32_t size = bytes.U32(chunk + 4);
    const std::uint64_t end = chunk + kChunkHeader + size + size % 2;
    if (!IsSoundCode(bytes.Code(chunk)) || !bytes.Holds(chunk + kChunkHeader, size)) return std::nullopt;
    if (end != bytes.Size() && !IsKnownCode(bytes.Code(end))) return std::nullopt;
    return size;
}

/// Whether the entry names a copy of another of the stream's chunks right in front of a sound chunk
/// of the copy's size that no entry names whole. Bytes written in at a chunk's place move that chunk
/// behind them and leave its entry naming what was written there: the entry may have meant either,
/// so the sound is known no further than in front of it.
bool NamesACopyInFrontOfAnUnnamedChunk(const PlainAvi& plain, const PlainEntry& entry, ConstByteSpan file) {
    if (entry.named != Named::WholeChunk) return false;
    const File bytes(file);
    const std::uint64_t length = kChunkHeader + entry.size + entry.size % 2;
    const std::uint64_t behind = entry.chunk + length;
    if (!bytes.Holds(behind, length) || bytes.U32(behind + 4) != entry.size ||
        !std::ranges::binary_search(plain.soundChunks, behind))
        return false;
    const auto namesItWhole = [&](const PlainEntry& other) {
        return other.named == Named::WholeChunk && other.chunk == behind;
    };
    if (std::ranges::any_of(plain.soundEntries, namesItWhole)) return false;
    const auto chunkBytes = [&](std::uint64_t chunk) { return file.subspan(chunk, length); };
    return std::ranges::any_of(plain.soundChunks, [&](std::uint64_t other) {
        return other != entry.chunk && bytes.Holds(other, length) &&
               std::ranges::equal(chunkBytes(other), chunkBytes(entry.chunk));
    });
}

void AppendSamples(ConstByteSpan file, std::uint64_t chunk, std::uint32_t bytes,
                   std::vector<std::int16_t>& samples) {
    for (std::uint64_t at = chunk + kChunkHeader; at + 2 <= chunk + kChunkHeader + bytes; at += 2)
        samples.push_back(LoadLe<std::int16_t>(&file[at]));
}

}  // namespace

PlainSound StreamSoundOf(const PlainAvi& plain, ConstByteSpan file, WrittenAgain writtenAgain) {
    PlainSound sound;
    const std::uint64_t unnamed = plain.FirstUnnamedSoundChunk(file.size());
    sound.isWhole = unnamed == file.size();
    std::set<std::uint64_t> heard;
    for (PlainEntry entry : plain.soundEntries) {
        if (writtenAgain == WrittenAgain::AtTheCopy && entry.writtenAgainAt)
            entry.chunk = *entry.writtenAgainAt;
        // The sound is known no further than an entry whose size damage took where a chunk that no
        // entry names may be the one that it named: entries behind it are read after that chunk. So
        // it is with an entry that names a chunk heard before: a writer gives each stretch of sound
        // once, so that entry is a copy of another, which a reader may mend with such a chunk.
        const bool isHeardAgain = entry.NamesAChunk() && !heard.insert(entry.chunk).second;
        if ((entry.lostItsSize || isHeardAgain) && unnamed != file.size()) {
            sound.isWhole = false;
            break;
        }
        if (entry.named == Named::Dropped) continue;
        // A chunk whose header gives another size may be either.
        const std::optional<std::uint32_t> bytes = EntrysSoundBytes(entry, file);
        if (!bytes || entry.chunk > unnamed || NamesACopyInFrontOfAnUnnamedChunk(plain, entry, file)) {
            sound.isWhole = false;
            break;
        }
        AppendSamples(file, entry.chunk, *bytes, sound.samples);
    }
    return sound;
}

PlainSound StreamSoundInFileOrder(const PlainAvi& plain, ConstByteSpan file) {
    std::vector<const PlainEntry*> entries;
    for (const PlainEntry& entry : plain.soundEntries) {
        if (entry.NamesAChunk()) entries.push_back(&entry);
    }
    std::ranges::stable_sort(entries, {}, &PlainEntry::chunk);
    const auto sameChunk = std::ranges::unique(entries, {}, &PlainEntry::chunk);
    entries.erase(sameChunk.begin(), sameChunk.end());
    PlainSound sound;
    const std::uint64_t unnamed = plain.FirstUnnamedSoundChunk(file.size());
    sound.isWhole =
        unnamed == file.size() && std::ranges::all_of(plain.soundEntries, [](const PlainEntry& entry) {
            return entry.named == Named::Dropped || entry.NamesAChunk();
        });
    for (const PlainEntry* entry : entries) {
        std::optional<std::uint32_t> bytes = EntrysSoundBytes(*entry, file);
        if (!bytes) bytes = HeadersSoundBytes(entry->chunk, file);
        if (!bytes || entry->chunk > unnamed || NamesACopyInFrontOfAnUnnamedChunk(plain, *entry, file)) {
            sound.isWhole = false;
            break;
        }
        AppendSamples(file, entry->chunk, *bytes, sound.samples);
    }
    return sound;
}

}  // namespace vindral::test
