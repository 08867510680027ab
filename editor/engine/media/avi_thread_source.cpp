#include <algorithm>

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/engine/media/avi_source.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/still_source.h"
#include "editor/engine/media/wav_source.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr int kNormalShuttleSpeed = 3;

/// The name of a colour clip starts with a character for its kind, and the later kinds have a tone.
bool NamesToneClip(const fs::path& name) {
    return HasEnding(name, ".clr") && static_cast<unsigned char>(name.filename().native().front()) > '4';
}

}  // namespace

void CAVIThread::CloseSource(const fs::path& nextName) {
    if (m_fileName.native() != nextName.native()) m_fileName = nextName;
    Adopt(std::make_unique<MediaSource>());
}

void CAVIThread::Adopt(std::unique_ptr<MediaSource> source) {
    m_source = std::move(source);
    m_frameCount = GetSourceInfo().frameCount;
    m_currentFrame = 0;
    m_fileAudioRate = GetSourceInfo().audioRate;
    m_sampleClock = SampleClock(m_globals);
    m_clipTimecode = {};
    ResetAudioState(AVIJOB_NONE);
}

bool CAVIThread::Open(const fs::path& path, bool measureAudio) {
    if (!path.empty() && !HasEnding(path, "avi")) {
        ShowFileMessage(FileMessage::NotAnAviFile, path);
        return false;
    }
    CloseSource(path);
    m_openRefusal.reset();
    if (path.empty()) return true;
    if (!FileExists(path)) return false;
    AviRefusal refusal{};
    std::unique_ptr<AviSource> source = AviSource::Open(path, GetStandard(), &refusal);
    if (!source) {
        m_openRefusal = refusal;
        return false;
    }
    Adopt(std::move(source));
    if (measureAudio) MeasureUnlockedAudio();
    ReadClipTimecode(0);
    return true;
}

bool CAVIThread::OpenWav(const fs::path& path) {
    if (!path.empty() && !HasEnding(path, "wav")) return false;
    CloseSource(path);
    if (path.empty()) return true;
    std::unique_ptr<WavSource> source = FileExists(path) ? WavSource::Open(path, m_globals) : nullptr;
    if (!source) return false;
    Adopt(std::move(source));
    return true;
}

bool CAVIThread::OpenMemoryClip(const fs::path& name, ConstByteSpan frame) {
    DeleteTemporaryStill();
    CloseSource(name);
    if (frame.size() < FrameBytes(GetStandard())) return false;
    Adopt(std::make_unique<StillSource>(frame.first(FrameBytes(GetStandard())), GetStandard(),
                                        NamesToneClip(name)));
    return true;
}

bool CAVIThread::OpenRawDvFile(const fs::path& clipName, const fs::path& path) {
    DeleteTemporaryStill(path);
    CloseSource(clipName);
    File file;
    Bytes frame(FrameBytes(GetStandard()));
    if (file.Open(path, File::Mode::Read) || !file.ReadExactlyAt(0, frame)) return false;
    Adopt(std::make_unique<StillSource>(frame, GetStandard(), false));
    m_stillFile = path;
    return true;
}

void CAVIThread::DeleteTemporaryStill(const fs::path& unless) {
    if (IsTempName(m_stillFile) && m_stillFile != unless) RemoveFile(m_stillFile);
    m_stillFile.clear();
}

bool CAVIThread::IsGenerated() const {
    return GetSourceInfo().kind == MediaKind::Still || GetSourceInfo().kind == MediaKind::ToneClip;
}

bool CAVIThread::ReadFramePart(int frame, std::size_t offset, ByteSpan out) const {
    return m_source->ReadFrame(frame, offset, out);
}

bool CAVIThread::ReadFrameDirect(int frame, ByteSpan out) const {
    const std::size_t size = FrameBytes(GetStandard());
    if (out.size() < size) return false;
    if (ReadFramePart(std::min(frame, GetSourceInfo().frameCount - 1), 0, out.first(size))) return true;
    std::ranges::copy(BlackDvFrame(GetStandard()), out.begin());
    return false;
}

bool CAVIThread::ReadFrameFrom(int frame, ByteSpan out) {
    const SourceInfo& info = GetSourceInfo();
    if (frame >= info.frameCount || !ReadFrameDirect(frame, out)) return false;
    const bool isToneClip = info.kind == MediaKind::ToneClip;
    if (info.hasAudioStream || isToneClip) GetFramePcm(frame, out);
    if (IsMuted() && !isToneClip) PatchAudioAux(out, 0);
    const bool isMoving = GetMode() == TransportMode::Playing ||
                          (GetMode() == TransportMode::Shuttling && GetShuttleSpeed() == kNormalShuttleSpeed);
    if (!isMoving) StampVauxControl(out);
    return true;
}

bool CAVIThread::PreparePlayback() {
    if (!GetInOutRange().isSet) {
        const int last = SetInOutRange(-1, -1);
        if (GetCurrentFrame() >= last) SetCurrentFrame(0);
    }
    m_statusFrame = GetCurrentFrame();
    m_framesWritten = 0;
    SetPaused(false);
    ResetAudioState(AVIJOB_NONE);
    return IsOpen();
}

void CAVIThread::SetVauxControlMode() {
    switch (ZekGetAdjustment(ADJ_PAUSE_FIELD)) {
    case 1: m_stillField = StillField::First; break;
    case 2: m_stillField = StillField::Second; break;
    default: m_stillField.reset();
    }
}

AviSource* CAVIThread::AsAvi() const { return dynamic_cast<AviSource*>(m_source.get()); }

const CNoBufferingFile* CAVIThread::GetPieceFile(int frame) const {
    return AsAvi() ? AsAvi()->GetPieceFile(frame) : nullptr;
}

std::uint64_t CAVIThread::GetFramePosition(int frame) const {
    return AsAvi() ? AsAvi()->GetFramePosition(frame) : 0;
}

std::optional<DvAviReference> CAVIThread::GetFrameReference(int frame) const {
    return AsAvi() ? AsAvi()->GetFrameReference(frame) : std::nullopt;
}

}  // namespace vindral
