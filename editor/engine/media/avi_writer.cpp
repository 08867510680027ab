#include "editor/engine/media/avi_writer.h"

#include <algorithm>

#include "dv/vaux.h"
#include "editor/engine/media/drive_list.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

/// An OpenDML file has no end of its own, so it stops while the drive still has this much room.
constexpr std::uint64_t kLeastFreeBytes = 50 << 20;
constexpr int kSecondsBetweenRoomChecks = 10;
/// A disk that fails this often is broken, not full, and more frames would be given up for nothing.
constexpr int kMaxTrimAttempts = 3;

AviLayout ChooseLayout(const fs::path& path, const AviWriterOptions& options) {
    return !options.reference && IsNtfsTarget(path) ? AviLayout::OpenDml : AviLayout::Avi1;
}

}  // namespace

bool IsNtfsTarget(const fs::path& path) {
    const std::optional<Volume> volume = VolumeOf(path);
    return IsOpenDmlPermitted() && volume && !volume->isFat;
}

AviWriter::AviWriter(const fs::path& path, const AviWriterOptions& options)
    : m_path(path),
      m_options(options),
      m_standard(options.globals.standard),
      m_container(ChooseLayout(path, options), m_standard, options.riffLimit),
      m_sound(m_container, options.globals, !options.isCapture) {
    if (options.wholeOrNothing) m_staging.emplace();
    if (options.reference) m_dataFiles.emplace(path, m_standard, m_staging ? &*m_staging : nullptr);
}

AviWriter::~AviWriter() {
    if (m_staging) {
        Discard();
    } else {
        Finish();
    }
}

std::unique_ptr<AviWriter> AviWriter::Create(const fs::path& path, const AviWriterOptions& options) {
    WriteFailure failure;
    std::unique_ptr<AviWriter> writer = Create(path, options, failure);
    if (!writer) ShowLastErrorBox(failure.error, failure.file);
    return writer;
}

std::unique_ptr<AviWriter> AviWriter::Create(const fs::path& path, const AviWriterOptions& options,
                                             WriteFailure& failure) {
    std::unique_ptr<AviWriter> writer(new AviWriter(path, options));
    if (std::optional<WriteFailure> unmade = writer->BeginWrite()) {
        failure = *std::move(unmade);
        return nullptr;
    }
    return writer;
}

std::optional<WriteFailure> AviWriter::BeginWrite() {
    // What can be foreseen is refused before an earlier file of this name is emptied.
    const fs::path firstDataFile = DataFileName(m_path, 0);
    if (m_dataFiles) {
        if (const std::error_code error = m_dataFiles->CheckName()) return WriteFailure{firstDataFile, error};
    }
    if (const std::error_code error = CreateAvi()) return WriteFailure{m_path, error};
    if (!m_staging) DeleteDataFiles(m_path);
    if (m_dataFiles) {
        if (const std::error_code error = m_dataFiles->Create()) return WriteFailure{firstDataFile, error};
    }
    if (m_options.companionWav && !m_options.videoOnly) {
        // The AVI file holds the sound too, so it is worth going on without this one.
        const fs::path wav = CompanionName(m_path, "wav");
        if (const std::error_code error = m_sound.OpenWavSidecar(wav)) ShowLastErrorBox(error, wav);
    }
    return std::nullopt;
}

std::vector<fs::path> AviWriter::Files() const {
    if (FrameCount() == 0) return {};
    std::vector<fs::path> files = m_dataFiles ? m_dataFiles->Names() : std::vector<fs::path>();
    files.push_back(m_path);
    const fs::path wav = CompanionName(m_path, "wav");
    if (m_options.companionWav && FileExists(wav)) files.push_back(wav);
    return files;
}

std::error_code AviWriter::CreateAvi() {
    fs::path storedAs = m_path;
    if (m_staging) {
        if (const std::error_code error = m_staging->Add(m_path, storedAs)) return error;
    }
    return m_container.Create(storedAs, Streams()) ? std::error_code() : m_container.GetFile().LastError();
}

