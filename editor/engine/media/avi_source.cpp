#include "editor/engine/media/avi_source.h"

#include <algorithm>
#include <array>

#include "dv/dif.h"
#include "dv/vaux.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/resampler.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

constexpr int kRateWithoutSound = 48000;
constexpr int kFramesToMeasure = 90;
constexpr int kLeastFramesMeasured = 30;

bool IsDvCode(ChunkId code) { return code == "dvsd" || code == "DVSD"; }

bool HasDvCode(const AviContents& contents) {
    return IsDvCode(contents.videoHandler) || IsDvCode(contents.videoCompression);
}

Standard OtherStandard(Standard standard) { return IsPal(standard) ? Standard::Ntsc : Standard::Pal; }

/// A frame starts with the header block of sequence 0, whose fourth byte tells the standard.
bool StartsDvFrame(std::span<const std::uint8_t, 4> start, Standard standard) {
    const bool isHeaderBlock = start[0] >> 5 == 0 && start[1] >> 4 == 0 && start[2] == 0;
    return isHeaderBlock && (start[3] >> 7 != 0) == IsPal(standard);
}

}  // namespace

std::unique_ptr<AviSource> AviSource::Open(const std::filesystem::path& path, Standard standard,
                                           AviRefusal* refusal) {
    std::unique_ptr<AviSource> source(new AviSource(standard));
    if (!source->m_file.Open(path, File::Mode::Read)) {
        ShowLastErrorBox(source->m_file.LastError(), path);
        if (refusal) *refusal = AviRefusal::Unreadable;
        return nullptr;
    }
    const std::optional<AviRefusal> why = source->Load();
    if (!why) {
        // A chunk read while loading whose header disagrees with its entry is told with the rest.
        source->m_isLoaded = true;
        FileDamage& damage = source->m_damage;
        if (source->m_foundDamagedChunk && !damage.wasCutShort) damage.indexWasDamaged = true;
        ShowFileDamage(path, source->m_wholeFrames, source->m_damage);
        source->TellShortPieces();
        return source;
    }
    // Data files that hold no whole frame are why there is none to show.
    if (*why == AviRefusal::NoFrames) source->TellShortPieces();
    source.reset();
    ShowAviRefusal(*why, standard, path);
    if (refusal) *refusal = *why;
    return nullptr;
}

std::optional<AviRefusal> AviSource::Load() {
    const WaitCursor waitCursor;
    std::variant<AviContents, AviRefusal> parsed = ParseAvi(m_file, IsOpenDmlPermitted(), m_standard);
    if (const AviRefusal* refusal = std::get_if<AviRefusal>(&parsed)) return *refusal;
    AviContents& contents = std::get<AviContents>(parsed);
    if (contents.height != static_cast<std::uint32_t>(Lines(m_standard))) {
        const bool isOtherStandard =
            contents.height == static_cast<std::uint32_t>(Lines(OtherStandard(m_standard)));
        return isOtherStandard && HasDvCode(contents) ? AviRefusal::OtherStandard : AviRefusal::NotDv;
    }
    std::optional<FrameMap> map = ResolveReferences(m_file, contents, m_standard);
    if (!map) return AviRefusal::BadReference;
    m_map = std::move(*map);
    if (m_map.frames.empty()) return AviRefusal::NoFrames;
    m_index = std::move(contents.frames);
    m_videoStream = contents.videoStream;
    m_listsTakenByTheIndex = std::move(contents.listsTakenByTheIndex);
    m_lostBefore = contents.lostBefore;

    const bool hasAudioStream = contents.audioFormat && contents.audioFormat->isDvCompatible();
    if (hasAudioStream) {
        m_audio = PcmStream(contents.audioChunks, m_file.GetLength(),
                            {.stream = contents.audioStream.value_or(0), .lists = m_listsTakenByTheIndex});
    }
    m_info = {.kind = MediaKind::Avi,
              .frameCount = static_cast<int>(m_map.frames.size()),
              .audioRate = hasAudioStream ? static_cast<int>(contents.audioFormat->rate) : kRateWithoutSound,
              .hasAudio = hasAudioStream,
              .hasAudioStream = hasAudioStream,
              .audioSamples = m_audio.Length(),
              .isCaptureFile = contents.isCaptureFile,
              .isOpenDml = contents.isOpenDml,
              .isReference = !m_map.pieces.empty()};
    if (!HoldsDv(contents)) return AviRefusal::NotDv;
    // Other programs give 16:9 files the usual width, and leave it to the frames to tell.
    m_info.isWide = contents.width == avi::WideWidth(m_standard) || StartsWide();
    if (contents.isInterleaved && !hasAudioStream) IgnoreAudioStream();
    m_overWholeChunks = FramesOverWholeChunks(contents.framesWithoutAChunk, contents.heldFrames);
    // Only a damaged file's frames can hold bytes that a loss brought in, and only it pays the reads.
    if (contents.wasCutShort || contents.indexWasDamaged || contents.headersWereDamaged ||
        !contents.framesWithoutAChunk.empty())
        m_ofOtherBytes = FramesOfOtherBytes(contents.indexStart, contents.framesEndingInOrder);
    const int lostFrames = LostFrames(contents.framesWithoutAChunk);
    m_wholeFrames = m_info.frameCount - lostFrames - UnreadRecords(contents.framesWithoutAChunk);
    // A frame kept where zeros or garbage took its chunk has no header that agrees with its entry,
    // and is told with the rest, whatever else the index and the walk found.
    if (lostFrames > 0) m_foundDamagedChunk = true;
    m_damage = {.wasCutShort = contents.wasCutShort,
                .headersWereDamaged = contents.headersWereDamaged,
                .indexWasDamaged = contents.indexWasDamaged || m_map.runsWereDamaged};
    return std::nullopt;
}

