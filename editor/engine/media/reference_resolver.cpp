#include "editor/engine/media/reference_resolver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

/// A name that was stored on another system may be in code page 932, with backslashes and a drive letter.
fs::path StoredPath(const std::string& stored) {
    std::string name = IsValidUtf8(stored) || FileExists(stored) ? stored : FromCodePage932(stored);
    if (name.starts_with('/')) return name;
    std::ranges::replace(name, '\\', '/');
    return name.size() > 2 && name[1] == ':' ? name.substr(2) : name;
}

/// The volume serial number in a base name such as "clip.vid.1A2B3C4D".
std::optional<std::uint32_t> SerialIn(std::string baseName) {
    constexpr std::string_view kMark = ".vid.";
    std::ranges::transform(baseName, baseName.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t mark = baseName.find(kMark);
    if (mark == std::string::npos) return std::nullopt;
    const std::string digits = baseName.substr(mark + kMark.size(), 8);
    std::uint32_t serial = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), serial, 16);
    return parsed.ec == std::errc() ? std::optional(serial) : std::nullopt;
}

std::vector<fs::path> Candidates(const fs::path& referenced, const fs::path& avi, const CDriveList& drives) {
    const fs::path ownName = referenced.filename();
    const fs::path aviName = avi.stem() += referenced.extension();
    std::vector<fs::path> candidates{avi.parent_path() / ownName, referenced};
    if (const auto serial = SerialIn(referenced.stem())) {
        const fs::path root = drives.GetRootBySerial(*serial);
        if (!root.empty()) candidates.push_back(OnDrive(root, referenced));
    }
    candidates.push_back(avi.parent_path() / aviName);
    for (const Volume& drive : drives.Drives()) {
        for (const fs::path& file : {referenced, avi}) {
            const fs::path folder = OnDrive(drive.root, file).parent_path();
            candidates.insert(candidates.end(), {folder / ownName, folder / aviName});
        }
    }
    return candidates;
}

bool IsDataFileName(const fs::path& file) {
    const std::string& name = file.native();
    return name.size() > 4 && std::tolower(static_cast<unsigned char>(name[name.size() - 3])) != 'a';
}

/// The name as the record stores it, in the user's text: the place where the user left the file.
fs::path ShownName(const std::string& stored) {
    return IsValidUtf8(stored) ? stored : FromCodePage932(stored);
}

/// Small reads from a file, served from one block that is read as a whole.
class BlockReader {
public:
    explicit BlockReader(const CNoBufferingFile& file) : m_file(file) {}

    /// The bytes, or fewer when the file ends before them.
    ConstByteSpan Read(std::uint64_t position, std::size_t count) {
        const bool isHeld = position >= m_start && position - m_start + count <= m_block.size();
        if (!isHeld) {
            m_block.resize(std::max(kBlockBytes, count));
            m_block.resize(m_file.ReadAt(position, m_block));
            m_start = position;
        }
        const std::size_t from = position - m_start;
        return ConstByteSpan(m_block).subspan(from, std::min(count, m_block.size() - from));
    }

private:
    static constexpr std::size_t kBlockBytes = 1 << 16;

    const CNoBufferingFile& m_file;
    Bytes m_block;
    std::uint64_t m_start = 0;
};

class Resolver {
public:
    Resolver(const CNoBufferingFile& avi, const AviContents& contents, Standard standard)
        : m_avi(avi), m_contents(contents), m_stride(FrameBytes(standard) + kChunkHeaderBytes) {}

    std::optional<FrameMap> Resolve() {
        m_map.frames.reserve(m_contents.frames.size());
        if (!HasRuns() || !FollowRuns()) FollowRecordsAlone();
        TellMissingFiles();
        if (m_damagedRecords > 0 && m_map.pieces.empty()) return std::nullopt;
        EndAtTheLastWholeFrame();
        m_map.runsWereDamaged = m_runsWereDamaged;
        return std::move(m_map);
    }

private:
    struct UnreadRecord {
        std::size_t frame = 0;
        /// Its chunk's header gives the entry's size.
        bool isInPlace = false;
    };

    std::size_t FramesLeft() const { return m_contents.frames.size() - m_map.frames.size(); }

    std::optional<Chunk> RunChunkAt(std::uint64_t position) const {
        const auto chunk = ReadChunk(m_avi, position);
        return chunk && IsReferenceInfo(*chunk) ? chunk : std::nullopt;
    }

