#include "editor/engine/media/index_check.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "dv/dif.h"
#include "editor/engine/media/frame_copies.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"
#include "platform/bytes.h"

namespace vindral {
namespace {

using avi::IndexEntry;

constexpr std::size_t kNone = SIZE_MAX;

std::uint64_t EndOfChunk(const IndexEntry& chunk) {
    return chunk.position + kChunkHeaderBytes + chunk.size + chunk.size % 2;
}

bool ByPosition(const Chunk& a, const Chunk& b) { return a.position < b.position; }

/// A share of a count, kept as a fraction so that counts compare exactly.
struct Fraction {
    std::size_t numerator;
    std::size_t denominator;
};

/// Whether `count` is at least `share` of `whole`.
constexpr bool IsAtLeast(std::size_t count, std::size_t whole, Fraction share) {
    return share.denominator * count >= share.numerator * whole;
}

/// Whether `count` lies within `slack` of `reference`, as a share of `reference`, either way.
constexpr bool IsWithin(std::size_t count, std::size_t reference, Fraction slack) {
    const std::size_t scaled = slack.denominator * count;
    const std::size_t around = slack.denominator * reference;
    const std::size_t off = slack.numerator * reference;
    return scaled + off >= around && scaled <= around + off;
}

/// Whether `part` of a chunk's bytes is more than half of its `whole`: a place a little off still
/// covers most of the chunk that it meant, and a place that only touches a chunk does not.
constexpr bool IsMostOf(std::uint64_t part, std::uint64_t whole) { return 2 * part > whole; }

std::span<const NamedChunk> EntriesIn(std::span<const NamedChunk> entries, const EntryRange& range) {
    return entries.subspan(range.first, range.count);
}

Chunk AsChunk(const NamedChunk& entry) {
    return Chunk{.id = entry.id, .size = entry.chunk.size, .position = entry.chunk.position};
}

/// The chunks that the index names in the list, in the file's order.
std::vector<Chunk> NamedInFileOrder(const IndexedStreams& index, const IndexedList& list) {
    std::vector<Chunk> all = list.indexChunks;
    all.reserve(list.frames.count + list.sound.count + list.indexChunks.size());
    for (const NamedChunk& entry : EntriesIn(index.frames, list.frames)) {
        if (entry.chunk.size != 0) all.push_back(AsChunk(entry));
    }
    for (const NamedChunk& entry : EntriesIn(index.sound, list.sound)) all.push_back(AsChunk(entry));
    std::ranges::sort(all, ByPosition);
    return all;
}

/// Takes the chunks of a stream in the index's order, skipping the entries that name none.
class Cursor {
public:
    Cursor(std::span<const NamedChunk> entries, bool isFrames) : m_entries(entries), m_isFrames(isFrames) {
        Skip();
    }
    bool IsDone() const { return m_next == m_entries.size(); }
    std::uint64_t Position() const { return IsDone() ? UINT64_MAX : m_entries[m_next].chunk.position; }
    std::uint64_t End() const { return EndOfChunk(m_entries[m_next].chunk); }
    void Advance() {
        ++m_next;
        Skip();
    }

private:
    void Skip() {
        while (m_isFrames && !IsDone() && m_entries[m_next].chunk.size == 0) ++m_next;
    }

    std::span<const NamedChunk> m_entries;
    const bool m_isFrames;
    std::size_t m_next = 0;
};

/// Whether the chunk header where the entry points gives the entry's id and size.
bool HeaderAgrees(const CNoBufferingFile& file, const NamedChunk& entry) {
    const std::optional<Chunk> chunk = ReadChunk(file, entry.chunk.position);
    return chunk && chunk->id == entry.id && chunk->size == entry.chunk.size;
}

// Chunks that lie side by side can still be named wrongly: entries of the two streams may trade
// their chunks, and an entry one byte short of a chunk of even size ends where the chunk's pad byte
// would. A stream's chunks are nearly all of one size, so the header of each chunk whose size
// differs from the one before it in the stream is read: a read or two for each stream. So is the
// last chunk's: bytes lost or gained inside the list move every chunk behind them, and where each
// stream's chunks are of one size, the stale entries behind still name chunks side by side, up to
// the end that the list's size, as stale as they, gives.
bool HeadersAgreeWhereSizesChangeAndAtTheEnd(const CNoBufferingFile& file,
                                             std::span<const NamedChunk> entries, bool isFrames) {
    std::optional<std::uint32_t> previous;
    // The last entry so far, where its header was not read.
    const NamedChunk* unread = nullptr;
    for (const NamedChunk& entry : entries) {
        if (isFrames && entry.chunk.size == 0) continue;
        const bool isRead = entry.chunk.size != previous;
        if (isRead && !HeaderAgrees(file, entry)) return false;
        previous = entry.chunk.size;
        unread = isRead ? nullptr : &entry;
    }
    return !unread || HeaderAgrees(file, *unread);
}

// Checking each entry against its chunk reads a little of every chunk of the file, which on a slow
// disk takes longer than reading the index. When the chunks that the entries name start each where
// the one before ends, from the start of the movie list to its end, and the headers read where a
// stream's sizes change and at its end agree, every entry gives a chunk's place and size right, and
// the list needs no walk. Each stream's chunks are taken in the index's order, so an index that
// lists them in another order than the file's is walked.
bool FillsTheList(const CNoBufferingFile& file, const IndexedStreams& index, const IndexedList& list) {
    if (list.isIrregular) return false;
    Cursor frames(EntriesIn(index.frames, list.frames), true);
    Cursor sound(EntriesIn(index.sound, list.sound), false);
    std::vector<Chunk> indexChunks = list.indexChunks;
    std::ranges::sort(indexChunks, ByPosition);
    auto indexChunk = indexChunks.begin();
    std::uint64_t next = list.movie.firstChild();
    while (!frames.IsDone() || !sound.IsDone() || indexChunk != indexChunks.end()) {
        if (frames.Position() == next) {
            next = frames.End();
            frames.Advance();
        } else if (sound.Position() == next) {
            next = sound.End();
            sound.Advance();
        } else if (indexChunk != indexChunks.end() && indexChunk->position == next) {
            next = indexChunk++->end();
        } else {
            return false;
        }
    }
    return next == list.movie.end() &&
           HeadersAgreeWhereSizesChangeAndAtTheEnd(file, EntriesIn(index.frames, list.frames), true) &&
           HeadersAgreeWhereSizesChangeAndAtTheEnd(file, EntriesIn(index.sound, list.sound), false);
}

/// The places and sizes that a stream's entries give, to look chunks up by.
class NamedPlaces {
public:
    explicit NamedPlaces(std::span<const NamedChunk> entries) : NamedPlaces(entries, {}) {}
    NamedPlaces(std::span<const NamedChunk> entries, std::span<const NamedChunk> more) {
        m_places.reserve(entries.size() + more.size());
        for (const auto& stream : {entries, more}) {
            for (const NamedChunk& entry : stream) {
                if (entry.chunk.size != 0) m_places.emplace_back(entry.chunk.position, entry.chunk.size);
            }
        }
        std::ranges::sort(m_places);
        for (const auto& [position, size] : m_places) m_sizes.push_back(size);
        std::ranges::sort(m_sizes);
        m_sizes.erase(std::ranges::unique(m_sizes).begin(), m_sizes.end());
    }
    bool Has(const Chunk& chunk) const {
        const Place place(chunk.position, chunk.size);
        const auto at = LowerBound(place);
        return at != m_places.end() && *at == place;
    }
    /// Whether an entry names more than half of the chunk's bytes: one whose offset or size is a
    /// little off.
    bool NamesMostOf(const Chunk& chunk) const {
        const std::uint64_t begin = chunk.position;
        const std::uint64_t end = EndOfChunk({chunk.position, chunk.size});
        // The place that starts before the chunk, and the two from its start on.
        constexpr std::ptrdiff_t kPlacesNearAChunk = 3;
        auto at = LowerBound({begin, 0});
        if (at != m_places.begin()) --at;
        for (const auto last = at + std::min(kPlacesNearAChunk, m_places.end() - at); at != last; ++at) {
            const std::uint64_t placeEnd = EndOfChunk({at->first, at->second});
            if (placeEnd <= begin || end <= at->first) continue;
            if (IsMostOf(std::min(end, placeEnd) - std::max(begin, at->first), end - begin)) return true;
        }
        return false;
    }
    /// Whether the chunks that entries name lie side by side from `begin` and end at `end`.
    bool Fill(std::uint64_t begin, std::uint64_t end) const { return Chain(begin, end).has_value(); }
    /// Where the chunks that entries of these places or of `more` name start and end, where they lie
    /// side by side from `begin` and end at `end`.
    std::optional<std::vector<std::uint64_t>> Chain(std::uint64_t begin, std::uint64_t end,
                                                    const NamedPlaces* more = nullptr) const {
        std::vector<std::uint64_t> chain{begin};
        for (std::uint64_t at = begin; at != end;) {
            const std::uint64_t reach = std::max(Reach(at, end), more ? more->Reach(at, end) : at);
            if (reach == at) return std::nullopt;
            chain.push_back(at = reach);
        }
        return chain;
    }
    /// The stretches from `begin` up to `end` that lie outside every chunk that an entry names
    /// wholly inside them, in order.
    std::vector<ByteRange> Outside(std::uint64_t begin, std::uint64_t end) const {
        std::vector<ByteRange> outside;
        std::uint64_t at = begin;
        for (auto place = std::ranges::lower_bound(m_places, std::pair(begin, std::uint32_t{0}));
             place != m_places.end() && place->first < end; ++place) {
            const std::uint64_t placeEnd = EndOfChunk({place->first, place->second});
            if (placeEnd > end || placeEnd <= at) continue;
            if (place->first > at) outside.push_back({at, place->first});
            at = std::max(at, placeEnd);
        }
        if (at < end) outside.push_back({at, end});
        return outside;
    }
    /// Whether an entry names a chunk of that size.
    bool NamesASizeOf(std::uint32_t size) const { return std::ranges::binary_search(m_sizes, size); }
    /// The size of the shortest chunk that an entry names at `position`, if an entry names one there.
    std::optional<std::uint32_t> ShortestAt(std::uint64_t position) const {
        const auto at = LowerBound({position, 0});
        if (at == m_places.end() || at->first != position) return std::nullopt;
        return at->second;
    }

private:
    /// The furthest end, up to `end`, of the chunks that entries name at `at`; `at` where none ends there.
    std::uint64_t Reach(std::uint64_t at, std::uint64_t end) const {
        std::uint64_t reach = at;
        for (auto place = std::ranges::lower_bound(m_places, std::pair(at, std::uint32_t{0}));
             place != m_places.end() && place->first == at; ++place) {
            const std::uint64_t placeEnd = EndOfChunk({place->first, place->second});
            if (placeEnd <= end) reach = std::max(reach, placeEnd);
        }
        return reach;
    }

    using Place = std::pair<std::uint64_t, std::uint32_t>;

    // The first place not before `place`. The chunks of a list are asked about in the file's order,
    // so the answer is mostly the last one or the one behind it, which spares a search of every
    // entry of a long file for each chunk.
    std::vector<Place>::const_iterator LowerBound(const Place& place) const {
        const auto isAnswer = [&](std::size_t at) {
            return at <= m_places.size() && (at == 0 || m_places[at - 1] < place) &&
                   (at == m_places.size() || !(m_places[at] < place));
        };
        if (!isAnswer(m_lastAnswer) && !isAnswer(++m_lastAnswer))
            m_lastAnswer = std::ranges::lower_bound(m_places, place) - m_places.begin();
        return m_places.begin() + static_cast<std::ptrdiff_t>(m_lastAnswer);
    }

    std::vector<Place> m_places;
    std::vector<std::uint32_t> m_sizes;
    mutable std::size_t m_lastAnswer = 0;
};

/// Which chunks are one stream's, and which the other's.
struct StreamKind {
    std::function<bool(ChunkId)> isOwn;
    std::function<bool(ChunkId)> isOther;
    /// Whether a chunk of that id is one of a stream that the headers list and that is not read.
    std::function<bool(ChunkId)> isUnread;
    /// Whether a chunk of the stream of that size can hold what the stream holds.
    std::function<bool(std::uint32_t)> fits;
    /// Whether a chunk of neither stream of that size, one that can hold what the stream holds and
    /// that stands side by side with the chunks around it, is claimed as the stream's: where zeroed
    /// entries name no chunk, it is one that one of them named, whose id is damaged. A frame is known
    /// by its size; a sound chunk only by a size that the sound's entries name and that no stream
    /// left unread has, since a second sound stream may interleave chunks of the same size.
    std::function<bool(const Chunk&)> takesChunksInPlace = [](const Chunk&) { return false; };
    /// Whether a chunk of neither stream may still be the one that a damaged entry meant, where it
    /// stands in the entry's place: a sound chunk whose stream number was damaged is known by
    /// nothing else, since sound holds no mark of its own.
    bool takesChunksByPlace = false;
    /// Whether a chunk with the other stream's id stays the other's by its size, though only an entry
    /// of this stream names it: a DV frame's size, which no sound chunk of the file has, is a frame's
    /// chunk whose entry was given the sound's id, and never sound.
    std::function<bool(const Chunk&)> isOthersBySize = [](const Chunk&) { return false; };
    /// Whether a chunk of the other stream of that size can hold what the other stream holds. One
    /// that can't, with the other's id, is no chunk that the other stream lost an entry of.
    std::function<bool(std::uint32_t)> othersFit = [](std::uint32_t) { return true; };
    /// The fewest bytes that a chunk of the stream holds past its header.
    std::uint32_t leastBytes = 0;
    /// Of a stream of DV frames, a frame's bytes: the frame that bytes the walk could not read hold
    /// behind a damaged header is known by what it holds. None for sound and for records.
    std::uint32_t dvFrameBytes = 0;
};

/// The size that an entry gives the listed chunk where it names its place, and no other chunk starts
/// in the bytes that it gives it before `next`, where the next chunk that is more than stray bytes
/// starts: then the chunk header's size was damaged, and the chunk is what the entry says.
std::optional<std::uint32_t> SizeNamedAt(const ListedChunks& listed, std::size_t chunk,
                                         std::optional<std::uint64_t> next, const NamedPlaces& named) {
    const std::uint64_t position = listed.chunks[chunk].position;
    const std::optional<std::uint32_t> size = named.ShortestAt(position);
    if (!size || (next && EndOfChunk({position, *size}) > *next)) return {};
    return size;
}

/// An id that some stream's chunks have, read or not: two digits, then two printable characters.
bool IsStreamId(ChunkId id) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return isDigit(id[0]) && isDigit(id[1]) && LooksLikeChunkId(id);
}

/// A filler, a list or an index. Damage that leaves a stream's chunk in its place never gives its
/// header one of these ids, so a chunk that has one is no stream's, whatever entry names it.
bool IsOfNoStream(ChunkId id) {
    const bool isIndex = id == "idx1" || id == "indx" || (id[0] == 'i' && id[1] == 'x');
    return id == "JUNK" || id == "LIST" || id == "RIFF" || isIndex;
}

/// Bytes that the walk could not read hide a chunk of the stream only where they could hold it whole:
/// fewer are a stray byte or two, such as a pad byte too many, or another chunk whose header is
/// damaged, such as an index too short to hide a frame.
bool HidesAChunk(const ByteRange& unreadable, const StreamKind& kind) {
    return unreadable.end - unreadable.begin >= kChunkHeaderBytes + std::uint64_t{kind.leastBytes};
}

/// The chunks of one stream that a movie list holds, and which of them its entries name.
class HeldChunks {
public:
    // A chunk is the stream's by its id, or, where a damaged header gives an id of neither stream,
    // by an entry of the stream that names its place and size: the chunk is what the entry says.
    // One of a size that can't hold what the stream holds, a writer's or another program's leftover,
    // is the stream's only where an entry names its place: the chunk is what that entry says.
    // A chunk that an entry of another stream names by its place and size is that entry's, though
    // a damaged header gives it this stream's id: no entry of this stream dropped it. And where each
    // entry of the other stream read has a chunk of its own, a chunk with that stream's id that only
    // an entry of this stream names is this stream's: its id is what was damaged. So is one that the
    // other stream can't hold, such as a sound chunk given a frame's id, or a frame given the
    // sound's, beside damaged entries of the other stream: no entry of the other was lost for it.
    // One of a size that can't hold what this stream holds stays the other's: a stretch lost from
    // inside the index glued an entry's id to the place and size of a chunk of the other stream
    // whose own entry was lost. So does one of a stream that is not read.
    HeldChunks(const ListedChunks& listed, const StreamKind& kind, const NamedPlaces& named,
               const NamedPlaces& namedElsewhere, bool isOtherWhole)
        : m_listed(listed), m_dvFrameBytes(kind.dvFrameBytes), m_fits(kind.fits) {
        // Bytes that the walk could not read, where the other streams' entries name chunks that fill
        // them, are those chunks, their headers damaged: they hide none of this stream's. Where the
        // stream's entries and the others' fill them together, the stream's chunks are there too.
        for (const ByteRange& range : listed.unreadable) {
            if (namedElsewhere.Fill(range.begin, range.end)) continue;
            if (HidesAChunk(range, kind)) {
                m_hiding.push_back(range);
                for (const ByteRange& apart : namedElsewhere.Outside(range.begin, range.end))
                    m_hidingApart.push_back(apart);
            }
            if (const auto chain = named.Chain(range.begin, range.end, &namedElsewhere)) {
                for (std::size_t link = 1; link < chain->size(); ++link)
                    m_filling.emplace_back((*chain)[link - 1], (*chain)[link]);
            }
        }
        std::ranges::sort(m_filling);
        m_heldOf.assign(listed.chunks.size(), kNone);
        FindNextChunks(kind, named, namedElsewhere);
        for (std::size_t i = 0; i < listed.chunks.size(); ++i) {
            const Chunk& chunk = listed.chunks[i];
            if (chunk.size == 0 && kind.isOwn(chunk.id)) m_empty.push_back(chunk.position);
            if (kind.isOther(chunk.id) && kind.othersFit(chunk.size) && !named.Has(chunk)) {
                if (namedElsewhere.Has(chunk))
                    ++m_othersNamed;
                else
                    m_othersUnnamed.push_back(chunk.position);
            }
            const bool isOthers =
                (kind.isOther(chunk.id) &&
                 ((!isOtherWhole && kind.othersFit(chunk.size)) || namedElsewhere.Has(chunk) ||
                  kind.isOthersBySize(chunk) || !kind.fits(chunk.size))) ||
                (kind.isUnread(chunk.id) && !kind.fits(chunk.size));
            // A header whose size leads nowhere, at a place that an entry of another stream names
            // with a size that meets the next chunk, is that entry's chunk, whatever its id says.
            const bool isOthersByTheirEntry =
                !named.Has(chunk) && SizeOfADamagedHeader(i, kind.othersFit, namedElsewhere).has_value();
            std::optional<std::uint32_t> size;
            bool isUnclaimed = false;
            if (!isOthers && !IsOfNoStream(chunk.id) && named.Has(chunk)) {
                size = chunk.size;
            } else if (IsOfNeitherStream(kind, chunk) && !namedElsewhere.Has(chunk)) {
                if (const auto namedSize = SizeOfADamagedHeader(i, kind.fits, named)) {
                    size = namedSize;
                    m_wasAHeaderDamaged = true;
                } else if (kind.fits(chunk.size)) {
                    size = chunk.size;
                    isUnclaimed =
                        !named.NamesMostOf(chunk) && !(kind.takesChunksInPlace(chunk) && StandsInPlace(i));
                }
            } else if ((kind.isUnread(chunk.id) || kind.isOther(chunk.id)) && !kind.fits(chunk.size) &&
                       !namedElsewhere.Has(chunk)) {
                // Another stream's id, on a header whose size this stream's chunks can't have, may
                // be damage as much as one of no stream: the entry that names its place with a size
                // that meets the next chunk, where the header's does not, names it.
                size = SizeOfADamagedHeader(i, kind.fits, named);
                m_wasAHeaderDamaged |= size.has_value();
            } else if (kind.isOwn(chunk.id) && !isOthersByTheirEntry) {
                std::optional<std::uint32_t> namedSize = SizeNamedAt(listed, i, m_next[i], named);
                if (!namedSize) namedSize = SizeAcrossALoss(i, kind, named);
                // A header one byte short of the entry's even size ends where the entry's chunk
                // does, its pad byte the chunk's last: the two meet the next chunk alike, and the
                // entry's size, which reads every byte, is the one that names the chunk.
                const bool isPadByteCounted =
                    namedSize && *namedSize % 2 == 0 && chunk.size + 1 == *namedSize;
                // Where the walk found no chunk behind the header's size, as where the next header's
                // size is damaged too, the entry's size names the chunk where it leads to a chunk that
                // an entry names and the header's leads to none.
                const auto leadsToANamedChunk = [&](std::uint32_t given) {
                    const std::uint64_t end = EndOfChunk({chunk.position, given});
                    return named.ShortestAt(end) || namedElsewhere.ShortestAt(end);
                };
                // The last chunk that the walk found, as where it could read none behind a damaged
                // header, meets no next one by either size. What each size leads to tells; where it
                // tells nothing, the entry's larger size names the chunk where the walk could not
                // read the bytes that it holds beyond the header's: it reads every byte that the
                // other does, and the entry's place and the header's stay one chunk.
                const auto isUnreadBetween = [&](std::uint64_t begin, std::uint64_t end) {
                    return std::ranges::any_of(m_listed.unreadable, [&](const ByteRange& unread) {
                        return unread.begin <= begin && end <= unread.end;
                    });
                };
                const auto isOwnSizeKeptAtTheEnd = [&](std::uint32_t given) {
                    if (!kind.fits(given)) return true;
                    const bool ownLeads = leadsToANamedChunk(chunk.size);
                    if (ownLeads != leadsToANamedChunk(given)) return ownLeads;
                    return chunk.size >= given || !isUnreadBetween(EndOfChunk({chunk.position, chunk.size}),
                                                                   EndOfChunk({chunk.position, given}));
                };
                const bool isOwnSizeKept =
                    kind.fits(chunk.size) && !isPadByteCounted &&
                    (!namedSize ||
                     (m_next[i] ? MeetsTheNext(i, chunk.size) ||
                                      (!MeetsTheNext(i, *namedSize) &&
                                       (leadsToANamedChunk(chunk.size) || !leadsToANamedChunk(*namedSize)))
                                : isOwnSizeKeptAtTheEnd(*namedSize)));
                size = isOwnSizeKept ? chunk.size : namedSize;
            }
            if (!size) continue;
            m_heldOf[i] = m_chunks.size();
            m_chunks.push_back({chunk.position, *size});
            m_isNamedElsewhere.push_back(!named.Has(chunk) && namedElsewhere.Has(chunk));
            m_isUnclaimed.push_back(isUnclaimed);
            m_isInPlace.push_back(isUnclaimed && kind.takesChunksByPlace &&
                                  (named.NamesASizeOf(chunk.size) || StandsInPlace(i)));
            m_isInItsSizesPlace.push_back(m_isInPlace.back() && named.NamesASizeOf(chunk.size) &&
                                          StandsInPlace(i));
        }
        m_isNamed.assign(m_chunks.size(), false);
    }

    /// The size that an entry gives the listed chunk, whose header lost its size as well as its id,
    /// where the entry names its place with a size that ends where the next chunk starts and the
    /// header's does not, or does so only by the pad byte of a size one short of the entry's: the
    /// chunk is what the entry says, whatever size the header gives, and no chunk apart from it.
    std::optional<std::uint32_t> SizeOfADamagedHeader(std::size_t chunk,
                                                      const std::function<bool(std::uint32_t)>& fits,
                                                      const NamedPlaces& named) const {
        const std::uint32_t headerSize = m_listed.chunks[chunk].size;
        const std::optional<std::uint32_t> size = SizeNamedAt(m_listed, chunk, m_next[chunk], named);
        if (!size || !fits(*size) || !MeetsTheNext(chunk, *size)) return {};
        const bool isPadByteCounted = *size % 2 == 0 && headerSize + 1 == *size;
        if (MeetsTheNext(chunk, headerSize) && !isPadByteCounted) return {};
        return size;
    }

    // A chunk whose damaged id is of neither stream, where stale entries, moved by bytes inserted
    // before it, name none by its place and size, is the stream's whose entry names most of it.
    // Where bytes longer than the chunk moved it, no entry of its stream names any of it: it may
    // still be the stream's, unclaimed, for a damaged entry to take in order by its exact size.
    // A stream's id whose number no stream that the headers list has, or whose kind is not its
    // stream's, is such a damaged id too; one of a stream that is not read is that stream's, but
    // where its size can't be this stream's and an entry of this stream names its place.
    static bool IsOfNeitherStream(const StreamKind& kind, const Chunk& chunk) {
        return !kind.isOwn(chunk.id) && !kind.isOther(chunk.id) && !IsOfNoStream(chunk.id) &&
               !kind.isUnread(chunk.id);
    }

    /// The size that an entry gives the listed chunk of the stream where it names its place, though
    /// other chunks start inside the bytes that it gives: where the header's size can't hold what the
    /// stream holds and the entry's can, and every chunk that starts there is another stream's, bytes
    /// lost from inside the chunk pulled the chunks behind it in, and the entry reads what is left of
    /// it, as the index does. A chunk there that may be this stream's is one that the entry runs into.
    std::optional<std::uint32_t> SizeAcrossALoss(std::size_t chunk, const StreamKind& kind,
                                                 const NamedPlaces& named) const {
        const std::vector<Chunk>& chunks = m_listed.chunks;
        const std::optional<std::uint32_t> size = named.ShortestAt(chunks[chunk].position);
        if (kind.fits(chunks[chunk].size) || !size || !kind.fits(*size)) return {};
        const std::uint64_t end = EndOfChunk({chunks[chunk].position, *size});
        for (std::size_t next = chunk + 1; next < chunks.size() && chunks[next].position < end; ++next) {
            const bool isStray = m_next[next - 1] != chunks[next].position;
            if (!isStray && !kind.isOther(chunks[next].id) && !kind.isUnread(chunks[next].id)) return {};
        }
        return size;
    }

    /// Whether the listed chunk starts where the one before it ends, and ends where the next starts.
    bool StandsInPlace(std::size_t chunk) const {
        const Chunk& here = m_listed.chunks[chunk];
        return chunk > 0 && m_listed.chunks[chunk - 1].end() == here.position &&
               MeetsTheNext(chunk, here.size);
    }

    /// Whether the listed chunk, were it of `size`, would end where the next one starts. Where the
    /// header's size does not and the size that an entry names does, the header's size is damaged.
    bool MeetsTheNext(std::size_t chunk, std::uint32_t size) const {
        return !m_next[chunk] || EndOfChunk({m_listed.chunks[chunk].position, size}) == *m_next[chunk];
    }

    // Bytes inside a chunk whose size was damaged may look like a chunk header, such as a record's
    // file name with its zero ("e.000"): a chunk whose id is none, of neither stream, that no entry
    // names, is no sign of where the chunk before it ends. A filler is a chunk. So is one whose size
    // leads right to the next chunk, as the walk read it: its header lost only its id.
    void FindNextChunks(const StreamKind& kind, const NamedPlaces& named, const NamedPlaces& namedElsewhere) {
        const std::vector<Chunk>& chunks = m_listed.chunks;
        m_next.assign(chunks.size(), std::nullopt);
        std::optional<std::uint64_t> next;
        for (std::size_t i = chunks.size(); i-- > 0;) {
            m_next[i] = next;
            const Chunk& chunk = chunks[i];
            const bool leadsToTheNext = next && chunk.end() == *next;
            const bool isStray = !LooksLikeChunkId(chunk.id) && !kind.isOwn(chunk.id) &&
                                 !kind.isOther(chunk.id) && !named.Has(chunk) && !namedElsewhere.Has(chunk) &&
                                 !leadsToTheNext;
            if (!isStray) next = chunk.position;
        }
    }

    /// The number of the chunk of the stream that the entry names whole, by its place and size.
    std::size_t Find(const NamedChunk& entry) const { return At(entry.chunk); }
    /// The number of the chunk of the stream with that place and size, if one is.
    std::size_t At(const IndexEntry& place) const {
        const auto at = std::ranges::lower_bound(m_listed.chunks, place.position, {}, &Chunk::position);
        if (at == m_listed.chunks.end() || at->position != place.position) return kNone;
        const std::size_t held = m_heldOf[at - m_listed.chunks.begin()];
        return held != kNone && m_chunks[held].size == place.size ? held : kNone;
    }

    /// Whether an empty chunk of the stream stands at `position`: a writer's mark of a dropped frame.
    bool IsEmptyAt(std::uint64_t position) const { return std::ranges::binary_search(m_empty, position); }
    /// The number of the chunk of the stream that starts at that place, whatever its size, if one does.
    std::size_t StartingAt(std::uint64_t position) const {
        const auto at = std::ranges::lower_bound(m_listed.chunks, position, {}, &Chunk::position);
        if (at == m_listed.chunks.end() || at->position != position) return kNone;
        return m_heldOf[at - m_listed.chunks.begin()];
    }
    /// The number of the first chunk of the stream that starts behind that place.
    std::size_t FirstBehind(std::uint64_t position) const {
        return static_cast<std::size_t>(
            std::ranges::upper_bound(m_chunks, position, {}, &IndexEntry::position) - m_chunks.begin());
    }
    bool IsNamed(std::size_t chunk) const { return m_isNamed[chunk]; }
    /// Whether the place lies inside a chunk of the stream, from its header to its end.
    bool Holds(std::uint64_t position) const {
        const auto at = std::ranges::upper_bound(m_chunks, position, {}, &IndexEntry::position);
        return at != m_chunks.begin() && position < EndOfChunk(*std::prev(at));
    }

    void Name(std::size_t chunk) { m_isNamed[chunk] = true; }
    void Unname(std::size_t chunk) { m_isNamed[chunk] = false; }
    /// Sorts out the chunks that no entry names, once all are named.
    void FindUnnamed() {
        for (std::size_t i = 0; i < m_chunks.size(); ++i) {
            if (!m_isNamed[i]) m_unnamed.push_back(i);
        }
        m_isTaken.assign(m_chunks.size(), false);
    }

    std::size_t Count() const { return m_chunks.size(); }
    const ListedChunks& Listed() const { return m_listed; }
    const IndexEntry& operator[](std::size_t chunk) const { return m_chunks[chunk]; }

    /// The chunk that fills more than half of its own bytes with the place that an entry names, if
    /// one does: an entry whose offset or size is a little off still names most of its chunk.
    std::size_t Under(const IndexEntry& place) const {
        const std::uint64_t begin = place.position;
        const std::uint64_t end =
            begin + std::min<std::uint64_t>(kChunkHeaderBytes + place.size, UINT64_MAX - begin);
        // The chunk that holds the place's start, or the one after it: an entry a little off.
        constexpr std::ptrdiff_t kChunksNearAPlace = 2;
        auto at = std::ranges::upper_bound(m_chunks, begin, {}, &IndexEntry::position);
        if (at != m_chunks.begin()) --at;
        for (const auto last = at + std::min(kChunksNearAPlace, m_chunks.end() - at); at != last; ++at) {
            if (EndOfChunk(*at) <= begin || end <= at->position) continue;
            const std::uint64_t overlap = std::min(end, EndOfChunk(*at)) - std::max(begin, at->position);
            if (IsMostOf(overlap, EndOfChunk(*at) - at->position)) return at - m_chunks.begin();
        }
        return kNone;
    }
    bool IsFree(std::size_t chunk) const { return !m_isNamed[chunk] && !m_isTaken[chunk]; }
    /// Whether an entry of another stream names the chunk, which then was dropped from no index.
    bool IsNamedElsewhere(std::size_t chunk) const { return m_isNamedElsewhere[chunk]; }
    /// Whether nothing but its size says that the chunk may be the stream's: its id is damaged, and no
    /// entry names it or most of it. Only a damaged entry of its exact size takes it, in order, so
    /// that it never adds a chunk to the stream.
    bool IsUnclaimed(std::size_t chunk) const { return m_isUnclaimed[chunk]; }
    /// Whether such a chunk is of a size that the stream's chunks have, or fills the bytes between
    /// the chunks around it: it stands where a chunk of the stream would.
    bool IsInPlace(std::size_t chunk) const { return m_isInPlace[chunk]; }
    /// Whether such a chunk is both: of a size that the stream's chunks have, side by side with the
    /// chunks around it.
    bool IsInItsSizesPlace(std::size_t chunk) const { return m_isInItsSizesPlace[chunk]; }
    void Take(std::size_t chunk) { m_isTaken[chunk] = true; }

    /// Whether every chunk from `first` up to, but not including, `last` is unclaimed: none of them
    /// is left for an entry that repeats the frame before, which takes none such.
    bool AllUnclaimed(std::size_t first, std::size_t last) const {
        for (std::size_t chunk = first; chunk < last; ++chunk) {
            if (!m_isUnclaimed[chunk]) return false;
        }
        return true;
    }
    /// Whether no entry names any chunk from `first` up to, but not including, `last`.
    bool NoneNamed(std::size_t first, std::size_t last) const {
        const auto begin = std::ranges::lower_bound(m_unnamed, first);
        const auto end = std::ranges::lower_bound(m_unnamed, last);
        return static_cast<std::size_t>(end - begin) == last - first;
    }
    /// The unnamed chunks from `first` up to, but not including, `last`.
    std::span<const std::size_t> Unnamed(std::size_t first, std::size_t last) const {
        const auto begin = std::ranges::lower_bound(m_unnamed, first);
        return {begin, std::ranges::lower_bound(m_unnamed, last)};
    }

    /// Whether a listed chunk ends at `begin` or starts at `end`.
    bool Borders(std::uint64_t begin, std::uint64_t end) const { return EndsAt(begin) || StartsAt(end); }
    bool EndsAt(std::uint64_t at) const {
        const std::vector<Chunk>& chunks = m_listed.chunks;
        const auto after = std::ranges::lower_bound(chunks, at, {}, &Chunk::position);
        return after != chunks.begin() && std::prev(after)->end() == at;
    }
    bool StartsAt(std::uint64_t at) const {
        return std::ranges::binary_search(m_listed.chunks, at, {}, &Chunk::position);
    }
    /// Whether the walk could not read the bytes from `at` on, however few of them there are.
    bool IsUnreadableFrom(std::uint64_t at) const {
        return std::ranges::any_of(m_listed.unreadable,
                                   [&](const ByteRange& range) { return range.begin == at; });
    }
    /// Where the walk could not read the bytes from the end of a listed chunk, in front of `at` or at
    /// it, up to past the header that stands at `at`: that chunk's start. A size of the chunk before
    /// damaged smaller leaves its last bytes, and a whole header behind them, unread.
    std::optional<std::uint64_t> ChunkUnreadUpTo(std::uint64_t at) const {
        const auto range = std::ranges::find_if(m_listed.unreadable, [&](const ByteRange& unread) {
            return unread.begin <= at && at + kChunkHeaderBytes < unread.end;
        });
        if (range == m_listed.unreadable.end()) return std::nullopt;
        const std::vector<Chunk>& chunks = m_listed.chunks;
        const auto after = std::ranges::lower_bound(chunks, range->begin, {}, &Chunk::position);
        if (after == chunks.begin() || std::prev(after)->end() != range->begin) return std::nullopt;
        return std::prev(after)->position;
    }
    /// Whether a listed chunk starts inside the bytes that the place gives.
    bool StartsInside(const IndexEntry& place) const {
        const std::vector<Chunk>& chunks = m_listed.chunks;
        const auto after = std::ranges::upper_bound(chunks, place.position, {}, &Chunk::position);
        return after != chunks.end() && after->position < EndOfChunk(place);
    }

    /// Whether the place is one of those that entries name side by side across bytes that the walk
    /// could not read, filling them from where it found a chunk end, or the list's start, up to where
    /// it found the next start, or the list's end.
    bool FillsUnreadBytes(const IndexEntry& place) const {
        return std::ranges::binary_search(m_filling, std::pair(place.position, EndOfChunk(place)));
    }