AviStreams AviWriter::Streams() const {
    const bool lostItsSound = FrameCount() > 0 && m_container.AudioChunkCount() == 0;
    return {.isWide = m_wide.value_or(false),
            .hasAudio = !m_options.videoOnly && !lostItsSound,
            .audioRate = AudioRate(),
            .isCaptureFile = m_options.isCapture,
            .holdsReferences = m_options.reference};
}

WriteResult AviWriter::WriteFrame(ConstByteSpan frame) {
    if (m_failed || frame.size() < FrameBytes(m_standard)) return WriteResult::Failed;
    frame = frame.first(FrameBytes(m_standard));
    if (!KeepsAspect(frame)) return WriteResult::AspectChanged;
    m_failed = !WriteVideoFrame(frame) || !(m_options.videoOnly || m_sound.WriteFrameAudio(frame)) ||
               !KeepHeadersCurrent();
    return m_failed ? WriteResult::Failed : WriteResult::Written;
}

// A writer that dies leaves a file that readers take up to the last header written: complete as
// soon as the first frames tell the format, then with each second's sound, or each second of frames
// without it, and whenever a chunk or data file begins that a reader could not otherwise find.
bool AviWriter::KeepHeadersCurrent() {
    const ProvisionalHeaders now{.frames = m_container.FrameCount(),
                                 .audioChunks = m_container.AudioChunkCount(),
                                 .riffs = m_container.RiffCount(),
                                 .dataFiles = m_dataFiles ? m_dataFiles->FileCount() : 0,
                                 .knowFormat = m_options.videoOnly || AudioRate() != 0};
    const bool due = now.knowFormat != m_headers.knowFormat ||
                     now.frames >= m_headers.frames + FramesPerSecond(m_standard) ||
                     now.audioChunks != m_headers.audioChunks || now.riffs != m_headers.riffs ||
                     now.dataFiles != m_headers.dataFiles;
    if (!due || !m_options.keepHeadersCurrent) return true;
    m_headers = now;
    AviStreams streams = Streams();
    streams.hasAudio = !m_options.videoOnly;
    streams.audioRate = m_sound.ExpectedRate();
    return m_container.WriteProvisionalHeaders(streams) && m_sound.WriteProvisionalWavHeader();
}

bool AviWriter::KeepsAspect(ConstByteSpan frame) {
    const std::optional<Pack> control = FindVideoControlPack(frame, m_standard);
    if (!control) return true;
    const bool wide = IsWideControlPack(*control, m_standard);
    if (!m_wide) m_wide = wide;
    return wide == *m_wide;
}

bool AviWriter::WriteVideoFrame(ConstByteSpan frame) {
    if (m_dataFiles) return WriteReference(frame);
    const bool checkRoom = Layout() == AviLayout::OpenDml &&
                           FrameCount() % (FramesPerSecond(m_standard) * kSecondsBetweenRoomChecks) == 0;
    if (checkRoom && !HasFreeSpace(m_path, kLeastFreeBytes)) {
        m_lowOnRoom = true;
        return false;
    }
    return m_container.AddVideo(frame);
}

bool AviWriter::WriteReference(ConstByteSpan frame) {
    if (m_options.isCapture) m_dataFiles->NextCaptureDrive(kMaxRiffBytes - m_container.End());
    const std::optional<DvAviReference> reference = m_dataFiles->Add(frame);
    return reference && m_container.AddVideo(reference->bytes());
}

WriteFailure AviWriter::Failure() const {
    if (m_lowOnRoom) return {m_path, std::make_error_code(std::errc::no_space_on_device)};
    if (m_namingError) return {m_path, m_namingError};
    if (const std::error_code error = m_container.GetFile().LastError()) return {m_path, error};
    if (m_dataFiles) {
        if (std::optional<WriteFailure> failure = m_dataFiles->Failure()) return *std::move(failure);
    }
    return m_sound.WavFailure().value_or(WriteFailure{m_path, {}});
}