// A frame whose chunk header alone was damaged still holds its picture whole; one whose bytes zeros
// or garbage took starts as no frame does. Only the few frames that stand where the movie lists hold
// no chunk are read for it.
int AviSource::LostFrames(std::span<const std::uint64_t> placesWithoutAChunk) const {
    return static_cast<int>(std::ranges::count_if(m_map.frames, [&](const FrameLocation& frame) {
        if (IsOfOtherBytes(frame)) return true;
        if (frame.piece != FrameLocation::kInAvi ||
            !std::ranges::binary_search(placesWithoutAChunk, frame.position))
            return false;
        if (IsLostInFront(frame) || IsOverAWholeChunk(frame)) return true;
        std::array<std::uint8_t, kDifBlockIdBytes> start{};
        return m_file.ReadAt(frame.position + kChunkHeaderBytes, start) != start.size() ||
               !StartsAsAFrame(start);
    }));
}

// A frame kept for an entry that names no chunk holds the entry's place, so that the frames behind
// it keep their sound. Where that place lies a little off a frame chunk that the movie lists hold
// whole, as a damaged offset leaves it, the frame's bytes are mostly that other frame's, its DIF
// blocks off their edges: no picture of its own, and it can't be read.
std::vector<std::uint64_t> AviSource::FramesOverWholeChunks(
    std::span<const std::uint64_t> placesWithoutAChunk, std::span<const avi::IndexEntry> heldFrames) const {
    std::vector<std::uint64_t> over;
    for (int frame = 0; frame < m_info.frameCount; ++frame) {
        const FrameLocation& location = m_map.frames[frame];
        if (location.piece != FrameLocation::kInAvi ||
            !std::ranges::binary_search(placesWithoutAChunk, location.position))
            continue;
        const std::optional<Chunk> chunk = IndexedChunk(frame);
        if (!chunk || chunk->size != FrameBytes(m_standard)) continue;
        // A frame that the walk took at another size than its header's stands at its own chunk.
        const auto after =
            std::ranges::lower_bound(heldFrames, chunk->position, {}, &avi::IndexEntry::position);
        if (after != heldFrames.end() && after->position == chunk->position) continue;
        const auto isMostlyOver = [&](const avi::IndexEntry& held) {
            const std::uint64_t begin = std::max(held.position, chunk->position);
            const std::uint64_t end = std::min(held.position + held.size, chunk->position + chunk->size);
            return end > begin && 2 * (end - begin) > chunk->size;
        };
        if ((after != heldFrames.end() && isMostlyOver(*after)) ||
            (after != heldFrames.begin() && isMostlyOver(*std::prev(after))))
            over.push_back(location.position);
    }
    std::ranges::sort(over);
    return over;
}

bool AviSource::IsOverAWholeChunk(const FrameLocation& frame) const {
    return frame.piece == FrameLocation::kInAvi &&
           std::ranges::binary_search(m_overWholeChunks, frame.position);
}