    bool WasReadWhole() const { return m_hiding.empty(); }
    /// Whether a chunk is what its entry says where its header's id and size were both damaged: that
    /// is told, though it costs no chunk.
    bool WasAHeaderDamaged() const { return m_wasAHeaderDamaged; }
    /// The bytes that the walk could not read that may hide a chunk of the stream, and that lie whole
    /// from `begin` up to `end`.
    std::vector<ByteRange> HidingIn(std::uint64_t begin, std::uint64_t end) const {
        std::vector<ByteRange> within;
        for (const ByteRange& range : m_hiding) {
            if (begin <= range.begin && range.end <= end) within.push_back(range);
        }
        return within;
    }
    /// The same bytes apart from the chunks that entries of the other streams name inside them.
    std::vector<ByteRange> HidingApartIn(std::uint64_t begin, std::uint64_t end) const {
        std::vector<ByteRange> within;
        for (const ByteRange& range : m_hidingApart) {
            if (begin <= range.begin && range.end <= end) within.push_back(range);
        }
        return within;
    }
    /// Whether the walk read every byte from `begin` up to `end` that could hide a chunk of the stream,
    /// or one of `leastBytes` past its header.
    bool WasRead(std::uint64_t begin, std::uint64_t end, std::uint32_t leastBytes = 0) const {
        return std::ranges::none_of(m_hiding, [&](const ByteRange& range) {
            return range.begin < end && begin < range.end &&
                   range.end - range.begin >= kChunkHeaderBytes + std::uint64_t{leastBytes};
        });
    }

    /// How many chunks of the other streams that no entry names start from `begin` up to `end`.
    std::size_t OthersUnnamedIn(std::uint64_t begin, std::uint64_t end) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            m_othersUnnamed, [&](std::uint64_t place) { return begin <= place && place < end; }));
    }
    /// How many chunks of the other streams an entry of theirs names by its place and size.
    std::size_t OthersNamed() const { return m_othersNamed; }

    /// Of a stream of DV frames, a frame's bytes; 0 for any other.
    std::uint32_t DvFrameBytes() const { return m_dvFrameBytes; }
    /// Whether a chunk of the stream of that size can hold what the stream holds.
    bool Fits(std::uint32_t size) const { return m_fits(size); }

private:
    const ListedChunks& m_listed;
    const std::uint32_t m_dvFrameBytes;
    const std::function<bool(std::uint32_t)> m_fits;
    /// The bytes that the walk could not read that may hide a chunk of the stream.
    std::vector<ByteRange> m_hiding;
    std::vector<ByteRange> m_hidingApart;
    /// Where the chunks start and end that entries name side by side across bytes that the walk
    /// could not read, in order.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_filling;
    /// Of each listed chunk, where the next one starts that is not stray bytes; none for the last.
    std::vector<std::optional<std::uint64_t>> m_next;
    std::vector<std::size_t> m_heldOf;
    std::vector<IndexEntry> m_chunks;
    /// Where the listed empty chunks of the stream start, in the file's order.
    std::vector<std::uint64_t> m_empty;
    /// Where the listed chunks of the other streams start that no entry names, in the file's order.
    std::vector<std::uint64_t> m_othersUnnamed;
    /// How many listed chunks of the other streams an entry of theirs names.
    std::size_t m_othersNamed = 0;
    std::vector<bool> m_isNamedElsewhere;
    std::vector<bool> m_isUnclaimed;
    std::vector<bool> m_isInPlace;
    std::vector<bool> m_isInItsSizesPlace;
    std::vector<bool> m_isNamed;
    std::vector<std::size_t> m_unnamed;
    std::vector<bool> m_isTaken;
    bool m_wasAHeaderDamaged = false;
};

// An entry that names a whole chunk of its stream stands as it is, wherever it points: an index
// may repeat a chunk, or give them in another order than the file. Between two such entries, the
// entries that name none are damaged. Where the two name chunks that follow each other in the file,
// apart from chunks that no entry names, those chunks are what the damaged entries meant: each
// takes one, in order, and chunks left over were dropped from the index and are taken after them,
// as long as the stream does not get more chunks than the list holds or the index gave. A damaged
// entry left over where the list was read whole names nothing that the file holds, and is dropped;
// but one whose own place, away from its neighbours', lies in bytes that the walk could not read may
// name a chunk whose header is damaged there, and stands.
// Elsewhere a damaged entry takes a chunk that no entry names right beside its neighbours' chunks,
// or stands. Where the list itself is damaged, which chunk an entry meant is not known: it stands.
// But a damaged entry that its neighbours give no chunk, wherever they point, first takes the chunk
// that no entry names under the place that it names itself, its offset or size a little off.
// A run of zero-sized frame entries is mended as damaged entries are, but never dropped: where no
// chunk is left for one, it is the dropped frame that the format makes of it.
//
//   entries   3   x   6          x: names no chunk         ->   3  4  5  6
//   file      3   4   5   6
//
//   entries   5   x   6   3      x: a little off chunk 4   ->   5  4  6  3
//   file      3   4   5   6
class StreamCheck {
public:
    /// `zeroed`: of each entry, whether it was zeroed rather than left empty for a dropped frame.
    /// `roomEnd`: where the last list that the stream's entries are in ends.
    /// `zeroedBehind`: entries of no stream, their ids zeroed, behind the stream's last entry.
    /// `soundPlaces`: of the frames, where the chunks of the sound read lie, in the file's order.
    /// `lostInFront`: how far in front of the first list's start the places that the entries name
    /// begin, where bytes lost from the file moved the code that they count from.
    /// `writtenIn`: chunks known to be copies written into the lists, which hold no frame.
    /// `soundEntries`: of the frames, the places and sizes that the sound's entries name.
    /// `garbledEntries`: entries of no stream whose ids random bytes took, anywhere in the index.
    /// `isOneList`: the entries name the chunks of a single movie list.
    /// `indexesMoved`: the stream's standard indexes found behind the places named for them.
    StreamCheck(const CNoBufferingFile& file, std::span<const NamedChunk> entries, bool isFrames,
                std::vector<bool> zeroed, HeldChunks& held, const ByteRange& lists, std::uint64_t roomEnd,
                std::size_t zeroedBehind, std::vector<std::uint64_t> soundPlaces = {},
                std::uint64_t lostInFront = 0, std::span<const IndexEntry> writtenIn = {},
                std::span<const NamedChunk> soundEntries = {}, std::size_t garbledEntries = 0,
                bool isOneList = false, std::span<const MovedIndex> indexesMoved = {})
        : m_file(file),
          m_entries(entries.begin(), entries.end()),
          m_isFrames(isFrames),
          m_isZeroed(std::move(zeroed)),
          m_held(held),
          m_lists(lists),
          m_roomEnd(roomEnd),
          m_zeroedBehind(zeroedBehind),
          m_slotsOfDeletedEntries(zeroedBehind + garbledEntries),
          m_garbledEntries(garbledEntries),
          m_soundPlaces(std::move(soundPlaces)),
          m_lostInFront(lostInFront),
          m_isOneList(isOneList),
          m_indexesMoved(indexesMoved.begin(), indexesMoved.end()) {
        m_garbledUpTo.reserve(m_entries.size() + 1);
        m_garbledUpTo.push_back(0);
        for (const NamedChunk& entry : m_entries)
            m_garbledUpTo.push_back(m_garbledUpTo.back() + entry.damagedBefore - entry.zeroedBefore);
        for (const NamedChunk& sound : soundEntries) m_soundEntries.push_back(sound.chunk);
        std::ranges::sort(m_soundEntries, {}, &IndexEntry::position);
        m_isZeroed.resize(entries.size(), false);
        m_named.reserve(entries.size());
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            m_named.push_back(Repeats(entry) ? kNone : held.Find(entries[entry]));
            if (m_named.back() != kNone) held.Name(m_named.back());
        }
        NameChunksOfLostSizes();
        MendSizesLostWithTheirHeaders();
        std::optional<CopyOfAStretch> moved = MoveEntriesOffTheCopyOfAStretchWrittenTwice();
        std::vector<std::size_t> copies = CopiesOfAStretchWrittenTwice();
        std::ranges::copy(CopiesOfAChunkWrittenTwice(), std::back_inserter(copies));
        if (!moved) {
            moved = CopyThatPushedTheChunkItEndedIn(copies);
            if (moved) std::ranges::copy(CopiesInsideTheCopy(*moved, copies), std::back_inserter(copies));
        }
        if (moved && moved->wholeOfADroppedFrame != kNone) {
            copies.push_back(moved->unnamedCut);
            copies.push_back(moved->wholeOfADroppedFrame);
        } else if (moved) {
            if (const std::optional<std::size_t> cut = NameTheChunkThatTheStretchEndedIn(*moved))
                copies.push_back(*cut);
            else if (moved->unnamedCut != kNone)
                copies.push_back(moved->unnamedCut);
        } else if (const std::optional<std::size_t> named = MoveEntriesOffANamedCopyOfAChunk()) {
            copies.push_back(*named);
        } else if (const std::optional<std::size_t> pushing = MoveEntriesOffACopyThatPushedAnIndex()) {
            copies.push_back(*pushing);
        }
        for (const IndexEntry& copy : writtenIn) {
            const std::size_t chunk = held.At(copy);
            if (chunk != kNone && !held.IsNamed(chunk) && std::ranges::count(copies, chunk) == 0)
                copies.push_back(chunk);
        }
        m_wasMended |= !writtenIn.empty();
        held.FindUnnamed();
        for (const std::size_t copy : copies) held.Take(copy);
        // The list holds its chunks that the walk found, and those that entries name in bytes that it
        // could not read, their headers damaged. The chunks of lists behind the last that the
        // stream's entries are in are left to the walk for chunks that no index gives: they make no
        // room for chunks that no entry names in the lists before.
        // A dropped frame whose empty chunk stands at its place takes none of them.
        std::size_t heldBefore = 0;
        for (std::size_t chunk = 0; chunk < held.Count(); ++chunk)
            heldBefore += held[chunk].position < roomEnd && !held.IsUnclaimed(chunk);
        const HiddenCount hidden = HiddenChunks();
        heldBefore -= std::min(heldBefore, copies.size());
        // An entry whose chunk a loss in front of the lists took keeps its frame's place, but takes
        // none of the lists' chunks.
        std::size_t takers = 0;
        for (std::size_t entry = 0; entry < entries.size(); ++entry)
            takers += !HasItsEmptyChunk(entry) && !WasLostInFront(m_entries[entry].chunk);
        // An entry that names a chunk another entry names too repeats that frame, and takes no chunk
        // of its own: the counts of entries and chunks then even out though a copy stands among them.
        // Chunks that show nothing count too: a frame kept at its entry's place beside them leaves
        // no room in which a copy would stand for a frame.
        if (heldBefore + hidden.shown + hidden.filling >
            takers - std::min(takers, EntriesThatNameAChunkAgain()))
            heldBefore -= SetCopiesAside();
        const std::size_t shown = heldBefore + hidden.shown;
        m_room = shown > takers ? shown - takers : 0;
        const std::size_t all = shown + hidden.filling;
        m_roomForZeroed = m_isFrames && all > takers + m_room ? all - takers - m_room : 0;
        // A dropped frame with no chunk beside it to hold the place of takes none. The room that it
        // leaves is a frame more than the file holds chunks for, so only a run of zeroed entries that
        // stands for every chunk of its hole takes it.
        if (m_isFrames) {
            const std::size_t takersOfChunks = takers - RepeatsWithoutAChunk();
            m_roomOfRepeats = (shown > takersOfChunks ? shown - takersOfChunks : 0) - m_room;
            m_roomOfRepeatsGiven = m_roomOfRepeats;
            m_placelessRepeats = PlacelessRepeatsWithoutAChunk();
            KeepRoomForZeroedRuns();
        }
        // Entries that keep their own places in bytes that the walk could not read take none of the
        // list's chunks: the room that they leave goes to zeroed runs, in the sound as in the frames.
        m_roomForZeroed += EntriesBeyondTheChunksOfUnreadHoles();
    }

    std::vector<IndexEntry> Chunks(bool& wasMended) && {
        m_chunks.reserve(m_entries.size());
        if (NamesNoChunk()) {
            // Such an index gives nothing: the stream's chunks are the lists', as in a file without one.
            for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
                if (!m_held.IsUnclaimed(chunk)) m_chunks.push_back(m_held[chunk]);
            }
            wasMended = true;
            return std::move(m_chunks);
        }
        ForEachGap([&](std::size_t copy) { m_chunks.push_back(m_entries[copy].chunk); },
                   [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after,
                       std::size_t copies) {
                       MendGap(first, last, before, after, copies);
                       if (last < m_entries.size()) m_chunks.push_back(m_entries[last].chunk);
                   });
        GiveUpThePlacesOfRepeatsThatZeroedRunsTook();
        TakeDroppedLeftOver();
        GiveLeftOverChunksToZeroedEntries();
        PlaceAddedBySound();
        if (!m_isFrames) HearSoundNamedFarOutOfOrderInItsSlot();
        wasMended |= m_wasMended || m_held.WasAHeaderDamaged();
        return std::move(m_chunks);
    }

