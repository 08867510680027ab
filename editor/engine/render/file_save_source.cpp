#include "editor/engine/render/file_save_source.h"

#include <limits>

#include "dv/codec.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/compose/picture_operations.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/render_session.h"
#include "editor/engine/render/trim_source.h"

namespace vindral {
namespace {

const CClipFilterParam& OrNone(const CClipFilterParam* filters) {
    static const CClipFilterParam kNoFilters;
    return filters ? *filters : kNoFilters;
}

Clip SpreadOver(FrameRange range, const SaveOptions& options) {
    Clip clip;
    clip.in = range.start;
    clip.length = range.length;
    clip.attr.speed = options.speed;
    clip.attr.baseLength = std::abs(options.sourceLength);
    if (options.sourceLength < 0 && options.speed != kNormalSpeed) clip.attr.speed = -std::abs(options.speed);
    return clip;
}

/// What the engine works at while a file has no rate.
constexpr int kRateWithoutSound = 48000;

/// The rate that a file's sound is played at: the project's, or else the file's own.
int PlayingRate(CAVIThread& file) {
    file.PreparePlayback();
    file.SetMode(TransportMode::Playing);
    file.ResetAudioState(AVIJOB_PLAY);
    return file.GetAudioRate() != 0 ? file.GetAudioRate() : kRateWithoutSound;
}

bool HoldsAnySound(ConstByteSpan dv) {
    FrameAudioBuffer sound;
    SampleHold hold;
    return ExtractDvAudio(dv, sound, hold).samples != 0;
}

}  // namespace

// A run over the file's frames, with its sound at the rate that the save writes.
FileCopySource::FileCopySource(CAVIThread& file, FrameRange range)
    : m_file(file), m_range(range), m_rate(PlayingRate(file)) {}

int FileCopySource::Count(int index) { return m_file.GetPlayedSamples(m_range.start + index); }

void FileCopySource::Fill(int index, SampleSpan out) {
    m_file.ReadSound(m_cursor, {.frame = m_range.start + index, .rate = m_rate}, out);
}

bool FileCopySource::Read(int sourceFrame, RenderFrame& frame) const {
    return sourceFrame < m_file.GetFrameCount() && m_file.ReadFrameDirect(sourceFrame, frame.dv);
}

RenderFrame::Kind FileCopySource::Fetch(RenderFrame& frame) const {
    return Read(frame.number, frame) ? RenderFrame::Kind::Copied : RenderFrame::Kind::Lost;
}

void FileCopySource::Finish(RenderFrame& frame) {
    const bool isBlank = frame.kind == RenderFrame::Kind::Lost;
    if (isBlank) {
        m_file.FillAudioAux(frame.number - m_range.start, frame.dv);
        if (m_file.IsWideScreen()) m_file.SetFrameWide(frame.dv);
    }
    m_keptEveryFrame = m_keptEveryFrame && !isBlank;
    // Without a stream of its own, the file's sound is what its frames hold.
    if (!m_file.GetSourceInfo().hasAudioStream) return;

    const std::optional<ConstSampleSpan> own =
        isBlank ? std::nullopt : OwnSoundCheck::StoredSound(m_file, frame.dv, m_rate, m_stored);
    const std::optional<ConstSampleSpan> sound = m_ownSound.Take(frame.number - m_range.start, own);
    if (!sound) return;
    m_keptEveryFrame = false;
    const bool hasNoSound =
        !isBlank && !own && !m_file.HasStreamSoundAt(frame.number) && !HoldsAnySound(frame.dv);
    if (hasNoSound)
        m_silenced += {.count = 1, .frame = frame.number - m_range.start, .standard = m_file.GetStandard()};
    Pack(frame, *sound);
}

void FileCopySource::Pack(RenderFrame& frame, ConstSampleSpan sound) const {
    m_file.GetFramePcm(frame.dv, sound, m_rate, frame.keptOtherChannels());
}

// The file's index may give a frame whose chunk header is damaged; a reference names only the
// header's place, so such a frame is saved in a data file, and with it all the others.
std::vector<ReferenceRun> FileCopySource::ReferenceRuns() const {
    if (!m_keptEveryFrame) return {};
    std::error_code ignored;
    const std::filesystem::path ownName = std::filesystem::absolute(m_file.GetFileName(), ignored);
    CNoBufferingFile ownFile;
    if (!ownFile.Open(ownName, File::Mode::Read)) return {};
    const auto frameBytes = static_cast<std::uint32_t>(FrameBytes(m_file.GetStandard()));

    std::vector<ReferenceRun> runs;
    for (int frame = m_range.start; frame < m_range.end(); ++frame) {
        const std::uint64_t position = m_file.GetFramePosition(frame);
        if (position > std::numeric_limits<std::uint32_t>::max()) return {};

        const CNoBufferingFile* piece = m_file.GetPieceFile(frame);
        const std::optional<Chunk> chunk = ReadChunk(piece ? *piece : ownFile, position);
        if (!chunk || !IsReferredFrame(*chunk, frameBytes)) return {};
        const std::string& name = (piece ? piece->GetFileName() : ownName).native();
        if (runs.empty() || runs.back().file != name) runs.push_back({name, {}});
        runs.back().positions.push_back(static_cast<std::uint32_t>(position));
    }
    return runs;
}

bool FileEffectSource::IsNeededFor(const SaveOptions& options) {
    return options.speed != kNormalSpeed || !OrNone(options.videoFilters).IsEmpty() ||
           !OrNone(options.audioFilters).IsEmpty();
}

FileEffectSource::FileEffectSource(RenderSession& session, CAVIThread& file, FrameRange range,
                                   const SaveOptions& options)
    : FileCopySource(file, range),
      m_session(session),
      m_filters(session.GetComposition().filters),
      m_clip(SpreadOver(range, options)),
      m_videoFilters(OrNone(options.videoFilters)),
      m_audioFilters(OrNone(options.audioFilters)),
      m_scratch(file.GetStandard()) {
    m_session.Engine().SetTrimSourceSpeed(m_clip.attr.speed, m_clip.attr.baseLength, range.length);
    m_session.UseEncodedOutput();
    m_filters.BeginFilters(m_videoFilters, m_audioFilters, PlaceOf(range.start));
}

FileEffectSource::~FileEffectSource() {
    m_filters.EndFilters(m_videoFilters, m_audioFilters, PlaceOf(m_range.start));
}

RenderFrame::Kind FileEffectSource::Fetch(RenderFrame& frame) const {
    const SourceFrame shown = MapSpeedFrame(frame.number);
    if (!Read(shown.frame, frame)) return RenderFrame::Kind::Lost;
    if (KeepsStoredPicture(shown) && m_videoFilters.IsEmpty()) return RenderFrame::Kind::Copied;

    frame.wasWide = m_file.ScanFrameWide(frame.dv);
    SoftCodecDecodeDV(frame.dv, frame.pictureOf(m_file.GetStandard()));
    return RenderFrame::Kind::Drawn;
}

void FileEffectSource::Draw(RenderFrame& frame, PictureView picture) {
    ApplySlowMotion(m_worker, picture, MapSpeedFrame(frame.number));
    m_filters.ApplyVideoFilters(m_worker, m_videoFilters, PlaceOf(frame.number), picture, m_scratch);
}

void FileEffectSource::Finish(RenderFrame& frame) {
    const int rate = MixingRate();
    const int count = m_file.GetSamplesPerFrame(frame.number - m_range.start, rate);
    const SampleSpan sound = std::span(m_sound).first(2 * count);
    m_session.Engine().GetTrimSource().ReadClipAudio(frame.number, rate, sound);
    m_filters.ApplyAudioFilters(m_audioFilters, PlaceOf(frame.number), sound);
    // At another speed the clip shows some frames twice or not at all, and their channels 3 and 4
    // would stutter.
    m_file.GetFramePcm(frame.dv, sound, rate,
                       m_clip.hasNormalSpeed() ? frame.keptOtherChannels() : ConstSampleSpan());

    const bool isWide = frame.kind == RenderFrame::Kind::Lost
                            ? m_file.IsWideScreen()
                            : frame.kind == RenderFrame::Kind::Drawn && frame.wasWide;
    if (isWide) m_file.SetFrameWide(frame.dv);
    m_session.Mirror(frame);
}

}  // namespace vindral