// Bytes lost from inside a frame, or in front of a frame's place that its entry keeps, leave a chunk
// of a frame's size that holds another place's bytes behind the loss, up to its end: the rest of the
// frame behind it, or of the next one. Its picture and its sound are mixed from both, and it can't
// be read whole. Those bytes keep their DIF blocks' IDs a block apart, off the blocks' edges or in
// other places' blocks, so the IDs at the frame's end tell; random bytes or zeros give none. Lost
// inside the frame in front of `idx1`, they pull the index's entries into its end, whose fields
// stand at every block's edge alike and can hold zeros where the IDs would stand: a frame chunk that
// runs on over the index's header holds them, whatever its last blocks say.
std::vector<std::uint64_t> AviSource::FramesOfOtherBytes(
    std::uint64_t indexStart, std::span<const avi::IndexEntry> endingInOrder) const {
    std::vector<std::uint64_t> other;
    std::array<std::uint8_t, kFrameEndBlocks * kDifBlockBytes> end{};
    for (int frame = 0; frame < m_info.frameCount; ++frame) {
        const FrameLocation& location = m_map.frames[frame];
        if (location.piece != FrameLocation::kInAvi || IsLostInFront(location)) continue;
        const std::optional<Chunk> chunk = IndexedChunk(frame);
        if (!chunk || chunk->size != FrameBytes(m_standard)) continue;
        if (chunk->position < indexStart && chunk->body() + chunk->size > indexStart) {
            other.push_back(location.position);
            continue;
        }
        const auto walked =
            std::ranges::lower_bound(endingInOrder, chunk->position, {}, &avi::IndexEntry::position);
        if (walked != endingInOrder.end() && walked->position == chunk->position &&
            walked->size == chunk->size)
            continue;
        if (m_file.ReadAt(chunk->body() + chunk->size - end.size(), end) != end.size()) continue;
        if (!EndsInAFramesOrder(end, chunk->size) || EndsInOtherPlacesBytes(end, chunk->size))
            other.push_back(location.position);
    }
    std::ranges::sort(other);
    return other;
}

bool AviSource::IsOfOtherBytes(const FrameLocation& frame) const {
    return frame.piece == FrameLocation::kInAvi && std::ranges::binary_search(m_ofOtherBytes, frame.position);
}

// A record that can't be read stands in its place as a chunk of the AVI file too small for a frame,
// which shows black: no whole frame, though the movie lists hold its chunk. It is told as it is
// read, as the frames around it are.
int AviSource::UnreadRecords(std::span<const std::uint64_t> placesWithoutAChunk) const {
    int unread = 0;
    for (int frame = 0; frame < m_info.frameCount; ++frame) {
        const FrameLocation& location = m_map.frames[frame];
        if (location.piece != FrameLocation::kInAvi ||
            std::ranges::binary_search(placesWithoutAChunk, location.position))
            continue;
        const std::optional<Chunk> chunk = IndexedChunk(frame);
        unread += chunk && IsReferenceSize(chunk->size);
    }
    return unread;
}

void AviSource::TellShortPieces() const {
    for (const ShortPiece& piece : m_map.shortPieces) ShowCutShortMessage(piece.file, piece.wholeFrames);
}

// Codecs tag DV with codes of their own too, and 4:2:2 DV is tagged like ours. The size tells.
bool AviSource::HoldsDv(const AviContents& contents) const {
    const auto first = std::ranges::find_if(m_index, [](const auto& entry) { return entry.size != 0; });
    if (first == m_index.end()) return false;
    if (HasDvCode(contents)) {
        return std::ranges::any_of(m_index, [&](const avi::IndexEntry& entry) {
            return IsReferenceSize(entry.size) || entry.size == FrameBytes(m_standard);
        });
    }
    std::array<std::uint8_t, 4> start{};
    return ReadFrame(static_cast<int>(first - m_index.begin()), 0, start) && StartsDvFrame(start, m_standard);
}

bool AviSource::StartsWide() const {
    Bytes frame(FrameBytes(m_standard));
    return ReadFrame(0, 0, frame) && ScanFrameWide(frame, m_standard);
}