    bool HasRuns() const {
        return m_contents.holdsReferences && RunChunkAt(m_contents.indexEnd) &&
               std::ranges::any_of(m_contents.frames, IsReferenceSize, &avi::IndexEntry::size);
    }

    // The runs are preferred, but every frame also has its record: a run that is damaged, names a
    // file that can't be opened or a place past its end, or leaves frames out, costs no frame, and
    // the records are read as where the file holds no runs. A run's file that can't be found is
    // still told; the runs after it are still read, so that runs that are damaged as well are told
    // as the damaged index that they are.
    bool FollowRuns() {
        std::size_t listed = 0;
        bool isFileMissing = false;
        for (auto chunk = RunChunkAt(m_contents.indexEnd); chunk; chunk = RunChunkAt(chunk->end())) {
            const auto run = ReadReferenceInfo(m_avi, *chunk, m_contents.frames.size() - listed);
            if (!run) return RunsAreDamaged();
            listed += run->positions.size();
            if (isFileMissing) continue;
            const auto piece = OpenPiece(run->file);
            if (!piece) {
                ShowFileMessage(FileMessage::ReferencedFileMissing, ShownName(run->file));
                isFileMissing = true;
                continue;
            }
            const std::uint64_t length = m_map.pieces[*piece].GetLength();
            for (const std::uint32_t position : run->positions) {
                if (position + m_stride > length) return RunsAreDamaged();
                m_map.frames.push_back({position, *piece});
            }
        }
        if (listed < m_contents.frames.size()) return RunsAreDamaged();
        return !isFileMissing;
    }

    bool RunsAreDamaged() {
        m_runsWereDamaged = true;
        return false;
    }

    /// Reads the records as though no run had been followed: a file that a run alone opened, or
    /// names without opening, is none of the records' files.
    void FollowRecordsAlone() {
        m_map = FrameMap();
        m_map.frames.reserve(m_contents.frames.size());
        m_pieceByName.clear();
        m_missing.clear();
        FollowRecords();
    }

    void FollowRecords() {
        while (FramesLeft() > 0) {
            const avi::IndexEntry& entry = m_contents.frames[m_map.frames.size()];
            // A small chunk of a file that holds no references is a damaged frame, read as black.
            if (!m_contents.holdsReferences || !IsReferenceSize(entry.size)) {
                m_map.frames.push_back({entry.position});
            } else {
                FollowRecord(entry);
            }
        }
        PlaceUnreadRecords();
    }

    // A record whose file can't be opened is read as a damaged one: random bytes in its name leave
    // every field in order but name no file. Whether the file is missing is told once all are read.
    void FollowRecord(const avi::IndexEntry& entry) {
        const ConstByteSpan chunk = m_records.Read(entry.position, kChunkHeaderBytes + entry.size);
        const auto record = ParseReference(chunk);
        const auto piece = record && IsWhereItSays(*record) ? OpenPiece(record->file) : std::nullopt;
        if (!piece) {
            // The chunk stands where its writer put it while its header still gives the entry's size.
            const bool isInPlace =
                chunk.size() >= kChunkHeaderBytes && LoadLe<std::uint32_t>(&chunk[4]) == entry.size;
            m_unread.push_back({m_map.frames.size(), isInPlace});
            m_map.frames.push_back({entry.position});
            return;
        }
        // Each record that can be read gives its own frame: an index that names its records out of
        // the data file's order, as a copied or moved chunk leaves it, still plays each frame that it
        // names.
        m_map.frames.push_back({record->position, *piece});
    }

    /// Where no record's name leads to a file, the file can't be used, and the user is told the one
    /// that most records name: a name that random bytes garbled is given by a single record. Beside
    /// files that open, one that several records name is missing too, while a name that a single
    /// record gives is that record's damage, and its frame reads as one that can't be read.
    void TellMissingFiles() const {
        if (m_map.pieces.empty()) {
            const auto most = std::ranges::max_element(m_missing, {}, &MissingFile::records);
            if (most != m_missing.end())
                ShowFileMessage(FileMessage::ReferencedFileMissing, ShownName(most->storedName));
            return;
        }
        for (const auto& [storedName, records] : m_missing) {
            if (records > 1) ShowFileMessage(FileMessage::ReferencedFileMissing, ShownName(storedName));
        }
    }

    /// The records read whole, by the place of their chunks in the AVI file.
    using RecordsByChunk = std::map<std::uint64_t, FrameLocation>;