private:
    /// A copy of a stretch written twice that entries were moved off: where the first chunk that
    /// they named in it stands, and how far behind its original.
    struct CopyOfAStretch {
        std::uint64_t start = 0;
        std::uint64_t distance = 0;
        /// The broken chunk that the stretch ended inside, where no entry names it.
        std::size_t unnamedCut = std::numeric_limits<std::size_t>::max();
        /// Where that broken chunk stands at a dropped frame's place, the whole one behind the copy:
        /// the entry gives the frame in front again, and neither chunk is a frame.
        std::size_t wholeOfADroppedFrame = std::numeric_limits<std::size_t>::max();
    };

    /// An entry moved off the place that it named to the chunk that bytes written in front pushed.
    struct PushedEntry {
        std::uint64_t namedAt = 0;
        std::uint64_t position = 0;
    };

    bool Repeats(std::size_t entry) const { return m_isFrames && m_entries[entry].chunk.size == 0; }

    // A stretch of the list written twice leaves a copy of its chunks right behind it: chunks that no
    // entry names, each the same bytes as one that an entry names, all at one distance behind theirs.
    // They are no chunks that the index dropped, and hold no frame's place. Where the stretch ends
    // inside a chunk's header, that chunk stands whole at the same distance behind its own place,
    // where its entry still points: the entry names it there.
    //
    //   file      3  4  5  6|3' 4' 5' 6      ->   3  4  5  6
    //   entries   3  x  5  6                 ->   3  4  5  6     x: lost
    //                     ^ the stretch ends in 6's header
    // Returns the copies.
    std::vector<std::size_t> CopiesOfAStretchWrittenTwice() {
        const std::vector<bool> ofWholeRuns = ChunksOfZeroedRunsThatNameThemAll();
        std::vector<std::size_t> unnamed;
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
            if (!m_held.IsNamed(chunk) && !m_held.IsUnclaimed(chunk) && !m_held.IsNamedElsewhere(chunk) &&
                !ofWholeRuns[chunk])
                unnamed.push_back(chunk);
        }
        if (unnamed.empty() || !m_isFrames) return {};
        // The first chunk of each run of unnamed ones is compared with the named chunks in front of
        // it, nearest first; where one holds the same bytes, the run's other chunks are compared
        // with the chunks at the same distance in front of them alone, named or not: the copy of a
        // chunk whose entry was lost is a copy all the same, and its original holds the frame.
        // The chunks at the stretch's end whose entries were lost, as to zeros, are unnamed too: they
        // start the run, and the copies right behind them go on with it. So the first of the run's
        // few first chunks that is a copy starts the comparison.
        // The first chunks of a run that no named chunk tells as copies may still be copies, of
        // chunks whose entries were lost too: each is compared, as the run's others are, with the
        // chunk as far in front of it as the copy turns out to be long.
        // Where more of the run's first chunks than are tried are chunks whose entries were lost, in
        // front of the copy, the copy starts where the walk came over damage, as a copied list's
        // header: the tries go on at the first chunk behind such a place.
        std::map<std::uint64_t, std::vector<std::size_t>> copiesAt;
        std::map<std::uint64_t, std::vector<std::size_t>> passedAt;
        const auto followsABreak = [&](std::size_t chunk) { return FollowsABreakInTheWalk(chunk); };
        for (auto run = unnamed.begin(); run != unnamed.end();) {
            auto runEnd = std::next(run);
            while (runEnd != unnamed.end() && *runEnd == *std::prev(runEnd) + 1) ++runEnd;
            const auto runStart = run;
            std::optional<std::uint64_t> length;
            for (std::size_t tried = 0; run != runEnd && !length; ++tried) {
                if (tried == kCopiesTried) {
                    run = std::find_if(run, runEnd, followsABreak);
                    tried = 0;
                    if (run == runEnd) break;
                }
                length = DistanceToTheOriginal(*run);
                if (!length) length = DistanceToAnUnnamedOriginalRecord(*run);
                if (!length) ++run;
            }
            if (length) {
                const auto isCopy = [&](std::size_t chunk) {
                    const std::size_t original = m_held.StartingAt(m_held[chunk].position - *length);
                    return original != kNone && IsCopy(chunk, original);
                };
                std::ranges::copy_if(std::ranges::subrange(run, runEnd),
                                     std::back_inserter(copiesAt[*length]), isCopy);
                std::ranges::copy_if(std::ranges::subrange(runStart, run),
                                     std::back_inserter(passedAt[*length]), isCopy);
            }
            run = runEnd;
        }
        const auto stretch =
            std::ranges::max_element(copiesAt, {}, [](const auto& copies) { return copies.second.size(); });
        if (stretch == copiesAt.end() || stretch->second.size() < kEntriesThatShowAMove) return {};
        // The copy is as long as the stretch, which it follows: chunks of a still picture or of
        // silence, each the same bytes as the one before, are no copy, as two of them never fit in
        // the distance from one to the next. So a passed chunk is one of the copies only where it
        // fits in that distance with them.
        auto& [length, copies] = *stretch;
        const std::uint64_t end = EndOfChunk(m_held[copies.back()]);
        if (end - m_held[copies.front()].position > length) return {};
        for (const std::size_t passed : passedAt[length]) {
            if (end - m_held[passed].position <= length) copies.push_back(passed);
        }
        std::ranges::sort(copies);
        m_wasMended = true;
        NameChunksBehindTheCopy(length, m_held[copies.front()].position);
        return copies;
    }

    // A program that writes one chunk twice leaves a whole copy of it right behind it, which no entry
    // names, and pushes every chunk behind it by its length. The copy is alike with its neighbour, as
    // a writer's repeat of a dropped frame and a still picture's frames are, so no test of its bytes
    // tells it from them; but a repeat has an entry of its own, and a frame whose entry was lost moves
    // no entry. Where the entry of the frames or of the sound that names the nearest place at or
    // behind the copy's names no chunk there, and one of its size stands as far behind as the copy is
    // long, the copy was written in: it holds no frame, and the entry that names the chunk in front
    // of it stands. So it is where a stretch written twice holds one whole chunk of the stream alone,
    // beside another stream's: a stretch from inside a record into the sound chunk behind the next
    // leaves that record's copy behind the sound's start, the stream's next chunk after the record,
    // and pushes the chunks behind by the stretch's length, as far as the copy stands from the record.
    // Where the chunk copied was the last of its RIFF chunk, no entry stands behind the copy to show
    // the push; the standard index behind it does, found as far behind the place that the super
    // index names for it as the copy is long.
    // Where the chunk copied has lost its entry too, to zeros or to another entry written over it,
    // the two alike stand side by side and no entry names either: the later is the copy where it
    // alone accounts for the push, or where such pairs in front of one entry account for it
    // together, each pushing the chunks behind it on top of the pairs in front, and the earlier
    // stays as a frame whose entry was lost. Where every entry behind shows the push, they name the
    // chunks that far on, as behind a named copy. So it is in a single movie list, whose one index
    // shows the push from the copy to its end. Where chunks of one size stand side by side, as a
    // reference capture's records do, an entry behind a copy names the chunk in front of its own:
    // the pairs behind the first may be named so, and the entry that shows the push, behind them
    // all, tells which hold copies.
    //
    //   entries   3  4  5  6          file   3  4  4' 5  6    ->   3  4  5  6
    //   entries   3  0  0  6          file   3  4  4' 5  6    ->   3  4  5  6
    //   entries   3  0  0  0  0  8    file   3  4  4' 5  6  6' 7  8    ->   3  4  5  6  7  8
    //   entries   3  0  0  6  0  0  9  s     file   3  4  4' 5  6  7  7' 8  9  s
    //   as named  3  .  .  5  .  .  7' ?     ->     3  4  5  6  7  8  9  s        of records
    //   entries   28 29 30            file   28 29 s|29' s 30  ->   28 29 30
    //
    // Returns the copies.
    std::vector<std::size_t> CopiesOfAChunkWrittenTwice() {
        std::vector<std::size_t> copies;
        if (!m_isFrames) return copies;
        // The chunks alike with the unnamed chunk in front of them, in the file's order, that stand
        // right behind it or show a push by the distance from it.
        std::vector<std::size_t> pairs;
        // The lengths of the copies set aside in front, of which each pushed every index behind it.
        std::uint64_t setAside = 0;
        for (std::size_t chunk = 1; chunk < m_held.Count(); ++chunk) {
            const std::size_t original = chunk - 1;
            const bool originalIsNamed = m_held.IsNamed(original);
            const IndexEntry& copy = m_held[chunk];
            const bool isSideBySide = EndOfChunk(m_held[original]) == copy.position;
            // Behind a pair that may hold a copy, an entry that the copy pushed names a chunk in
            // front of its own where chunks of one size stand side by side, as records do: either
            // chunk of a later pair side by side may be named by such an entry, which tells nothing.
            const bool mayBeNamedByAPushedEntry = m_isOneList && isSideBySide && !pairs.empty();
            if ((m_held.IsNamed(chunk) && !mayBeNamedByAPushedEntry) || m_held.IsUnclaimed(chunk) ||
                m_held.IsNamedElsewhere(chunk) || m_held.IsUnclaimed(original) ||
                (!originalIsNamed && m_held.IsNamedElsewhere(original)))
                continue;
            if (!HoldTheSameBytes(m_file, m_held[original], copy)) continue;
            // A pair of chunks with others between shows its push alone, where it shows one.
            const std::uint64_t distance = copy.position - m_held[original].position;
            if (!originalIsNamed && !m_isOneList) {
                // Of several movie lists, a pair side by side that no entry names lies in a list whose
                // index was lost: the index named nearest behind it, found as far farther behind its
                // place than the push in front of the pair as the copy is long, shows the push.
                if (isSideBySide && PushGrowsAt(copy.position, distance, setAside)) {
                    copies.push_back(chunk);
                    setAside += distance;
                }
                continue;
            }
            if (mayBeNamedByAPushedEntry) {
                pairs.push_back(chunk);
                continue;
            }
            const bool showsItsPush = EntryPushedBehind(copy.position, distance).has_value();
            if (originalIsNamed) {
                if (showsItsPush || PushesAnIndex(copy.position, distance)) {
                    copies.push_back(chunk);
                    setAside += distance;
                }
            } else if (showsItsPush || isSideBySide) {
                pairs.push_back(chunk);
            }
        }
        const auto placeOf = [&](std::size_t pair) { return m_held[pairs[pair]].position; };
        const auto lengthOf = [&](std::size_t pair) {
            return placeOf(pair) - m_held[pairs[pair] - 1].position;
        };
        // Each copy pushes the chunks behind it by its length, on top of the copies in front of it.
        // Where the nearest entry behind some pairs, in front of the next, shows a push by all their
        // lengths, each of them holds a copy; where it shows less, which of them does is not known,
        // and all stay.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> pushes;
        std::uint64_t pushed = 0;
        for (std::size_t first = 0; first < pairs.size();) {
            std::optional<std::size_t> last;
            std::uint64_t length = 0;
            for (std::size_t pair = first; pair < pairs.size() && pair < first + kAlikePairsTried && !last;
                 ++pair) {
                length += lengthOf(pair);
                const std::optional<std::uint64_t> entry = EntryPushedBehind(placeOf(first), pushed + length);
                if (entry && *entry >= placeOf(pair) &&
                    (pair + 1 == pairs.size() || *entry < placeOf(pair + 1)))
                    last = pair;
            }
            if (!last) {
                // The pairs in front of an entry that one of them alone pushed all stay.
                const std::optional<std::uint64_t> entry =
                    EntryPushedBehind(placeOf(first), pushed + lengthOf(first));
                do {
                    ++first;
                } while (entry && first < pairs.size() && placeOf(first) <= *entry);
                continue;
            }
            for (std::size_t pair = first; pair <= *last; ++pair) {
                copies.push_back(pairs[pair]);
                pushes.emplace_back(placeOf(pair), lengthOf(pair));
            }
            pushed += length;
            first = *last + 1;
        }
        MoveEntriesPastCopies(pushes);
        std::ranges::sort(copies);
        return copies;
    }

    /// The place of the entry of the frames or of the sound that names the nearest place at `from`
    /// or behind it, where it names no chunk there and a chunk of its size stands `distance` behind
    /// that place: bytes written in at `from` moved it. Bytes written in farther behind leave it its
    /// own chunk. Where chunks of one size stand side by side, as a reference capture's records do,
    /// an entry pushed by one of them names the chunk in front of its own, as one unmoved names its
    /// own: it shows nothing, and the nearest entry behind it that names no such pair tells.
    std::optional<std::uint64_t> EntryPushedBehind(std::uint64_t from, std::uint64_t distance) const {
        std::vector<IndexEntry> behind;
        const auto consider = [&](const IndexEntry& place) {
            if (place.size != 0 && place.position >= from) behind.push_back(place);
        };
        for (const NamedChunk& entry : m_entries) consider(entry.chunk);
        for (const IndexEntry& place : m_soundEntries) consider(place);
        std::ranges::sort(behind, {}, &IndexEntry::position);
        const std::vector<Chunk>& listed = m_held.Listed().chunks;
        const auto isChunkAt = [&](std::uint64_t position, std::uint32_t size) {
            const auto at = std::ranges::lower_bound(listed, position, {}, &Chunk::position);
            return at != listed.end() && at->position == position && at->size == size;
        };
        const auto unreadAround = [&](std::uint64_t position) -> const ByteRange* {
            const auto& unreadable = m_held.Listed().unreadable;
            const auto range = std::ranges::find_if(unreadable, [&](const ByteRange& unread) {
                return unread.begin <= position && position < unread.end;
            });
            return range == unreadable.end() ? nullptr : &*range;
        };
        // Unread bytes that from the entry's place to their end are the ones as far in front are the
        // copy's, which the walk came into over the chunk that the stretch ended inside: no damage
        // took a header there.
        const auto isInTheCopy = [&](std::uint64_t position, const ByteRange& unread) {
            return position >= distance &&
                   RepeatsWhatStandsInFront(m_file, position, distance, unread.end - position);
        };
        for (const IndexEntry& entry : behind) {
            // Bytes that the walk could not read, a header that damage took, hold a chunk or not:
            // an entry that names a place in them, or whose push leads into them, tells nothing.
            if (unreadAround(entry.position + distance) != nullptr) continue;
            if (const ByteRange* unread = unreadAround(entry.position);
                unread != nullptr && !isInTheCopy(entry.position, *unread))
                continue;
            const bool isPushedOn = isChunkAt(entry.position + distance, entry.size);
            // An entry at the start of a chunk of the stream whose size damage made run past the
            // movie lists names no chunk of its size, pushed or not: it tells nothing of a push, and
            // the entries behind it do.
            if (!isPushedOn && IsSizeDamagedAt(entry)) continue;
            if (!isPushedOn) return std::nullopt;
            if (!isChunkAt(entry.position, entry.size)) return entry.position;
        }
        return std::nullopt;
    }

    /// Whether a chunk of the stream starts at the entry's place, and the entry's size, which damage
    /// took, runs past the movie lists, as no chunk of theirs does.
    bool IsSizeDamagedAt(const IndexEntry& entry) const {
        const std::size_t chunk = m_held.StartingAt(entry.position);
        return chunk != kNone && m_held[chunk].size != entry.size &&
               entry.position + kChunkHeaderBytes + std::uint64_t{entry.size} > m_lists.end;
    }

    // Where chunks of one size stand side by side, as a reference capture's records do, or a copy
    // of a chunk was written in at the place of the next one, the entry behind the copy, its place
    // now the copy's, names the copy: read as it stands, it would give the copied frame twice and
    // leave the last chunk to no entry. Where a chunk is the same bytes as the named chunk right in
    // front of it, and every entry from there on names a place exactly the copy's length in front
    // of a whole chunk of its size, one of them named by no entry, the copy was written in: the
    // entries name the chunks that far behind, and the copy holds no frame. A writer's repeat of a
    // dropped frame has an entry of its own and moves none behind it, which name their own chunks.
    // Where the chunk behind holds the copy's bytes too, as a still picture's frames do, a frame
    // whose entry was lost stands there as well as a copy would, and the entries stand.
    //
    // A record's entry that the entry in front was written over names the record in front, and the
    // record copied behind it then stands named by no entry, while the entry behind names the copy:
    // a record named again is no dropped frame, which the format gives an entry of no size, so the
    // entry written over is the copied record's own, and names it once the entries behind it move.
    //
    //   entries   9 10 11 12          file   9 10 10' 11 12    ->   9 10 11 12
    //   as named  9 10 10' 11
    //   entries   9  9 11 12          file   9 10 10' 11 12    ->   9 10 11 12   of records
    //   as named  9  9 10' 11
    //
    // Returns the copy.
    std::optional<std::size_t> MoveEntriesOffANamedCopyOfAChunk() {
        if (!m_isFrames || !m_isOneList) return std::nullopt;
        std::optional<std::size_t> copy;
        std::optional<std::size_t> writtenOver;
        for (std::size_t chunk = 1; chunk + 1 < m_held.Count() && !copy; ++chunk) {
            const std::size_t original = chunk - 1;
            if (!m_held.IsNamed(chunk) || m_held.IsUnclaimed(chunk) || m_held.IsUnclaimed(original) ||
                !HoldTheSameBytes(m_file, m_held[original], m_held[chunk]) ||
                HoldTheSameBytes(m_file, m_held[chunk], m_held[chunk + 1]) ||
                std::ranges::count(m_named, chunk) != 1)
                continue;
            if (m_held.IsNamed(original)) {
                if (std::ranges::count(m_named, original) == 1) copy = chunk;
            } else if (const std::optional<std::size_t> entry = RecordsEntryWrittenOver(original)) {
                copy = chunk;
                writtenOver = entry;
            }
        }
        if (!copy) return std::nullopt;
        const std::uint64_t start = m_held[*copy].position;
        if (!MoveEntriesOneCopyOn(start, EndOfChunk(m_held[*copy]) - start)) return std::nullopt;
        if (writtenOver) {
            m_entries[*writtenOver].chunk = m_held[*copy - 1];
            m_named[*writtenOver] = *copy - 1;
            m_held.Name(*copy - 1);
        }
        return copy;
    }

    // A copy of a frame put into a movie list at the place of the frame in front of it pushes every
    // chunk behind it by its length, the RIFF chunk's frame index among them, found that far behind
    // the place that the super index names for it. Its entries from the copy's place on, as they
    // stand, name the copy and then each the frame in front of its own, or nothing where another
    // stream's chunk lies between, and the list's last frame is named by none: read so, with the
    // frames that no entry names, they give the copied frame twice. Where zeros took the original's
    // header and first bytes, no test of the whole chunk tells the two alike, but the copy still
    // holds the same first or last half as the original. Where a chunk that an entry names is as
    // long as the index moved, holds such a half of the frame whose header damage took right behind
    // the frame that it pushed, an entry as it stands names nothing, and every entry from it up to
    // the index names, moved that far, a chunk of its size or such a damaged frame up to the next
    // chunk, the copy was put in there: those entries name the places that far behind, and the copy
    // holds no frame.
    //
    //   entries   3  4  5  s  6        file   3  5' 4  5- s  6       ->   3  4  5- s  6
    //   as named  3  5' 4  5- ?               5-: header zeroed, ?: inside s
    //
    // Returns the copy.
    std::optional<std::size_t> MoveEntriesOffACopyThatPushedAnIndex() {
        if (!m_isFrames || m_held.DvFrameBytes() == 0 || m_indexesMoved.empty()) return std::nullopt;
        for (const MovedIndex& index : m_indexesMoved) {
            const std::uint64_t distance = index.position - index.namedAt;
            for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
                const std::size_t copy = m_named[entry];
                if (copy == kNone || Repeats(entry) || std::ranges::count(m_named, copy) != 1 ||
                    m_held[copy].position >= index.namedAt ||
                    EndOfChunk(m_held[copy]) - m_held[copy].position != distance)
                    continue;
                if (std::optional<std::vector<std::uint64_t>> moved =
                        PlacesPushedBy(m_held[copy].position, index.namedAt, distance);
                    moved && IsCopyOfAFrameBehind(copy, *moved)) {
                    MoveEntriesTo(m_held[copy].position, index.namedAt, *moved);
                    return copy;
                }
            }
        }
        return std::nullopt;
    }

    /// The places that the entries from `from` up to `to` name `distance` behind their own, in the
    /// entries' order, where each starts a chunk of the entry's size or bytes that the walk could not
    /// read that hold a frame of that size up to the next chunk, and one of those chunks is named by
    /// no entry; none otherwise.
    std::optional<std::vector<std::uint64_t>> PlacesPushedBy(std::uint64_t from, std::uint64_t to,
                                                             std::uint64_t distance) const {
        std::vector<std::uint64_t> places;
        bool takesAnUnnamedChunk = false;
        bool namesNothing = false;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            const IndexEntry& place = m_entries[entry].chunk;
            if (Repeats(entry) || place.position < from || place.position >= to) continue;
            const std::uint64_t pushed = place.position + distance;
            if (const std::size_t chunk = ChunkPushedBehind(place, distance); chunk != kNone) {
                takesAnUnnamedChunk |= !m_held.IsNamed(chunk);
            } else if (place.size != m_held.DvFrameBytes() || !m_held.IsUnreadableFrom(pushed) ||
                       !m_held.StartsAt(EndOfChunk({pushed, place.size}))) {
                return std::nullopt;
            }
            places.push_back(pushed);
            namesNothing |= m_named[entry] == kNone && !m_held.IsUnreadableFrom(place.position);
        }
        if (!takesAnUnnamedChunk || !namesNothing) return std::nullopt;
        return places;
    }

    /// Whether the held chunk holds the same first or last half as the frame whose header damage took
    /// right behind the chunk that it pushed, which is among the `places` that the entries name moved,
    /// and not as the chunk in front of it, as a still picture's frames would.
    bool IsCopyOfAFrameBehind(std::size_t copy, std::span<const std::uint64_t> places) const {
        const IndexEntry& chunk = m_held[copy];
        const std::uint64_t bytes = kChunkHeaderBytes + std::uint64_t{chunk.size};
        const std::uint64_t original = chunk.position + 2 * (EndOfChunk(chunk) - chunk.position);
        if (std::ranges::count(places, original) == 0 ||
            RepeatsWhatStandsInFront(m_file, original, original - chunk.position, kChunkHeaderBytes))
            return false;
        const std::uint64_t half = bytes / 2;
        const auto holdsAHalfOf = [&](std::uint64_t at, std::uint64_t from) {
            return RepeatsWhatStandsInFront(m_file, at + kChunkHeaderBytes, at - from,
                                            half - kChunkHeaderBytes) ||
                   RepeatsWhatStandsInFront(m_file, at + half, at - from, bytes - half);
        };
        if (copy > 0 && EndOfChunk(m_held[copy - 1]) == chunk.position &&
            holdsAHalfOf(chunk.position, m_held[copy - 1].position))
            return false;
        return holdsAHalfOf(original, chunk.position);
    }

    /// Has the entries from `from` up to `to` name the `places`, in their order: a chunk where one
    /// starts there, or else the unread bytes that hold the frame.
    void MoveEntriesTo(std::uint64_t from, std::uint64_t to, std::span<const std::uint64_t> places) {
        std::size_t next = 0;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            IndexEntry& place = m_entries[entry].chunk;
            if (Repeats(entry) || place.position < from || place.position >= to) continue;
            if (m_named[entry] != kNone) m_held.Unname(m_named[entry]);
            place.position = places[next++];
            m_named[entry] = m_held.StartingAt(place.position);
        }
        for (const std::size_t chunk : m_named) {
            if (chunk != kNone) m_held.Name(chunk);
        }
        m_wasMended = true;
    }

    /// Of a reference capture, the entry that names the record in front of `record`, as the entry in
    /// front of it does too, where the entry behind it names the record behind `record`: the record's
    /// own entry, which the one in front was written over.
    std::optional<std::size_t> RecordsEntryWrittenOver(std::size_t record) const {
        if (m_held.DvFrameBytes() != 0 || record == 0 || m_held.IsNamedElsewhere(record)) return std::nullopt;
        for (std::size_t entry = 1; entry + 1 < m_entries.size(); ++entry) {
            if (m_named[entry] == record - 1 && m_named[entry - 1] == record - 1 &&
                m_named[entry + 1] == record + 1)
                return entry;
        }
        return std::nullopt;
    }

    /// Where every entry from `start` on (but a dropped frame's) names a place exactly `distance` in
    /// front of a chunk of its size, one of them named by no entry, bytes written in at `start`
    /// pushed them all: each entry now names the chunk that far behind its place. Says whether
    /// they were moved.
    bool MoveEntriesOneCopyOn(std::uint64_t start, std::uint64_t distance) {
        const std::array copy{std::pair{start, distance}};
        return MoveEntriesPastCopies(copy);
    }

    /// As `MoveEntriesOneCopyOn`, for copies written in at several places, each given with its
    /// length, in the file's order: an entry is pushed by the lengths of the copies in front of the
    /// place that it named before they went in.
    bool MoveEntriesPastCopies(std::span<const std::pair<std::uint64_t, std::uint64_t>> copies) {
        if (copies.empty()) return false;
        const auto pushOf = [&](std::uint64_t place) {
            std::uint64_t push = 0;
            for (const auto& [start, length] : copies) {
                if (place + push < start) break;
                push += length;
            }
            return push;
        };
        std::vector<std::size_t> moved(m_entries.size(), kNone);
        bool takesAnUnnamedChunk = false;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            // A place past the file's end was none before the copy went in either: damage took the
            // entry, which tells nothing of a push.
            const std::uint64_t place = m_entries[entry].chunk.position;
            if (Repeats(entry) || place < copies.front().first || place >= m_file.GetLength()) continue;
            moved[entry] = ChunkPushedBehind(m_entries[entry].chunk, pushOf(place));
            if (moved[entry] == kNone) return false;
            takesAnUnnamedChunk |= !m_held.IsNamed(moved[entry]);
        }
        if (!takesAnUnnamedChunk) return false;
        NameTheMovedChunks(moved);
        return true;
    }

    /// Gives each entry that `moved` gives a chunk that chunk in place of the one it named.
    void NameTheMovedChunks(const std::vector<std::size_t>& moved) {
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (moved[entry] != kNone && m_named[entry] != kNone) m_held.Unname(m_named[entry]);
        }
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (moved[entry] == kNone) continue;
            m_entries[entry].chunk = m_held[moved[entry]];
            m_named[entry] = moved[entry];
        }
        for (const std::size_t chunk : m_named) {
            if (chunk != kNone) m_held.Name(chunk);
        }
        m_wasMended = true;
    }

    /// The chunk of the place's size that stands `distance` behind it, or `kNone`.
    std::size_t ChunkPushedBehind(const IndexEntry& place, std::uint64_t distance) const {
        const std::size_t chunk = m_held.StartingAt(place.position + distance);
        return chunk != kNone && !m_held.IsUnclaimed(chunk) && m_held[chunk].size == place.size ? chunk
                                                                                                : kNone;
    }

    // Bytes written twice, the copy right behind the stretch, push every chunk behind them by the
    // stretch's length. Where that is a whole number of chunks, as records of one size make it, the
    // entries whose places lie in the copy name whole chunks there: each the copy of the chunk that
    // far in front of it, which another entry names. Read as they stand, they would give the
    // stretch's frames twice, and those behind them a place too early or never. Where entries side
    // by side name such copies at one distance, and every entry from the first of them on that
    // names a chunk, by place in the file, names one of its size as far behind, the copy was
    // written in and the entries name the chunks that distance behind; the copies are left to the
    // stretch's. Where one names nothing there, as behind bytes written over the list rather than
    // into it, the entries stand. Where the file goes on in more RIFF chunks, each standard index
    // counts its entries from a base of its own, and the move is not known from one distance.
    //
    //   entries   3  4  5  6  7        file   3  4  5  6  3' 4' 5  6  7
    //   as named  3  4  5  3' 4'   ->  read   3  4  5  6  7
    //
    // Returns the copy that moved the entries.
    std::optional<CopyOfAStretch> MoveEntriesOffTheCopyOfAStretchWrittenTwice() {
        if (!m_isFrames || !m_isOneList) return std::nullopt;
        const auto pushed = [&](std::size_t entry, std::uint64_t distance) {
            return ChunkPushedBehind(m_entries[entry].chunk, distance);
        };
        const auto copiedAt = [&](std::size_t entry) -> std::optional<std::uint64_t> {
            if (m_named[entry] == kNone) return std::nullopt;
            const std::optional<std::uint64_t> distance = DistanceToTheOriginal(m_named[entry]);
            return distance && pushed(entry, *distance) != kNone ? distance : std::nullopt;
        };
        std::optional<std::uint64_t> distance;
        std::uint64_t copyStart = 0;
        for (std::size_t first = 0; first < m_entries.size() && !distance; ++first) {
            const std::optional<std::uint64_t> at = copiedAt(first);
            std::size_t end = first + 1;
            while (at && end < m_entries.size() && copiedAt(end) == at) ++end;
            if (at && end - first >= kEntriesThatShowAMove) {
                distance = at;
                copyStart = m_entries[first].chunk.position;
            }
        }
        if (!distance) return std::nullopt;
        const auto isBehindTheCopy = [&](std::size_t entry) {
            return !Repeats(entry) && m_entries[entry].chunk.position >= copyStart;
        };
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (isBehindTheCopy(entry) && m_named[entry] != kNone && pushed(entry, *distance) == kNone)
                return std::nullopt;
        }
        std::vector<std::size_t> moved(m_entries.size(), kNone);
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (isBehindTheCopy(entry)) moved[entry] = pushed(entry, *distance);
        }
        NameTheMovedChunks(moved);
        return CopyOfAStretch{.start = copyStart, .distance = *distance};
    }

    // A stretch written twice that ends inside a chunk's body leaves that chunk's start in front of
    // the copy and the rest of it behind: at its entry's place the chunk goes on with the copy's
    // first bytes, and it stands whole as far behind as the copy is long, where no entry names it.
    // The last entry in front of the copy names the whole chunk there; the broken one is no frame.
    // Where the walk could not read the broken chunk, the entry that names its place names no chunk,
    // behind the last one that does, and the list holds no broken chunk to set aside. Where damage
    // took that entry's size, the walk read the broken chunk by its header: it is set aside.
    //
    //   file      17 18|16' 17' 18 19      ->   17 18 19
    //                  ^ the stretch ends inside 18
    //
    // Returns the broken chunk.
    std::optional<std::size_t> NameTheChunkThatTheStretchEndedIn(const CopyOfAStretch& copy) {
        const auto lastInFront = [&](auto&& isTaken) {
            std::size_t last = kNone;
            for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
                const std::uint64_t place = m_entries[entry].chunk.position;
                if (isTaken(entry) && place < copy.start &&
                    (last == kNone || place > m_entries[last].chunk.position))
                    last = entry;
            }
            return last;
        };
        const std::size_t named = lastInFront([&](std::size_t entry) { return m_named[entry] != kNone; });
        if (named != kNone) {
            const std::size_t cut = m_named[named];
            if (NameTheWholeChunk(named, copy)) {
                // An entry copied over the next names the broken chunk too: it names the whole one
                // with the entry that it copies.
                for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
                    if (entry == named || m_named[entry] != cut) continue;
                    m_entries[entry].chunk = m_entries[named].chunk;
                    m_named[entry] = m_named[named];
                }
                m_held.Unname(cut);
                return cut;
            }
        }
        const std::size_t unread = lastInFront([&](std::size_t entry) {
            return IsAtAnUnreadPlace(entry) || BrokenChunkOfADamagedSize(entry) != kNone;
        });
        if (unread == kNone ||
            (named != kNone && m_entries[unread].chunk.position <= m_entries[named].chunk.position))
            return std::nullopt;
        // An entry whose size damage took names the broken chunk by its place: the chunk's header
        // gives the size that the whole one behind has, and the broken one is set aside.
        const std::size_t cut = BrokenChunkOfADamagedSize(unread);
        const std::uint32_t size = m_entries[unread].chunk.size;
        if (cut != kNone) m_entries[unread].chunk.size = m_held[cut].size;
        if (NameTheWholeChunk(unread, copy)) return cut == kNone ? std::nullopt : std::optional(cut);
        m_entries[unread].chunk.size = size;
        return std::nullopt;
    }

    /// Has the entry name the chunk as far behind its place as the copy is long, where that chunk is
    /// the one the entry names, whole: one that no entry names, of its size and id, whose bytes are
    /// not the same as at the entry's place. Says whether it did.
    bool NameTheWholeChunk(std::size_t entry, const CopyOfAStretch& copy) {
        const IndexEntry& broken = m_entries[entry].chunk;
        const std::size_t whole = m_held.StartingAt(broken.position + copy.distance);
        if (whole == kNone || m_held.IsNamed(whole) || m_held.IsUnclaimed(whole) ||
            m_held[whole].size != broken.size || HoldTheSameBytes(m_file, broken, m_held[whole]))
            return false;
        const std::optional<Chunk> header = ReadChunk(m_file, broken.position);
        const std::optional<Chunk> wholeHeader = ReadChunk(m_file, m_held[whole].position);
        if (!header || !wholeHeader || header->id != wholeHeader->id) return false;
        m_entries[entry].chunk = m_held[whole];
        m_named[entry] = whole;
        m_held.Name(whole);
        return true;
    }

    // A stretch written twice that ends inside a chunk's body, a frame's or a record's, leaves that
    // chunk's start and the copy's first bytes at its entry's place, and the chunk whole as far
    // behind as the stretch is long, its header and the bytes up to the stretch's end the same as
    // the broken one's. Where the stretch is no whole number of chunks, no copy of a chunk tells the
    // move, but that chunk does: from where the two part, the bytes are the ones as far in front
    // written again, and the entries behind name places that a chunk stands that far behind. The
    // broken chunk's size leads to no chunk, and the whole one stands among the few behind it that
    // are not the stretch's `copies`: a stretch of records holds more of them than those few. Where
    // the bytes were written over the list rather than into it, the entries behind name their own
    // chunks: nothing moved. Where the chunk stood at a dropped frame's place, which its zero-sized
    // entry gives but names no chunk of, the frame stays the dropped one, and neither the broken
    // chunk nor the whole one is read.
    //
    //   file      8 9 [10|8' 9' 10 11      ->   8 9 10 11
    //                     ^ the stretch ends inside 10
    //   entries   8 9  0  11                ->   8 9 9  11      0: zero-sized, a dropped frame
    //
    // Returns the copy, which starts where the stretch ends.
    std::optional<CopyOfAStretch> CopyThatPushedTheChunkItEndedIn(std::span<const std::size_t> copies) const {
        if (!m_isFrames) return std::nullopt;
        const std::vector<Chunk>& listed = m_held.Listed().chunks;
        // The copy's bytes at the broken chunk's end may read as a header of no id, a record's fields
        // where the copy starts inside a record: a chunk so listed leads nowhere.
        const auto leadsOn = [&](std::size_t chunk) {
            const std::uint64_t end = EndOfChunk(m_held[chunk]);
            const auto next = std::ranges::lower_bound(listed, end, {}, &Chunk::position);
            return next != listed.end() && next->position == end && LooksLikeChunkId(next->id);
        };
        // The broken chunk's header, where its size is damaged too, may hide the copy's chunks: the
        // walk could not read it, and only its entry names its place and size. Where the entry's size
        // is damaged instead, the broken chunk stands at its place, named by none.
        std::vector<std::pair<IndexEntry, std::size_t>> broken;
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
            if (m_held.IsNamed(chunk) && !m_held.IsUnclaimed(chunk) && !leadsOn(chunk))
                broken.emplace_back(m_held[chunk], chunk + 1);
        }
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (IsAtAnUnreadPlace(entry))
                broken.emplace_back(m_entries[entry].chunk,
                                    m_held.FirstBehind(m_entries[entry].chunk.position));
            if (const std::size_t chunk = BrokenChunkOfADamagedSize(entry); chunk != kNone && !leadsOn(chunk))
                broken.emplace_back(m_held[chunk], chunk + 1);
        }
        // A dropped frame's entry names no chunk, but its place is that of the chunk behind the frame in
        // front, which the writer had left whole: a stretch that ended inside it leaves it broken
        // there, named by none.
        std::vector<std::size_t> droppedCuts;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            const std::size_t chunk =
                Repeats(entry) ? m_held.StartingAt(m_entries[entry].chunk.position) : kNone;
            if (chunk == kNone || m_held.IsNamed(chunk) || m_held.IsUnclaimed(chunk) || leadsOn(chunk) ||
                std::ranges::count(droppedCuts, chunk) != 0)
                continue;
            droppedCuts.push_back(chunk);
            broken.emplace_back(m_held[chunk], chunk + 1);
        }
        // Where the stretch ended inside a chunk that no entry names, as a record whose entry damage
        // took, that chunk stands right in front of the copies found, and leads nowhere.
        std::size_t unnamedCut = kNone;
        if (!copies.empty()) {
            const std::size_t first = *std::ranges::min_element(copies);
            if (first > 0 && !m_held.IsNamed(first - 1) && !m_held.IsUnclaimed(first - 1) &&
                std::ranges::count(copies, first - 1) == 0 && !leadsOn(first - 1)) {
                unnamedCut = first - 1;
                broken.emplace_back(m_held[first - 1], first);
            }
        }
        for (const auto& [cut, first] : broken) {
            for (std::size_t whole = first, tried = 0; whole < m_held.Count() && tried < kCopiesTried;
                 ++whole) {
                if (m_held.IsNamed(whole) || m_held.IsUnclaimed(whole) || m_held.IsNamedElsewhere(whole) ||
                    std::ranges::count(copies, whole) != 0)
                    continue;
                ++tried;
                std::optional<CopyOfAStretch> copy = CopyBetween(cut, m_held[whole]);
                const bool isUnnamed = unnamedCut != kNone && cut.position == m_held[unnamedCut].position;
                if (copy &&
                    (PushesTheEntriesBehind(*copy) || (isUnnamed && HoldsCopiesFound(*copy, copies))) &&
                    (!IsOverTheHeadersOfRecords(*copy) || HoldsCopiesFound(*copy, copies))) {
                    if (isUnnamed) copy->unnamedCut = unnamedCut;
                    if (const auto dropped = std::ranges::find(droppedCuts, m_held.StartingAt(cut.position));
                        dropped != droppedCuts.end()) {
                        copy->unnamedCut = *dropped;
                        copy->wholeOfADroppedFrame = whole;
                    }
                    return copy;
                }
            }
        }
        return std::nullopt;
    }

    // A stretch written twice that ends inside a chunk and holds fewer whole chunks than show a move
    // by themselves leaves their copies unknown until the chunk that it ended inside tells the copy:
    // each chunk that stands whole inside the copy, named by no entry, with the same bytes as the
    // chunk as far in front as the copy is long, is that chunk's copy and no frame.
    //
    //   file      16 17 [18|16- 17' 18 19     ->   16 17 18 19
    //                       ^ the stretch ends inside 18; 16- is 16's end, 17' the one whole copy
    std::vector<std::size_t> CopiesInsideTheCopy(const CopyOfAStretch& copy,
                                                 std::span<const std::size_t> found) const {
        std::vector<std::size_t> inside;
        for (std::size_t chunk = m_held.FirstBehind(copy.start - 1);
             chunk < m_held.Count() && EndOfChunk(m_held[chunk]) <= copy.start + copy.distance; ++chunk) {
            if (m_held.IsNamed(chunk) || m_held.IsUnclaimed(chunk) || std::ranges::count(found, chunk) != 0)
                continue;
            const std::size_t original = m_held.StartingAt(m_held[chunk].position - copy.distance);
            if (original != kNone && IsCopy(chunk, original)) inside.push_back(chunk);
        }
        return inside;
    }

    /// The chunk at the entry's place, where damage took the entry's size so that it names no chunk:
    /// a chunk of the stream that starts there and that no other entry names, or kNone.
    std::size_t BrokenChunkOfADamagedSize(std::size_t entry) const {
        if (m_named[entry] != kNone || Repeats(entry)) return kNone;
        const std::size_t chunk = m_held.StartingAt(m_entries[entry].chunk.position);
        return chunk == kNone || m_held.IsNamed(chunk) || m_held.IsUnclaimed(chunk) ? kNone : chunk;
    }

    /// Whether the entry names no chunk, and its place starts bytes that the walk could not read.
    bool IsAtAnUnreadPlace(std::size_t entry) const {
        const IndexEntry& place = m_entries[entry].chunk;
        return m_named[entry] == kNone && !Repeats(entry) &&
               std::ranges::any_of(m_held.Listed().unreadable,
                                   [&](const ByteRange& range) { return range.begin == place.position; });
    }

    /// Whether the copy is of a stretch from in front of a reference capture's movie list: it writes
    /// the list's header again inside the list, which the walk enters as the list's start, and the
    /// records behind are read as the walk gives them; only copies of whole records move entries,
    /// or the record that the stretch ended inside where the copies of its records were found.
    bool IsOverTheHeadersOfRecords(const CopyOfAStretch& copy) const {
        return m_held.DvFrameBytes() == 0 && copy.start - copy.distance < m_lists.begin;
    }

    /// Whether any of the `copies` found stands inside the copy, which they show to be one.
    bool HoldsCopiesFound(const CopyOfAStretch& copy, std::span<const std::size_t> copies) const {
        return std::ranges::any_of(copies, [&](std::size_t chunk) {
            const std::uint64_t place = m_held[chunk].position;
            return place >= copy.start && place < copy.start + copy.distance;
        });
    }

    /// The copy of a stretch written twice that ended inside the chunk `cut`, where `pushed` is that
    /// chunk pushed by the copy's length.
    std::optional<CopyOfAStretch> CopyBetween(const IndexEntry& cut, const IndexEntry& pushed) const {
        const std::optional<std::uint64_t> end = EndOfAStretchWrittenTwiceInside(m_file, cut, pushed);
        if (!end) return std::nullopt;
        return CopyOfAStretch{.start = *end, .distance = pushed.position - cut.position};
    }

    /// Whether an entry of either stream at or behind the copy's start names a place where no chunk
    /// stands and one stands as far behind as the copy is long. Records are alike but for the frame
    /// they name, so a loss that leaves a record's header in front of another's last bytes looks
    /// like a short stretch written twice: there the records a few frames on stand where a push
    /// would have put the lost ones, and only the entries further on, behind the sound, name places
    /// that nothing pushed. Of records, every such entry must be pushed. An entry whose place, pushed,
    /// lies past the file's end, as one whose offset damage took, tells neither.
    bool PushesTheEntriesBehind(const CopyOfAStretch& copy) const {
        const std::vector<Chunk>& listed = m_held.Listed().chunks;
        const auto startsAt = [&](std::uint64_t position) {
            return std::ranges::binary_search(listed, position, {}, &Chunk::position);
        };
        const auto isBehind = [&](const IndexEntry& place) {
            return place.size != 0 && place.position >= copy.start && !startsAt(place.position);
        };
        const auto isPushed = [&](const IndexEntry& place) {
            return isBehind(place) && startsAt(place.position + copy.distance);
        };
        const std::uint64_t fileEnd = m_file.GetLength();
        const auto isLeftBehind = [&](const IndexEntry& place) {
            return isBehind(place) && !isPushed(place) && place.position < fileEnd &&
                   fileEnd - place.position > copy.distance;
        };
        const auto frame = [](const NamedChunk& entry) { return entry.chunk; };
        if (m_held.DvFrameBytes() == 0 &&
            (std::ranges::any_of(m_entries | std::views::transform(frame), isLeftBehind) ||
             std::ranges::any_of(m_soundEntries, isLeftBehind)))
            return false;
        // An entry that the copies of a stretch already moved to the chunk as far behind its place
        // shows the push as an entry left at its place does: where the sound is lost, the entries of
        // the records behind the copy may be all that show it.
        const auto wasPushed = [&](const PushedEntry& entry) {
            return entry.namedAt >= copy.start && entry.position - entry.namedAt == copy.distance;
        };
        // A standard index that the super index names behind the copy's start, found as far behind
        // that place as the copy is long, was pushed with the chunk: where that chunk was the last
        // of its RIFF chunk, no entry of its own stands behind the copy, and the indexes of the RIFF
        // chunks behind, moved whole, are read by their moved bases.
        return std::ranges::any_of(m_entries | std::views::transform(frame), isPushed) ||
               std::ranges::any_of(m_soundEntries, isPushed) ||
               std::ranges::any_of(m_pushedByACopy, wasPushed) || PushesAnIndex(copy.start, copy.distance);
    }

    /// Whether a standard index that the super index names at `from` or behind it was found
    /// `distance` behind the place named: bytes of that length written in at `from` pushed it.
    bool PushesAnIndex(std::uint64_t from, std::uint64_t distance) const {
        return std::ranges::any_of(m_indexesMoved, [&](const MovedIndex& index) {
            return index.namedAt >= from && index.position - index.namedAt == distance;
        });
    }

    /// Whether the push grows by `distance` at `from`: the standard index that the super index names
    /// nearest at `from` or behind it was found that much farther behind the place named than the
    /// one named nearest in front of `from` was, or than the copies `setAside` in front push it.
    bool PushGrowsAt(std::uint64_t from, std::uint64_t distance, std::uint64_t setAside) const {
        const MovedIndex* behind = nullptr;
        const MovedIndex* inFront = nullptr;
        for (const MovedIndex& index : m_indexesMoved) {
            if (index.namedAt >= from && (!behind || index.namedAt < behind->namedAt)) behind = &index;
            if (index.namedAt < from && (!inFront || index.namedAt > inFront->namedAt)) inFront = &index;
        }
        const std::uint64_t pushedInFront =
            std::max(setAside, inFront ? inFront->position - inFront->namedAt : 0);
        return behind && behind->position - behind->namedAt == pushedInFront + distance;
    }

    /// Whether the chunk that the walk listed in front of the held chunk does not end at its start:
    /// the walk came to it over damage, as where it entered a copy of a list's header inside a chunk.
    bool FollowsABreakInTheWalk(std::size_t chunk) const {
        const std::vector<Chunk>& listed = m_held.Listed().chunks;
        const std::uint64_t place = m_held[chunk].position;
        const auto at = std::ranges::lower_bound(listed, place, {}, &Chunk::position);
        return at != listed.begin() && at != listed.end() && at->position == place &&
               EndOfChunk({std::prev(at)->position, std::prev(at)->size}) != place;
    }

    /// How far in front of the chunk the nearest named chunk that holds the same bytes stands, among
    /// the few nearest, or for a record among all.
    std::optional<std::uint64_t> DistanceToTheOriginal(std::size_t chunk) const {
        for (std::size_t before = chunk, tried = 0; before > 0 && tried < kCopiesTried; --before) {
            const std::size_t original = before - 1;
            if (!m_held.IsNamed(original) || m_held.IsUnclaimed(original)) continue;
            ++tried;
            if (IsCopy(chunk, original)) return m_held[chunk].position - m_held[original].position;
        }
        return m_held.DvFrameBytes() == 0 ? DistanceToTheOriginalRecord(chunk) : std::nullopt;
    }

    /// How far in front of the record the nearest named record that holds the same bytes stands, at
    /// any distance. Records are small, so a stretch of a few kilobytes written twice holds more of
    /// them than the few nearest that frames are compared with, and each names a frame of its own,
    /// so the hashes of their starts, read once each, tell the original. A record alike with more
    /// than those few, as the records of a still are, shows no copy.
    std::optional<std::uint64_t> DistanceToTheOriginalRecord(std::size_t chunk) const {
        for (const std::size_t original : AlikeRecordsInFront(chunk)) {
            if (m_held.IsNamed(original) && !m_held.IsUnclaimed(original) && IsCopy(chunk, original))
                return m_held[chunk].position - m_held[original].position;
        }
        return std::nullopt;
    }

    /// How far in front of the record a record that no entry names and that holds the same bytes
    /// stands, where an entry behind shows the push of a stretch that long written twice: damage to
    /// the index took the entries of the stretch's records, so that neither the original nor its
    /// copy is named, and read as they stand, the copied records would give their frames twice. A
    /// record names a frame of its own, and records alike with their neighbours, as a still's may
    /// be, are no copy; the entry behind that names a place a chunk of its size stands as far
    /// behind tells the later of the two for the copy. The copy starts behind the original's place,
    /// so the entries from there on are asked: those of the chunks between name chunks both at their
    /// places and as far behind, and tell nothing.
    std::optional<std::uint64_t> DistanceToAnUnnamedOriginalRecord(std::size_t chunk) const {
        if (m_held.DvFrameBytes() != 0) return std::nullopt;
        for (const std::size_t original : AlikeRecordsInFront(chunk)) {
            if (m_held.IsNamed(original) || m_held.IsUnclaimed(original) || !IsCopy(chunk, original))
                continue;
            const std::uint64_t distance = m_held[chunk].position - m_held[original].position;
            if (EntryPushedBehind(m_held[original].position, distance)) return distance;
        }
        return std::nullopt;
    }

    /// The records in front of the record that hold the same bytes at their start, nearest first:
    /// none where more than a few do.
    std::vector<std::size_t> AlikeRecordsInFront(std::size_t chunk) const {
        if (!m_recordsByStart) {
            m_recordsByStart.emplace();
            for (std::size_t record = 0; record < m_held.Count(); ++record) {
                if (const std::optional<std::size_t> hash = StartHash(m_file, m_held[record]))
                    m_recordsByStart->emplace(*hash, record);
            }
        }
        const std::optional<std::size_t> hash = StartHash(m_file, m_held[chunk]);
        if (!hash) return {};
        const auto [first, last] = m_recordsByStart->equal_range(*hash);
        std::vector<std::size_t> alike;
        for (auto start = first; start != last && alike.size() <= kCopiesTried; ++start) {
            if (start->second < chunk) alike.push_back(start->second);
        }
        if (alike.size() > kCopiesTried) return {};
        std::ranges::sort(alike, std::ranges::greater{});
        return alike;
    }

    /// Gives an entry that names no chunk the free chunk `length` behind its place that starts with
    /// the header that the entry's place holds. Behind the first copy, the stretch's copy lies in
    /// front of the entry's place, so the place holds whatever stood `length` in front of it: where
    /// the stretch held a chunk of another size, as a sound chunk among records, that is a chunk's
    /// body. There the pushed chunk's own header, with the entry's id, tells it as well. So it does
    /// where the place lies in the copy in front of its first whole chunk, as behind a stretch that
    /// began inside a sound chunk: the bytes there, as many as the entry's chunk holds, are the ones
    /// `length` in front of them.
    void NameChunksBehindTheCopy(std::uint64_t length, std::uint64_t firstCopy) {
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (m_named[entry] != kNone || Repeats(entry)) continue;
            IndexEntry& place = m_entries[entry].chunk;
            const std::size_t chunk = m_held.StartingAt(place.position + length);
            if (chunk == kNone || m_held.IsNamed(chunk) || m_held.IsUnclaimed(chunk)) continue;
            const auto holdsTheEntrysId = [&](std::uint64_t at) {
                const std::optional<Chunk> header = ReadChunk(m_file, at);
                return header && header->id == m_entries[entry].id;
            };
            if (m_held[chunk].size != place.size) continue;
            const bool isInTheCopy =
                place.position >= firstCopy ||
                (place.position >= length &&
                 RepeatsWhatStandsInFront(m_file, place.position, length, kChunkHeaderBytes + place.size));
            if (!holdsTheEntrysId(place.position) &&
                !(isInTheCopy && holdsTheEntrysId(m_held[chunk].position)))
                continue;
            m_pushedByACopy.push_back({.namedAt = place.position, .position = m_held[chunk].position});
            place = m_held[chunk];
            m_named[entry] = chunk;
            m_held.Name(chunk);
        }
    }

    /// Whether the held chunk `copy` is a copy of the held chunk `original`: one test for a stretch
    /// written twice and for a lone copy.
    bool IsCopy(std::size_t copy, std::size_t original) const {
        return IsCopyOf(m_file, Beside(copy), Beside(original));
    }

    /// How many named chunks in front of an unnamed one are compared with it: a stretch written
    /// twice that holds more chunks than these is not known for one.
    static constexpr std::size_t kCopiesTried = 16;
    /// Pairs of chunks alike side by side in front of one entry that shows their push, of which each
    /// is known for a copy: more than these are not.
    static constexpr std::size_t kAlikePairsTried = 4;

    /// A writer's dropped frame names an empty chunk, or the chunk of the frame that it repeats, which
    /// another entry names, and its entry stands in the file's order. A zero-sized frame entry out of
    /// that order, at the start of a chunk of the stream that holds bytes and that no other entry
    /// names, is that chunk's entry, its size lost and its place in the index moved: it names the chunk.
    /// So it does where the chunk's id is damaged too: the entry names the chunk's very place.
    void NameChunksOfLostSizes() {
        if (!m_isFrames) return;
        // An entry of nonzero size gives a place in the file's order where it names a chunk of the
        // stream, or a place inside one, as an offset a little off does. One whose place lies in no
        // chunk of the stream, as where zeros took its offset, says nothing of where its frame stands.
        const auto givesAPlace = [&](std::size_t entry) {
            const IndexEntry& place = m_entries[entry].chunk;
            return m_named[entry] != kNone || (place.size != 0 && m_held.Holds(place.position));
        };
        // Of each entry, the place that the next entry that gives one names.
        std::vector<std::optional<std::uint64_t>> after(m_entries.size());
        for (std::size_t entry = m_entries.size(); entry-- > 1;)
            after[entry - 1] = givesAPlace(entry) ? m_entries[entry].chunk.position : after[entry];
        std::optional<std::uint64_t> before;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            NamedChunk& named = m_entries[entry];
            if (Repeats(entry) && StandsOutOfOrder(named.chunk.position, before, after[entry])) {
                const std::size_t chunk = m_held.StartingAt(named.chunk.position);
                if (chunk != kNone && m_held[chunk].size != 0 && !m_held.IsNamed(chunk)) {
                    named.chunk.size = m_held[chunk].size;
                    m_named[entry] = chunk;
                    m_held.Name(chunk);
                    m_wasMended = true;
                }
            }
            if (givesAPlace(entry)) before = named.chunk.position;
        }
    }

    // A frame's entry whose size was damaged, where the chunk header at its place was lost too, names
    // bytes that the walk could not read. Where those bytes run from the end of a chunk that it found,
    // or the lists' start, to the start of the next, or the lists' end, and a DV frame's chunk fills
    // them exactly, that chunk is the entry's: its frame is read in its place as its bytes stand, and
    // holds that place, so that the pictures behind it keep their sound.
    void MendSizesLostWithTheirHeaders() {
        const std::uint32_t frameBytes = m_held.DvFrameBytes();
        if (!m_isFrames || frameBytes == 0) return;
        const std::uint64_t chunkBytes = kChunkHeaderBytes + std::uint64_t{frameBytes} + frameBytes % 2;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            IndexEntry& place = m_entries[entry].chunk;
            if (m_named[entry] != kNone || place.size == 0 || place.size == frameBytes) continue;
            const std::uint64_t end = place.position + chunkBytes;
            const std::vector<ByteRange> hiding = m_held.HidingIn(place.position, end);
            const bool isOneFrameChunk =
                hiding.size() == 1 && hiding[0].begin == place.position && hiding[0].end == end;
            const bool liesBetweenFoundChunks =
                (place.position == m_lists.begin || m_held.EndsAt(place.position)) &&
                (end == m_lists.end || m_held.StartsAt(end));
            if (!isOneFrameChunk || !liesBetweenFoundChunks) continue;
            place.size = frameBytes;
            m_wasMended = true;
        }
    }

    /// Whether `place` does not lie between the places that the entries on either side give, where
    /// these stand in order: where they don't, it is not known which was moved.
    static bool StandsOutOfOrder(std::uint64_t place, std::optional<std::uint64_t> before,
                                 std::optional<std::uint64_t> after) {
        if (before && after && *before > *after) return false;
        return (after && place > *after) || (before && place < *before);
    }

    /// The entries of no stream whose ids random bytes took, from the gap's first entry up to its
    /// last, or behind the stream's last entry.
    std::size_t GarbledIn(std::size_t first, std::size_t last) const {
        const std::size_t end = last < m_entries.size() ? last + 1 : m_entries.size();
        std::size_t garbled = first < end ? m_garbledUpTo[end] - m_garbledUpTo[first] : 0;
        const std::size_t before = m_garbledUpTo.back();
        if (last == m_entries.size()) garbled += m_garbledEntries - std::min(before, m_garbledEntries);
        return garbled;
    }

    /// How many entries of no stream, their ids zeroed, lie in the index between the entry before
    /// `first` and the entry `last`, or the index's end.
    std::size_t ZeroedIn(std::size_t first, std::size_t last) const {
        std::size_t zeroed = last == m_entries.size() ? m_zeroedBehind : 0;
        for (std::size_t entry = first; entry <= last && entry < m_entries.size(); ++entry)
            zeroed += m_entries[entry].zeroedBefore;
        return zeroed;
    }

    /// Whether the entry is a dropped frame whose writer left an empty chunk at its place: it holds
    /// the place of no chunk that the list holds.
    bool HasItsEmptyChunk(std::size_t entry) const {
        return Repeats(entry) && !m_isZeroed[entry] && m_held.IsEmptyAt(m_entries[entry].chunk.position);
    }

    /// How many entries that repeat the frame before lie where no chunk is left for them: between two
    /// entries that name chunks that follow each other in the list, or before its first chunk or
    /// behind its last, but for unclaimed chunks, which no repeat takes; or in a hole whose chunks the
    /// gap's other entries take, where the chunk of a writer's dropped frame was lost with its header.
    /// The same walk as the mend's: entries that name no chunk make a gap.
    std::size_t RepeatsWithoutAChunk() const {
        std::size_t count = 0;
        ForEachGap([](std::size_t) {},
                   [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after,
                       std::size_t copies) {
                       const std::size_t from = before == kNone ? 0 : before + 1;
                       if (!m_held.AllUnclaimed(from, after)) {
                           if (IsHole(first, last, before, after))
                               count += RepeatsLeftWithoutAChunkOfTheHole(first, last, from, after);
                           return;
                       }
                       count += copies;
                       for (std::size_t entry = first; entry < last; ++entry)
                           count += Repeats(entry) && !HasItsEmptyChunk(entry);
                   });
        return count + CopiesWithoutAChunk();
    }

    /// Of a hole's writer's dropped frames, those that find no chunk left over once the gap's other
    /// entries have taken theirs: the hole's chunks are its entries' frames, and a dropped frame
    /// then repeats the one before without holding the place of any.
    std::size_t RepeatsLeftWithoutAChunkOfTheHole(std::size_t first, std::size_t last, std::size_t from,
                                                  std::size_t after) const {
        std::size_t free = 0;
        for (const std::size_t chunk : m_held.Unnamed(from, after))
            free += m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk);
        std::size_t dropped = 0;
        for (std::size_t entry = first; entry < last; ++entry)
            dropped += Repeats(entry) && !m_isZeroed[entry] && !HasItsEmptyChunk(entry);
        const std::size_t others = TakersIn(first, last);
        const std::size_t left = free > others ? free - others : 0;
        return dropped - std::min(dropped, left);
    }

    /// Whether the zero-sized entry names the place of no chunk of the stream, not even an empty one:
    /// no writer's dropped frame does, so zeros took its size, and its place with it or not.
    bool NamesNoPlace(std::size_t entry) const {
        const std::uint64_t place = m_entries[entry].chunk.position;
        return Repeats(entry) && m_held.StartingAt(place) == kNone && !m_held.IsEmptyAt(place);
    }

    /// The entries that `RepeatsWithoutAChunk` counts that name no place, in the index's order.
    std::vector<std::size_t> PlacelessRepeatsWithoutAChunk() const {
        std::vector<std::size_t> placeless;
        ForEachGap(
            [](std::size_t) {},
            [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after, std::size_t) {
                if (!m_held.AllUnclaimed(before == kNone ? 0 : before + 1, after)) return;
                for (std::size_t entry = first; entry < last; ++entry) {
                    if (!HasItsEmptyChunk(entry) && NamesNoPlace(entry)) placeless.push_back(entry);
                }
            });
        return placeless;
    }

    // A zero-sized entry that names no place, where no chunk is left for it, leaves the room of a
    // frame that takes none, which a run of zeroed entries that stands for every chunk of its hole
    // takes. But such an entry is no writer's dropped frame: it lost its size, and the chunk that it
    // stood for is one of those that the run took. Kept as well, it would add a frame to the file
    // and put every picture behind it a frame after its sound, so it gives up its place, one for
    // each chunk that the runs took of that room, before a writer's dropped frame gives up any.
    void GiveUpThePlacesOfRepeatsThatZeroedRunsTook() {
        const std::size_t taken = std::min(m_roomOfRepeatsGiven - m_roomOfRepeats, m_shownPlaceless.size());
        for (std::size_t given = taken; given-- > 0;)
            m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(m_shownPlaceless[given]));
        m_wasMended |= taken > 0;
    }

    /// How many entries name a chunk again that an entry before them names, away from it, between
    /// entries that name chunks that follow each other in the list: a copy of an entry over one of
    /// another stream keeps its place, and repeats that frame as a dropped frame does, with no chunk
    /// of its own.
    std::size_t CopiesWithoutAChunk() const {
        // Of each entry, the chunk that the next entry that names one names.
        std::vector<std::size_t> next(m_entries.size(), kNone);
        for (std::size_t entry = m_entries.size(); entry-- > 1;)
            next[entry - 1] = m_named[entry] != kNone ? m_named[entry] : next[entry];
        std::size_t count = 0;
        std::vector<bool> isNamed(m_held.Count(), false);
        std::size_t before = kNone;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            const std::size_t chunk = m_named[entry];
            if (chunk == kNone) continue;
            count += isNamed[chunk] && before != kNone && before != chunk && next[entry] != kNone &&
                     next[entry] > before && m_held.AllUnclaimed(before + 1, next[entry]);
            isNamed[chunk] = true;
            before = chunk;
        }
        return count;
    }

    /// Walks the entries in the index's order, as the mend takes them. An entry right behind the one
    /// before that names its chunk again, a dropped frame that repeats it, goes to `onCopy`. The
    /// entries from `first` up to `last` that name no chunk, between the chunk `before` (or none)
    /// that the entry before them names and the chunk `after` that entry `last` names (or the end of
    /// the held chunks, behind the index's last entry), go to `onGap` with the copies since the gap
    /// before, even where the gap holds no entry. So does an entry copied over the next whose
    /// original was then swapped with the entry before it: it names the chunk of the entry two
    /// before it, and the entry between names the chunk right before that one.
    ///
    ///   entries   14 15 15' ..   ->  swapped   15 14 15'   15': a copy of 15, which named 16
    template <typename OnCopy, typename OnGap>
    void ForEachGap(OnCopy&& onCopy, OnGap&& onGap) const {
        std::size_t gapStart = 0;
        std::size_t before = kNone;
        std::size_t copies = 0;
        for (std::size_t i = 0; i <= m_entries.size(); ++i) {
            if (i < m_entries.size() && m_named[i] == kNone) continue;
            const std::size_t after = i < m_entries.size() ? m_named[i] : m_held.Count();
            const bool copiesPastASwap = i >= 2 && i < m_entries.size() && gapStart == i && before != kNone &&
                                         m_named[i - 1] == before && m_named[i - 2] == after &&
                                         before + 1 == after;
            if ((after == before && gapStart == i) || copiesPastASwap) {
                onCopy(i);
                ++copies;
                gapStart = i + 1;
                before = after;
                continue;
            }
            onGap(gapStart, i, before, after, copies);
            gapStart = i + 1;
            before = after;
            copies = 0;
        }
    }

    /// A gap of entries that name no chunk, as `MendGap` settles it: its entries from `first` up to
    /// `last`, the chunks `before` and `after` that the entries around it name, and the chunks that
    /// its entries may choose from.
    struct Gap {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t before = kNone;
        std::size_t after = 0;
        /// The first chunk behind `before`.
        std::size_t from = 0;
        bool isHole = false;
        /// The list's bytes between `before` and `after`.
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::vector<std::size_t> choices;
        /// The first of `choices` that the entries have not passed over.
        std::size_t next = 0;
        /// How many of the frames that the gap's entries give are chunks chosen for them.
        std::size_t chosen = 0;
        /// How many are frames cut inside, each at the place that its entry names.
        std::size_t cutInside = 0;
        /// The place of the last chunk that an entry of the gap took as the one it names.
        std::optional<std::uint64_t> ownReached;
    };

    // The chunks that no entry names in a hole where entries whose ids were zeroed stand are their
    // frames before any other gap's: the room that they fill is kept for their hole, in the index's
    // order while it lasts, so that a chunk dropped beside an entry out of order elsewhere does not
    // take it and leave one of the run's frames out. Where the walk could not read the hole and
    // entries of the stream lie in it, these take none of its chunks but those under the places
    // that they name: the room that the run fills is kept for the rest, which go beside the chunks
    // next to them in the file, if anywhere, once the index is read. Entries deleted from a hole
    // between two named chunks keep the room of the chunks that it holds beyond its entries too; they
    // are only guessed at from those chunks, while zeroed entries count their own: the zeroed runs
    // take the room first.
    void KeepRoomForZeroedRuns() {
        m_keptForHoles.assign(m_entries.size() + 1, 0);
        m_lostInUnreadHole.assign(m_entries.size() + 1, 0);
        m_joiningRun.assign(m_entries.size() + 1, 0);
        for (const bool isOfDeletedEntries : {false, true}) KeepRoomForRuns(isOfDeletedEntries);
    }

    void KeepRoomForRuns(bool isOfDeletedEntries) {
        ForEachGap([](std::size_t) {},
                   [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after,
                       std::size_t copies) {
                       if (!IsHole(first, last, before, after)) return;
                       const Gap hole{.first = first,
                                      .last = last,
                                      .before = before,
                                      .after = after,
                                      .from = before == kNone ? 0 : before + 1,
                                      .isHole = true,
                                      .begin = before == kNone ? m_lists.begin : EndOfChunk(m_held[before]),
                                      .end = after == m_held.Count() ? m_lists.end : m_held[after].position};
                       KeepRoomForTheRunIn(hole, copies, isOfDeletedEntries);
                   });
    }

    /// Keeps the room that the hole's run of zeroed entries, or of entries deleted from it, fills.
    void KeepRoomForTheRunIn(const Gap& hole, std::size_t copies, bool isOfDeletedEntries) {
        const std::size_t free = FreeIn(hole.from, hole.after);
        const bool isRead = !StandsForUnreadChunks(hole, free) &&
                            (hole.first == hole.last || m_held.WasRead(hole.begin, hole.end));
        // The gap's own entries take theirs first, and a dropped frame that repeats the one before
        // holds the place of one; where the hole can't be read, an entry takes only the chunk under
        // its place.
        const std::size_t takers = TakersOfTheHole(hole.first, hole.last, copies);
        const std::size_t taken = isRead ? takers : ChunksUnder(hole.first, hole.last, hole.from, hole.after);
        const std::size_t zeroed = ZeroedIn(hole.first, hole.last);
        if ((zeroed == 0) != isOfDeletedEntries) return;
        const std::size_t run = zeroed > 0 ? zeroed : WereDeletedFrom(hole, free, takers, isRead) ? free : 0;
        if (run == 0) return;
        const std::size_t hasFree = free - std::min(free, taken);
        std::size_t kept = std::min({run, hasFree, m_room});
        if (isRead) {
            m_room -= kept;
            if (isOfDeletedEntries) kept += KeepRoomLeftByDeletedEntries(std::min(run, hasFree) - kept);
            m_keptForHoles[hole.last] = kept;
            return;
        }
        // The hole's own entries that find no chunk there keep their places as frames that can't be
        // read: they were counted among the takers of the list's chunks, but take none, and the room
        // that they leave, which zeroed entries alone may take, is the run's.
        const std::size_t leftByItsEntries = std::min(takers - std::min(takers, taken), m_roomForZeroed);
        kept = std::min({run, hasFree, m_room + leftByItsEntries});
        const std::size_t keptHere = KeepRoomInTheUnreadHole(hole, hasFree, zeroed, kept);
        const std::size_t fromTheRoom = std::min(m_room, keptHere);
        m_room -= fromTheRoom;
        m_roomForZeroed -= std::min(m_roomForZeroed, keptHere - fromTheRoom);
    }

    // Entries that move up over one deleted from the index leave a zeroed slot at its end for each,
    // and the chunk that the deleted entry named still stands where the walk read the hole whole.
    // Random bytes over an entry leave its slot in place, with no stream's id, and its chunk likewise
    // stands whole where no entry names it. A frame kept at its entry's place, its header lost, makes
    // room that only zeroed entries take; those slots stand for entries too, and the chunk is theirs,
    // in its own place, so that the frames behind it keep their sound. Takes up to `wanted` of that
    // room, one for each slot not yet taken, and says how many it took.
    std::size_t KeepRoomLeftByDeletedEntries(std::size_t wanted) {
        const std::size_t taken =
            std::min({wanted, m_roomForZeroed, m_slotsOfDeletedEntries - m_slotsOfDeletedTaken});
        m_roomForZeroed -= taken;
        m_slotsOfDeletedTaken += taken;
        return taken;
    }

    // A run with no entry of its own in the gap takes the chunks that the walk found in its hole.
    // Where it found none between two named chunks, and each stretch that it could not read there is
    // a chunk of the size of the one before, the run stands for those stretches. So it does beside
    // the chunks found there, behind the last named chunk too, where each such stretch lost its
    // header, so that the frame there holds its place. `free`: the hole's chunks that are surely the
    // stream's.
    bool StandsForUnreadChunks(const Gap& hole, std::size_t free) const {
        return hole.first == hole.last && hole.before != kNone &&
               (hole.after != m_held.Count() || free > 0) &&
               AreUnreadChunksOfSize(hole.begin, hole.end, m_held[hole.before].size) &&
               (free == 0 || HaveUnreadChunksLostTheirHeaders(hole.begin, hole.end));
    }

    // Where a hole between two chunks that entries name holds more chunks than the gap has entries,
    // entries were deleted from the index: the chunks that the gap's entries don't take are the
    // hole's own, as a zeroed run's would be. So they are where the walk read the hole whole and its
    // neighbours stand in order with theirs, which entries swapped far apart don't: a chunk that an
    // entry out of order left elsewhere is only a guess beside them, and takes no room that they fill.
    bool WereDeletedFrom(const Gap& hole, std::size_t free, std::size_t takers, bool isRead) const {
        const bool isBetweenNamed = hole.before != kNone && hole.after != m_held.Count();
        return isBetweenNamed && free > takers && (!isRead || StandsInOrderAround(hole.first, hole.last));
    }

    /// Keeps the room of a run in a hole that the walk could not read, up to `kept` chunks of the
    /// `hasFree` that the hole's entries leave, and says how many it kept.
    std::size_t KeepRoomInTheUnreadHole(const Gap& hole, std::size_t hasFree, std::size_t zeroed,
                                        std::size_t kept) {
        const std::size_t runFrom = zeroed > 0 ? FirstChunkOfTheRun(hole.first, hole.last, hole.from,
                                                                    hole.after, hole.begin, hole.end)
                                               : hole.from;
        const std::size_t ofTheRun = std::min(hasFree, FreeIn(runFrom, hole.after));
        // A zero-sized entry that the zeros left beside the run is one of it, no dropped frame: where
        // the run's chunks have room for it, it takes one of theirs rather than repeating the frame
        // before, and gives up the place it held. One whose place lies inside a chunk's bytes, as
        // zeros that began inside its offset leave it, is no writer's dropped frame at all: it takes
        // its chunk before the run does, which would otherwise take the room that a later hole's run
        // needs and leave this entry a chunk from elsewhere.
        const std::size_t surelyJoining =
            zeroed > 0 ? std::min(ZeroedRepeatsInsideAChunkIn(hole.first, hole.last), ofTheRun) : 0;
        kept = std::min(kept, ofTheRun - surelyJoining);
        const std::size_t joining =
            zeroed > 0 ? std::min(ZeroedRepeatsIn(hole.first, hole.last), ofTheRun - kept) : 0;
        m_joiningRun[hole.last] = joining;
        m_room += joining;
        kept += joining;
        m_lostInUnreadHole[hole.last] =
            zeroed + joining - std::min(zeroed + joining, hasFree + ZeroedSlotsOfTheSoundIn(hole, zeroed));
        m_unreadHoles.emplace_back(runFrom, hole.after);
        m_roomOfUnreadHoles += kept;
        m_wasMended |= kept > 0;
        return kept;
    }

    /// How many entries of holes that the walk could not read find no chunk there, the hole holding
    /// fewer chunks than it has entries. Such an entry keeps its own place as its frame and takes no
    /// chunk that the room counts: that room is left to the zeroed entries of a hole read whole,
    /// which stand for its chunks that no entry names. So it is where zeroed entries lie in the unread
    /// hole too, such as the slot that a deleted entry left at the index's end: they take only the
    /// hole's chunks that its entries leave, so at least as many of its entries as it has entries
    /// beyond its chunks still take none.
    std::size_t EntriesBeyondTheChunksOfUnreadHoles() const {
        std::size_t beyond = 0;
        ForEachGap(
            [](std::size_t) {},
            [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after,
                std::size_t copies) {
                if (first == last || !IsHole(first, last, before, after)) return;
                const std::uint64_t begin = before == kNone ? m_lists.begin : EndOfChunk(m_held[before]);
                const std::uint64_t end = after == m_held.Count() ? m_lists.end : m_held[after].position;
                if (m_held.WasRead(begin, end)) return;
                const std::size_t takers = TakersOfTheHole(first, last, copies);
                const std::size_t free = FreeIn(before == kNone ? 0 : before + 1, after);
                beyond += takers - std::min(takers, free);
            });
        return beyond;
    }

    // Zeros take the sound's entries with the frames': a sound chunk of the hole that no entry names
    // had its entry among the zeroed slots, and no frame lost in the unread bytes stands for that
    // slot. Where the sound's own entries name no chunk, or random bytes took entries of the hole's
    // gap, each of those may be the entry of such a chunk instead, so only the chunks beyond them
    // are known to have taken a zeroed slot.
    //
    //   entries   0  0  0  0  0 | 01wb      file  00db 00db 01wb [4,096 bytes] 00db 01wb
    //                                                            pushed sound, no frame
    std::size_t ZeroedSlotsOfTheSoundIn(const Gap& hole, std::size_t zeroed) const {
        const std::size_t soundNamingNone =
            m_soundEntries.size() - std::min(m_soundEntries.size(), m_held.OthersNamed());
        const std::size_t mayBeTheirs = soundNamingNone + GarbledIn(hole.first, hole.last);
        const std::size_t unnamed = m_held.OthersUnnamedIn(hole.begin, hole.end);
        return std::min(zeroed, unnamed - std::min(unnamed, mayBeTheirs));
    }

    /// How many of the chunks from `from` up to `after` that no entry names are surely the stream's.
    std::size_t FreeIn(std::size_t from, std::size_t after) const {
        std::size_t free = 0;
        for (const std::size_t chunk : m_held.Unnamed(from, after))
            free += !m_held.IsUnclaimed(chunk) && !m_held.IsNamedElsewhere(chunk);
        return free;
    }

    // Zeroed entries that stand in the index behind every entry of their gap stand for chunks that
    // lie behind the places that those entries name, since a stream's order in the file is its order
    // in time: a chunk of the hole before those places is no frame of the run. The first chunk of
    // the hole from `from` up to `after`, its bytes from `begin` up to `end`, that the run may take.
    // An entry whose place lies outside the hole tells nothing of where in it the run stands.
    std::size_t FirstChunkOfTheRun(std::size_t first, std::size_t last, std::size_t from, std::size_t after,
                                   std::uint64_t begin, std::uint64_t end) const {
        std::optional<std::uint64_t> reached;
        for (std::size_t entry = first; entry < last; ++entry) {
            if (m_entries[entry].zeroedBefore > 0) return from;
            const std::uint64_t place = m_entries[entry].chunk.position;
            if (!Repeats(entry) && begin <= place && place < end)
                reached = std::max(reached.value_or(0), place);
        }
        std::size_t chunk = from;
        while (reached && chunk < after && m_held[chunk].position < *reached) ++chunk;
        return chunk;
    }

    /// Whether the chunks between `before` and `after` (as `MendGap` takes them) are the hole of the
    /// gap's entries: no entry names any of them. Where entries whose ids were zeroed lie between
    /// two entries that stand in order with their own neighbours, the chunks between those two that
    /// no entry names are the run's, though entries out of order elsewhere, such as two far entries
    /// swapped, name chunks among them. So they are where the entry before the run was swapped with
    /// its neighbour in front: that one names the chunk right behind the entry's own, which the
    /// run's frames follow in the file as they would have followed it unswapped. But where the
    /// pair's second entry is a stray that the run passes, the run's stretch, each chunk in its
    /// slot, is the run's: an entry far off that names a chunk there took that slot's entry, and
    /// the chunk that no entry names far off fills it, where the chunks behind the pair alone would
    /// leave the run a slot short and every frame behind it a slot early.
    ///
    ///   entries   6  8  7  0  0  0 12   ->   6  8  7  9 10 11 12
    bool IsHole(std::size_t first, std::size_t last, std::size_t before, std::size_t after) const {
        const std::size_t from = before == kNone ? 0 : before + 1;
        if (from > after) return false;
        if (m_held.NoneNamed(from, after)) return true;
        if (ZeroedIn(first, last) == 0) return false;
        if (StandsInOrderAround(first, last)) return true;
        return StandsInOrderAround(first, last, true) &&
               EntryBeforeTheRunPastAStray(first, last, ZeroedOfTheRunPastAStray(first, last)) == kNone;
    }

    // An entry swapped far into a run of zeroed entries, from in front of it or from behind, splits
    // it: the gap behind it lies between a chunk out of order and the chunk after the run, so it is
    // no hole, and what it takes looks dropped from the index beside them. But passed over, that
    // entry leaves the run between two entries that stand in order with theirs, and the chunks
    // between those that no entry names are the run's frames, in the file's order there, as its
    // entries were: the sound, which the swap leaves a frame off, moves none of them out of the run.
    //
    //   entries   6  0 20  0  0  0 11       20: swapped in from far off   ->   6  7 20  8  9 10 11
    //   file      6  7  8  9 10 11
    // The entry in front of the stray, where the run passes one; none elsewhere. `zeroed`: the run's
    // zeroed entries that the gap from `first` up to `last` counts.
    std::size_t EntryBeforeTheRunPastAStray(std::size_t first, std::size_t last, std::size_t zeroed) const {
        if (last >= m_entries.size() || zeroed == 0) return kNone;
        const auto namedBefore = [&](std::size_t entry) {
            while (entry > 0 && m_named[entry - 1] == kNone) --entry;
            return entry > 0 ? entry - 1 : kNone;
        };
        const std::size_t stray = namedBefore(first);
        const std::size_t before = stray == kNone ? kNone : namedBefore(stray);
        if (before == kNone || m_named[before] >= m_named[last]) return kNone;
        // An entry that names the chunk before the run again is a copy, which holds no place of the run.
        const bool isFarOff = m_named[stray] < m_named[before] || m_named[stray] > m_named[last];
        // Where the run lies behind the stray, a chunk of its stretch may be named from far off.
        const std::size_t from = m_named[before] + 1;
        const bool isLedByTheStray = ZeroedIn(first, last) > 0;
        const bool isPast = isFarOff &&
                            (isLedByTheStray ? AreNamedOnlyFromFarOff(from, m_named[last])
                                             : m_held.NoneNamed(from, m_named[last])) &&
                            StandsInOrderAround(stray, last);
        return isPast ? before : kNone;
    }

    // Whether each chunk from `first` up to `last` that an entry names is named only by entries that
    // stand out of order with the entries that name chunks on either side of them, as one swapped in
    // from far off does: such a chunk lies in a run's stretch, but its entry, far from the run, says
    // nothing of which chunks the run stood for.
    bool AreNamedOnlyFromFarOff(std::size_t first, std::size_t last) const {
        if (m_held.NoneNamed(first, last)) return true;
        std::vector<bool> isFromFarOff(last - first, false);
        for (std::size_t entry = 0; entry < m_named.size(); ++entry) {
            const std::size_t chunk = m_named[entry];
            if (chunk == kNone || chunk < first || chunk >= last) continue;
            if (StandsInOrderWithItsNeighbours(entry)) return false;
            isFromFarOff[chunk - first] = true;
        }
        for (std::size_t chunk = first; chunk < last; ++chunk) {
            if (m_held.IsNamed(chunk) && !isFromFarOff[chunk - first]) return false;
        }
        return true;
    }

    /// Whether the entry names a chunk between those that the entries on either side of it name.
    bool StandsInOrderWithItsNeighbours(std::size_t entry) const {
        std::size_t before = entry;
        while (before > 0 && m_named[before - 1] == kNone) --before;
        std::size_t after = entry + 1;
        while (after < m_named.size() && m_named[after] == kNone) ++after;
        return (before == 0 || m_named[before - 1] < m_named[entry]) &&
               (after == m_named.size() || m_named[entry] < m_named[after]);
    }

    // The zeroed entries of the run that a stray passes, for the gap behind the stray from `first`
    // up to `last`: those behind the stray, or where none stand there, those in front of it, the
    // stray ending the run. It took the place of the run's last entry, whose slot, zeroed, stands
    // where the stray's own entry stood. Where that slot kept no size, nothing tells that it was a
    // frame's, not the sound's: it gives the run's chunks no place, the frames up to the run stand a
    // place early, and none of the run's chunks lies in time where the gap in front of the stray has
    // reached. They are taken here, behind the stray's frame, each in its place in time, and are the
    // run's, which the sound moves none of. Where a zeroed slot elsewhere kept a size, it may be the
    // run's last entry, and a chunk of the run that the sound puts there stands as that entry has it.
    //
    //   entries  19  0 21 .. 26  0  0  0 20 30      ->   19 21 .. 26 20 27 28 29 30
    //   file     19 20 21 .. 26 27 28 29 30
    std::size_t ZeroedOfTheRunPastAStray(std::size_t first, std::size_t last) const {
        const std::size_t behind = ZeroedIn(first, last);
        if (behind > 0 || first == 0 || !m_isFrames) return behind;
        const std::size_t stray = first - 1;
        if (AreSwappedNeighbours(stray, last)) return 0;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (entry != stray && m_entries[entry].zeroedWithASizeBefore > 0) return 0;
        }
        return m_entries[stray].zeroedBefore;
    }

    // Whether `entry` names the chunk right behind the one that `next`, the first entry behind it
    // that names a chunk, names: two neighbours swapped. Such an entry at a zeroed run's end was not
    // swapped far into the run's last slot: its chunk lies behind the run's hole, as its slot lies
    // behind the run's slots, and the run's frames stand in front of it, as the zeroed entries did.
    //
    //   entries   9  0 .. 0 17 16 18      ->   9 10 .. 15 17 16 18
    //   file      9 10 .. 15 16 17 18
    bool AreSwappedNeighbours(std::size_t entry, std::size_t next) const {
        if (next >= m_entries.size() || m_named[entry] == kNone || m_named[next] == kNone) return false;
        return m_named[entry] == m_named[next] + 1;
    }

    // A run past a stray stands for the frames between the chunks that its neighbours name as a run
    // in a hole does: where the walk could not read some of those bytes, frames whose headers the
    // damage took lie there, each kept in its place, so that the pictures behind it keep their
    // sound. The run's zeroed entries on either side of the stray that took no chunk are as many as
    // it keeps at most. Where an entry names a place in those bytes, that entry gives the frame
    // there. `before`: the entry in front of the stray; `last`: the entry behind the run. Returns
    // how many frames it kept.
    std::size_t KeepPlacesOfTheRunsUnreadFrames(std::size_t before, std::size_t last) {
        const IndexEntry& ahead = m_held[m_named[before]];
        const std::uint64_t begin = EndOfChunk(ahead);
        const std::uint64_t end = m_held[m_named[last]].position;
        const bool namesAPlaceThere = std::ranges::any_of(m_entries, [&](const NamedChunk& entry) {
            return entry.chunk.size != 0 && begin <= entry.chunk.position && entry.chunk.position < end;
        });
        if (!m_isFrames || last >= m_lostInUnreadHole.size() || namesAPlaceThere ||
            m_held.WasRead(begin, end))
            return 0;
        // The run's frames so far, and the stray's, stand behind the frame of the entry in front of it.
        std::size_t shownBefore = m_chunks.size();
        while (shownBefore > 0 && (m_chunks[shownBefore - 1].position != ahead.position ||
                                   m_chunks[shownBefore - 1].size != ahead.size))
            --shownBefore;
        if (shownBefore == 0) return 0;
        std::size_t standIns = ZeroedIn(before + 1, last);
        for (std::size_t entry = before + 1; entry < last; ++entry)
            standIns += Repeats(entry) && m_isZeroed[entry];
        // All of them but the stray's give one of the run's frames.
        const std::size_t behind = m_chunks.size() - shownBefore;
        const std::size_t taken = behind - std::min<std::size_t>(behind, 1);
        const std::size_t shown = m_chunks.size();
        m_lostInUnreadHole[last] = standIns - std::min(standIns, taken);
        KeepPlacesOfUnreadFrames(last, begin, end, shownBefore, false, true);
        m_lostInUnreadHole[last] = 0;
        return m_chunks.size() - shown;
    }

    // The entry after the gap may be one swapped in from far off, with a run of zeroed entries right
    // behind it that stands for the chunks behind `before`: those are the run's frames, behind the
    // entry's own, and taken here as dropped in front of it, they would move its frame past them.
    //
    //   entries   16 | 12  0  0  0 35        12: swapped in from far off
    //   file      16  17 18 .. 34 35         17 to 34 are the run's, not dropped beside 16
    std::vector<std::size_t> LeftToTheRunBehind(const Gap& gap) const {
        if (gap.last >= m_entries.size() || gap.before == kNone) return gap.choices;
        std::size_t runEnd = gap.last + 1;
        while (runEnd < m_entries.size() && m_named[runEnd] == kNone) ++runEnd;
        if (EntryBeforeTheRunPastAStray(gap.last + 1, runEnd, ZeroedIn(gap.last + 1, runEnd)) == kNone)
            return gap.choices;
        std::vector<std::size_t> left;
        std::ranges::copy_if(gap.choices, std::back_inserter(left), [&](std::size_t chunk) {
            return chunk <= gap.before || chunk >= m_named[runEnd];
        });
        return left;
    }

    /// Of a run past a stray whose gap starts at `first`, where the stray stands right behind the
    /// entry before it, with none of the run's entries between them: the first chunk of the run's
    /// stretch, behind the one that the entry before the stray names.
    std::optional<std::size_t> StretchOfTheRunLedByAStray(std::size_t first) const {
        const std::size_t stray = first - 1;
        if (stray == 0 || m_named[stray - 1] == kNone || m_entries[stray].zeroedBefore > 0)
            return std::nullopt;
        return m_named[stray - 1] + 1;
    }

    /// Whether the entries that name chunks on either side of the entries from `first` up to `last`
    /// each stand in order with the next entry that names a chunk beyond them. `orSwappedInFront`:
    /// the entry before them may instead name the chunk right in front of the one that the entry
    /// before it names, as two neighbours swapped behind a third in order leave them.
    bool StandsInOrderAround(std::size_t first, std::size_t last, bool orSwappedInFront = false) const {
        const auto namedBefore = [&](std::size_t entry) {
            while (entry > 0 && m_named[entry - 1] == kNone) --entry;
            return entry > 0 ? entry - 1 : kNone;
        };
        const auto namedAfter = [&](std::size_t entry) {
            for (++entry; entry < m_entries.size() && m_named[entry] == kNone;) ++entry;
            return entry < m_entries.size() ? entry : kNone;
        };
        const std::size_t before = namedBefore(first);
        const std::size_t beforeThat = before == kNone ? kNone : namedBefore(before);
        const std::size_t after = last < m_entries.size() ? last : kNone;
        const std::size_t afterThat = after == kNone ? kNone : namedAfter(after);
        // The pair and the entry in front of it stand side by side and name three chunks side by
        // side, the pair's the other way round: an entry between that names no chunk stood for one.
        const std::size_t inFront = beforeThat == kNone ? kNone : namedBefore(beforeThat);
        const bool isSwappedInFront = orSwappedInFront && inFront != kNone && inFront + 1 == beforeThat &&
                                      beforeThat + 1 == before && m_named[inFront] + 1 == m_named[before] &&
                                      m_named[before] + 1 == m_named[beforeThat];
        return (beforeThat == kNone || m_named[beforeThat] < m_named[before] || isSwappedInFront) &&
               (afterThat == kNone || m_named[after] < m_named[afterThat]);
    }

    /// Whether the walk could not read some bytes from `begin` up to `end`, each stretch of them as
    /// long as a whole number of chunks of `size`, as zeros over records side by side leave them,
    /// or, for DV frames, holding such chunks beside another stream's
    /// chunk whose header was lost with theirs.
    bool AreUnreadChunksOfSize(std::uint64_t begin, std::uint64_t end, std::uint32_t size) const {
        const std::vector<ByteRange> hiding = m_held.HidingIn(begin, end);
        const std::uint64_t bytes = kChunkHeaderBytes + std::uint64_t{size} + size % 2;
        const bool isDvFrame = m_held.DvFrameBytes() != 0 && size == m_held.DvFrameBytes();
        return !hiding.empty() && std::ranges::all_of(hiding, [&](const ByteRange& range) {
            const std::uint64_t held = range.end - range.begin;
            return held % bytes == 0 || (isDvFrame && held > bytes && held % bytes >= kChunkHeaderBytes);
        });
    }

    /// Whether no stretch that the walk could not read from `begin` up to `end` starts with a stream's
    /// chunk header: a chunk of the stream whose size leads nowhere is no frame whose header was lost.
    bool HaveUnreadChunksLostTheirHeaders(std::uint64_t begin, std::uint64_t end) const {
        return std::ranges::none_of(m_held.HidingIn(begin, end), [&](const ByteRange& range) {
            const std::optional<Chunk> header = ReadChunk(m_file, range.begin);
            return header && IsStreamId(header->id);
        });
    }

    /// Whether the entry is a zero-sized one that zeroed bytes left, and that holds the place of no
    /// empty chunk.
    bool IsZeroedRepeat(std::size_t entry) const {
        return Repeats(entry) && m_isZeroed[entry] && !HasItsEmptyChunk(entry);
    }

    /// How many of the entries from `first` up to `last` are such entries.
    std::size_t ZeroedRepeatsIn(std::size_t first, std::size_t last) const {
        std::size_t count = 0;
        for (std::size_t entry = first; entry < last; ++entry) count += IsZeroedRepeat(entry);
        return count;
    }

    /// Of those, how many name a place inside a chunk's bytes, where no header of any chunk starts: a
    /// writer's dropped frame names the chunk that it repeats, or the header of the one behind.
    std::size_t ZeroedRepeatsInsideAChunkIn(std::size_t first, std::size_t last) const {
        const auto isInsideAChunk = [&](std::size_t entry) {
            if (!NamesNoPlace(entry)) return false;
            const std::optional<Chunk> header = ReadChunk(m_file, m_entries[entry].chunk.position);
            return !header || (!IsStreamId(header->id) && !IsOfNoStream(header->id));
        };
        std::size_t count = 0;
        for (std::size_t entry = first; entry < last; ++entry)
            count += IsZeroedRepeat(entry) && isInsideAChunk(entry);
        return count;
    }

    /// How many chunks of their hole the entries from `first` up to `last` take, with the `copies`
    /// of the entry before them: all but a dropped frame whose empty chunk stands at its place.
    std::size_t TakersOfTheHole(std::size_t first, std::size_t last, std::size_t copies) const {
        std::size_t takers = TakersIn(first, last) + copies;
        for (std::size_t entry = first; entry < last; ++entry)
            takers += Repeats(entry) && !m_isZeroed[entry] && !HasItsEmptyChunk(entry);
        return takers;
    }

    /// How many of the chunks from `from` up to `after` lie under the places that the entries from
    /// `first` up to `last` name, each counted once.
    std::size_t ChunksUnder(std::size_t first, std::size_t last, std::size_t from, std::size_t after) const {
        std::vector<std::size_t> under;
        for (std::size_t entry = first; entry < last; ++entry) {
            const std::size_t chunk = Repeats(entry) ? kNone : ChunkUnder(entry);
            if (chunk != kNone && from <= chunk && chunk < after) under.push_back(chunk);
        }
        std::ranges::sort(under);
        return static_cast<std::size_t>(std::ranges::unique(under).begin() - under.begin());
    }

    /// How many of the entries from `first` up to `last` take a chunk that no entry names, while
    /// one is left: all but the dropped frames that were not zeroed.
    std::size_t TakersIn(std::size_t first, std::size_t last) const {
        std::size_t takers = 0;
        for (std::size_t entry = first; entry < last; ++entry) takers += !Repeats(entry) || m_isZeroed[entry];
        return takers;
    }

    // Where the lists hold chunks of the stream and not one entry names one, each entry pointing at
    // bytes that the walk read, so that no chunk header hides there, the index says nothing of where
    // they lie: its offsets count from another base, or are damaged throughout. A frame cut inside
    // whose header stands at its entry's place is a chunk of the list that the walk did not find, or
    // found short: that entry names it, and the index gives its place.
    bool NamesNoChunk() const {
        bool namesAPlace = false;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (Repeats(entry)) continue;
            const std::uint64_t place = m_entries[entry].chunk.position;
            if (m_named[entry] != kNone || !m_held.WasRead(place, place + kChunkHeaderBytes) ||
                HoldsItsFrameCutInside(entry))
                return false;
            namesAPlace = true;
        }
        bool holdsAChunk = false;
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk)
            holdsAChunk |= !m_held.IsUnclaimed(chunk);
        return namesAPlace && holdsAChunk;
    }

    /// The smallest size of a sound chunk that the entries from `first` up to `last` give: 0 for
    /// frames, whose entries' sizes may be what is damaged, and where an entry gives none.
    std::uint32_t LeastSizeIn(std::size_t first, std::size_t last) const {
        if (m_isFrames) return 0;
        std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
        for (std::size_t entry = first; entry < last; ++entry)
            least = std::min(least, m_entries[entry].chunk.size);
        return first == last ? 0 : least;
    }

    /// Settles the entries from `first` up to `last`, none of which names a chunk, that lie between
    /// the entries that name chunk `before` and chunk `after` (kNone: the list's start; the count of
    /// chunks: its end).
    /// `copies`: entries right behind the one that names `before` that name it again.
    void MendGap(std::size_t first, std::size_t last, std::size_t before, std::size_t after,
                 std::size_t copies) {
        Gap gap{.first = first,
                .last = last,
                .before = before,
                .after = after,
                .from = before == kNone ? 0 : before + 1,
                .isHole = IsHole(first, last, before, after)};
        if (gap.isHole && TakeMovedChunks(first, last, gap.from, after)) return;
        gap.choices = ChoicesFor(gap);
        gap.begin = before == kNone ? m_lists.begin : EndOfChunk(m_held[before]);
        gap.end = after == m_held.Count() ? m_lists.end : m_held[after].position;
        // Unread bytes too few to hold the chunk of any of the gap's entries hide none of them.
        const bool isRead =
            gap.isHole ? m_held.WasRead(gap.begin, gap.end, LeastSizeIn(first, last)) : m_held.WasReadWhole();
        if (gap.isHole && !isRead &&
            IsRunThatNamesNoPlace(first, last, gap.from, after, gap.begin, gap.end)) {
            TakeTheHoleOfTheRun(first, last, gap.from, after, gap.choices, gap.begin, gap.end);
            return;
        }
        // Bytes that the walk could not read hide which chunk a damaged entry meant; but chunks that
        // lie between two entries that name theirs, with no entry between, were dropped from the
        // index wherever the list is damaged. So are those between neighbours that name theirs in
        // the file's order where only entries that zeros took stand between: each stood for a chunk
        // there, as a run's entries do, and only bytes there that the walk could not read hide it.
        if (!isRead && first != last && !AreZeroedEntriesBetweenReadNeighbours(gap)) gap.choices.clear();
        const std::size_t shownBefore = m_chunks.size();
        const std::size_t repeats = SettleTheGapsEntries(gap, copies, gap.isHole && isRead);
        if (gap.isHole && !isRead && last < m_lostInUnreadHole.size())
            KeepPlacesOfUnreadFrames(last, gap.begin, gap.end, shownBefore);
        GiveTheRepeatsTheirPlaces(gap, repeats, copies, shownBefore, isRead);
        FillTheHole(gap, isRead);
        // Where the neighbours name chunks apart, a chunk dropped from the index lies beside theirs
        // whether entries lie between them or not: those that a dropped frame leaves free too.
        if (!gap.isHole) {
            const std::size_t zeroed = ZeroedOfTheRunPastAStray(first, last);
            const std::size_t beforeTheStray = EntryBeforeTheRunPastAStray(first, last, zeroed);
            const bool isRunPastAStray = beforeTheStray != kNone;
            std::vector<std::size_t> beside = LeftToTheRunBehind(gap);
            // The run's stretch, behind the chunk of the entry in front of the stray, where the
            // chunks that entries far off name stop the walks from either neighbour short of it.
            if (isRunPastAStray) {
                for (const std::size_t chunk : m_held.Unnamed(m_named[beforeTheStray] + 1, after)) {
                    if (std::ranges::find(beside, chunk) == beside.end()) beside.push_back(chunk);
                }
            }
            gap.chosen +=
                TakeDroppedBeside(beside, before, last, after, isRunPastAStray ? zeroed : 0,
                                  isRunPastAStray ? StretchOfTheRunLedByAStray(first) : std::nullopt);
            if (isRunPastAStray) gap.chosen += KeepPlacesOfTheRunsUnreadFrames(beforeTheStray, last);
        }
        // Where nothing but chosen chunks fill the gap, which of them each damaged entry meant is
        // not known: they keep the file's order, which is their order in time. A frame cut inside
        // keeps it with them: its entry names its place, and the hole's chunks in front of it are
        // frames before it.
        if (gap.chosen + gap.cutInside == m_chunks.size() - shownBefore) {
            std::ranges::stable_sort(m_chunks.begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                     m_chunks.end(), {}, &IndexEntry::position);
        }
    }

    /// Whether the gap's entries are all zero-sized ones that zeros took, between neighbours that
    /// name chunks in the file's order with every byte between them read.
    bool AreZeroedEntriesBetweenReadNeighbours(const Gap& gap) const {
        if (gap.before == kNone || gap.before >= gap.after || gap.after == m_held.Count()) return false;
        for (std::size_t entry = gap.first; entry < gap.last; ++entry) {
            if (!Repeats(entry) || !m_isZeroed[entry]) return false;
        }
        return m_held.WasRead(gap.begin, gap.end, LeastSizeIn(gap.first, gap.last));
    }

    /// The chunks that the gap's entries may take, in the order that they take them: in a hole, the
    /// chunks in it that no entry names; elsewhere the free chunks behind `before`, then those
    /// before `after`.
    std::vector<std::size_t> ChoicesFor(const Gap& gap) const {
        std::vector<std::size_t> choices;
        if (gap.isHole) {
            for (std::size_t chunk : m_held.Unnamed(gap.from, gap.after)) choices.push_back(chunk);
            return choices;
        }
        for (std::size_t chunk = gap.from; chunk < m_held.Count() && m_held.IsFree(chunk); ++chunk)
            choices.push_back(chunk);
        const std::size_t forward = choices.size();
        for (std::size_t chunk = gap.after; chunk > 0 && m_held.IsFree(chunk - 1); --chunk)
            choices.push_back(chunk - 1);
        // The entries that the chunks behind the one before them leave over meant those right
        // before the chunk after them, in the file's order.
        const std::size_t takers = TakersIn(gap.first, gap.last);
        const std::size_t backward = std::min(choices.size() - forward, takers - std::min(takers, forward));
        std::reverse(choices.begin() + forward, choices.begin() + forward + backward);
        // Where the neighbours name their chunks the other way round, as two entries swapped around
        // the gap leave them, and no entry names the chunks between those two, nor more of them
        // than the gap's entries can take, those chunks are the frames that the gap's entries stood
        // for, in the file's order, though neither neighbour's side reaches them.
        if (gap.first < gap.last && gap.before != kNone && gap.after < gap.before) {
            const std::size_t between = gap.before - gap.after - 1;
            bool areFree = between > 0 && between <= takers;
            for (std::size_t chunk = gap.after + 1; areFree && chunk < gap.before; ++chunk)
                areFree = m_held.IsFree(chunk) && std::ranges::count(choices, chunk) == 0;
            for (std::size_t chunk = gap.after + 1; areFree && chunk < gap.before; ++chunk)
                choices.push_back(chunk);
        }
        return choices;
    }

    /// Gives each of the gap's entries its frame, and says how many of them are dropped frames that
    /// repeat the one before and hold the place of a chunk left over in the hole. `mayDrop`: an
    /// entry that finds no chunk names none, and leaves room for one.
    std::size_t SettleTheGapsEntries(Gap& gap, std::size_t copies, bool mayDrop) {
        std::size_t repeats = copies;
        std::size_t joining = gap.last < m_joiningRun.size() ? m_joiningRun[gap.last] : 0;
        for (std::size_t entry = gap.first; entry < gap.last; ++entry) {
            // A dropped frame leaves no chunk of its own in the list. So the chunks that no entry
            // names, between the neighbours of zeroed entries, are their frames; without one, a
            // zeroed entry repeats the frame before as the format has it.
            if (Repeats(entry)) {
                if (joining > 0 && m_isZeroed[entry] && !HasItsEmptyChunk(entry)) {
                    // Its frame is one of the run's, which the hole's chunks give once the index is read.
                    --joining;
                    m_wasMended = true;
                    continue;
                }
                const bool takesAChunk = TakesAChunkOfTheGap(gap, entry);
                if (!takesAChunk || !TakeChoice(gap, &m_entries[entry].chunk)) {
                    if (std::ranges::binary_search(m_placelessRepeats, entry))
                        m_shownPlaceless.push_back(m_chunks.size());
                    if (takesAChunk && m_isZeroed[entry] && !HasItsEmptyChunk(entry))
                        m_zeroedWithoutAChunk.push_back(m_entries[entry].chunk);
                    m_chunks.push_back(m_entries[entry].chunk);
                    repeats += !HasItsEmptyChunk(entry);
                }
                continue;
            }
            if (TakeFrameCutInside(entry) || TakeSoundCutInside(entry)) {
                ++gap.cutInside;
                continue;
            }
            if (!KeepsThePlaceThatTheLossTook(entry) &&
                (TakeChoice(gap, &m_entries[entry].chunk) || TakeUnder(entry))) {
                continue;
            } else if (mayDrop && !MayHideItsChunk(m_entries[entry].chunk) &&
                       !WasLostInFront(m_entries[entry].chunk)) {
                ++m_room;
                m_wasMended = true;
            } else if (TakeHiddenFrame(entry, gap.begin, gap.end)) {
                continue;
            } else if ((NamesNothingInFrontOfTheLists(m_entries[entry].chunk) ||
                        NamesNothingInsideTheLists(m_entries[entry].chunk)) &&
                       HasFreeChunkIn(gap.begin, gap.end)) {
                ++m_room;
                m_wasMended = true;
            } else {
                m_chunks.push_back(m_entries[entry].chunk);
                m_wasMended |= !MayHideItsChunk(m_entries[entry].chunk) || !IsKnownAsAChunk(m_entries[entry]);
            }
        }
        return repeats;
    }

    // A zero-sized entry that zeros left takes a chunk of its gap as a damaged entry does. So does one
    // behind the last that names a chunk, where it names no place, in a gap of no zeroed entries: no
    // writer's dropped frame names such a place, so damage took its size and place, as a loss or
    // zeros at the index's end leave its last entry, and the chunk that no entry names behind the
    // last named one is the frame it stood for. Elsewhere the chunks around it tell how many frames
    // it stood for, and the gap's mending weighs them.
    bool TakesAChunkOfTheGap(const Gap& gap, std::size_t entry) const {
        if (m_isZeroed[entry]) return true;
        const auto zeroed = m_isZeroed.begin();
        return gap.last == m_entries.size() && NamesNoPlace(entry) && ZeroedIn(gap.first, gap.last) == 0 &&
               std::none_of(zeroed + static_cast<std::ptrdiff_t>(gap.first),
                            zeroed + static_cast<std::ptrdiff_t>(gap.last), std::identity{});
    }

    // A dropped frame that repeats the one before holds the place of a chunk left over in its hole:
    // that chunk is no further frame. One whose empty chunk stands at its place holds its own, and
    // the chunks behind it are the frames that follow.
    // A sound entry copied over the next sound entry is heard in that one's place, as the index has
    // it. One copied over another stream's entry holds the place of no chunk of the sound: heard, it
    // would play every later stretch of sound a chunk late, off its pictures. Only a hole read whole
    // shows that no chunk is left for it: where the walk could not read it, the chunk that the
    // copied entry named may lie in the unread bytes, and the copy is heard as the index has it. So
    // it is where other entries of the sound stand out of the file's order, which the index keeps:
    // without the copy, the sound would be neither the index's nor the file's.
    void GiveTheRepeatsTheirPlaces(Gap& gap, std::size_t repeats, std::size_t copies, std::size_t shownBefore,
                                   bool isRead) {
        while (gap.isHole && repeats > 0 && TakeChoice(gap, nullptr, true, false)) --repeats;
        if (!m_isFrames && gap.isHole && isRead && repeats > 0 && NamesInTheFilesOrder())
            DropRepeatedSound(std::min(repeats, copies), shownBefore);
    }

    /// Whether the entries that name chunks name them in the file's order, each the one before's
    /// or one behind it.
    bool NamesInTheFilesOrder() const {
        std::size_t before = 0;
        for (const std::size_t chunk : m_named) {
            if (chunk == kNone) continue;
            if (chunk < before) return false;
            before = chunk;
        }
        return true;
    }

    /// A run of zeroed entries in a gap, as it takes the chunks of its hole.
    struct ZeroedRun {
        /// The run's entries that have no chunk yet.
        std::size_t zeroed = 0;
        /// The run and the gap's own entries stand for every chunk of their hole.
        bool standsForAll = false;
        /// The chunks that the run takes are its frames between its neighbours, none of them added.
        bool standsBetweenItsNeighbours = false;
    };

    /// Gives the hole's chunks left over to its zeroed run and to the room that dropped frames left;
    /// what the run does not fill of the room kept for it is room for the gaps that follow.
    void FillTheHole(Gap& gap, bool isRead) {
        // The room kept for the chunks of deleted entries is theirs, here.
        const std::size_t zeroedHere = ZeroedIn(gap.first, gap.last);
        if (zeroedHere == 0 && gap.last < m_keptForHoles.size())
            m_room += std::exchange(m_keptForHoles[gap.last], 0);
        const std::size_t standIns = zeroedHere + (gap.last - gap.first);
        // Where the run's neighbours stand in order with theirs, the chunks that it stood for are its
        // frames between them, as its entries were: the sound, which entries out of order elsewhere
        // may show off by a frame, moves none. So they are where such an entry names a chunk of the
        // hole too, as long as the run and the gap's own entries are as many as the hole's chunks
        // that no entry names: only a run that stands for more may have stood for a chunk that the
        // entry out of order left elsewhere.
        const bool standsBetweenItsNeighbours =
            gap.isHole && isRead &&
            (m_held.NoneNamed(gap.from, gap.after) || gap.choices.size() == standIns) &&
            StandsInOrderAround(gap.first, gap.last);
        ZeroedRun run{.zeroed = gap.isHole ? zeroedHere : 0,
                      // The room that dropped frames leave goes only to zeroed entries that, with
                      // the gap's own, stand for every chunk of their hole.
                      .standsForAll = gap.choices.size() <= standIns,
                      .standsBetweenItsNeighbours = standsBetweenItsNeighbours};
        // The room kept for a run's hole is the run's own: it takes the hole's first chunks, in the
        // file's order, as the run's frames. Only chunks beyond those take the room that other gaps
        // left, which another run met later in the index may need as much: such chunks are added
        // ones that the sound may move, the run's own are not. Once its own room is filled, the run
        // takes the room that zeroed entries share.
        std::size_t kept = gap.last < m_keptForHoles.size() ? std::exchange(m_keptForHoles[gap.last], 0) : 0;
        while (run.zeroed > 0 && kept > 0 && TakeForTheRun(gap, run, kept)) {
        }
        TakeTheRoomOfDroppedFrames(gap);
        if (kept == 0) TakeTheSharedRoomForTheRun(gap, run);
        // Its places that the run did not fill stay in the index.
        if (run.zeroed > 0) m_unfilledRuns.push_back({gap.first, run.zeroed});
        m_room += kept;
        if (gap.isHole && isRead) GiveGarbledSlotsTheSharedRoom(gap, run.standsBetweenItsNeighbours);
    }

    // An entry that random bytes took names no chunk, and the chunk that it named still stands whole
    // where no entry names it. Where a frame kept at its entry's place, its header lost, left room
    // that zeroed entries share, the hole's chunks left over once the run has its own are the frames
    // of the slots that random bytes took there, one for each slot not yet taken: the file gives
    // that frame once, in its place, and the frames behind it keep their sound.
    void GiveGarbledSlotsTheSharedRoom(Gap& gap, bool standsBetweenItsNeighbours) {
        ZeroedRun garbled{.zeroed = std::min(GarbledIn(gap.first, gap.last),
                                             m_slotsOfDeletedEntries - m_slotsOfDeletedTaken),
                          .standsBetweenItsNeighbours = standsBetweenItsNeighbours};
        while (garbled.zeroed > 0 && m_roomForZeroed > 0 && TakeForTheRun(gap, garbled, m_roomForZeroed))
            ++m_slotsOfDeletedTaken;
    }

    /// Takes a chunk of the hole for one of the run's entries, out of `room`; says whether it did.
    bool TakeForTheRun(Gap& gap, ZeroedRun& run, std::size_t& room) {
        if (!TakeChoice(gap, nullptr, true)) return false;
        if (!run.standsBetweenItsNeighbours)
            m_added.emplace_back(m_chunks.back().position, m_chunks.back().size);
        --room;
        --run.zeroed;
        return true;
    }

    /// The room that dropped frames left goes to the chunks left over in the hole.
    void TakeTheRoomOfDroppedFrames(Gap& gap) {
        while (gap.isHole && m_room > 0 && TakeChoice(gap, nullptr, true)) {
            m_added.emplace_back(m_chunks.back().position, m_chunks.back().size);
            --m_room;
        }
    }

    /// The run takes the room that zeroed entries share, then that of dropped frames where it stands
    /// for every chunk of its hole.
    void TakeTheSharedRoomForTheRun(Gap& gap, ZeroedRun& run) {
        while (run.zeroed > 0) {
            std::size_t* room = m_roomForZeroed > 0                       ? &m_roomForZeroed
                                : run.standsForAll && m_roomOfRepeats > 0 ? &m_roomOfRepeats
                                                                          : nullptr;
            if (!room || !TakeForTheRun(gap, run, *room)) break;
        }
    }

    /// Takes a chunk of the gap for `entry`, or, with none or where `isLeftOver`, a chunk left over
    /// once the entries have theirs, which is taken only where no entry names it. `isShown`: the
    /// chunk is a frame that the gap gives. Says whether it took one.
    bool TakeChoice(Gap& gap, const IndexEntry* entry, bool isLeftOver = false, bool isShown = true) {
        const IndexEntry* own = isLeftOver ? nullptr : entry;
        if (own && gap.isHole && own->size != 0 && TakeOwnChunkInTheHole(gap, *own, isShown)) return true;
        if (own && gap.isHole && own->size == 0 && TakeChunkBehindTheOwn(gap, isShown)) return true;
        if (own && own->size != 0 && TakeOwnChunkAway(gap, *own, isShown)) return true;
        if (TakeNextChoice(gap, own, isLeftOver, isShown)) return true;
        return own && TakeChunkInTheStreamsPlace(gap);
    }

    /// Takes a chunk at or ahead of the gap's next choice, which stays where it is for the entries
    /// before.
    void TakeAhead(Gap& gap, std::size_t chunk, bool isShown) {
        m_held.Take(chunk);
        if (isShown) m_chunks.push_back(m_held[chunk]);
        gap.chosen += isShown;
        m_wasMended |= isShown;
    }

    // An entry whose size alone is damaged names the start of its chunk: it takes that one, and the
    // chunks before it stay for the entries and the copies that stand before it.
    bool TakeOwnChunkInTheHole(Gap& gap, const IndexEntry& entry, bool isShown) {
        const auto own = std::find_if(gap.choices.begin() + static_cast<std::ptrdiff_t>(gap.next),
                                      gap.choices.end(), [&](std::size_t chunk) {
                                          return m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk) &&
                                                 m_held[chunk].position == entry.position;
                                      });
        if (own == gap.choices.end()) return false;
        gap.ownReached = std::max(gap.ownReached.value_or(0), m_held[*own].position);
        TakeAhead(gap, *own, isShown);
        return true;
    }

    // So a zeroed entry behind it stands for a chunk behind that place, as a stream's order in the
    // file is its order in time: a dropped frame before it holds the place of one before, and a
    // frame of the run taken there would move every frame after it.
    bool TakeChunkBehindTheOwn(Gap& gap, bool isShown) {
        if (!gap.ownReached) return false;
        const auto behind = std::find_if(gap.choices.begin() + static_cast<std::ptrdiff_t>(gap.next),
                                         gap.choices.end(), [&](std::size_t chunk) {
                                             return m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk) &&
                                                    m_held[chunk].position > *gap.ownReached;
                                         });
        if (behind == gap.choices.end()) return false;
        TakeAhead(gap, *behind, isShown);
        return true;
    }

    // Its chunk may lie away from its neighbours', beyond either, where entries out of order put it:
    // it takes that one rather than one between them, which the entries after it may mean.
    bool TakeOwnChunkAway(const Gap& gap, const IndexEntry& entry, bool isShown) {
        const std::size_t own = m_held.StartingAt(entry.position);
        if (own == kNone || !m_held.IsFree(own) || m_held.IsUnclaimed(own) || m_held.IsNamedElsewhere(own) ||
            (own >= std::min(gap.from, gap.after) && own < std::max(gap.from, gap.after)))
            return false;
        // Its place says which it is: it is not one of the chosen that take the file's order.
        m_held.Take(own);
        if (isShown) m_chunks.push_back(m_held[own]);
        m_wasMended |= isShown;
        return true;
    }

    /// Takes the next free choice of the gap: for an entry, a chunk of the stream or one of its size
    /// whose stream is not known; left over, one that no entry names elsewhere.
    bool TakeNextChoice(Gap& gap, const IndexEntry* entry, bool isLeftOver, bool isShown) {
        for (; gap.next < gap.choices.size(); ++gap.next) {
            const std::size_t chunk = gap.choices[gap.next];
            if (!m_held.IsFree(chunk) || (isLeftOver && m_held.IsNamedElsewhere(chunk))) continue;
            const bool isOfItsSize = entry && entry->size == m_held[chunk].size;
            if (m_held.IsUnclaimed(chunk) && !isOfItsSize) continue;
            m_held.Take(chunk);
            if (isShown) m_chunks.push_back(m_held[chunk]);
            gap.chosen += isShown;
            m_wasMended |= isShown;
            ++gap.next;
            return true;
        }
        return false;
    }

    // Where no chunk of the stream is left for it, a damaged entry between two chunks that entries
    // name meant one that stands in the stream's place there, whose id is damaged. So does one at
    // the stream's first or last place, before the first chunk that an entry names or behind the
    // last: there only a chunk both of the stream's size and side by side with the chunks around it
    // stands where the stream's would.
    bool TakeChunkInTheStreamsPlace(const Gap& gap) {
        const bool isBeforeNamed = gap.before == kNone && gap.after != m_held.Count();
        const bool isBehindNamed = gap.before != kNone && gap.after == m_held.Count();
        const bool isBetweenNamed = gap.isHole && gap.before != kNone && gap.after != m_held.Count();
        const bool isAtAnEnd = gap.isHole && (isBeforeNamed || isBehindNamed);
        if (!(isBetweenNamed || isAtAnEnd)) return false;
        const auto inPlace = std::ranges::find_if(gap.choices, [&](std::size_t chunk) {
            return m_held.IsFree(chunk) &&
                   (isBetweenNamed ? m_held.IsInPlace(chunk) : m_held.IsInItsSizesPlace(chunk));
        });
        if (inPlace == gap.choices.end()) return false;
        m_held.Take(*inPlace);
        m_chunks.push_back(m_held[*inPlace]);
        m_wasMended = true;
        return true;
    }

    /// Drops the last `count` of the sound chunks that entries repeated in front of the gap's own, which
    /// start at `shownBefore`: a writer gives each stretch of sound once.
    void DropRepeatedSound(std::size_t count, std::size_t shownBefore) {
        const auto end = m_chunks.begin() + static_cast<std::ptrdiff_t>(shownBefore);
        m_chunks.erase(end - static_cast<std::ptrdiff_t>(count), end);
        m_wasMended = true;
    }

    /// Whether the entries from `first` up to `last` are zero-sized ones that zeroed bytes left of a
    /// standard index, which name no place and hold that of no empty chunk, but for those that name
    /// the start of a free chunk from `from` up to `after`, or a frame whose header was lost in the
    /// hole's bytes from `begin` up to `end`: zeros that begin inside an entry leave it its place and
    /// a wrong size.
    bool IsRunThatNamesNoPlace(std::size_t first, std::size_t last, std::size_t from, std::size_t after,
                               std::uint64_t begin, std::uint64_t end) const {
        if (first == last || last >= m_lostInUnreadHole.size() || ZeroedIn(first, last) > 0) return false;
        bool isZeroed = false;
        for (std::size_t entry = first; entry < last; ++entry) {
            if (Repeats(entry)) {
                if (!m_isZeroed[entry] || HasItsEmptyChunk(entry)) return false;
                isZeroed = true;
            } else if (OwnChunkIn(entry, from, after) == kNone && !NamesAFrameHiddenIn(entry, begin, end)) {
                return false;
            }
        }
        return isZeroed;
    }

    /// Whether the entry names bytes from `begin` up to `end` that the walk could not read, and that
    /// its chunk fills exactly: a frame whose header was lost, read in its place.
    bool NamesAFrameHiddenIn(std::size_t entry, std::uint64_t begin, std::uint64_t end) const {
        const IndexEntry& place = m_entries[entry].chunk;
        const std::uint64_t chunkEnd = EndOfChunk(place);
        if (place.size != m_held.DvFrameBytes() || place.position < begin || chunkEnd > end) return false;
        const std::vector<ByteRange> hiding = m_held.HidingIn(place.position, chunkEnd);
        return hiding.size() == 1 && hiding[0].begin == place.position && hiding[0].end == chunkEnd;
    }

    /// The free chunk from `from` up to `after` that starts at the place that the entry names; none
    /// where there is none.
    std::size_t OwnChunkIn(std::size_t entry, std::size_t from, std::size_t after) const {
        const std::size_t chunk = m_held.StartingAt(m_entries[entry].chunk.position);
        const bool isOwn = chunk != kNone && from <= chunk && chunk < after && m_held.IsFree(chunk) &&
                           !m_held.IsUnclaimed(chunk) && !m_held.IsNamedElsewhere(chunk);
        return isOwn ? chunk : kNone;
    }

    // A run of zeroed entries names no place, so bytes of its hole that the walk could not read hide
    // no chunk that one of them meant rather than another: the run stands for the hole's chunks in
    // the file's order, as it does where the walk read the hole whole, each entry that kept its place
    // taking the chunk there and those behind it the chunks behind that one. Where the run has more
    // entries than the hole has chunks, a stretch that the walk could not read holds frames whose
    // headers the damage took, each in its place, so that the pictures behind it keep their sound;
    // only what neither gives repeats the frame before, as the format has a zero-sized entry.
    void TakeTheHoleOfTheRun(std::size_t first, std::size_t last, std::size_t from, std::size_t after,
                             std::span<const std::size_t> choices, std::uint64_t begin, std::uint64_t end) {
        const std::size_t shownBefore = m_chunks.size();
        auto choice = choices.begin();
        std::size_t left = 0;
        for (std::size_t entry = first; entry < last; ++entry) {
            std::size_t chunk = kNone;
            if (!Repeats(entry) && OwnChunkIn(entry, from, after) == kNone) {
                // A frame whose header was lost stands at its place; the run behind it stands for the
                // chunks behind that.
                const std::uint64_t place = m_entries[entry].chunk.position;
                m_chunks.push_back(m_entries[entry].chunk);
                choice = std::ranges::find_if(
                    choices, [&](std::size_t free) { return m_held[free].position > place; });
                continue;
            }
            if (!Repeats(entry)) {
                chunk = OwnChunkIn(entry, from, after);
                choice = std::ranges::find(choices, chunk);
                if (choice != choices.end()) ++choice;
            } else {
                for (; choice != choices.end() && chunk == kNone; ++choice) {
                    if (m_held.IsFree(*choice) && !m_held.IsUnclaimed(*choice) &&
                        !m_held.IsNamedElsewhere(*choice))
                        chunk = *choice;
                }
            }
            if (chunk == kNone) {
                ++left;
                continue;
            }
            m_held.Take(chunk);
            m_chunks.push_back(m_held[chunk]);
        }
        m_wasMended = true;
        m_lostInUnreadHole[last] = left;
        KeepPlacesOfUnreadFrames(last, begin, end, shownBefore, true);
        std::ranges::stable_sort(m_chunks.begin() + static_cast<std::ptrdiff_t>(shownBefore), m_chunks.end(),
                                 {}, &IndexEntry::position);
        const auto zeroed =
            std::ranges::find_if(std::span(m_entries).subspan(first, last - first),
                                 [](const NamedChunk& entry) { return entry.chunk.size == 0; });
        for (std::size_t repeat = std::exchange(m_lostInUnreadHole[last], 0); repeat > 0; --repeat)
            m_chunks.push_back(zeroed->chunk);
    }

    // Bytes written into a movie list after its index move every chunk behind them by their length,
    // so that the entries from there on name places that far in front of their chunks. Where the
    // bytes are a copy of chunks before them, they hold whole chunks of the stream too, which the
    // hole's chunks taken in order would give in the place of those that the entries meant. Where
    // each entry of the gap names, at one distance, a free chunk of its size, in the file's order,
    // those are its chunks, and the chunks that lie in the bytes that the distance spans in front of
    // the first of them are the copy's, no chunks of the stream.
    bool TakeMovedChunks(std::size_t first, std::size_t last, std::size_t from, std::size_t after) {
        // Entries of no stream that zeros left behind the stream's last entry stand for chunks behind
        // its last chunk: where the moved entries leave none free there, they stand for none, and the
        // gap's entries are read at their distance.
        const std::size_t zeroedBehind = last == m_entries.size() ? m_zeroedBehind : 0;
        if (last - first < kEntriesThatShowAMove || ZeroedIn(first, last) > zeroedBehind) return false;
        for (std::size_t entry = first; entry < last; ++entry) {
            if (Repeats(entry)) return false;
        }
        const IndexEntry& lead = m_entries[first].chunk;
        // The chunks that the gap's entries name at `distance`, or none where one names no free
        // chunk of its size there or they stand out of the file's order.
        const auto movedBy = [&](std::int64_t distance) {
            std::vector<std::size_t> moved;
            for (std::size_t entry = first; entry < last; ++entry) {
                const IndexEntry& place = m_entries[entry].chunk;
                const auto position = static_cast<std::int64_t>(place.position) + distance;
                if (position < 0) return std::vector<std::size_t>{};
                const std::size_t chunk = m_held.At({static_cast<std::uint64_t>(position), place.size});
                if (chunk == kNone || chunk < from || chunk >= after || !m_held.IsFree(chunk) ||
                    m_held.IsUnclaimed(chunk) || (!moved.empty() && chunk <= moved.back()))
                    return std::vector<std::size_t>{};
                moved.push_back(chunk);
            }
            return moved;
        };
        // The distances that the first entry's place gives to the free chunks of its size nearest to
        // it on either side.
        std::size_t next = from;
        while (next < after && m_held[next].position < lead.position) ++next;
        std::vector<std::size_t> moved;
        const auto tryChunk = [&](std::size_t chunk, std::size_t& tried) {
            if (!moved.empty() || m_held[chunk].size != lead.size || !m_held.IsFree(chunk)) return;
            ++tried;
            const auto distance =
                static_cast<std::int64_t>(m_held[chunk].position) - static_cast<std::int64_t>(lead.position);
            if (distance != 0) moved = movedBy(distance);
        };
        for (std::size_t chunk = next, tried = 0; chunk < after && tried < kMovesTried; ++chunk)
            tryChunk(chunk, tried);
        for (std::size_t chunk = next, tried = 0; chunk > from && tried < kMovesTried; --chunk)
            tryChunk(chunk - 1, tried);
        if (moved.empty() ||
            (zeroedBehind > 0 && HasFreeChunkIn(EndOfChunk(m_held[moved.back()]), m_lists.end)))
            return false;
        const IndexEntry& firstMoved = m_held[moved.front()];
        // How far bytes written in moved the chunks; none where bytes lost moved them back.
        const std::uint64_t distance =
            firstMoved.position > lead.position ? firstMoved.position - lead.position : 0;
        if (distance > 0) TakeWhatTheEntryBeforeMeant(first, from, distance, moved.front());
        std::size_t copied = 0;
        for (std::size_t chunk = from; chunk < moved.front(); ++chunk) {
            const IndexEntry& held = m_held[chunk];
            // The bytes may have been written in at another stream's chunk in front of the first
            // entry's place: a chunk there that the distance holds is theirs where it is a copy.
            const bool isInTheCopy = EndOfChunk(held) <= firstMoved.position &&
                                     (held.position >= lead.position ||
                                      (!m_isFrames && EndOfChunk(held) - held.position <= distance &&
                                       m_held.IsFree(chunk) && IsACopy(chunk)));
            if (isInTheCopy && m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk)) {
                m_held.Take(chunk);
                ++copied;
            }
        }
        // Entries that moved up over one deleted from the index leave a zeroed slot at its end, and
        // the deleted entry's chunk still stands among the moved ones, where no entry names it: it
        // is that slot's, in its own place, so that the frames behind it keep their sound.
        std::vector<std::size_t> taken;
        for (std::size_t chunk = moved.front(), ownMoved = 0; chunk <= moved.back(); ++chunk) {
            if (chunk == moved[ownMoved]) {
                taken.push_back(chunk);
                ++ownMoved;
            } else if (zeroedBehind > 0 && m_slotsOfDeletedTaken < m_slotsOfDeletedEntries &&
                       m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk) && !IsACopy(chunk)) {
                taken.push_back(chunk);
                ++m_slotsOfDeletedTaken;
            }
        }
        for (const std::size_t chunk : taken) {
            m_held.Take(chunk);
            m_chunks.push_back(m_held[chunk]);
        }
        m_room -= std::min(m_room, copied);
        m_wasMended = true;
        return true;
    }

    // Bytes written in at a chunk's place move that chunk by their length, and the entry that names
    // the place names what was written there instead. Where that is a copy of a chunk of the stream
    // of the same size, the entry names a whole chunk and stands, in front of the gap of entries that
    // the bytes moved: the copy would be heard or shown, and every chunk behind it a frame late.
    // Where the gap moved by `distance` and the entry in front of it, moved as far, names a free chunk
    // of its size in front of the gap's first, while the chunk that it names where it stands holds the
    // same bytes as another of the stream's, the entry is one that the bytes moved, and that chunk is
    // the copy. A chunk that is no copy stays the entry's, though bytes written in behind it may give
    // a free chunk at that distance.
    //
    //   entries   3   4   5   6             entries   3   4   5   6
    //   file      3   x'  4   5   6    ->   read      3   4   5   6
    void TakeWhatTheEntryBeforeMeant(std::size_t first, std::size_t from, std::uint64_t distance,
                                     std::size_t firstMoved) {
        if (first == 0 || from == 0 || m_named[first - 1] != from - 1 || m_chunks.empty()) return;
        const IndexEntry& named = m_held[from - 1];
        if (m_chunks.back().position != named.position) return;
        const std::size_t meant = m_held.At({named.position + distance, named.size});
        if (meant == kNone || meant < from || meant >= firstMoved || !m_held.IsFree(meant) ||
            m_held.IsUnclaimed(meant) || !IsACopy(from - 1))
            return;
        m_held.Take(meant);
        m_chunks.back() = m_held[meant];
    }

    /// Whether one of the chunks around the chunk, among the few nearest of its size on either side,
    /// holds the same bytes. A frame's bytes mark a copy only as `IsCopy` has it: a writer's frames of
    /// a still picture hold the same bytes, each a moment of its own.
    bool IsACopy(std::size_t chunk) const {
        const auto isOriginal = [&](std::size_t other, std::size_t& tried) {
            if (m_held[other].size != m_held[chunk].size || m_held.IsUnclaimed(other)) return false;
            ++tried;
            return m_isFrames ? IsCopy(chunk, other) : HoldTheSameBytes(m_file, m_held[other], m_held[chunk]);
        };
        for (std::size_t other = chunk, tried = 0; other > 0 && tried < kMovesTried; --other) {
            if (isOriginal(other - 1, tried)) return true;
        }
        for (std::size_t other = chunk + 1, tried = 0; other < m_held.Count() && tried < kMovesTried;
             ++other) {
            if (isOriginal(other, tried)) return true;
        }
        return false;
    }

    /// One entry's place names a free chunk at some distance by chance; two at the same distance
    /// show that bytes moved them.
    static constexpr std::size_t kEntriesThatShowAMove = 2;
    /// How many free chunks on either side of the first entry's place give a distance to try.
    static constexpr std::size_t kMovesTried = 64;

    // Zeroed entries in a hole that the walk could not read, more than the chunks that it found there
    // whole, stand for frames whose bytes lie where it could not read them: each such stretch that
    // no frame of the gap covers is one frame, which can't be read but holds its place, so that the
    // pictures after it keep their sound. `shownBefore`: the frames before the gap's own.
    // `isCountExact`: the run's entries are all the stream's own, so that a frame behind the last
    // picture holds a place too, and the chunks that the other streams' entries name in the bytes
    // hold none. `isPastAStray`: the frames from `shownBefore` on hold an entry's swapped in from
    // far off, outside the bytes, which tells nothing of where in time a frame kept there lies.
    void KeepPlacesOfUnreadFrames(std::size_t last, std::uint64_t begin, std::uint64_t end,
                                  std::size_t shownBefore, bool isCountExact = false,
                                  bool isPastAStray = false) {
        std::size_t& lost = m_lostInUnreadHole[last];
        const std::size_t shownBeforeThese = m_chunks.size();
        std::vector<IndexEntry> kept;
        const std::vector<ByteRange> stretches =
            isCountExact ? m_held.HidingApartIn(begin, end) : m_held.HidingIn(begin, end);
        for (const ByteRange& range : stretches) {
            if (lost == 0) break;
            const auto covers = [&](const IndexEntry& frame) {
                return frame.position < range.end && range.begin < EndOfChunk(frame);
            };
            const auto gaps = std::span(m_chunks).subspan(shownBefore, shownBeforeThese - shownBefore);
            if (std::ranges::any_of(gaps, covers)) continue;
            // Behind the stream's last picture, a frame that can't be read holds no picture's place;
            // in front of a chunk that the run takes behind it, it does. So does a DV frame whose
            // header zeros took, its bytes a frame chunk's, no more and no less, behind the last one.
            const auto isBehind = [&](const IndexEntry& frame) { return range.end <= frame.position; };
            if (!isCountExact && end == m_lists.end && std::ranges::none_of(gaps, isBehind) &&
                !HasFreeChunkIn(range.end, end) && !IsDvFrameBetweenChunks(range))
                continue;
            // Frames whose headers were lost fill the stretch with chunks of the frames' size: bytes
            // that they can't fill are another stream's as well, whose zeroed entries were counted.
            // Each such chunk is one frame that can't be read, so that the pictures behind the
            // stretch keep their places; a stretch of more of them than the run has entries left
            // for holds frames that no entry gives.
            std::uint64_t frame = FrameChunkBytesBefore(shownBefore);
            const std::uint32_t dvFrame = m_held.DvFrameBytes();
            const std::uint64_t dvChunk = kChunkHeaderBytes + std::uint64_t{dvFrame} + dvFrame % 2;
            if (frame == 0 && isCountExact && dvFrame != 0) frame = dvChunk;
            const std::uint64_t bytes = range.end - range.begin;
            // No frame before sizes the stretch, but the stream's DV frames have one size: bytes
            // that a whole number of them don't fill are no frames whose headers were lost alone.
            if (frame == 0 && dvFrame != 0 && bytes % dvChunk != 0) continue;
            if (frame == 0) {
                if (bytes - kChunkHeaderBytes > UINT32_MAX) continue;
                KeepUnreadFrame(range.begin, bytes, lost, kept);
                continue;
            }
            const std::vector<std::uint64_t> places =
                FramesInStretch(range, frame, lost, stretches.size() == 1);
            for (const std::uint64_t at : places) KeepUnreadFrame(at, frame, lost, kept);
        }
        PutAmongTheGapsFrames(kept, shownBefore,
                              isPastAStray ? std::optional(ByteRange{begin, end}) : std::nullopt);
    }

    /// Whether the bytes that the walk could not read are a DV frame's chunk, no more and no less,
    /// from where a chunk that it found ends to where the next starts, or the lists end.
    bool IsDvFrameBetweenChunks(const ByteRange& range) const {
        const std::uint32_t dvFrame = m_held.DvFrameBytes();
        return dvFrame != 0 &&
               range.end - range.begin == kChunkHeaderBytes + std::uint64_t{dvFrame} + dvFrame % 2 &&
               m_held.EndsAt(range.begin) && (m_held.StartsAt(range.end) || range.end == m_lists.end);
    }

    // A stretch of a whole number of frames, no more than are lost, holds those frames. One of DV
    // frames that is not also holds another stream's chunk whose header and entry the damage took,
    // such as a sound chunk between two pictures; its frames are those whose first DV blocks stand
    // in their places, counted from either end of the stretch. Where none shows and the stretch is
    // the hole's only one, its frames lie up to the chunk behind it, as a picture lies in front of
    // the next chunk. `frame`: a frame's bytes, header included. Returns the frames' places, in order.
    std::vector<std::uint64_t> FramesInStretch(const ByteRange& range, std::uint64_t frame, std::size_t lost,
                                               bool isAlone) const {
        const std::uint64_t bytes = range.end - range.begin;
        const std::uint64_t slots = bytes / frame;
        std::vector<std::uint64_t> places;
        if (bytes % frame == 0) {
            if (slots > lost) return places;
            for (std::uint64_t slot = 0; slot < slots; ++slot) places.push_back(range.begin + slot * frame);
            return places;
        }
        const std::uint32_t dvFrame = m_held.DvFrameBytes();
        const bool isDvFrame =
            dvFrame != 0 && frame == kChunkHeaderBytes + std::uint64_t{dvFrame} + dvFrame % 2;
        if (!isDvFrame || bytes % frame < kChunkHeaderBytes) return places;
        const auto isApart = [&](std::uint64_t at) {
            return std::ranges::all_of(
                places, [&](std::uint64_t place) { return at >= place + frame || place >= at + frame; });
        };
        for (std::uint64_t slot = 0; slot < slots; ++slot) {
            for (const std::uint64_t at : {range.begin + slot * frame, range.end - (slot + 1) * frame}) {
                if (places.size() < lost && isApart(at) && ShowsAFrameAt(at)) places.push_back(at);
            }
        }
        if (places.empty() && isAlone) {
            for (std::uint64_t slot = std::min<std::uint64_t>(slots, lost); slot > 0; --slot)
                places.push_back(range.end - slot * frame);
        }
        std::ranges::sort(places);
        return places;
    }

    /// Whether a DV frame's header block, or the subcode block behind it where damage took the
    /// header block, stands behind a chunk header at `at`.
    bool ShowsAFrameAt(std::uint64_t at) const {
        std::array<std::uint8_t, kDifBlockIdBytes> id{};
        if (m_file.ReadAt(at + kChunkHeaderBytes, id) == id.size() && StartsAsAFrame(id)) return true;
        return m_file.ReadAt(at + kChunkHeaderBytes + kDifBlockBytes, id) == id.size() &&
               StartsAsAFramesFirstSubcode(id);
    }

    /// Adds to `kept` the `bytes` from `begin`, header and pad byte included, as one frame that
    /// can't be read, which holds the place of one of the `lost` frames.
    void KeepUnreadFrame(std::uint64_t begin, std::uint64_t bytes, std::size_t& lost,
                         std::vector<IndexEntry>& kept) {
        kept.push_back({begin, static_cast<std::uint32_t>(bytes - kChunkHeaderBytes)});
        m_wasMended = true;
        --lost;
    }

    // A frame kept for unread bytes lies in time where it lies in the file: right before the first
    // of the gap's frames behind it, never behind them all, which would move each of those a frame
    // early against its sound. `shownBefore`: the frames before the gap's own. `among`: where given,
    // the bytes that hold the gap's own frames, apart from one named from far off.
    void PutAmongTheGapsFrames(std::span<const IndexEntry> kept, std::size_t shownBefore,
                               std::optional<ByteRange> among = std::nullopt) {
        for (const IndexEntry& frame : kept) {
            const auto gaps = m_chunks.begin() + static_cast<std::ptrdiff_t>(shownBefore);
            const auto behind = std::find_if(gaps, m_chunks.end(), [&](const IndexEntry& shown) {
                return shown.size != 0 && frame.position < shown.position &&
                       (!among || (among->begin <= shown.position && shown.position < among->end));
            });
            m_chunks.insert(behind, frame);
        }
    }

    /// Whether a chunk that is surely the stream's, and that no frame shows yet, starts from `begin`
    /// up to `end`.
    bool HasFreeChunkIn(std::uint64_t begin, std::uint64_t end) const {
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
            const std::uint64_t at = m_held[chunk].position;
            if (begin <= at && at < end && m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk) &&
                !m_held.IsNamedElsewhere(chunk))
                return true;
        }
        return false;
    }

    /// The bytes of the frame chunk shown last before frame `shown`, with its header and pad byte; 0
    /// where none is shown or it is empty.
    std::uint64_t FrameChunkBytesBefore(std::size_t shown) const {
        if (shown == 0 || m_chunks[shown - 1].size == 0) return 0;
        const std::uint32_t size = m_chunks[shown - 1].size;
        return kChunkHeaderBytes + std::uint64_t{size} + size % 2;
    }

    // Between two entries that name chunks apart, a chunk that no entry names beside one of theirs
    // was dropped from the index there where it lies as far into the stream as that place: the
    // file's order of a stream's chunks is its order in time. Elsewhere it belongs beside the other.
    // A chunk behind it that a frame shows already came before it in time. And where the entries
    // from the one after the gap on name chunks in the file's order, the chunks right before its
    // chunk lie in time right before it, however far a later entry out of order took a chunk
    // before them. `last`: the entry after the gap, which names chunk `after`. `ofTheRun`: the zeroed
    // entries of a run that stands between the entries around the gap, whose frames the chunks taken
    // are: no added ones, which the sound may move. The run stands for the chunks right before
    // `after`, which the entry out of order before the gap leaves in their place. `ledFrom`: where
    // the stray leads the run, right behind the entry before it, the run's first chunk. Where the
    // room is short of the run's chunks, an entry elsewhere that found no chunk in its gap stood for
    // one of them: the entry swapped away for the stray, whose slot stood for that first chunk. The
    // run leaves it over, for that entry.
    std::size_t TakeDroppedBeside(std::span<const std::size_t> beside, std::size_t before, std::size_t last,
                                  std::size_t after, std::size_t ofTheRun = 0,
                                  std::optional<std::size_t> ledFrom = std::nullopt) {
        std::size_t taken = 0;
        std::vector<std::size_t> inOrder(beside.begin(), beside.end());
        std::ranges::sort(inOrder);
        const auto mayBeTaken = [&](std::size_t chunk) {
            return m_held.IsFree(chunk) && !m_held.IsNamedElsewhere(chunk) && !m_held.IsUnclaimed(chunk);
        };
        // Behind an entry from far behind, the run's are the last of those before `after`.
        std::size_t runFrom = 0;
        for (const std::size_t chunk : inOrder) runFrom += chunk < after && mayBeTaken(chunk);
        runFrom -= std::min({runFrom, ofTheRun, ledFrom ? m_room : ofTheRun});
        std::size_t met = 0;
        const bool afterStandsInOrder =
            after < m_held.Count() &&
            (last + 1 < m_entries.size() ? m_named[last + 1] == after + 1 : after + 1 == m_held.Count());
        std::optional<StreamPlaces> places;
        for (const std::size_t chunk : inOrder) {
            if (m_room == 0) break;
            if (!mayBeTaken(chunk)) continue;
            const bool isOfTheRun = chunk < after && met++ >= runFrom && ofTheRun > 0;
            if (ledFrom && !isOfTheRun && *ledFrom <= chunk && chunk < after) continue;
            if (IsPlaceOfAPendingEntry(chunk, last)) continue;
            // Where the entry after the gap is out of order and those after it name chunks between
            // this one and its chunk, this one is no nearer in time to the gap than to them: taken
            // here it would move each of their frames a place off its sound. It is left over.
            if (!afterStandsInOrder && last + 1 < m_entries.size() && m_named[last + 1] != kNone &&
                chunk < m_named[last + 1] && m_named[last + 1] < after)
                continue;
            // So too where the entry before the gap is the one out of order, far behind the chunk
            // after it: the frames from the gap on would move. A run's own frames stand between its
            // neighbours, wherever the entry out of order inside it points.
            if (!isOfTheRun && before != kNone && before > after && chunk < after) continue;
            if (!places) places.emplace(*this, last);
            const bool isBesideAfter = afterStandsInOrder && chunk < after && m_held.NoneNamed(chunk, after);
            // Passed over, an entry from far ahead that leads the run shows no chunk of the run's
            // stretch, and moves none of them a place on.
            const std::size_t strayAhead = ledFrom && isOfTheRun && before != kNone && before > after ? 1 : 0;
            if (places->PlaceOf(chunk, isBesideAfter) - strayAhead != PlacesReached()) continue;
            m_held.Take(chunk);
            m_chunks.push_back(m_held[chunk]);
            places->Show(chunk);
            if (ofTheRun == 0) m_added.emplace_back(m_held[chunk].position, m_held[chunk].size);
            m_wasMended = true;
            --m_room;
            ++taken;
        }
        return taken;
    }

    // A DV frame chunk that no entry names whose bytes are those of a frame chunk before it in the
    // file is a copy of that frame, such as a program that copied bytes within the file leaves: it
    // shows no moment of its own, so it takes no frame's place and makes no room for a dropped one.
    // Of the two, the later is the copy, whether or not an entry names the earlier: an entry that
    // names the later one may be one whose chunk the copy, put in front of it, moved away. But an
    // earlier one that was written in at its entry's place, moving the entries behind it, is the copy,
    // and so is an earlier one that no entry names where an entry names the later: that entry gives
    // the frame its moment, and the chunk alike in front of it was put in behind other named chunks
    // (one in front of all of them may be the first frame, its entry lost). Where
    // either is alike with the frames beside it, as a still picture's frames and a writer's repeat
    // of a dropped frame are, or where the chunk stands in the place of an entry that the index lost,
    // equal bytes mark no copy, and the chunk is a frame whose entry was lost. So they mark none
    // where a run of zeroed entries stood for the chunk and no entry names the earlier: the run
    // stood for every chunk of its hole, and which of two frames alike among them was copied in
    // is not known, so both are read. The chunks are told apart by a hash of their starts, read
    // once each.
    std::size_t SetCopiesAside() {
        // A record names a frame of its data file, and a copy of one names the same frame again.
        if (!m_isFrames || m_held.DvFrameBytes() == 0) return 0;
        const std::vector<bool> slotsOfLostEntries = SlotsOfLostEntries();
        const std::vector<bool> ofZeroedRuns = ChunksOfZeroedRuns();
        const std::vector<bool> ofWholeRuns = ChunksOfZeroedRunsThatNameThemAll();
        const auto isLookedAt = [&](std::size_t chunk) {
            return m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk) && !m_held.IsNamedElsewhere(chunk) &&
                   m_held[chunk].position < m_roomEnd && !slotsOfLostEntries[chunk] && !ofWholeRuns[chunk];
        };
        const auto chunks = std::views::iota(std::size_t{0}, m_held.Count());
        if (std::ranges::none_of(chunks, isLookedAt)) return 0;
        std::vector<std::optional<std::size_t>> hashes(m_held.Count());
        std::unordered_multimap<std::size_t, std::size_t> starts;
        for (const std::size_t chunk : chunks) {
            if (m_held.IsUnclaimed(chunk)) continue;
            hashes[chunk] = StartHash(m_file, m_held[chunk]);
            if (hashes[chunk]) starts.emplace(*hashes[chunk], chunk);
        }
        // A chunk in front of every named one may be the first frame, whose entry the index lost.
        std::size_t firstNamed = 0;
        while (firstNamed < m_held.Count() && !m_held.IsNamed(firstNamed)) ++firstNamed;
        std::size_t copies = 0;
        for (const std::size_t chunk : chunks) {
            if (!isLookedAt(chunk) || !hashes[chunk]) continue;
            const auto [first, last] = starts.equal_range(*hashes[chunk]);
            const bool isCopy = std::any_of(first, last, [&](const auto& start) {
                const std::size_t other = start.second;
                if (other > chunk)
                    return m_held.IsNamed(other) && chunk > firstNamed && !ofZeroedRuns[chunk] &&
                           IsCopy(chunk, other);
                return other < chunk && (m_held.IsNamed(other) || !ofZeroedRuns[chunk]) &&
                       IsCopy(chunk, other) && !IsWrittenInFrontOfMovedEntries(other);
            });
            if (!isCopy || IsNamedByAStandardIndex(m_held[chunk].position)) continue;
            m_held.Take(chunk);
            m_wasMended = true;
            ++copies;
        }
        return copies;
    }

    /// Whether the held chunk, which an entry names, was written in at that entry's place: the next
    /// entry names nothing, and a free chunk of its size stands as far behind its place as the chunk
    /// is long. Such a chunk is the copy of a frame behind it, which is no copy.
    bool IsWrittenInFrontOfMovedEntries(std::size_t chunk) const {
        const auto entry = std::ranges::find(m_named, chunk);
        if (entry == m_named.end() || entry + 1 == m_named.end() || *(entry + 1) != kNone) return false;
        const std::size_t next = static_cast<std::size_t>(entry + 1 - m_named.begin());
        if (Repeats(next)) return false;
        const IndexEntry& place = m_entries[next].chunk;
        const std::uint64_t length = EndOfChunk(m_held[chunk]) - m_held[chunk].position;
        const std::size_t moved = m_held.At({place.position + length, place.size});
        return moved != kNone && moved > chunk && m_held.IsFree(moved) && !m_held.IsUnclaimed(moved);
    }

    /// Of each held chunk, whether it stands alone between the chunks that two entries side by side
    /// in the index name, in the file's order: there the index lost the entry of a frame of its own,
    /// whatever its bytes are. A copy put into the list moves the chunks behind it away from their
    /// entries, and one written over other bytes takes the place of what its entry named.
    std::vector<bool> SlotsOfLostEntries() const {
        std::vector<bool> slots(m_held.Count(), false);
        for (std::size_t entry = 0; entry + 1 < m_entries.size(); ++entry) {
            const std::size_t before = m_named[entry];
            const std::size_t after = m_named[entry + 1];
            if (before != kNone && after == before + 2) slots[before + 1] = true;
        }
        return slots;
    }

    /// Of each held chunk, whether it lies in the hole between the chunks that the entries around a
    /// run of zeroed entries name, which the run stood for: entries of `idx1` whose ids zeros took,
    /// or the zero-sized entries that zeros left of a standard index.
    std::vector<bool> ChunksOfZeroedRuns() const {
        std::vector<bool> ofRuns(m_held.Count(), false);
        ForEachGap(
            [](std::size_t) {},
            [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after, std::size_t) {
                const bool isZeroed = ZeroedIn(first, last) > 0 || ZeroedRepeatsIn(first, last) > 0;
                if (!isZeroed || !IsHole(first, last, before, after)) return;
                for (std::size_t chunk = before == kNone ? 0 : before + 1; chunk < after; ++chunk)
                    ofRuns[chunk] = true;
            });
        return ofRuns;
    }

    /// Of each held chunk, whether it lies in the hole of a run of zeroed entries that has a slot
    /// for every chunk that the list holds there, of any stream, the walk reading the hole's bytes
    /// whole: the run stood for each of them. A copy written into the list is a chunk that no slot
    /// was for, so none of these is one, whatever other frames hold the same bytes, as the frames
    /// of a clip played in a loop do.
    std::vector<bool> ChunksOfZeroedRunsThatNameThemAll() const {
        std::vector<bool> ofRuns(m_held.Count(), false);
        const std::vector<Chunk>& listed = m_held.Listed().chunks;
        ForEachGap(
            [](std::size_t) {},
            [&](std::size_t first, std::size_t last, std::size_t before, std::size_t after, std::size_t) {
                const std::size_t zeroed = ZeroedIn(first, last);
                if (zeroed == 0 || before == kNone || after >= m_held.Count() || before >= after ||
                    !IsHole(first, last, before, after))
                    return;
                const std::uint64_t end = m_held[after].position;
                std::uint64_t reached = EndOfChunk(m_held[before]);
                auto chunk = std::ranges::lower_bound(listed, reached, {}, &Chunk::position);
                std::size_t chunks = 0;
                for (; chunk != listed.end() && chunk->position == reached && reached < end; ++chunk) {
                    reached = chunk->end();
                    chunks += !std::ranges::binary_search(m_soundEntries, chunk->position, {},
                                                          &IndexEntry::position);
                }
                if (reached != end || chunks > zeroed + (last - first)) return;
                for (std::size_t held = before + 1; held < after; ++held) ofRuns[held] = true;
            });
        return ofRuns;
    }

    /// The held chunk, with the chunks of the stream beside it in the file.
    FrameBeside Beside(std::size_t chunk) const {
        FrameBeside beside{.frame = m_held[chunk]};
        for (std::size_t at = chunk; at-- > 0 && !beside.before;) {
            if (!m_held.IsUnclaimed(at)) beside.before = m_held[at];
        }
        for (std::size_t at = chunk + 1; at < m_held.Count() && !beside.after; ++at) {
            if (!m_held.IsUnclaimed(at)) beside.after = m_held[at];
        }
        return beside;
    }

    /// How many entries name a chunk that another entry before them names.
    std::size_t EntriesThatNameAChunkAgain() const {
        std::vector<std::size_t> named;
        for (const std::size_t chunk : m_named) {
            if (chunk != kNone) named.push_back(chunk);
        }
        std::ranges::sort(named);
        return std::ranges::size(std::ranges::unique(named));
    }

    // A copy whose place an entry of a standard index of its stream in the lists names, one that the
    // reading did not take such as an index behind a run that the copy moved, stands where that entry
    // puts it, as the format has it. Another stream's index names no frame: where it names the copy's
    // place, the copy was put in at the place of that stream's chunk.
    bool IsNamedByAStandardIndex(std::uint64_t place) const {
        constexpr std::size_t kChunkId = 8;
        constexpr std::size_t kBase = 12;
        const std::optional<Chunk> copy = ReadChunk(m_file, place);
        if (!copy) return false;
        const auto isOfTheCopysStream = [&](ChunkId id) {
            return id[0] == copy->id[0] && id[1] == copy->id[1];
        };
        for (const Chunk& index : m_held.Listed().chunks) {
            if (index.id[0] != 'i' || index.id[1] != 'x' || index.size < avi::kIndexHeaderBytes) continue;
            Bytes body(std::min<std::uint64_t>(index.size, kIndexBytesLookedAt));
            if (m_file.ReadAt(index.body(), body) != body.size()) continue;
            const ChunkId indexed(LoadLe<std::uint32_t>(&body[kChunkId]));
            const bool isByItsName = index.id[2] == copy->id[0] && index.id[3] == copy->id[1];
            if (!isOfTheCopysStream(indexed) && !isByItsName) continue;
            const auto base = LoadLe<std::uint64_t>(&body[kBase]);
            for (std::size_t at = avi::kIndexHeaderBytes; at + avi::kStandardEntryBytes <= body.size();
                 at += avi::kStandardEntryBytes) {
                if (base + LoadLe<std::uint32_t>(&body[at]) == place + kChunkHeaderBytes) return true;
            }
        }
        return false;
    }

    /// Beyond the entries of the longest standard index that a writer makes.
    static constexpr std::uint64_t kIndexBytesLookedAt = 4 << 20;

    /// Whether an entry from `pending` on that names no chunk, its size damaged, gives the chunk's
    /// place: that entry takes it, out of order, as its own, and no dropped frame is left there.
    bool IsPlaceOfAPendingEntry(std::size_t chunk, std::size_t pending) {
        if (!m_placesOfDamagedEntries) {
            m_placesOfDamagedEntries.emplace();
            for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
                const IndexEntry& place = m_entries[entry].chunk;
                if (m_named[entry] == kNone && place.size != 0)
                    m_placesOfDamagedEntries->emplace_back(place.position, entry);
            }
            std::ranges::sort(*m_placesOfDamagedEntries);
        }
        const auto [first, last] =
            std::ranges::equal_range(*m_placesOfDamagedEntries, m_held[chunk].position, {},
                                     &std::pair<std::uint64_t, std::size_t>::first);
        return std::any_of(first, last, [&](const auto& place) { return place.second >= pending; });
    }

    /// How far into the stream in chunks the mend has reached. A dropped frame holds a picture's
    /// place; a sound entry of size 0 holds none of the sound's time.
    std::size_t PlacesReached() const {
        if (m_isFrames) return m_chunks.size();
        return static_cast<std::size_t>(
            std::ranges::count_if(m_chunks, [](const IndexEntry& chunk) { return chunk.size != 0; }));
    }

    /// Where chunks of the stream stand in time as the mend has reached them: a chunk's place in the
    /// file, and more the chunks behind it that a frame shows already; with `pending` counted, less
    /// the chunks before it that entries still to come give.
    class StreamPlaces {
    public:
        /// `pending`: the first entry that the mend has not reached.
        StreamPlaces(const StreamCheck& check, std::size_t pending)
            : m_isShown(check.m_held.Count(), false), m_isPending(check.m_held.Count(), false) {
            for (const IndexEntry& frame : check.m_chunks) {
                if (const std::size_t chunk = check.m_held.At(frame); chunk != kNone) m_isShown[chunk] = true;
            }
            for (std::size_t entry = pending; entry < check.m_entries.size(); ++entry) {
                const std::size_t chunk = check.m_named[entry];
                if (chunk != kNone && !m_isShown[chunk]) m_isPending[chunk] = true;
            }
        }

        std::size_t PlaceOf(std::size_t chunk, bool countsPending) const {
            const auto at = static_cast<std::ptrdiff_t>(chunk);
            const auto pendingBefore =
                countsPending ? std::count(m_isPending.begin(), m_isPending.begin() + at, true) : 0;
            const auto shownBehind = std::count(m_isShown.begin() + at + 1, m_isShown.end(), true);
            return static_cast<std::size_t>(at - pendingBefore + shownBehind);
        }

        void Show(std::size_t chunk) { m_isShown[chunk] = true; }

    private:
        std::vector<bool> m_isShown;
        std::vector<bool> m_isPending;
    };

    // A chunk dropped from the index that no gap took back, where entries missing or out of order
    // before it left no place as far into the stream as its own, still lies in time beside the
    // chunks next to it in the file: right before the one after it, or else right after the one
    // before it, where that one stands among its own neighbours in order. Where neither does, which
    // place it had is not known.
    void TakeDroppedLeftOver() {
        if ((m_room == 0 && m_roomOfUnreadHoles == 0) || m_held.Count() == 0) return;
        const ShownChunks shown = FindShownChunks();
        // Before which of the stream's chunks as they stand each left-over one goes; a run of them
        // goes together, in the file's order.
        std::vector<std::size_t> slot(m_held.Count(), kNone);
        SlotTheRunThatEndsTheList(shown, slot);
        SlotBeforeTheChunkAfter(shown, slot);
        SlotAfterTheChunkBefore(shown, slot);
        std::vector<SlottedChunk> taken = TakeSlotted(slot);
        KeepTheFramesBetweenInPlace(taken);
        PutBeforeTheirSlots(std::move(taken));
    }

    // A zeroed entry is no dropped frame: it stood for a chunk that no entry names, and the room
    // counts it as a taker of one. Where its gap held none, the chunk it stood for lies elsewhere, as
    // where its entry was swapped far off before the zeros came: a chunk that no gap took and for
    // which no room is left is that one. Shown in the entry's place, it keeps every frame and the
    // places of the frames around it, where the repeat of the frame before would show that frame
    // twice and lose the chunk.
    //
    //   entries   11  0 13 .. 25 12 [zeroed run] 34   file   .. 25 26 .. 33 34
    //                 ^ zeroed behind its id: takes 33, which the run left over
    void GiveLeftOverChunksToZeroedEntries() {
        if (m_zeroedWithoutAChunk.empty() || m_room > 0 || m_roomOfUnreadHoles > 0) return;
        std::vector<std::size_t> leftOver;
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
            if (IsLeftOver(chunk)) leftOver.push_back(chunk);
        }
        auto next = leftOver.begin();
        for (IndexEntry& frame : m_chunks) {
            if (next == leftOver.end()) break;
            const auto placeholder =
                std::ranges::find_if(m_zeroedWithoutAChunk, [&](const IndexEntry& zeroed) {
                    return zeroed.position == frame.position && zeroed.size == frame.size;
                });
            if (frame.size != 0 || placeholder == m_zeroedWithoutAChunk.end()) continue;
            m_zeroedWithoutAChunk.erase(placeholder);
            m_held.Take(*next);
            const auto shown = static_cast<std::size_t>(&frame - m_chunks.data());
            if (!TakeTheFirstOfTheRunSwappedIn(shown, *next)) frame = m_held[*next];
            ++next;
            m_wasMended = true;
        }
    }

    // A zeroed entry right in front of the entry whose chunk opens a zeroed run's hole, where the
    // run left over the chunk right behind its last, was swapped with that entry: it stood for the
    // chunk right behind that entry's, the hole's first, and the run for the chunks behind that one,
    // up to the one left over, as the whole sound entries between the run's in idx1 place them. So
    // every frame of the run keeps its place, where the left-over chunk shown in the zeroed entry's
    // would move each of them a place late.
    //
    //   entries   99  0 100 [zeroed run of 9] 111   file   99 100 101 .. 110 111
    //                 ^ zeroed behind its id: takes 101, the run 102 to 110
    bool TakeTheFirstOfTheRunSwappedIn(std::size_t shown, std::size_t leftOver) {
        if (shown + 2 >= m_chunks.size()) return false;
        const std::size_t opening = m_held.At(m_chunks[shown + 1]);
        if (opening == kNone || opening + 1 >= leftOver) return false;
        const std::size_t run = leftOver - opening - 1;
        if (shown + 1 + run >= m_chunks.size()) return false;
        for (std::size_t i = 0; i < run; ++i) {
            const std::size_t chunk = opening + 1 + i;
            if (m_held.IsNamed(chunk) || m_held.At(m_chunks[shown + 2 + i]) != chunk) return false;
        }
        m_chunks[shown] = m_held[opening + 1];
        for (std::size_t i = 0; i < run; ++i) m_chunks[shown + 2 + i] = m_held[opening + 2 + i];
        return true;
    }

    /// A left-over chunk and the frame before which it goes.
    struct SlottedChunk {
        std::size_t slot;
        std::size_t chunk;
    };

    /// A run of zeroed entries that took no chunk: its first entry, and how many it left empty.
    struct UnfilledRun {
        std::size_t first;
        std::size_t count;
    };

    // A left-over chunk slotted beside its neighbours in the file, away from the empty places of a
    // zeroed run whose room it takes, moves every frame between by a place. Where each of those
    // frames that an entry names stands at its own entry's place, that moves them off their sound:
    // the chunk takes the run's place in the index instead, which is where its entry stood.
    // Where every entry names its chunk in the file's order, no entry stood elsewhere: a zeroed slot
    // at the index's end is what entries moving up over a deleted one left, and the chunk stays in
    // the file's order.
    void KeepTheFramesBetweenInPlace(std::vector<SlottedChunk>& taken) {
        const auto isOutOfOrder = [&](std::size_t entry) {
            return m_entries[entry].chunk.size != 0 && m_entries[entry - 1].chunk.size != 0 &&
                   m_entries[entry].chunk.position < m_entries[entry - 1].chunk.position;
        };
        bool anyOutOfOrder = false;
        for (std::size_t entry = 1; entry < m_entries.size() && !anyOutOfOrder; ++entry)
            anyOutOfOrder = isOutOfOrder(entry);
        if (!anyOutOfOrder) return;
        const auto isAdded = [&](std::size_t frame) {
            return std::ranges::find(m_added, std::pair{m_chunks[frame].position, m_chunks[frame].size}) !=
                   m_added.end();
        };
        // Of each slot, the zeroed entries in front of its frame's entry that chunks slotted there fill.
        std::map<std::size_t, std::size_t> zeroedAtSlot;
        for (SlottedChunk& chunk : taken) {
            if (!zeroedAtSlot.contains(chunk.slot))
                zeroedAtSlot[chunk.slot] = ZeroedInFrontOfTheFrame(chunk.slot);
            if (zeroedAtSlot[chunk.slot] > 0) {
                --zeroedAtSlot[chunk.slot];
                continue;
            }
            for (UnfilledRun& run : m_unfilledRuns) {
                if (run.count == 0) continue;
                const std::optional<std::size_t> place = FramePlaceAfterEntry(run.first);
                if (!place || *place == chunk.slot) continue;
                const bool before = chunk.slot < *place;
                const std::size_t from = before ? chunk.slot : *place;
                const std::size_t to = before ? *place : chunk.slot;
                // Frames before the run stand at their entries' places but for the frames added
                // before them; those behind it, a run's length before theirs too.
                std::size_t added = 0;
                for (std::size_t frame = 0; frame < from; ++frame) added += isAdded(frame);
                const std::size_t shift = before ? 0 : run.count;
                bool inPlace = true;
                for (std::size_t frame = from; frame < to && inPlace; ++frame) {
                    if (isAdded(frame)) {
                        ++added;
                        continue;
                    }
                    const std::size_t entry = frame + shift - std::min(added, frame + shift);
                    inPlace = entry < m_entries.size() && m_entries[entry].chunk.size != 0 &&
                              m_entries[entry].chunk.position == m_chunks[frame].position;
                }
                if (!inPlace) continue;
                chunk.slot = *place;
                --run.count;
                break;
            }
        }
    }

    // A chunk slotted in front of the frame of an entry that stands right behind entries that zeros
    // took is the frame of one of them: where an entry swapped far off stands between such a run and
    // the entry after it, the run's hole is no gap's, and its chunks are left over, to be slotted
    // beside their neighbours in the file. There each fills one of the zeroed entries, moves no frame
    // off its entry's place, and takes the room of no run elsewhere, such as the zeroed slot that a
    // sound entry deleted from the index left at its end. How many zeroed entries stand in front of
    // the entry whose chunk frame `slot` shows; none where it shows no entry's chunk.
    std::size_t ZeroedInFrontOfTheFrame(std::size_t slot) const {
        if (slot >= m_chunks.size()) return 0;
        std::size_t added = 0;
        for (std::size_t frame = 0; frame < slot; ++frame) {
            const IndexEntry& shown = m_chunks[frame];
            added += std::ranges::find(m_added, std::pair{shown.position, shown.size}) != m_added.end();
        }
        const std::size_t entry = slot - std::min(added, slot);
        if (entry >= m_entries.size() || m_entries[entry].chunk.size == 0 ||
            m_entries[entry].chunk.position != m_chunks[slot].position)
            return 0;
        return m_entries[entry].zeroedBefore;
    }

    /// Where in the list the frame after that of the entry before `entry` stands; none where no
    /// frame shows that entry's chunk.
    std::optional<std::size_t> FramePlaceAfterEntry(std::size_t entry) const {
        if (entry == 0) return 0;
        const IndexEntry& named = m_entries[entry - 1].chunk;
        if (named.size == 0) return std::nullopt;
        for (std::size_t frame = 0; frame < m_chunks.size(); ++frame) {
            if (m_chunks[frame].position == named.position && m_chunks[frame].size == named.size)
                return frame + 1;
        }
        return std::nullopt;
    }

    /// The held chunk that each frame shows, and the first frame that shows each held chunk.
    struct ShownChunks {
        std::vector<std::size_t> chunkOf;
        std::vector<std::size_t> frameOf;

        bool Shows(std::size_t frame, std::size_t chunk) const {
            return frame < chunkOf.size() && chunkOf[frame] == chunk;
        }
    };

    ShownChunks FindShownChunks() const {
        ShownChunks shown{std::vector<std::size_t>(m_chunks.size()),
                          std::vector<std::size_t>(m_held.Count(), kNone)};
        for (std::size_t frame = 0; frame < m_chunks.size(); ++frame) {
            const std::size_t chunk = m_held.At(m_chunks[frame]);
            shown.chunkOf[frame] = chunk;
            if (chunk != kNone && shown.frameOf[chunk] == kNone) shown.frameOf[chunk] = frame;
        }
        return shown;
    }

    /// Whether the chunk is surely the stream's, lies before `m_roomEnd`, and no entry of any stream
    /// names it nor a frame has taken it.
    bool IsLeftOver(std::size_t chunk) const {
        return m_held.IsFree(chunk) && !m_held.IsNamedElsewhere(chunk) && !m_held.IsUnclaimed(chunk) &&
               m_held[chunk].position < m_roomEnd;
    }

    // The run that ends the list lies behind every chunk that a frame shows: it holds the stream's
    // last frames.
    void SlotTheRunThatEndsTheList(const ShownChunks& shown, std::vector<std::size_t>& slot) const {
        for (std::size_t chunk = m_held.Count(); chunk-- > 0 && IsLeftOver(chunk);)
            slot[chunk] = shown.chunkOf.size();
    }

    // Right before the chunk after it, where that one stands in order before its own next; a run of
    // left-over chunks goes with its last.
    void SlotBeforeTheChunkAfter(const ShownChunks& shown, std::vector<std::size_t>& slot) const {
        const std::size_t count = m_held.Count();
        for (std::size_t chunk = count - 1; chunk-- > 0;) {
            const std::size_t next = chunk + 1;
            if (!IsLeftOver(chunk)) continue;
            const std::size_t at = shown.frameOf[next];
            const bool standsInOrder = at != kNone && (next + 1 == count ? at + 1 == shown.chunkOf.size()
                                                                         : shown.Shows(at + 1, next + 1));
            if (slot[next] != kNone) {
                slot[chunk] = slot[next];
            } else if (standsInOrder) {
                slot[chunk] = BeforeTheFramesBetween(shown, at, m_held[chunk], m_held[next]);
            }
        }
    }

    // A frame that shows no chunk that the list holds, an entry that stands at its own place in
    // bytes that the walk could not read, keeps the file's order with the chunks around it: where it
    // stands right before the chunk after a left-over one and lies between the two in the file, the
    // left-over one goes before it too.
    std::size_t BeforeTheFramesBetween(const ShownChunks& shown, std::size_t at, const IndexEntry& chunk,
                                       const IndexEntry& next) const {
        const auto liesBetween = [&](const IndexEntry& frame) {
            return frame.position > chunk.position && frame.position < next.position;
        };
        while (at > 0 && shown.chunkOf[at - 1] == kNone && liesBetween(m_chunks[at - 1])) --at;
        return at;
    }

    // Else right after the chunk before it, where that one stands in order after its own previous; a
    // run of left-over chunks goes with its first. So it stands where an entry swapped in from far
    // ahead took its previous's place, as an entry whose id the zeros cut, swapped far from the
    // run that they left, takes it: the frames on either side of that one stand in order.
    //
    //   entries   1 37  3 [zeroed run]  2 38      ->   1 37  3  4 .. 36  2 38
    void SlotAfterTheChunkBefore(const ShownChunks& shown, std::vector<std::size_t>& slot) const {
        const auto isBehindAFarSwap = [&](std::size_t at, std::size_t previous) {
            if (at == 0 || shown.chunkOf[at - 1] == kNone || shown.chunkOf[at - 1] <= previous) return false;
            return previous == 1 ? at == 1 : at > 1 && shown.Shows(at - 2, previous - 2);
        };
        for (std::size_t chunk = 1; chunk < m_held.Count(); ++chunk) {
            const std::size_t previous = chunk - 1;
            if (!IsLeftOver(chunk) || slot[chunk] != kNone) continue;
            const std::size_t at = shown.frameOf[previous];
            const bool standsInOrder =
                at != kNone && (previous == 0 ? at == 0
                                              : at > 0 && (shown.Shows(at - 1, previous - 1) ||
                                                           isBehindAFarSwap(at, previous)));
            if (IsLeftOver(previous) && slot[previous] != kNone) {
                slot[chunk] = slot[previous];
            } else if (standsInOrder) {
                slot[chunk] = at + 1;
            }
        }
    }

    /// Takes the left-over chunks that have a slot, in the file's order, while the list has room;
    /// those of a hole that the walk could not read first take the room kept for them.
    std::vector<SlottedChunk> TakeSlotted(const std::vector<std::size_t>& slot) {
        std::vector<SlottedChunk> taken;
        for (std::size_t chunk = 0; chunk < m_held.Count() && (m_room > 0 || m_roomOfUnreadHoles > 0);
             ++chunk) {
            if (!IsLeftOver(chunk) || slot[chunk] == kNone) continue;
            std::size_t& room =
                m_roomOfUnreadHoles > 0 && LiesInAnUnreadHole(chunk) ? m_roomOfUnreadHoles : m_room;
            if (room == 0) continue;
            m_held.Take(chunk);
            taken.push_back({slot[chunk], chunk});
            m_added.emplace_back(m_held[chunk].position, m_held[chunk].size);
            --room;
        }
        return taken;
    }

    /// Whether the chunk lies in a hole of zeroed entries that the walk could not read.
    bool LiesInAnUnreadHole(std::size_t chunk) const {
        return std::ranges::any_of(m_unreadHoles, [&](const std::pair<std::size_t, std::size_t>& hole) {
            return hole.first <= chunk && chunk < hole.second;
        });
    }

    /// Rebuilds the list with each taken chunk right before the frame of its slot; those of one slot
    /// keep the file's order.
    void PutBeforeTheirSlots(std::vector<SlottedChunk> taken) {
        if (taken.empty()) return;
        std::ranges::stable_sort(taken, {}, &SlottedChunk::slot);
        std::vector<IndexEntry> chunks;
        chunks.reserve(m_chunks.size() + taken.size());
        auto next = taken.begin();
        for (std::size_t frame = 0; frame <= m_chunks.size(); ++frame) {
            std::vector<IndexEntry> slotted;
            for (; next != taken.end() && next->slot == frame; ++next) slotted.push_back(m_held[next->chunk]);
            // A frame right before the slot that shows no chunk of the list, kept for bytes that the
            // walk could not read, lies among the slotted chunks in time where it lies among them in
            // the file.
            const auto liesAmongThem = [&](const IndexEntry& kept) {
                return m_held.At(kept) == kNone && kept.size != 0 &&
                       slotted.front().position < kept.position &&
                       (frame == m_chunks.size() || kept.position < m_chunks[frame].position);
            };
            const std::size_t takenBefore = slotted.size();
            while (takenBefore > 0 && chunks.size() > 0 && liesAmongThem(chunks.back())) {
                slotted.push_back(chunks.back());
                chunks.pop_back();
            }
            if (slotted.size() > takenBefore) std::ranges::stable_sort(slotted, {}, &IndexEntry::position);
            chunks.insert(chunks.end(), slotted.begin(), slotted.end());
            if (frame < m_chunks.size()) chunks.push_back(m_chunks[frame]);
        }
        m_chunks = std::move(chunks);
        m_wasMended = true;
    }

    // A chunk taken beyond the entries fills the place of an entry that was lost, and where entries
    // around it are out of order, its neighbours in the file may not stand where that place was.
    // Where each picture of the list stands beside one chunk of the sound, the pictures that entries
    // name keep their sound only where the lost one is put back in its own place: the added chunks
    // go where the most of those pictures are beside the sound of their time; among such places,
    // where the most of them stand beside their neighbours in the file, then where the most of them
    // stand in the places of entries whose ids are damaged.
    // Where every picture already stands in the file's order, each added chunk lies between the
    // pictures around it in time too: the sound, which may have lost a chunk of its own, moves none.
    // So it is where each added chunk stands right between the pictures on either side of it in the
    // file, though entries stand out of order elsewhere: those tell nothing of its place, and the
    // sound, whose entries behind a loss name stale places, would move it in front of them.
    void PlaceAddedBySound() {
        if (m_added.empty() || m_added.size() > kMostAddedPlaced || !IsSoundBesideEachFrame() ||
            StandsInTheFilesOrder() || EachAddedStandsBetweenItsNeighbours())
            return;
        std::ranges::sort(m_added);
        const std::optional<std::ptrdiff_t> lead = SoundLead();
        if (!lead) return;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            if (m_named[entry] != kNone) m_entryOf.emplace_back(m_entries[entry].chunk.position, entry);
        }
        std::ranges::sort(m_entryOf);
        AddedPlacing placing(*this, *lead);
        if (placing.IsSmall()) m_chunks = placing.Best();
    }

    // A writer puts the sound into the file in its order in time. A sound chunk that an entry far out
    // of that order names, where the chunks before and after it in the file are heard one right
    // after the other, left its slot between them empty: no entry there names another chunk. Where
    // the sound holds chunks that no entry names, which the holes of lost entries gave, it is no
    // longer the index's: heard where its entry stands, that chunk would play every stretch of sound
    // between the two places a chunk off its pictures, neither as the index nor as the file has it.
    // It is heard in its slot, and so is the stretch between the two places, in the file's order.
    // Elsewhere the index's order stands, and so do neighbours swapped, unless the sound then holds
    // each of the file's chunks once: it is heard in the file's order.
    void HearSoundNamedFarOutOfOrderInItsSlot() {
        std::vector<bool> isNamed(m_held.Count(), false);
        for (const std::size_t chunk : m_named) {
            if (chunk != kNone) isNamed[chunk] = true;
        }
        const bool holdsUnnamed = std::ranges::any_of(m_chunks, [&](const IndexEntry& heard) {
            const std::size_t chunk = heard.size == 0 ? kNone : m_held.At(heard);
            return chunk != kNone && !isNamed[chunk];
        });
        if (!holdsUnnamed) return;
        constexpr std::size_t kHeardTwice = kNone - 1;
        std::vector<std::size_t> heardAt;
        const auto findWhereEachIsHeard = [&] {
            heardAt.assign(m_held.Count(), kNone);
            for (std::size_t heard = 0; heard < m_chunks.size(); ++heard) {
                const std::size_t chunk = m_chunks[heard].size == 0 ? kNone : m_held.At(m_chunks[heard]);
                if (chunk != kNone) heardAt[chunk] = heardAt[chunk] == kNone ? heard : kHeardTwice;
            }
        };
        findWhereEachIsHeard();
        const auto isHeardOnce = [&](std::size_t chunk) { return heardAt[chunk] < kHeardTwice; };
        // The claimed chunks in the file's order.
        std::vector<std::size_t> claimed;
        for (std::size_t chunk = 0; chunk < m_held.Count(); ++chunk) {
            if (!m_held.IsUnclaimed(chunk)) claimed.push_back(chunk);
        }
        // The chunks heard between a chunk's slot and the place its entry put it, once it is back.
        std::vector<bool> inStretch(m_held.Count(), false);
        // Taking a chunk back to its slot can leave the slot it was heard in empty in its turn: where
        // its entry was swapped with a far one, that one's chunk now lies between neighbours heard
        // side by side, and stays a chunk off its pictures unless it goes back too. So the scan starts
        // again after each move. A chunk heard between its neighbours in the file stays there, since
        // no other chunk's neighbours are that pair, so each move settles one more chunk.
        const auto takeOneBackToItsSlot = [&] {
            for (std::size_t i = 1; i + 1 < claimed.size(); ++i) {
                const std::size_t chunk = claimed[i];
                const std::size_t before = claimed[i - 1];
                const std::size_t after = claimed[i + 1];
                if (!isHeardOnce(chunk) || !isHeardOnce(before) || !isHeardOnce(after)) continue;
                const std::size_t own = heardAt[chunk];
                const std::size_t first = heardAt[before];
                const std::size_t second = heardAt[after];
                if (second != first + 1 || own + 1 == first || own == second + 1) continue;
                const IndexEntry moved = m_chunks[own];
                for (std::size_t heard = std::min(own, second); heard <= std::max(own, first); ++heard) {
                    const std::size_t between =
                        m_chunks[heard].size == 0 ? kNone : m_held.At(m_chunks[heard]);
                    if (between != kNone && between != chunk) inStretch[between] = true;
                }
                m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(own));
                const std::size_t slot = own < first ? first : second;
                m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(slot), moved);
                findWhereEachIsHeard();
                return true;
            }
            return false;
        };
        bool tookOneBack = false;
        for (std::size_t moves = 0; moves < claimed.size() && takeOneBackToItsSlot(); ++moves)
            tookOneBack = m_wasMended = true;
        // With a chunk back in its slot the sound is no longer the index's. Where it holds each of the
        // file's chunks once, it is heard in the file's order: chunks swapped outside the stretch,
        // in front of the slot or far across it, kept in the index's order, would leave it heard
        // neither as the index nor as the file holds it, each of them off its pictures.
        if (tookOneBack && m_chunks.size() == claimed.size() && std::ranges::all_of(claimed, isHeardOnce)) {
            std::ranges::sort(m_chunks, {}, &IndexEntry::position);
            return;
        }
        // Between a chunk's slot and the place its entry put it, the sound is now heard in the file's
        // order. Chunks swapped there are taken back to it too: kept in the index's order, that stretch
        // would be heard neither as the index nor as the file holds it, each swapped chunk off its
        // pictures. Where the chunks heard in a row there are the file's chunks in a row, they are
        // heard in its order, however far apart two of them were swapped. Where they are not, a chunk
        // of the row belongs elsewhere and one of its own lies outside it: no order of the row alone
        // is the file's, and the row keeps the index's.
        std::vector<std::size_t> rank(m_held.Count(), kNone);
        for (std::size_t i = 0; i < claimed.size(); ++i) rank[claimed[i]] = i;
        const auto rankInTheStretch = [&](std::size_t heard) {
            const std::size_t chunk = m_chunks[heard].size == 0 ? kNone : m_held.At(m_chunks[heard]);
            return chunk != kNone && inStretch[chunk] && isHeardOnce(chunk) ? rank[chunk] : kNone;
        };
        for (std::size_t first = 0, end = 0; first < m_chunks.size(); first = std::max(first + 1, end)) {
            std::size_t lowest = kNone;
            std::size_t highest = 0;
            for (end = first; end < m_chunks.size() && rankInTheStretch(end) != kNone; ++end) {
                lowest = std::min(lowest, rankInTheStretch(end));
                highest = std::max(highest, rankInTheStretch(end));
            }
            const auto run = std::ranges::subrange(m_chunks.begin() + static_cast<std::ptrdiff_t>(first),
                                                   m_chunks.begin() + static_cast<std::ptrdiff_t>(end));
            if (end - first < 2 || highest - lowest + 1 != end - first ||
                std::ranges::is_sorted(run, {}, &IndexEntry::position))
                continue;
            std::ranges::sort(run, {}, &IndexEntry::position);
            m_wasMended = true;
        }
    }

    static constexpr std::size_t kMostAddedPlaced = 16;

    /// Whether the chunks that the frames show follow each other in the file; a dropped frame that
    /// repeats the one before stands in order.
    bool StandsInTheFilesOrder() const {
        std::uint64_t reached = 0;
        for (const IndexEntry& chunk : m_chunks) {
            if (chunk.size == 0) continue;
            if (chunk.position < reached) return false;
            reached = chunk.position;
        }
        return true;
    }

    /// Whether each added chunk stands right behind the chunk in front of it in the file and right
    /// before the one behind it, or is the first or last of the list's chunks on that side.
    bool EachAddedStandsBetweenItsNeighbours() const {
        for (std::size_t frame = 0; frame < m_chunks.size(); ++frame) {
            if (!IsAdded(m_chunks[frame])) continue;
            const std::size_t held = m_held.At(m_chunks[frame]);
            const bool isFirst = frame == 0 && held == 0;
            const bool isLast = frame + 1 == m_chunks.size() && held + 1 == m_held.Count();
            if (held == kNone || !(isFirst || FollowsInTheFile(m_chunks, frame)) ||
                !(isLast || FollowsInTheFile(m_chunks, frame + 1)))
                return false;
        }
        return true;
    }

    /// How many chunks of the sound lie before `position`: the time in frames of a picture there.
    std::ptrdiff_t SoundBefore(std::uint64_t position) const {
        return std::ranges::lower_bound(m_soundPlaces, position) - m_soundPlaces.begin();
    }

    // A writer interleaves the sound by time, a chunk for each picture, and may put two before one
    // picture and none before the next: a picture stands beside the sound of its time within a chunk.
    bool IsSoundBesideEachFrame() const {
        const std::size_t pictures = m_held.Count();
        return pictures >= 2 && IsWithin(m_soundPlaces.size(), pictures, kInterleaveSlack);
    }

    // How far the count of sound chunks may stray from the pictures' where a chunk of sound goes with
    // each picture: one stream may end some chunks before the other, or a dropped picture leave its
    // sound behind, while sound in chunks of two frames, or of half a frame, stays far outside it.
    static constexpr Fraction kInterleaveSlack{1, 10};

    bool IsAdded(const IndexEntry& chunk) const {
        return chunk.size != 0 && std::ranges::binary_search(m_added, std::pair(chunk.position, chunk.size));
    }

    /// By how many chunks the sound of a picture's time leads it, as the most frames that entries
    /// name have it; none where too few agree for the sound to say where a picture belongs.
    std::optional<std::ptrdiff_t> SoundLead() const {
        // The frames in front of the index's first damaged entry, each at its own entry's place,
        // stand where the writer put them: where they agree on a lead, it holds, though more frames
        // behind the damage agree on another. A slot of no id and a frame's size near the index's
        // start, whose frame a zeroed run near its end left over, moves every frame between a place
        // early, and those are the most: their lead would put the left-over frame behind them all.
        if (const std::optional<std::ptrdiff_t> lead = LeadInFrontOfTheDamage()) return lead;
        std::vector<std::ptrdiff_t> leads;
        for (std::size_t frame = 0; frame < m_chunks.size(); ++frame) {
            if (m_chunks[frame].size != 0 && !IsAdded(m_chunks[frame]))
                leads.push_back(SoundBefore(m_chunks[frame].position) - static_cast<std::ptrdiff_t>(frame));
        }
        std::ranges::sort(leads);
        std::ptrdiff_t lead = 0;
        std::size_t most = 0;
        for (auto run = leads.begin(); run != leads.end();) {
            const auto end = std::ranges::upper_bound(run, leads.end(), *run);
            if (static_cast<std::size_t>(end - run) > most) {
                most = static_cast<std::size_t>(end - run);
                lead = *run;
            }
            run = end;
        }
        if (!IsAtLeast(most, leads.size(), kFramesThatAgreeOnTheLead)) return std::nullopt;
        return lead;
    }

    // Entries out of order scatter the leads of the frames between them, but a lead that one frame in
    // three shares is the writer's interleave and no chance: below that, the sound tells no place.
    static constexpr Fraction kFramesThatAgreeOnTheLead{1, 3};

    /// The lead that the frames in front of the first damaged entry agree on, where at least two
    /// stand there and a damaged entry follows them; none where they disagree.
    std::optional<std::ptrdiff_t> LeadInFrontOfTheDamage() const {
        std::size_t whole = 0;
        while (whole < m_entries.size() && whole < m_chunks.size() && m_entries[whole].damagedBefore == 0 &&
               m_named[whole] != kNone && m_chunks[whole].size != 0 &&
               m_chunks[whole].position == m_entries[whole].chunk.position && !IsAdded(m_chunks[whole]))
            ++whole;
        if (whole < 2 || whole >= m_chunks.size()) return std::nullopt;
        const std::ptrdiff_t lead = SoundBefore(m_chunks[0].position);
        for (std::size_t frame = 1; frame < whole; ++frame) {
            if (SoundBefore(m_chunks[frame].position) - static_cast<std::ptrdiff_t>(frame) != lead)
                return std::nullopt;
        }
        return lead;
    }

    /// The entry that names the chunk whole, if one does.
    std::optional<std::size_t> EntryOf(const IndexEntry& chunk) const {
        const auto named = std::ranges::lower_bound(m_entryOf, std::pair(chunk.position, std::size_t{0}));
        if (chunk.size == 0 || named == m_entryOf.end() || named->first != chunk.position)
            return std::nullopt;
        return named->second;
    }

    // The frames that entries give stay in their order, and the added chunks go between them. Which
    // of them are beside the sound of their time depends only on how many added chunks go before
    // each, and an added chunk goes only where two frames that do not follow each other in the file
    // meet: so each way of putting the few added chunks at those few places is weighed.
    class AddedPlacing {
    public:
        AddedPlacing(const StreamCheck& check, std::ptrdiff_t lead) : m_check(check) {
            for (const IndexEntry& chunk : check.m_chunks) {
                if (check.IsAdded(chunk)) {
                    m_added.push_back(chunk);
                    m_current.push_back(m_frames.size());
                } else {
                    m_frames.push_back(chunk);
                }
            }
            for (std::size_t place = 0; place <= m_frames.size(); ++place) {
                if (!Follows(place) || std::ranges::find(m_current, place) != m_current.end())
                    m_places.push_back(place);
            }
            if (!IsSmall()) return;
            const std::size_t added = m_added.size();
            m_besideBefore.assign(m_places.size() + 1, std::vector<std::size_t>(added + 1, 0));
            for (std::size_t place = 0; place < m_places.size(); ++place) {
                m_besideBefore[place + 1] = m_besideBefore[place];
                const std::size_t end = place + 1 < m_places.size() ? m_places[place + 1] : m_frames.size();
                for (std::size_t frame = m_places[place]; frame < end; ++frame) {
                    // A frame out of order by itself may stand beside its sound or not: only runs of
                    // frames that follow each other in the file tell where frames are missing.
                    const IndexEntry& chunk = m_frames[frame];
                    if (chunk.size == 0 || !(Follows(frame) || Follows(frame + 1))) continue;
                    const std::ptrdiff_t shift =
                        check.SoundBefore(chunk.position) - static_cast<std::ptrdiff_t>(frame) - lead;
                    if (shift >= 0 && static_cast<std::size_t>(shift) <= added)
                        ++m_besideBefore[place + 1][shift];
                }
            }
            // The entries of the frames around each place, and the damaged entries between them.
            std::optional<std::size_t> before;
            std::size_t place = 0;
            for (std::size_t frame = 0; frame <= m_frames.size(); ++frame) {
                for (; place < m_places.size() && m_places[place] == frame; ++place)
                    m_entriesAround.push_back({before, {}});
                if (frame == m_frames.size()) break;
                if (const std::optional<std::size_t> entry = check.EntryOf(m_frames[frame])) before = entry;
            }
            std::optional<std::size_t> after;
            place = m_places.size();
            for (std::size_t frame = m_frames.size() + 1; frame-- > 0;) {
                if (frame < m_frames.size()) {
                    if (const std::optional<std::size_t> entry = check.EntryOf(m_frames[frame]))
                        after = entry;
                }
                for (; place > 0 && m_places[place - 1] == frame; --place)
                    m_entriesAround[place - 1].second = after;
            }
        }

        /// Whether the ways are few enough to weigh each.
        bool IsSmall() const {
            std::size_t ways = 1;
            for (std::size_t added = 1; added <= m_added.size(); ++added) {
                ways *= m_places.size() * added;
                if (ways > kMostWays) return false;
            }
            return true;
        }

        /// The chunks with the added ones where they fit best; where they stand, unless some other
        /// way fits better.
        std::vector<IndexEntry> Best() const {
            Way way{.places = m_current, .order = std::vector<std::size_t>(m_added.size())};
            std::iota(way.order.begin(), way.order.end(), std::size_t{0});
            for (std::size_t& place : way.places)
                place = static_cast<std::size_t>(std::ranges::find(m_places, place) - m_places.begin());
            Way best = way;
            Fit bestFit = FitOf(way);
            do {
                std::ranges::fill(way.places, 0);
                for (bool isLeft = true; isLeft;) {
                    const Fit fit = FitOf(way);
                    if (fit > bestFit) {
                        bestFit = fit;
                        best = way;
                    }
                    isLeft = false;
                    for (std::size_t digit = 0; digit < way.places.size() && !isLeft; ++digit) {
                        isLeft = ++way.places[digit] < m_places.size();
                        if (!isLeft) way.places[digit] = 0;
                    }
                }
            } while (std::ranges::next_permutation(way.order).found);
            return Arranged(best);
        }

    private:
        static constexpr std::size_t kMostWays = 1 << 15;

        /// How well a way keeps each picture with its sound: the frames that entries give beside the
        /// sound of their time, then the added chunks beside their neighbours in the file, then those
        /// where damaged entries lie, each of which may have been the stream's, then those left where
        /// the gaps put them: where the sound can't tell two places apart, a chunk that the gap took
        /// in the file's order stays there, such as one in front of a frame whose entry lost its size.
        struct Fit {
            std::size_t beside = 0;
            std::size_t besideNeighbours = 0;
            std::size_t atDamaged = 0;
            std::size_t left = 0;
            auto operator<=>(const Fit&) const = default;
        };

        bool Follows(std::size_t frame) const { return m_check.FollowsInTheFile(m_frames, frame); }

        using Around = std::pair<std::optional<std::size_t>, std::optional<std::size_t>>;

        /// Where a way puts each added chunk, and in which order those at one place stand.
        struct Way {
            std::vector<std::size_t> places;
            std::vector<std::size_t> order;
        };

        /// The added chunks in the order in which a way puts them in: by place, then in its order.
        std::vector<std::size_t> InOrder(const Way& way) const {
            std::vector<std::size_t> rank(way.order.size());
            for (std::size_t i = 0; i < way.order.size(); ++i) rank[way.order[i]] = i;
            std::vector<std::size_t> added(way.order.size());
            std::iota(added.begin(), added.end(), std::size_t{0});
            std::ranges::sort(added, {}, [&](std::size_t a) { return std::pair(way.places[a], rank[a]); });
            return added;
        }

        /// The held chunk that stands before frame `frame` of those that entries give, or after it.
        std::size_t HeldBefore(std::size_t frame) const {
            return frame > 0 ? m_check.m_held.At(m_frames[frame - 1]) : kNone;
        }
        std::size_t HeldAt(std::size_t frame) const {
            return frame < m_frames.size() ? m_check.m_held.At(m_frames[frame]) : kNone;
        }

        Fit FitOf(const Way& way) const {
            const std::vector<std::size_t> added = InOrder(way);
            Fit fit;
            // The frames from one place with added chunks to the next move by as many as stand before.
            std::size_t from = 0;
            for (std::size_t i = 0; i <= added.size(); ++i) {
                const std::size_t to = i < added.size() ? way.places[added[i]] : m_places.size();
                fit.beside += m_besideBefore[to][i] - m_besideBefore[from][i];
                from = to;
            }
            const auto isNext = [](std::size_t first, std::size_t second) {
                return first != kNone && second == first + 1;
            };
            std::vector<std::pair<Around, std::size_t>> between;
            for (std::size_t i = 0; i < added.size(); ++i) {
                const std::size_t place = way.places[added[i]];
                const bool isFirst = i == 0 || way.places[added[i - 1]] != place;
                const bool isLast = i + 1 == added.size() || way.places[added[i + 1]] != place;
                const std::size_t held = m_check.m_held.At(m_added[added[i]]);
                const std::size_t before =
                    isFirst ? HeldBefore(m_places[place]) : m_check.m_held.At(m_added[added[i - 1]]);
                const std::size_t after =
                    isLast ? HeldAt(m_places[place]) : m_check.m_held.At(m_added[added[i + 1]]);
                fit.besideNeighbours += isNext(before, held) || isNext(held, after);
                if (between.empty() || between.back().first != m_entriesAround[place]) {
                    between.emplace_back(m_entriesAround[place], 0);
                }
                ++between.back().second;
            }
            // Places between the same two entries share the damaged entries between them.
            for (const auto& [around, count] : between)
                fit.atDamaged += std::min(count, DamagedBetween(around));
            for (std::size_t i = 0; i < added.size(); ++i)
                fit.left += m_places[way.places[added[i]]] == m_current[added[i]];
            return fit;
        }

        /// The damaged entries that lie between two entries (none: the index's start or end).
        std::size_t DamagedBetween(const Around& around) const {
            if (!around.second) return 0;
            std::size_t damaged = 0;
            for (std::size_t entry = around.first ? *around.first + 1 : 0; entry <= *around.second; ++entry)
                damaged += m_check.m_entries[entry].damagedBefore;
            return damaged;
        }

        std::vector<IndexEntry> Arranged(const Way& way) const {
            const std::vector<std::size_t> added = InOrder(way);
            std::vector<IndexEntry> chunks;
            chunks.reserve(m_frames.size() + m_added.size());
            auto next = added.begin();
            for (std::size_t frame = 0; frame <= m_frames.size(); ++frame) {
                for (; next != added.end() && m_places[way.places[*next]] == frame; ++next)
                    chunks.push_back(m_added[*next]);
                if (frame < m_frames.size()) chunks.push_back(m_frames[frame]);
            }
            return chunks;
        }

        const StreamCheck& m_check;
        /// The frames that entries give, in their order, and the added chunks, in the file's order.
        std::vector<IndexEntry> m_frames;
        std::vector<IndexEntry> m_added;
        /// Before which frame each added chunk stands.
        std::vector<std::size_t> m_current;
        /// Where added chunks may go: before these frames.
        std::vector<std::size_t> m_places;
        /// Of the frames before each place, how many are beside the sound of their time with each
        /// count of added chunks before them.
        std::vector<std::vector<std::size_t>> m_besideBefore;
        /// The entries of the frames before and after each place that entries name whole.
        std::vector<Around> m_entriesAround;
    };

    /// Whether the chunk at `frame` follows the one before it in the file, with no chunk between.
    bool FollowsInTheFile(std::span<const IndexEntry> chunks, std::size_t frame) const {
        if (frame == 0 || frame >= chunks.size()) return false;
        const std::size_t before = m_held.At(chunks[frame - 1]);
        return before != kNone && m_held.At(chunks[frame]) == before + 1;
    }

    struct HiddenCount {
        /// Chunks that show themselves: their headers still give the entry's id or size, or they
        /// fill the place between the walk's chunks alone.
        std::size_t shown = 0;
        /// Chunks that show nothing, where entries name them side by side across unread bytes, and
        /// frames whose headers a loss took, kept at their entries' places.
        std::size_t filling = 0;
    };

    /// The places, each counted once, where entries that name no chunk that the walk found name one
    /// whose header is damaged: the header there still gives the entry's id or its size, or the chunk
    /// fills the place between the walk's, alone or with others. Zeroed or overwritten bytes
    /// elsewhere give no sign of one.
    HiddenCount HiddenChunks() const {
        std::vector<std::uint64_t> shown;
        std::vector<IndexEntry> atFoundChunks;
        std::vector<std::uint64_t> filling;
        for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
            const NamedChunk& named = m_entries[entry];
            if (m_named[entry] != kNone || Repeats(entry)) continue;
            // A frame cut inside, where the walk read nothing at its place, is a chunk of the list
            // that the walk did not find, as one whose header is damaged is: its entry takes no other.
            // So is one whose header's size was damaged smaller too, where the short chunk that the
            // walk read there is none of the stream's. So is one whose header bytes lost from the
            // frame before took; but its entry names no whole chunk, so the chunk shows nothing of
            // those dropped from the index: it is room for zeroed entries alone, which are entries of
            // the index too.
            const std::optional<CutInside> cut = FrameCutInside(entry);
            const bool wasNotFound = cut == CutInside::Unread ||
                                     (cut == CutInside::ReadShort && m_held.Under(named.chunk) == kNone);
            if (wasNotFound || cut == CutInside::HeaderLost) {
                (wasNotFound ? shown : filling).push_back(named.chunk.position);
                continue;
            }
            if (!MayHideItsChunk(named.chunk)) continue;
            if (ShowsItself(named)) {
                if (StartsAFoundChunk(named.chunk.position)) {
                    atFoundChunks.push_back(named.chunk);
                } else {
                    shown.push_back(named.chunk.position);
                }
            } else if (m_held.FillsUnreadBytes(named.chunk)) {
                filling.push_back(named.chunk.position);
            }
        }
        // An entry at a chunk that the walk found, whose size runs on into bytes that it could not
        // read, stands for the chunk hidden there; but where another entry names that chunk at its
        // own place, the two show one chunk.
        const std::vector<std::uint64_t> apart = shown;
        for (const IndexEntry& chunk : atFoundChunks) {
            const auto isInside = [&](std::uint64_t place) {
                return chunk.position < place && place < EndOfChunk(chunk);
            };
            if (std::ranges::none_of(apart, isInside)) shown.push_back(chunk.position);
        }
        const auto count = [](std::vector<std::uint64_t>& places) {
            std::ranges::sort(places);
            return static_cast<std::size_t>(std::ranges::unique(places).begin() - places.begin());
        };
        return {count(shown), count(filling)};
    }

    /// Whether a chunk that the walk found starts at the place.
    bool StartsAFoundChunk(std::uint64_t position) const {
        const std::size_t chunk = m_held.StartingAt(position);
        return chunk != kNone && !m_held.IsUnclaimed(chunk);
    }

    // Bytes lost in front of the list took the chunks whose places lie there, which may now be in the
    // headers or before the file's start: each was a frame, whose place with its sound is kept.
    bool WasLostInFront(const IndexEntry& place) const {
        const std::uint64_t before = m_lists.begin - place.position;
        return before > 0 && before <= m_lostInFront;
    }

    // An entry whose chunk bytes lost in front of the list took keeps that place, with its sound: a
    // whole chunk that no entry names behind it is the frame of an entry further on. Only a copy of
    // the entry in front, whose place that one holds, may have meant such a chunk.
    //
    //   chunks    (0: its header lost)  1  2
    //   entries   0  0  2   ->   0  1  2      the second 0: entry 0 copied over entry 1
    bool KeepsThePlaceThatTheLossTook(std::size_t entry) const {
        const IndexEntry& place = m_entries[entry].chunk;
        return WasLostInFront(place) && (entry == 0 || m_entries[entry - 1].chunk.position != place.position);
    }

    // No chunk of a movie list starts in front of the lists. An entry whose place lies there, that no
    // loss in front of them moved, and whose size no chunk of the stream can have, names nothing,
    // though the lists hold unread bytes: where its gap holds a chunk that no entry names, it leaves
    // the room for that one, as where the walk read them whole. Elsewhere it holds the place of a
    // frame that the unread bytes took, and keeps the frames behind it with their sound.
    bool NamesNothingInFrontOfTheLists(const IndexEntry& place) const {
        return place.position < m_lists.begin && !WasLostInFront(place) && !m_held.Fits(place.size);
    }

    // An entry whose place lies inside a chunk of the stream that the walk read whole, where no other
    // chunk starts, and whose bytes run on past the lists' end at a size that fits no chunk of the
    // stream, names nothing the file holds: a loss inside the index leaves an entry so, its place and
    // size taken from the bytes of the entries behind it.
    bool NamesNothingInsideTheLists(const IndexEntry& place) const {
        return m_held.Holds(place.position) && m_held.StartingAt(place.position) == kNone &&
               EndOfChunk(place) > m_lists.end && !m_held.Fits(place.size);
    }

    // An entry that stands though it names no chunk that the walk found names a chunk whose header
    // is damaged only where the walk could not read its bytes: elsewhere, it names nothing.
    bool MayHideItsChunk(const IndexEntry& place) const {
        const std::uint64_t end = EndOfChunk(place);
        return m_lists.begin <= place.position && place.position < end && end <= m_lists.end &&
               !m_held.WasRead(place.position, end);
    }

    // Such a chunk still shows itself: its header gives the entry's id or its size, or a chunk that
    // the walk found ends at its place or starts at its end. Where none does, the bytes that the
    // entry names may be anything, and it is told; so they are where the header there is that of
    // another chunk, another stream's or of no stream, of another size.
    bool IsKnownAsAChunk(const NamedChunk& entry) const {
        const std::optional<Chunk> header = ReadChunk(m_file, entry.chunk.position);
        if (header && (header->id == entry.id || header->size == entry.chunk.size)) return true;
        if (header && (IsStreamId(header->id) || IsOfNoStream(header->id))) return false;
        return m_held.Borders(entry.chunk.position, EndOfChunk(entry.chunk));
    }

    // A chunk whose header is overwritten still shows itself where the walk's chunks end at its
    // place and start at its end, or the lists start or end there. Where the header there is another
    // chunk's, the entry names none.
    bool ShowsItself(const NamedChunk& entry) const {
        const std::optional<Chunk> header = ReadChunk(m_file, entry.chunk.position);
        if (header && (header->id == entry.id || header->size == entry.chunk.size)) return true;
        if (header && (IsStreamId(header->id) || IsOfNoStream(header->id))) return false;
        const std::uint64_t end = EndOfChunk(entry.chunk);
        return (entry.chunk.position == m_lists.begin || m_held.EndsAt(entry.chunk.position)) &&
               (m_held.StartsAt(end) || end == m_lists.end);
    }

    // Whether bytes lost from the end of the chunk before the entry's place took its frame's header:
    // the walk could read nothing from its place up to the first chunk that it found behind, which
    // starts inside the entry's bytes, and those unread bytes are most of a frame. The next entry
    // names a chunk that the walk found there or behind, inside those bytes too: at its place, or,
    // where the loss moved it and every later chunk in front of their entries, by its id and size
    // that far in front; for the last entry of a standard index, by where the chunk behind the loss
    // stands. Where the entry's own header stands whole that far in front too, only bytes
    // of the chunk before were lost, and its frame stands there, not at its place.
    bool LostItsHeaderBeforeTheNext(std::size_t entry) const {
        const IndexEntry& place = m_entries[entry].chunk;
        if (!m_held.IsUnreadableFrom(place.position)) return false;
        const std::vector<Chunk>& found = m_held.Listed().chunks;
        const auto behind = std::ranges::upper_bound(found, place.position, {}, &Chunk::position);
        if (behind == found.end() || behind->position < place.position + kChunkHeaderBytes ||
            EndOfChunk(place) <= behind->position)
            return false;
        const auto named = entry + 1 >= m_entries.size()
                               ? found.end()
                               : std::find_if(behind, found.end(), [&](const Chunk& chunk) {
                                     const NamedChunk& next = m_entries[entry + 1];
                                     return next.chunk.position <= chunk.position ||
                                            (chunk.id == next.id && chunk.size == next.chunk.size);
                                 });
        const bool isNextInside = named != found.end() && EndOfChunk(place) > named->position &&
                                  m_entries[entry + 1].chunk.position >= named->position;
        // The last entry of a standard index has no next entry in its list to measure the move by;
        // the chunk of another kind that the walk found behind the loss, such as the frame's sound
        // or the index itself, stood where the frame's bytes end.
        const bool isLastOfItsList = !isNextInside && behind->id != m_entries[entry].id &&
                                     (named == found.end() || EndOfChunk(place) <= named->position);
        if (!isNextInside && !isLastOfItsList) return false;
        // A frame of one stream has the id and size of the next, so the chunk behind the place may
        // as well be the entry's own frame, pushed back by bytes written twice in front of it.
        if (isNextInside && named == behind && behind->id == m_entries[entry].id &&
            behind->size == place.size && IsPushedBackWithItsSound(entry, behind->position - place.position))
            return false;
        const std::uint64_t expected = isNextInside ? m_entries[entry + 1].chunk.position : EndOfChunk(place);
        const std::uint64_t reached = isNextInside ? named->position : behind->position;
        if (reached != expected) {
            const std::uint64_t move = expected - reached;
            const std::optional<Chunk> moved =
                move <= place.position ? ReadChunk(m_file, place.position - move) : std::nullopt;
            if (moved && moved->id == m_entries[entry].id && moved->size == place.size) return false;
        }
        return IsMostOf(behind->position - place.position, EndOfChunk(place) - place.position);
    }

    // Where bytes gained in front of a frame pushed it back, the sound chunks that the entries name
    // between it and the next frame stand as far behind their places as it does; where a loss
    // pulled the next frame forward instead, they stand in front of theirs. Only a frame with sound
    // of its own between it and the next can tell.
    bool IsPushedBackWithItsSound(std::size_t entry, std::uint64_t move) const {
        const std::uint64_t end = EndOfChunk(m_entries[entry].chunk);
        const std::uint64_t next = m_entries[entry + 1].chunk.position;
        const std::vector<Chunk>& found = m_held.Listed().chunks;
        bool isAnyBetween = false;
        for (auto sound = std::ranges::lower_bound(m_soundEntries, end, {}, &IndexEntry::position);
             sound != m_soundEntries.end() && sound->position < next; ++sound) {
            const auto chunk = std::ranges::lower_bound(found, sound->position + move, {}, &Chunk::position);
            if (chunk == found.end() || chunk->position != sound->position + move ||
                chunk->size != sound->size)
                return false;
            isAnyBetween = true;
        }
        return isAnyBetween;
    }

    // Bytes lost from inside a frame pull the chunks behind it into the bytes that its entry gives,
    // so the walk reads no chunk at its place; what is left is too short to hide a frame, and the
    // chunk behind the loss would be taken for it, every later picture a frame early. Where the
    // entry's place still starts the frame whole, right where the chunk before it ends, with the
    // entry's id, the frame stands there as the index gives it: the walk read nothing there, or,
    // where the header's size was damaged smaller too, a short chunk behind which it could read no
    // further. Where the loss took the frame's header too, the frame still stands there as long as
    // the chunk that the walk found behind the loss is the one that the next entry names: the
    // unread bytes between the two entries' neighbours are the rest of this entry's frame, which
    // is kept in its place as a frame that can't be read.
    bool TakeFrameCutInside(std::size_t entry) {
        const std::optional<CutInside> cut = FrameCutInside(entry);
        if (!cut) return false;
        const NamedChunk& named = m_entries[entry];
        if (*cut == CutInside::ReadShort) {
            if (const std::size_t shortChunk = m_held.Under(named.chunk); shortChunk != kNone)
                m_held.Take(shortChunk);
        }
        m_chunks.push_back(named.chunk);
        m_wasMended = true;
        return true;
    }

    // Bytes lost from inside a sound chunk pull the chunks behind it into its bytes as they do a
    // frame's, and the walk reads no chunk at its place; where damage took the header's id too,
    // nothing but its entry says that the chunk is there, and the entry's choice, a chunk behind it
    // that no entry names, would be heard in its place and the chunk never. Where the header still
    // gives the entry's size, right where the chunk before it ends, the chunk stands there as the
    // index gives it, in front of the chunks behind it.
    bool TakeSoundCutInside(std::size_t entry) {
        const IndexEntry& place = m_entries[entry].chunk;
        if (m_isFrames || place.size == 0 || m_held.StartsAt(place.position) ||
            !m_held.IsUnreadableFrom(place.position) || !m_held.StartsInside(place))
            return false;
        if (place.position != m_lists.begin && !m_held.EndsAt(place.position)) return false;
        const std::optional<Chunk> header = ReadChunk(m_file, place.position);
        if (!header || header->size != place.size || IsOfNoStream(header->id)) return false;
        const std::size_t again = HeaderWrittenAgainInside(*header);
        if (again != kNone) m_held.Take(again);
        m_chunks.push_back(again != kNone ? m_held[again] : place);
        m_wasMended = true;
        return true;
    }

    // Bytes written twice from in front of a chunk into its own leave its header and first bytes
    // again inside the bytes that its header gives, right behind the stretch: from there its bytes
    // run whole as they were written, where at its place they go on with the stretch over again, the
    // end of the chunks in front and the header once more. The chunk written again is the one that
    // the walk found there, which no entry names: the same id, the same size, the same first bytes.
    // It is the chunk itself, heard from there, and no chunk of its own.
    std::size_t HeaderWrittenAgainInside(const Chunk& header) const {
        const std::size_t again = m_held.FirstBehind(header.position);
        if (again >= m_held.Count() || !m_held.IsFree(again) || m_held.IsUnclaimed(again)) return kNone;
        const std::uint64_t place = m_held[again].position;
        if (place <= header.body() || place >= header.end()) return kNone;
        const std::optional<Chunk> copy = ReadChunk(m_file, place);
        if (!copy || copy->id != header.id || copy->size != header.size) return kNone;
        // Enough of the first bytes that a chunk of sound seldom starts with them by chance.
        constexpr std::size_t kBytesAlike = 64;
        const std::size_t alike = std::min<std::uint64_t>({kBytesAlike, header.size, place - header.body()});
        Bytes first(alike);
        Bytes written(alike);
        if (m_file.ReadAt(header.body(), first) != alike || m_file.ReadAt(copy->body(), written) != alike ||
            first != written)
            return kNone;
        return again;
    }

    /// How the walk met a frame cut inside: it read nothing at the entry's place, or a short chunk,
    /// or nothing from a place whose header the loss took.
    enum class CutInside { Unread, ReadShort, HeaderLost };

    /// Whether the entry names a frame cut inside whose header stands at the entry's place.
    bool HoldsItsFrameCutInside(std::size_t entry) const {
        const std::optional<CutInside> cut = FrameCutInside(entry);
        return cut == CutInside::Unread || cut == CutInside::ReadShort;
    }

    /// Whether the entry names such a frame, and how the walk met it.
    std::optional<CutInside> FrameCutInside(std::size_t entry) const {
        const NamedChunk& named = m_entries[entry];
        const std::uint32_t frameBytes = m_held.DvFrameBytes();
        if (!m_isFrames || frameBytes == 0 || named.chunk.size != frameBytes) return {};
        const std::uint64_t place = named.chunk.position;
        if (!m_held.StartsInside(named.chunk)) return {};
        const std::optional<Chunk> header = ReadChunk(m_file, place);
        const bool isWholeHere = header && header->id == named.id && header->size == named.chunk.size;
        // The chunk before, its size damaged smaller, ends a little in front of the place: the frame
        // whose header stands whole there is still cut inside where the walk read nothing from that
        // end on, as long as that chunk is the one that the entry before names.
        const std::optional<std::uint64_t> before =
            isWholeHere && entry > 0 && !m_held.EndsAt(place) ? m_held.ChunkUnreadUpTo(place) : std::nullopt;
        const bool followsTheEntryBefore =
            before && *before == m_entries[entry - 1].chunk.position && place - *before <= 2 * frameBytes;
        // The movie list's first chunk stands where its list starts, as a later one stands where the
        // chunk before it ends: a frame cut there keeps its place as much as one behind a chunk.
        const bool standsWhereAChunkEnds = place == m_lists.begin || m_held.EndsAt(place);
        if (!standsWhereAChunkEnds && !followsTheEntryBefore) return {};
        if (!header || header->id != named.id) {
            if (LostItsHeaderBeforeTheNext(entry)) return CutInside::HeaderLost;
            return {};
        }
        if (followsTheEntryBefore) {
            std::array<std::uint8_t, kDifBlockIdBytes> start{};
            if (m_file.ReadAt(place + kChunkHeaderBytes, start) != start.size() || !StartsAsAFrame(start))
                return {};
            return CutInside::Unread;
        }
        const bool isUnreadThere = !m_held.StartsAt(place) && m_held.IsUnreadableFrom(place);
        const bool wasReadShort =
            header->size + 1 < frameBytes && m_held.StartsAt(place) && m_held.IsUnreadableFrom(header->end());
        if (!isUnreadThere && !wasReadShort) return {};
        std::array<std::uint8_t, kDifBlockIdBytes> start{};
        if (m_file.ReadAt(place + kChunkHeaderBytes, start) != start.size() || !StartsAsAFrame(start))
            return {};
        return isUnreadThere ? CutInside::Unread : CutInside::ReadShort;
    }

    // An entry whose place shows no chunk, such as one inside another frame's bytes, gives no frame
    // there: the frame that it meant is the DV frame that bytes of its gap that the walk could not
    // read hold up to the chunk behind them, its header damaged, where no other entry names it.
    // Where zeros took the frame's first bytes with its header, nothing in them shows a frame; but
    // where they fill its entry's place moved as far as the chunk that the entry before took, as
    // bytes lost or written twice in front move both, they are that entry's frame.
    bool TakeHiddenFrame(std::size_t entry, std::uint64_t begin, std::uint64_t end) {
        const std::uint32_t frameBytes = m_held.DvFrameBytes();
        if (!m_isFrames || frameBytes == 0 || IsKnownAsAChunk(m_entries[entry])) return false;
        for (const ByteRange& range : m_held.HidingIn(begin, end)) {
            if (range.end - range.begin < kChunkHeaderBytes + std::uint64_t{frameBytes}) continue;
            const std::uint64_t place = range.end - kChunkHeaderBytes - frameBytes;
            if (IsNamedByAnEntry(place) || std::ranges::find(m_hiddenFrames, place) != m_hiddenFrames.end() ||
                !FollowsTheFramesTaken(place))
                continue;
            std::array<std::uint8_t, kDifBlockIdBytes> start{};
            const bool startsAsAFrame =
                m_file.ReadAt(place + kChunkHeaderBytes, start) == start.size() && StartsAsAFrame(start);
            if (!startsAsAFrame && !FillsItsPlaceMovedAsFarAsTheFrameBefore(entry, range)) continue;
            m_hiddenFrames.push_back(place);
            m_chunks.push_back({.position = place, .size = frameBytes});
            m_wasMended = true;
            return true;
        }
        return false;
    }

    /// Whether the unread bytes are one chunk of the entry's size, up to a chunk that the walk read,
    /// at the entry's place moved by the distance at which the entry before took the chunk in front
    /// of them.
    bool FillsItsPlaceMovedAsFarAsTheFrameBefore(std::size_t entry, const ByteRange& unread) const {
        if (entry == 0 || m_chunks.empty()) return false;
        const IndexEntry& before = m_chunks.back();
        const IndexEntry& named = m_entries[entry].chunk;
        const IndexEntry& namedBefore = m_entries[entry - 1].chunk;
        if (namedBefore.size != before.size || namedBefore.position == before.position ||
            EndOfChunk(before) != unread.begin || EndOfChunk({unread.begin, named.size}) != unread.end ||
            !m_held.StartsAt(unread.end))
            return false;
        return unread.begin - named.position == before.position - namedBefore.position;
    }

    // A frame taken from unread bytes keeps the file's order: it follows the last frame taken with no
    // chunk of the stream left free between the two, which would then follow it.
    bool FollowsTheFramesTaken(std::uint64_t place) const {
        const std::uint64_t last = m_chunks.empty() ? m_lists.begin : m_chunks.back().position;
        if (place < last) return false;
        std::size_t chunk = 0;
        for (std::size_t count = m_held.Count(); count > 0;) {
            const std::size_t half = count / 2;
            if (m_held[chunk + half].position <= last) {
                chunk += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        for (; chunk < m_held.Count() && m_held[chunk].position < place; ++chunk) {
            if (m_held.IsFree(chunk) && !m_held.IsUnclaimed(chunk)) return false;
        }
        return true;
    }

    bool IsNamedByAnEntry(std::uint64_t place) {
        if (m_entryPlaces.empty()) {
            for (const NamedChunk& entry : m_entries) m_entryPlaces.push_back(entry.chunk.position);
            std::ranges::sort(m_entryPlaces);
        }
        return std::ranges::binary_search(m_entryPlaces, place);
    }

    // Where the walk did not read all of the entry's place and the chunk under it, their bytes may
    // hide the chunk that the entry meant, and a damaged header's size may have made it shorter.
    bool TakeUnder(std::size_t entry) {
        const std::size_t chunk = ChunkUnder(entry);
        if (chunk == kNone) return false;
        m_held.Take(chunk);
        m_chunks.push_back(m_held[chunk]);
        m_wasMended = true;
        return true;
    }

    /// The free chunk that the entry's place lies over, where the walk read both whole; or none.
    std::size_t ChunkUnder(std::size_t entry) const {
        const IndexEntry& place = m_entries[entry].chunk;
        // A frame's entry that names a chunk's very place, whatever its size says, means that chunk.
        // A sound entry's size says how much of the stream's sound it holds: one of size 0 holds none.
        const std::size_t at = m_isFrames ? m_held.StartingAt(place.position) : kNone;
        const std::size_t chunk = at != kNone ? at : m_held.Under(place);
        if (chunk == kNone || !m_held.IsFree(chunk) || m_held.IsUnclaimed(chunk)) return kNone;
        // A size that runs past the movie lists' end is no chunk's: damage took it, and the place
        // alone names the chunk that the walk found there, whatever bytes it could not read behind.
        // So does a size that no chunk of the stream can have where it names bytes past the file's
        // end, or where the stream's chunks are records, which a frame's bytes never follow: the
        // entry means no larger chunk hidden in bytes that the walk could not read, but the one at
        // its place.
        const bool isSizeDamaged = EndOfChunk(place) > m_lists.end ||
                                   (!m_held.Fits(place.size) &&
                                    (EndOfChunk(place) > m_file.GetLength() || m_held.DvFrameBytes() == 0));
        if (at != kNone && isSizeDamaged) return chunk;
        const std::uint64_t end = std::max(EndOfChunk(m_held[chunk]), EndOfChunk(place));
        if (m_held.WasRead(std::min(place.position, m_held[chunk].position), end)) return chunk;
        // Bytes put in front of a frame's chunk move it behind its entry's place. Where that place
        // lies in unread bytes, those of a frame before whose header is damaged, and the chunk that
        // the walk found behind them covers most of what the entry names, the chunk is the entry's:
        // too few of those bytes are left in front of it to hide the entry's frame.
        const bool isPushedBack = m_isFrames && place.position < m_held[chunk].position &&
                                  m_held.WasRead(m_held[chunk].position, end);
        // Bytes lost inside the frame before pull a frame's chunk in front of its entry's place, so
        // that the entry's last bytes run past the chunk into unread ones, such as those of a header
        // behind it that zeros took. The walk read the chunk whole, of the entry's size, and the few
        // unread bytes that the entry names behind it can't hide a frame: the chunk is the entry's.
        const bool isPulledForward = m_isFrames && m_held[chunk].position < place.position &&
                                     m_held[chunk].size == place.size &&
                                     m_held.WasRead(m_held[chunk].position, EndOfChunk(m_held[chunk]));
        return isPushedBack || isPulledForward ? chunk : kNone;
    }

    const CNoBufferingFile& m_file;
    /// The stream's entries, with the sizes that were lost over a chunk's entry mended.
    std::vector<NamedChunk> m_entries;
    /// Of each place in `m_entries`, the entries of no stream whose ids random bytes took in front of
    /// the entries before it, which `GarbledIn` sums for each hole: a hole costs no walk of the index.
    std::vector<std::size_t> m_garbledUpTo;
    const bool m_isFrames;
    std::vector<bool> m_isZeroed;
    HeldChunks& m_held;
    /// From the start of the first movie list to the end of the last.
    const ByteRange m_lists;
    /// Where the last list that the stream's entries are in ends.
    const std::uint64_t m_roomEnd;
    const std::size_t m_zeroedBehind;
    /// The slots of the index that may stand for entries deleted from it: the zeroed ones behind the
    /// stream's last entry, and those whose ids random bytes took.
    const std::size_t m_slotsOfDeletedEntries;
    /// The entries of no stream whose ids random bytes took, anywhere in the index.
    const std::size_t m_garbledEntries;
    const std::vector<std::uint64_t> m_soundPlaces;
    const std::uint64_t m_lostInFront;
    const bool m_isOneList;
    const std::vector<MovedIndex> m_indexesMoved;
    /// The entries that the copies of a stretch written twice moved to the chunks that it pushed:
    /// where each named its chunk, and where that chunk stands.
    std::vector<PushedEntry> m_pushedByACopy;
    /// Of a reference file, every held record by the hash of its start, read once where needed.
    mutable std::optional<std::unordered_multimap<std::size_t, std::size_t>> m_recordsByStart;
    /// Of the frames, what the sound's entries name, in the file's order.
    std::vector<IndexEntry> m_soundEntries;
    /// The places and sizes of the chunks that the stream took beyond its entries.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_added;
    /// The place of the chunk that each entry names whole, and the entry.
    std::vector<std::pair<std::uint64_t, std::size_t>> m_entryOf;
    /// The chunk that each entry names, or kNone.
    std::vector<std::size_t> m_named;
    /// How many more chunks the stream may take than its entries give.
    std::size_t m_room = 0;
    // Chunks that show nothing of themselves, known only by the entries that name them side by side
    // across unread bytes, and frames kept at their places where a loss took their headers, are
    // there, but tell nothing of chunks dropped from the index: the room that they make is taken
    // only for entries whose ids were zeroed, in their own place in the index. An entry that random
    // bytes overwrote may have lost its place and size with its id, and names no chunk: it takes the
    // room only for a whole chunk that the walk found where no entry names it, the file's own frame.
    std::size_t m_roomForZeroed = 0;
    /// Of those slots, the ones that holes of deleted entries took as theirs.
    std::size_t m_slotsOfDeletedTaken = 0;
    /// The room that dropped frames with no chunk beside them leave, for zeroed entries that stand
    /// for every chunk of their hole: what is left of it, and what they left at first.
    std::size_t m_roomOfRepeats = 0;
    std::size_t m_roomOfRepeatsGiven = 0;
    /// Of the entries that leave that room, those that name no place, in the index's order, and where
    /// each stands among the chunks, once shown.
    std::vector<std::size_t> m_placelessRepeats;
    std::vector<std::size_t> m_shownPlaceless;
    /// The places of zeroed entries that found no chunk in their gaps and repeat the frame before.
    std::vector<IndexEntry> m_zeroedWithoutAChunk;
    /// Of the room, what each hole's zeroed or deleted entries fill, by the entry after the hole.
    std::vector<std::size_t> m_keptForHoles;
    /// The runs of zeroed entries that took no chunk, in the index's order.
    std::vector<UnfilledRun> m_unfilledRuns;
    /// The chunks, from the first up to the second, of each hole of zeroed entries that the walk
    /// could not read, and the room that their runs fill.
    std::vector<std::pair<std::size_t, std::size_t>> m_unreadHoles;
    std::size_t m_roomOfUnreadHoles = 0;
    /// The places that entries naming no chunk give, by place, with their entries.
    std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>> m_placesOfDamagedEntries;
    /// Of each such hole, by the entry after it, how many of its zeroed entries find no chunk whole.
    std::vector<std::size_t> m_lostInUnreadHole;
    /// Of each such hole, by the entry after it, how many of its zero-sized entries are of its run.
    std::vector<std::size_t> m_joiningRun;
    std::vector<IndexEntry> m_chunks;
    /// Where the frames stand that damaged entries took from bytes that the walk could not read.
    std::vector<std::uint64_t> m_hiddenFrames;
    /// The places that the entries name, sorted, once a damaged entry looks for its frame.
    std::vector<std::uint64_t> m_entryPlaces;
    bool m_wasMended = false;
};

/// The places where an index says that chunks start, for a walk that meets damaged bytes.
std::vector<std::uint64_t> Landings(const IndexedStreams& index, std::span<const IndexedList> lists) {
    std::vector<std::uint64_t> landings;
    landings.reserve(index.frames.size() + index.sound.size());
    for (const NamedChunk& entry : index.frames) landings.push_back(entry.chunk.position);
    for (const NamedChunk& entry : index.sound) landings.push_back(entry.chunk.position);
    for (const IndexedList& list : lists) {
        for (const Chunk& chunk : list.indexChunks) landings.push_back(chunk.position);
    }
    std::ranges::sort(landings);
    return landings;
}

std::vector<IndexEntry> AsIndexed(std::span<const NamedChunk> entries) {
    std::vector<IndexEntry> chunks(entries.size());
    std::ranges::transform(entries, chunks.begin(), &NamedChunk::chunk);
    return chunks;
}

/// Whether the lists' ranges hold every entry of the stream.
bool CoversAll(std::span<const IndexedList> lists, EntryRange IndexedList::*range, std::size_t entries) {
    std::size_t covered = 0;
    for (const IndexedList& list : lists) covered += (list.*range).count;
    return covered == entries;
}

/// Whether each entry of the stream names a whole chunk with the stream's id.
bool NamesItsChunks(const ListedChunks& listed, std::span<const NamedChunk> entries, const StreamKind& kind,
                    bool isFrames) {
    const HeldChunks held(listed, kind, NamedPlaces(entries), NamedPlaces({}), false);
    return std::ranges::all_of(entries, [&](const NamedChunk& entry) {
        return (isFrames && entry.chunk.size == 0) || held.Find(entry) != kNone;
    });
}

bool GivesSound(const IndexedStreams& index) { return index.streams.audio && index.givesSound; }

/// The entries of no stream, their ids zeroed, behind the last frame entry.
std::size_t ZeroedBehind(const IndexedStreams& index) {
    std::size_t before = 0;
    for (const NamedChunk& entry : index.frames) before += entry.zeroedBefore;
    return index.zeroedEntries - std::min(before, index.zeroedEntries);
}

// A writer drops a frame here and there, and one zero-sized entry is such a frame, as the format
// has it. A run of them is what zeroed bytes leave of a standard index, whose entries have no id;
// but entries that each name the place of the chunk that the frame before them shows are a
// writer's dropped frames side by side, which repeat that frame, as zeroed bytes leave no entry.
std::vector<bool> ZeroedEntries(std::span<const NamedChunk> frames) {
    const auto isEmpty = [&](std::size_t entry) {
        return entry < frames.size() && frames[entry].chunk.size == 0;
    };
    std::vector<bool> zeroed(frames.size(), false);
    std::optional<std::uint64_t> shown;
    for (std::size_t entry = 0; entry < frames.size();) {
        if (!isEmpty(entry)) {
            shown = frames[entry++].chunk.position;
            continue;
        }
        std::size_t end = entry;
        while (isEmpty(end)) ++end;
        // Zeros that begin inside an entry leave it its place: a run is the writer's only where every
        // entry of it names the frame shown.
        const bool repeatsTheFrameShown =
            std::all_of(frames.begin() + static_cast<std::ptrdiff_t>(entry),
                        frames.begin() + static_cast<std::ptrdiff_t>(end), [&](const NamedChunk& frame) {
                            return shown == frame.chunk.position && !frame.isBesideZeroedEntries;
                        });
        for (; entry < end; ++entry) {
            zeroed[entry] =
                !repeatsTheFrameShown && ((entry > 0 && isEmpty(entry - 1)) || isEmpty(entry + 1) ||
                                          frames[entry].isBesideZeroedEntries);
        }
    }
    return zeroed;
}

/// Whether the id is of a stream that the headers list and that is not read.
bool IsOfAnUnreadStream(ChunkId id, const MovieStreams& streams) {
    if (!IsStreamId(id)) return false;
    const int number = (id[0] - '0') * 10 + (id[1] - '0');
    return number < streams.count && number != streams.video && number != streams.audio;
}

/// The sizes, sorted, of the chunks of the streams that are not read, as the lists hold them and
/// their entries name them.
std::vector<std::uint32_t> SizesOfUnreadStreams(const ListedChunks& listed,
                                                std::span<const NamedChunk> others,
                                                const std::function<bool(ChunkId)>& isUnread) {
    std::vector<std::uint32_t> sizes;
    for (const Chunk& chunk : listed.chunks) {
        if (isUnread(chunk.id)) sizes.push_back(chunk.size);
    }
    for (const NamedChunk& entry : others) sizes.push_back(entry.chunk.size);
    std::ranges::sort(sizes);
    sizes.erase(std::ranges::unique(sizes).begin(), sizes.end());
    return sizes;
}

// Zeroed bytes over an index leave entries without an id beside those that keep theirs, or, in a
// stream's own index, a run of entries of size 0.
bool IsBesideZeroedEntries(std::span<const NamedChunk> entries) {
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const bool isEmptyPair =
            entry > 0 && entries[entry].chunk.size == 0 && entries[entry - 1].chunk.size == 0;
        if (entries[entry].isBesideZeroedEntries || isEmptyPair) return true;
    }
    return false;
}