bool AviSource::ReadFrame(int frame, std::size_t offset, ByteSpan out) const {
    if (!Has(frame)) return false;
    const FrameLocation& location = m_map.frames[frame];
    const bool inPiece = location.piece != FrameLocation::kInAvi;
    if (IsLostInFront(location) || IsOverAWholeChunk(location) || IsOfOtherBytes(location)) return false;
    const CNoBufferingFile& file = inPiece ? m_map.pieces[location.piece] : m_file;
    const std::optional<Chunk> chunk = inPiece ? ReadChunk(file, location.position) : IndexedChunk(frame);
    if (!chunk || chunk->size != FrameBytes(m_standard) || offset + out.size() > chunk->size) return false;
    if (inPiece && !IsReferredFrame(*chunk, FrameBytes(m_standard))) return false;
    if (inPiece || offset != 0 || !IsTakenByTheIndex(*chunk))
        return file.ReadAt(chunk->body() + offset, out) == out.size();
    return ReadWithHeader(*chunk, out);
}

// The bytes in front of the first movie list are the headers'; a place before the file's start
// counts modulo 2^64, and lies far behind its end.
bool AviSource::IsLostInFront(const FrameLocation& frame) const {
    return m_lostBefore != 0 && frame.piece == FrameLocation::kInAvi &&
           static_cast<std::int64_t>(frame.position - m_lostBefore) < 0;
}

bool AviSource::IsTakenByTheIndex(const Chunk& chunk) const {
    return std::ranges::any_of(m_listsTakenByTheIndex, [&](const ByteRange& list) {
        return list.begin <= chunk.position && chunk.position < list.end;
    });
}

// Where a file's entries fill its movie lists, opening it reads no chunk header of theirs, which
// would cost a seek for each chunk on a slow disk. So a frame's header is read with its bytes, as a
// sound chunk's is with its first samples, and a chunk whose header disagrees with its entry, zeroed
// or garbled, is told as it is read. Its bytes are given as they stand, as for every chunk whose
// entry names its place.
bool AviSource::ReadWithHeader(const Chunk& chunk, ByteSpan out) const {
    std::array<std::uint8_t, kChunkHeaderBytes> header{};
    if (m_file.ReadAt(chunk.position, header, out) != header.size() + out.size()) return false;
    const ChunkId id(LoadLe<std::uint32_t>(header.data()));
    const bool agrees = IsOfStream(id, m_videoStream) && id[2] != 'w' &&
                        LoadLe<std::uint32_t>(header.data() + 4) == chunk.size;
    if (!agrees) TellDamagedChunk();
    return true;
}

// Told as the walk of a movie list tells a chunk that its entry doesn't name; a file that was told
// of its damage as it opened is not told again.
void AviSource::TellDamagedChunk() const {
    if (!m_foundDamagedChunk.exchange(true) && m_isLoaded)
        ShowFileDamage(m_file.GetFileName(), m_wholeFrames, {.indexWasDamaged = true});
}

// The checked index gives each chunk of the file its place and size, and its word holds over a
// chunk header whose size is damaged: the frame's bytes are there all the same.
std::optional<Chunk> AviSource::IndexedChunk(int frame) const {
    const std::uint64_t position = m_map.frames[frame].position;
    if (static_cast<std::size_t>(frame) >= m_index.size() || m_index[frame].position != position)
        return ReadChunk(m_file, position);
    return Chunk{.size = m_index[frame].size, .position = position};
}

// Where the stream ends before the pictures, as in a capture that was cut short, each frame that it
// holds no sound for is heard with its own, and so is the rest of the frame in which it ends.
int AviSource::ReadSound(int frame, const SampleClock& clock, Samples& out) {
    if (!m_info.hasAudio) return 0;
    const std::int64_t held = m_info.audioSamples - clock.Position(frame, m_info.audioRate);
    if (!m_info.hasAudioStream || (held <= 0 && Has(frame))) return ReadFrameSound(frame, clock, out);
    if (!m_audio.ReadFrame(m_file, frame, m_info.audioRate, clock, out)) TellDamagedChunk();
    if (Has(frame) && held < SampleCount(out)) FinishWithFrameSound(frame, static_cast<int>(held), out);
    return m_info.audioRate;
}