    // A capture fills its data file in the order in which it writes its records into the AVI, so a
    // record that can't be read in its chunk stands for a frame beside those of the records around
    // it in the file, wherever the index puts any of them; an entry that names no record's chunk,
    // for the frame after the one before it in the index. Elsewhere the entry's own chunk stands in
    // the frame's place, and reads as a frame that can't be read.
    void PlaceUnreadRecords() {
        std::vector<bool> isUnread(m_map.frames.size(), false);
        for (const UnreadRecord& record : m_unread) isUnread[record.frame] = true;
        RecordsByChunk byChunk;
        // Only records are neighbours: an entry that names no record, such as one that random bytes
        // gave a place in front of the movie list, stands for no frame of the data file.
        for (std::size_t frame = 0; frame < m_map.frames.size(); ++frame) {
            if (!isUnread[frame] && m_map.frames[frame].piece != FrameLocation::kInAvi)
                byChunk.emplace(m_contents.frames[frame].position, m_map.frames[frame]);
        }
        AddUnnamedRecords(byChunk);
        const auto place = [&](const UnreadRecord& record, const std::optional<FrameLocation>& next) {
            if (!next) return;
            m_map.frames[record.frame] = *next;
            isUnread[record.frame] = false;
        };
        const std::vector<std::uint64_t> places = FramePlaces();
        // In the file's order, so that each record placed is a neighbour for the next.
        for (const UnreadRecord& record : InPlaceRecordsInFileOrder()) {
            const std::uint64_t chunk = m_contents.frames[record.frame].position;
            place(record, FrameBetweenTheRecordsBeside(chunk, byChunk, places));
            if (!isUnread[record.frame]) byChunk.emplace(chunk, m_map.frames[record.frame]);
        }
        for (const UnreadRecord& record : m_unread) {
            if (record.isInPlace || record.frame == 0 || isUnread[record.frame - 1]) continue;
            place(record, NextCapturedFrame(m_map.frames[record.frame - 1]));
        }
        m_damagedRecords += std::ranges::count(isUnread, true);
    }

    /// The unread records whose chunks stand in place, by the order of their chunks in the file.
    std::vector<UnreadRecord> InPlaceRecordsInFileOrder() const {
        std::vector<UnreadRecord> inPlace;
        std::ranges::copy_if(m_unread, std::back_inserter(inPlace), &UnreadRecord::isInPlace);
        std::ranges::stable_sort(inPlace, {}, [&](const UnreadRecord& record) {
            return m_contents.frames[record.frame].position;
        });
        return inPlace;
    }

    /// Where the chunks of video lie, in the file's order: those that the movie lists hold, or, where
    /// the index fills the lists so that they were not walked, those that its entries name. A record
    /// zeroed with its header leaves no chunk to hold, but its entry still puts it right in front of
    /// a chunk held.
    std::vector<std::uint64_t> FramePlaces() const {
        const bool wasWalked = !m_contents.heldFrames.empty();
        std::vector<std::uint64_t> places;
        for (const avi::IndexEntry& chunk : wasWalked ? m_contents.heldFrames : m_contents.frames)
            places.push_back(chunk.position);
        std::ranges::sort(places);
        const std::size_t held = places.size();
        for (const UnreadRecord& record : m_unread) {
            const avi::IndexEntry& entry = m_contents.frames[record.frame];
            const std::uint64_t end = entry.position + kChunkHeaderBytes + entry.size + entry.size % 2;
            if (std::binary_search(places.begin(), places.begin() + held, end))
                places.push_back(entry.position);
        }
        std::ranges::sort(places);
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    }