/// Whether `position` lies in one of the ranges.
bool IsIn(std::span<const ByteRange> ranges, std::uint64_t position) {
    return std::ranges::any_of(
        ranges, [&](const ByteRange& range) { return range.begin <= position && position < range.end; });
}

// A run of zeroed entries between two frame entries stands for the chunks that no entry names
// between the chunks of those two. Where the run holds more of them than the entries between the two
// and the sound's entries that name nothing around them, one was put in by another program, and a
// chunk there of neither stream is no sound chunk whose id was damaged, whatever its size. Returns
// the bytes of such runs.
std::vector<ByteRange> CrowdedRuns(const ListedChunks& listed, const IndexedStreams& index,
                                   const ByteRange& lists) {
    std::vector<NamedChunk> all(index.frames.begin(), index.frames.end());
    all.insert(all.end(), index.sound.begin(), index.sound.end());
    all.insert(all.end(), index.others.begin(), index.others.end());
    const NamedPlaces named(all);
    const auto isListed = [&](const IndexEntry& place) {
        const auto at = std::ranges::lower_bound(listed.chunks, place.position, {}, &Chunk::position);
        return at != listed.chunks.end() && at->position == place.position && at->size == place.size;
    };
    // The sound's entries that name nothing, by the bytes between the chunks of those around them.
    std::vector<std::pair<ByteRange, std::size_t>> soundGaps;
    std::uint64_t soundBefore = lists.begin;
    std::size_t unnamedSound = 0;
    for (const NamedChunk& entry : index.sound) {
        if (!isListed(entry.chunk)) {
            ++unnamedSound;
            continue;
        }
        if (unnamedSound > 0) soundGaps.push_back({{soundBefore, entry.chunk.position}, unnamedSound});
        soundBefore = EndOfChunk(entry.chunk);
        unnamedSound = 0;
    }
    if (unnamedSound > 0) soundGaps.push_back({{soundBefore, lists.end}, unnamedSound});

    std::vector<ByteRange> crowded;
    const auto judge = [&](const ByteRange& run, std::size_t standIns, std::size_t zeroed) {
        if (zeroed == 0 || run.begin >= run.end) return;
        for (const auto& [gap, count] : soundGaps) {
            if (gap.begin < run.end && run.begin < gap.end) standIns += count;
        }
        std::size_t unnamed = 0;
        for (const Chunk& chunk : listed.chunks) {
            const bool isInRun = run.begin <= chunk.position && chunk.end() <= run.end;
            unnamed += isInRun && chunk.size != 0 && !IsOfNoStream(chunk.id) && !named.Has(chunk);
        }
        if (unnamed > standIns) crowded.push_back(run);
    };
    std::uint64_t before = lists.begin;
    std::size_t standIns = 0;
    std::size_t zeroed = 0;
    for (const NamedChunk& entry : index.frames) {
        standIns += entry.damagedBefore;
        zeroed += entry.zeroedBefore;
        if (!isListed(entry.chunk)) {
            ++standIns;
            continue;
        }
        judge({before, entry.chunk.position}, standIns, zeroed);
        before = EndOfChunk(entry.chunk);
        standIns = 0;
        zeroed = 0;
    }
    const std::size_t behind = ZeroedBehind(index);
    judge({before, lists.end}, standIns + behind, zeroed + behind);
    return crowded;
}