SilencedFrames AviWriter::Silenced() const {
    const std::vector<SoundTrackWriter::UnusableFrame>& unusable = m_sound.UnusableFrames();
    if (unusable.empty()) return {};
    return {.count = static_cast<int>(unusable.size()),
            .file = m_path,
            .frame = static_cast<int>(unusable.front().frame),
            .timecode = unusable.front().timecode,
            .standard = m_standard};
}

bool AviWriter::TakeBack(int frames) {
    if (frames <= 0) return true;
    const std::size_t kept = std::max(FrameCount() - frames, 0);
    m_headers.frames = std::min(m_headers.frames, kept);
    // Data files first: on a full disk they give the room that the rest needs.
    const bool dataFilesCut = !m_dataFiles || m_dataFiles->KeepFrames(kept);
    const bool done = m_sound.TakeBack(m_container.Rewind(kept)) && dataFilesCut;
    m_failed |= !done;
    return done;
}

bool AviWriter::Finish(std::span<const ReferenceRun> runs) {
    if (!m_container.GetFile().IsOpen()) return !m_failed;
    if (m_staging) {
        m_failed = !FinishWhole(runs);
    } else {
        FinishWhatFits(runs);
    }
    return !m_failed;
}

bool AviWriter::FinishWhole(std::span<const ReferenceRun> runs) {
    if (m_failed || FrameCount() == 0 || !GiveSilenceToWaitingFrames() || !WriteIndex(runs)) {
        Discard();
        return false;
    }
    if (!CloseFiles()) return false;
    // The new files get their names only now; the user knows them by the name that they gave.
    if (const std::error_code error = m_staging->Commit()) {
        m_namingError = error;
        return false;
    }
    if (m_staging->ReplacesFiles()) DeleteDataFiles(m_path, m_dataFiles ? m_dataFiles->FileCount() : 0);
    return true;
}

void AviWriter::FinishWhatFits(std::span<const ReferenceRun> runs) {
    if (FrameCount() > 0) {
        // An OpenDML file stops while there is room, so it can usually keep every frame.
        const bool mayKeepAll = !m_failed || Layout() == AviLayout::OpenDml;
        if (!mayKeepAll || !GiveSilenceToWaitingFrames() || !WriteIndex(runs)) TrimAfterWriteError();
    }
    if (FrameCount() == 0) {
        Discard();
    } else if (!CloseFiles()) {
        m_failed = true;
    }
}

bool AviWriter::GiveSilenceToWaitingFrames() {
    return m_options.videoOnly || m_sound.WriteSilentAudio(m_container.FrameCount());
}

bool AviWriter::WriteIndex(std::span<const ReferenceRun> runs) {
    const Bytes trailer = m_options.reference ? BuildReferenceInfo(runs) : Bytes();
    return m_sound.FlushAudio() && m_container.Finish(Streams(), trailer);
}

// The disk may have no byte to spare, so the indexes take the place of the last frames. With sound,
// whole seconds stay: each is followed by its audio chunk already.
void AviWriter::TrimAfterWriteError() {
    m_failed = true;
    const int step = m_options.videoOnly ? 1 : FramesPerSecond(m_standard);
    const std::uint64_t freedByFrame = m_dataFiles ? FrameBytes(m_standard) : 0;
    int attempts = 0;
    for (int kept = (FrameCount() - 1) / step * step; kept > 0; kept -= step) {
        const int dropped = FrameCount() - kept;
        if (!m_container.IndexesFitAt(kept, dropped * freedByFrame)) continue;
        if ((TakeBack(dropped) && WriteIndex({})) || ++attempts == kMaxTrimAttempts) return;
    }
    TakeBack(FrameCount());
}

bool AviWriter::CloseFiles() {
    const bool dataFilesClosed = !m_dataFiles || m_dataFiles->Finish();
    const bool wavClosed = m_sound.PatchWavSidecar();
    return m_container.GetFile().Close() && dataFilesClosed && wavClosed;
}

void AviWriter::Discard() {
    if (!m_container.GetFile().IsOpen()) return;
    TakeBack(FrameCount());
    CloseFiles();
    RemoveFile(m_container.GetFile().GetFileName());
}

}  // namespace vindral