    /// The frame that a record which can't be read in the chunk at `chunk` stands for: the one that
    /// follows on from the frame of the record before it in the file, across the chunks of video
    /// between them, or, where a stray copy of another record stands before it, the one that follows
    /// on from the record in front of the stray, or else leads up to the frame of the record after
    /// it. The record before is taken for a stray where the two sides disagree and it is out of step
    /// with its own neighbour before it, which is in step with its own; the record after counts only
    /// where it follows on from its own neighbour beyond. Nothing when no record stands before it.
    std::optional<FrameLocation> FrameBetweenTheRecordsBeside(std::uint64_t chunk,
                                                              const RecordsByChunk& byChunk,
                                                              std::span<const std::uint64_t> places) const {
        const auto after = byChunk.upper_bound(chunk);
        const auto before = byChunk.lower_bound(chunk);
        if (before == byChunk.begin()) return std::nullopt;
        const auto fromBefore = NextCapturedFrame(std::prev(before)->second,
                                                  FramesBetween(places, std::prev(before)->first, chunk) + 1);
        if (after == byChunk.end() || std::next(after) == byChunk.end()) return fromBefore;
        const auto fromAfter =
            EarlierCapturedFrame(after->second, FramesBetween(places, chunk, after->first) + 1);
        const bool disagree = fromAfter && (!fromBefore || fromAfter->position != fromBefore->position ||
                                            fromAfter->piece != fromBefore->piece);
        // The record before is out of step with its neighbour, and that neighbour is not itself
        // a stray out of step with its own neighbour before it, as a copy inserted there is.
        const auto isStrayAt = [&](RecordsByChunk::const_iterator at) {
            return at != byChunk.begin() && !FollowsOn(at, std::prev(at), places);
        };
        const bool isBeforeAStray = isStrayAt(std::prev(before)) && !isStrayAt(std::prev(before, 2));
        if (!disagree || !isBeforeAStray) return fromBefore;
        // A copy is no frame: the record in front of the stray, in step with its own neighbour,
        // counts on across the stray's place to this one. Counting back from the record after
        // holds only where no bytes that can't be read stand between, so it comes second.
        const auto inFront = std::prev(before, 2);
        if (const auto acrossTheStray =
                NextCapturedFrame(inFront->second, FramesBetween(places, inFront->first, chunk)))
            return acrossTheStray;
        return FollowsOn(after, std::next(after), places) ? fromAfter : fromBefore;
    }

    /// Whether the record in `at` follows on from the one beside it on the far side in the file.
    bool FollowsOn(RecordsByChunk::const_iterator at, RecordsByChunk::const_iterator far,
                   std::span<const std::uint64_t> places) const {
        const auto& [first, second] = at->first < far->first ? std::pair(at, far) : std::pair(far, at);
        const auto next =
            EarlierCapturedFrame(second->second, FramesBetween(places, first->first, second->first) + 1);
        return next && next->piece == first->second.piece && next->position == first->second.position;
    }

    /// The chunks of video among `places` that lie between two places, neither counted.
    static std::uint64_t FramesBetween(std::span<const std::uint64_t> places, std::uint64_t from,
                                       std::uint64_t to) {
        return static_cast<std::uint64_t>(std::max<std::ptrdiff_t>(
            std::ranges::lower_bound(places, to) - std::ranges::upper_bound(places, from), 0));
    }

    /// The records that the movie lists hold whole and that no entry names, as a copied entry leaves
    /// the one it was copied over: they stand between their neighbours in the file all the same.
    /// Only those of a file already open count, so that a stray record opens nothing; but where no
    /// record that an entry names could be read, as where zeros or a loss took them and random
    /// bytes the entries of the rest, the whole records that the movie lists still hold are the
    /// file's own, and open the file that they name.
    void AddUnnamedRecords(RecordsByChunk& byChunk) {
        const bool mayOpen = m_contents.holdsReferences && m_map.pieces.empty();
        for (const avi::IndexEntry& chunk : m_contents.heldFrames) {
            if (!IsReferenceSize(chunk.size) || byChunk.contains(chunk.position)) continue;
            const auto record =
                ParseReference(m_records.Read(chunk.position, kChunkHeaderBytes + chunk.size));
            if (!record || !IsWhereItSays(*record)) continue;
            if (const auto piece = mayOpen ? OpenPiece(record->file) : FindOpenSource(record->file))
                byChunk.emplace(chunk.position, FrameLocation{record->position, *piece});
        }
    }

    /// Whether the frame lies in the data file of a capture, which holds its frames in turn.
    bool IsCaptured(const FrameLocation& frame) const {
        const bool isCapture = m_contents.isCaptureFile || m_contents.isOpenDml;
        return isCapture && frame.piece != FrameLocation::kInAvi &&
               IsDataFileName(m_map.pieces[frame.piece].GetFileName());
    }

    /// The data file's frame `steps` after `last`, when that one is a capture's.
    std::optional<FrameLocation> NextCapturedFrame(const FrameLocation& last, std::uint64_t steps = 1) const {
        if (!IsCaptured(last)) return std::nullopt;
        const std::uint64_t next = last.position / m_stride + steps;
        if (next >= CountDataFileFrames(m_map.pieces[last.piece])) return std::nullopt;
        return FrameLocation{next * m_stride, last.piece};
    }