/// Where the frames stand that start at no chunk that the lists hold, whatever its id or size says,
/// or at one that the walk took at another size than its header's: a chunk whose header alone is
/// damaged still holds its frame whole, which its first bytes tell. A dropped frame repeats the one
/// before.
std::vector<std::uint64_t> FramesWithoutAChunk(const ListedChunks& listed,
                                               std::span<const IndexEntry> frames) {
    std::vector<std::uint64_t> starts;
    starts.reserve(listed.chunks.size());
    for (const Chunk& chunk : listed.chunks) starts.push_back(chunk.position);
    std::ranges::sort(starts);
    std::vector<std::uint64_t> resized = listed.resized;
    std::ranges::sort(resized);
    std::vector<std::uint64_t> without;
    for (const IndexEntry& frame : frames) {
        if (frame.size != 0 && (!std::ranges::binary_search(starts, frame.position) ||
                                std::ranges::binary_search(resized, frame.position)))
            without.push_back(frame.position);
    }
    std::ranges::sort(without);
    without.erase(std::ranges::unique(without).begin(), without.end());
    return without;
}

// A header whose size alone is damaged leaves the walk no size to go on by: it meets bytes that are
// no chunk, and goes on at the next chunk that it finds whole. Where entries name chunks that start
// right where those bytes start, each with its own id in the header there, and that fill the bytes
// side by side up to where the walk went on, the bytes are those chunks, whatever their headers'
// sizes say: the lists hold them, as the walk would have found them by their entries' sizes. A
// record, whose entry zeros may have taken, is sized by its own name as well.
//
//   walk      3 |  ? ? ? ? ? ? |  5         entries   3  4  5   ->   3  4  5
//                 ^ 4's id, its size damaged
// The index that names them is whole: what it does with the others tells of the damage.
void TakeChunksThatFillUnreadBytes(const CNoBufferingFile& file, const IndexedStreams& index,
                                   ListedChunks& listed) {
    std::vector<NamedChunk> entries;
    for (const auto* stream : {&index.frames, &index.sound}) {
        std::ranges::copy_if(*stream, std::back_inserter(entries),
                             [](const NamedChunk& entry) { return entry.chunk.size != 0; });
    }
    std::ranges::sort(entries, {}, [](const NamedChunk& entry) { return entry.chunk.position; });
    // The chunk that starts at `place` and stands whole by `end`.
    const auto startingAt = [&](std::uint64_t place, std::uint64_t end) {
        auto found = std::ranges::lower_bound(entries, place, {},
                                              [](const NamedChunk& entry) { return entry.chunk.position; });
        const std::optional<Chunk> header = ReadChunk(file, place);
        if (!header) return std::optional<Chunk>();
        for (; found != entries.end() && found->chunk.position == place; ++found) {
            if (header->id == found->id) return std::optional(Chunk{found->id, found->chunk.size, place});
        }
        const bool isRecord =
            index.streams.frameSizes.holdsReferences && IsFrameChunk(header->id, index.streams);
        const std::uint32_t recordBytes = isRecord ? SizeOfItsOwnRecord(file, *header, end) : 0;
        return recordBytes == 0 ? std::optional<Chunk>()
                                : std::optional(Chunk{header->id, recordBytes, place});
    };
    std::vector<Chunk> found;
    std::vector<ByteRange> unreadable;
    for (const ByteRange& range : listed.unreadable) {
        std::vector<Chunk> filling;
        std::uint64_t at = range.begin;
        for (auto chunk = startingAt(at, range.end); chunk && chunk->end() <= range.end;
             chunk = startingAt(at, range.end)) {
            filling.push_back(*chunk);
            at = chunk->end();
        }
        if (filling.empty() || at != range.end) {
            unreadable.push_back(range);
            continue;
        }
        found.insert(found.end(), filling.begin(), filling.end());
    }
    if (found.empty()) return;
    listed.unreadable = std::move(unreadable);
    listed.chunks.insert(listed.chunks.end(), found.begin(), found.end());
    std::ranges::stable_sort(listed.chunks, ByPosition);
}