// The frame's own samples take over from the same moment in the frame, so that nothing repeats and
// the frame keeps its length. Own sound at another rate is converted to the stream's, as all sound
// of another rate is; should it end a sample or two early, its last sample holds. A frame without
// sound of its own leaves the rest silent.
void AviSource::FinishWithFrameSound(int frame, int from, SampleSpan out) {
    m_soundFrame.resize(FrameBytes(m_standard));
    FrameAudioBuffer own;
    const ExtractedAudio sound =
        ReadFrame(frame, 0, m_soundFrame) ? ExtractDvAudio(m_soundFrame, own, m_hold) : ExtractedAudio();
    const std::int64_t ownFrom = (std::int64_t{from} * sound.rate + m_info.audioRate / 2) / m_info.audioRate;
    if (ownFrom >= sound.samples) return;

    const ConstSampleSpan rest =
        std::span(own).subspan(2 * std::size_t(ownFrom)).first(2 * std::size_t(sound.samples - ownFrom));
    Samples converted;
    Resampler().Convert(rest, sound.rate, m_info.audioRate, converted);
    const SampleSpan tail = out.subspan(2 * std::size_t(from));
    const std::size_t count = std::min(tail.size(), converted.size());
    std::copy_n(converted.begin(), count, tail.begin());
    for (std::size_t at = count; count >= 2 && at + 1 < tail.size(); at += 2) {
        tail[at] = tail[count - 2];
        tail[at + 1] = tail[count - 1];
    }
}

int AviSource::ReadFrameSound(int frame, const SampleClock& clock, Samples& out) {
    m_soundFrame.resize(FrameBytes(m_standard));
    out.resize(2 * kMaxFrameSamples);
    const ExtractedAudio sound =
        ReadFrame(frame, 0, m_soundFrame) ? ExtractDvAudio(m_soundFrame, out, m_hold) : ExtractedAudio();
    if (sound.samples == 0) {
        out.assign(2 * clock.FrameSamples(frame, m_info.audioRate), 0);
        return m_info.audioRate;
    }
    out.resize(2 * sound.samples);
    return sound.rate;
}

void AviSource::IgnoreAudioStream() {
    m_soundFrame.resize(FrameBytes(m_standard));
    const auto sound =
        ReadFrame(0, 0, m_soundFrame) ? FindAudioSource(m_soundFrame, m_standard) : std::nullopt;
    if (sound) m_info.audioRate = sound->format.rate;
    m_info.hasAudio = true;
    m_info.hasAudioStream = false;
    m_info.audioSamples = 0;
}

std::optional<double> AviSource::MeasureSamplesPerFrame() const {
    if (!m_info.hasAudio || m_info.frameCount < kFramesToMeasure) return std::nullopt;
    double sum = 0;
    int count = 0;
    std::array<std::uint8_t, kPackBytes> pack{};
    for (int frame = 0; frame < kFramesToMeasure; ++frame) {
        if (!ReadFrame(frame, AauxPackOffset(0, MainPack::Source), pack)) return std::nullopt;
        const auto sound = ParseAudioSourcePack(ReadPack(pack, 0), m_standard);
        if (sound && sound->format.rate == m_info.audioRate) {
            sum += sound->samples;
            ++count;
        }
    }
    return count < kLeastFramesMeasured ? std::nullopt : std::optional(sum / count);
}

void AviSource::ReleaseFiles() {
    m_file.Close();
    ReleasePieceHandles();
}

std::error_code AviSource::ReopenFiles() {
    if (!m_file.IsOpen() && !m_file.Open(m_file.GetFileName(), File::Mode::Read)) return m_file.LastError();
    return ReopenPieceHandles();
}

void AviSource::ReleasePieceHandles() {
    for (CNoBufferingFile& piece : m_map.pieces) piece.Close();
}

std::error_code AviSource::ReopenPieceHandles() {
    std::error_code error;
    for (CNoBufferingFile& piece : m_map.pieces) {
        if (!piece.IsOpen() && !piece.Open(piece.GetFileName(), File::Mode::Read) && !error)
            error = piece.LastError();
    }
    return error;
}

const CNoBufferingFile* AviSource::GetPieceFile(int frame) const {
    if (!Has(frame) || m_map.frames[frame].piece == FrameLocation::kInAvi) return nullptr;
    const CNoBufferingFile& piece = m_map.pieces[m_map.frames[frame].piece];
    return piece.IsOpen() ? &piece : nullptr;
}

std::uint64_t AviSource::GetFramePosition(int frame) const {
    return Has(frame) ? m_map.frames[frame].position : 0;
}

std::optional<DvAviReference> AviSource::GetFrameReference(int frame) const {
    if (!Has(frame) || !m_info.isReference) return std::nullopt;
    return ReadReference(m_file, m_index[frame]);
}

}  // namespace vindral