    /// The data file's frame `steps` before `next`, when that one is a capture's.
    std::optional<FrameLocation> EarlierCapturedFrame(const FrameLocation& next, std::uint64_t steps) const {
        const std::uint64_t frame = next.position / m_stride;
        if (!IsCaptured(next) || frame < steps) return std::nullopt;
        return FrameLocation{(frame - steps) * m_stride, next.piece};
    }

    /// A data file holds its frames one after the other, so a record that puts a frame elsewhere in
    /// one is damaged.
    bool IsWhereItSays(const DvAviReference& record) const {
        return !IsDataFileName(StoredPath(record.file)) || record.position == record.frame * m_stride;
    }

    std::uint64_t CountDataFileFrames(const CNoBufferingFile& file) const {
        return file.GetLength() / m_stride;
    }

    bool IsWhole(const FrameLocation& frame, std::span<const std::uint64_t> pieceLengths) const {
        return frame.piece == FrameLocation::kInAvi || frame.position + m_stride <= pieceLengths[frame.piece];
    }

    /// A piece cut short loses the frames behind its end, as an AVI file cut short does; those that
    /// other frames follow stay in their places.
    void EndAtTheLastWholeFrame() {
        std::vector<std::uint64_t> lengths;
        for (const CNoBufferingFile& piece : m_map.pieces) lengths.push_back(piece.GetLength());
        std::vector<int> whole(m_map.pieces.size());
        std::vector<bool> isShort(m_map.pieces.size());
        for (const FrameLocation& frame : m_map.frames) {
            if (frame.piece == FrameLocation::kInAvi) continue;
            if (IsWhole(frame, lengths)) {
                ++whole[frame.piece];
            } else {
                isShort[frame.piece] = true;
            }
        }
        while (!m_map.frames.empty() && !IsWhole(m_map.frames.back(), lengths)) m_map.frames.pop_back();
        for (std::size_t piece = 0; piece < m_map.pieces.size(); ++piece) {
            if (isShort[piece])
                m_map.shortPieces.push_back({m_map.pieces[piece].GetFileName(), whole[piece]});
        }
    }

    std::optional<int> FindOpenSource(const std::string& storedName) const {
        const auto found = m_pieceByName.find(storedName);
        return found == m_pieceByName.end() ? std::nullopt : std::optional(found->second);
    }

    /// The file that the name leads to, open; nothing when it can't be opened, which is counted for
    /// the name, so that a file that is missing is looked for once.
    std::optional<int> OpenPiece(const std::string& storedName) {
        if (const auto piece = FindOpenSource(storedName)) return piece;
        const auto missing = std::ranges::find(m_missing, storedName, &MissingFile::storedName);
        if (missing != m_missing.end()) {
            ++missing->records;
            return std::nullopt;
        }
        if (!m_drives) m_drives.emplace();
        const fs::path path = RelinkReferencedFile(storedName, m_avi.GetFileName(), *m_drives);
        CNoBufferingFile file;
        if (!file.Open(path, File::Mode::Read)) {
            m_missing.push_back({storedName, 1});
            return std::nullopt;
        }
        m_map.pieces.push_back(std::move(file));
        return m_pieceByName[storedName] = static_cast<int>(m_map.pieces.size()) - 1;
    }

    const CNoBufferingFile& m_avi;
    /// Every record is read, so they are read a block at a time.
    BlockReader m_records{m_avi};
    const AviContents& m_contents;
    std::uint64_t m_stride;
    FrameMap m_map;
    std::map<std::string, int> m_pieceByName;
    std::optional<CDriveList> m_drives;
    std::size_t m_damagedRecords = 0;
    bool m_runsWereDamaged = false;
    struct MissingFile {
        std::string storedName;
        std::size_t records = 0;
    };
    /// The files that records name and that can't be opened, in the order in which they were named.
    std::vector<MissingFile> m_missing;
    /// The frames whose records can't be read, in the index's order.
    std::vector<UnreadRecord> m_unread;
};

}  // namespace

std::optional<FrameMap> ResolveReferences(const CNoBufferingFile& avi, const AviContents& contents,
                                          Standard standard) {
    return Resolver(avi, contents, standard).Resolve();
}

fs::path RelinkReferencedFile(const std::string& storedName, const fs::path& avi, const CDriveList& drives) {
    fs::path tried;
    for (const fs::path& candidate : Candidates(StoredPath(storedName), avi, drives)) {
        std::error_code ignored;
        if (fs::equivalent(candidate, avi, ignored)) continue;
        tried = candidate;
        if (FileExists(candidate)) break;
    }
    return tried;
}

}  // namespace vindral