/// The chunks that the lists hold. The lists that the index fills give their chunks by its entries;
/// the others are walked. `fills`: of each list, whether the index fills it.
ListedChunks ListChunks(const CNoBufferingFile& file, const IndexedStreams& index,
                        std::span<const IndexedList> lists, const std::vector<bool>& fills) {
    const std::vector<std::uint64_t> landings = Landings(index, lists);
    ListedChunks listed;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ListedChunks walked;
        if (fills[i]) {
            walked.chunks = NamedInFileOrder(index, lists[i]);
        } else {
            walked = ListMovieChunks(file, lists[i].movie, landings, index.streams);
        }
        listed.chunks.insert(listed.chunks.end(), walked.chunks.begin(), walked.chunks.end());
        listed.unreadable.insert(listed.unreadable.end(), walked.unreadable.begin(), walked.unreadable.end());
        listed.resized.insert(listed.resized.end(), walked.resized.begin(), walked.resized.end());
        listed.framesEndingInOrder.insert(listed.framesEndingInOrder.end(),
                                          walked.framesEndingInOrder.begin(),
                                          walked.framesEndingInOrder.end());
    }
    return listed;
}

}  // namespace

CheckedChunks CheckIndex(const CNoBufferingFile& file, const IndexedStreams& index,
                         std::span<const IndexedList> lists) {
    CheckedChunks checked;
    // Each stream is checked against all the lists, which its entries fill or which are walked. A
    // stream that the index gives no entry of takes every chunk of it that the lists hold.
    if (!lists.empty()) {
        const std::uint64_t end = std::min(file.GetLength(), lists.back().movie.end());
        checked.framesCheckedTo = end;
        if (GivesSound(index)) checked.soundCheckedTo = end;
    }
    bool fillsAll = CoversAll(lists, &IndexedList::frames, index.frames.size()) &&
                    CoversAll(lists, &IndexedList::sound, index.sound.size());
    std::vector<bool> fills;
    for (const IndexedList& list : lists) {
        fills.push_back(FillsTheList(file, index, list));
        fillsAll &= fills.back();
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (fills[i])
            checked.listsTakenByTheIndex.push_back({lists[i].movie.firstChild(), lists[i].movie.end()});
    }
    if (fillsAll || lists.empty()) {
        checked.frames = AsIndexed(index.frames);
        checked.sound = AsIndexed(index.sound);
        return checked;
    }
    ListedChunks listed = ListChunks(file, index, lists, fills);
    TakeChunksThatFillUnreadBytes(file, index, listed);
    const ByteRange span{lists.front().movie.firstChild(),
                         std::min(file.GetLength(), lists.back().movie.end())};
    const MovieStreams& streams = index.streams;
    const auto isFrame = [&](ChunkId id) { return IsFrameChunk(id, streams); };
    const auto isSound = [&](ChunkId id) { return IsSoundChunk(id, streams); };
    const auto canBeFrame = [&](std::uint32_t size) { return CanBeFrame(size, streams); };
    const auto anySize = [](std::uint32_t) { return true; };
    const auto isUnread = [&](ChunkId id) { return IsOfAnUnreadStream(id, streams); };
    const std::vector<bool> zeroed = ZeroedEntries(index.frames);
    const FrameSizes& frameSizes = streams.frameSizes;
    const bool areFramesZeroed = std::ranges::find(zeroed, true) != zeroed.end();
    const NamedPlaces soundEntries(index.sound);
    const StreamKind frameKind{.isOwn = isFrame,
                               .isOther = isSound,
                               .isUnread = isUnread,
                               .fits = canBeFrame,
                               .takesChunksInPlace = [&](const Chunk&) { return areFramesZeroed; },
                               // A DV frame's size that no sound entry names is no sound chunk's.
                               .othersFit =
                                   [&](std::uint32_t size) {
                                       return frameSizes.holdsReferences || size != frameSizes.frameBytes ||
                                              soundEntries.NamesASizeOf(size);
                                   },
                               .leastBytes = frameSizes.holdsReferences
                                                 ? std::min(kMinReferenceBytes, frameSizes.frameBytes)
                                                 : frameSizes.frameBytes,
                               .dvFrameBytes = frameSizes.holdsReferences ? 0 : frameSizes.frameBytes};
    const bool isSoundZeroed = IsBesideZeroedEntries(index.sound);
    const std::vector<ByteRange> crowded =
        isSoundZeroed ? CrowdedRuns(listed, index, span) : std::vector<ByteRange>{};
    const std::vector<std::uint32_t> unreadSizes = SizesOfUnreadStreams(listed, index.others, isUnread);
    std::vector<std::uint32_t> soundSizes;
    for (const Chunk& chunk : listed.chunks) {
        if (isSound(chunk.id)) soundSizes.push_back(chunk.size);
    }
    std::ranges::sort(soundSizes);
    const StreamKind soundKind{.isOwn = isSound,
                               .isOther = isFrame,
                               .isUnread = isUnread,
                               .fits = anySize,
                               .takesChunksInPlace =
                                   [&](const Chunk& chunk) {
                                       return isSoundZeroed && soundEntries.NamesASizeOf(chunk.size) &&
                                              !std::ranges::binary_search(unreadSizes, chunk.size) &&
                                              !IsIn(crowded, chunk.position);
                                   },
                               .takesChunksByPlace = true,
                               .isOthersBySize =
                                   [&](const Chunk& chunk) {
                                       return !frameSizes.holdsReferences &&
                                              chunk.size == frameSizes.frameBytes &&
                                              !std::ranges::binary_search(soundSizes, chunk.size);
                                   },
                               .othersFit = canBeFrame};
    const bool givesSound = GivesSound(index);
    const auto roomEnd = [&](EntryRange IndexedList::*range) {
        const auto last = std::ranges::find_if(
            lists.rbegin(), lists.rend(), [&](const IndexedList& list) { return (list.*range).count != 0; });
        return last == lists.rend() ? span.end : std::min(span.end, last->movie.end());
    };
    for (const Chunk& chunk : listed.chunks) {
        if (isFrame(chunk.id)) checked.heldFrames.push_back({.position = chunk.position, .size = chunk.size});
    }
    const bool areFramesWhole = NamesItsChunks(listed, index.frames, frameKind, true);
    const bool isSoundWhole = givesSound && NamesItsChunks(listed, index.sound, soundKind, false);
    if (givesSound) {
        HeldChunks sound(listed, soundKind, NamedPlaces(index.sound), NamedPlaces(index.frames, index.others),
                         areFramesWhole);
        checked.sound =
            StreamCheck(file, index.sound, false, {}, sound, span, roomEnd(&IndexedList::sound), 0)
                .Chunks(checked.wasMended);
    } else {
        checked.sound = AsIndexed(index.sound);
    }
    // The sound as it is read tells where each picture stands in time.
    std::vector<std::uint64_t> soundPlaces;
    if (givesSound) {
        for (const IndexEntry& chunk : checked.sound) soundPlaces.push_back(chunk.position);
        std::ranges::sort(soundPlaces);
    }
    HeldChunks frames(listed, frameKind, NamedPlaces(index.frames), NamedPlaces(index.sound, index.others),
                      isSoundWhole);
    checked.frames = StreamCheck(file, index.frames, true, zeroed, frames, span,
                                 roomEnd(&IndexedList::frames), ZeroedBehind(index), std::move(soundPlaces),
                                 lists.front().lostInFront, index.framesWrittenIn, index.sound,
                                 index.garbledEntries, lists.size() == 1, index.framesIndexesMoved)
                         .Chunks(checked.wasMended);
    checked.framesWithoutAChunk = FramesWithoutAChunk(listed, checked.frames);
    checked.framesEndingInOrder = std::move(listed.framesEndingInOrder);
    if (!std::ranges::is_sorted(checked.framesEndingInOrder, {}, &IndexEntry::position))
        std::ranges::sort(checked.framesEndingInOrder, {}, &IndexEntry::position);
    return checked;
}

}  // namespace vindral
