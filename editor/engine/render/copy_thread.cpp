#include "editor/engine/render/copy_thread.h"

#include "devlib/halvo32.h"
#include "dv/codec.h"

#include "editor/engine/media/avi_writer.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/file_save_source.h"
#include "editor/engine/render/render_messages.h"
#include "editor/engine/render/render_session.h"
#include "editor/engine/render/timeline_save_source.h"
#include "platform/language.h"
#include "platform/scoped_value.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

/// The most stretches of blank frames that a message names one by one.
constexpr std::size_t kListedStretches = 10;

/// "00:00:01;02" for one frame, "00:00:01;02 - 00:00:01;09" for a stretch.
std::string StretchText(FrameRange stretch) {
    const TimecodeFormat format = DeviceTimecodeFormat();
    const std::string first = TimecodeText(stretch.start, format);
    return stretch.length == 1 ? first : first + " - " + TimecodeText(stretch.last(), format);
}

/// Tells the user, once the file is saved, where it holds blank frames.
void ShowBlankFrames(std::span<const FrameRange> stretches) {
    std::string list;
    for (const FrameRange& stretch : stretches.first(std::min(stretches.size(), kListedStretches)))
        list += "\n" + StretchText(stretch);
    if (stretches.size() > kListedStretches) {
        const std::string more = std::to_string(stretches.size() - kListedStretches);
        list += Localized("\n... and " + more + " more", "\nほか " + more + " 箇所");
    }
    ShowMessage(
        Localized("Some source frames could not be read. The file was saved with black pictures or "
                  "silence in their place, at these frames:",
                  "読み込めないフレームがありました。次のフレームは黒い画面または無音で保存されました。") +
            list,
        MessageKind::Warning);
}

}  // namespace

CCopyThread::CCopyThread() = default;

CCopyThread::~CCopyThread() { EndJob(); }

void CCopyThread::SetSource(const std::filesystem::path& name, int first, int last) {
    m_sourceName = name;
    m_frames = FrameRange::between(first, last + 1);
}

bool CCopyThread::Start(AviJob job, const std::filesystem::path& target, std::uint32_t, WindowHandle owner) {
    if (job != AVIJOB_RENDER && job != AVIJOB_RENDER_REFERENCE) return false;
    if (!ClaimJob(AVIJOB_RENDER, std::move(owner))) return false;

    // This also opens the timeline's sources, whose locks keep the target from being one of them.
    CMltAvi* engine = m_options.timeline ? m_options.timeline : m_options.effects;
    if (engine) m_session = RenderSession::Begin(*engine);
    if (!m_session && (engine || FileEffectSource::IsNeededFor(m_options))) {
        AbandonJob();
        return false;
    }
    if (!m_options.timeline) EnsureSource();

    m_target = target;
    m_outcome = Outcome::Cancelled;
    SetReferenceCapture(job == AVIJOB_RENDER_REFERENCE);
    SetCurrentFrame(m_frames.start);
    if (LaunchJob()) return true;
    m_session.reset();
    return false;
}

void CCopyThread::EnsureSource() {
    m_file = std::make_unique<CAVIThread>();
    // Opening tells the user of every trouble but this one.
    if (!FileExists(m_sourceName)) {
        ShowLastErrorBox(std::make_error_code(std::errc::no_such_file_or_directory), m_sourceName);
    }
    m_file->Open(m_sourceName);
}

void CCopyThread::Stop() {
    const std::lock_guard lock(GlobalEngineLock());
    if (IsBusy()) RequestStop();
}

void CCopyThread::UpdateStatusText() {
    if (GetMode() == TransportMode::Rendering) m_statusFrame = GetCurrentFrame();
}

void CCopyThread::InitInstance() {
    {
        const CaptureBusyScope busy;
        SetMode(TransportMode::Rendering);
        m_outcome = m_options.timeline ? RenderRealtime() : RenderFromFile();
        SetMode(TransportMode::Stopped);
    }
    m_file.reset();
    m_session.reset();
    if (m_outcome != Outcome::Saved) SetCurrentFrame(m_frames.start);
    PostTo(Owner(), ID_ENGINE_DONE);
}

CCopyThread::Outcome CCopyThread::RenderFromFile() {
    if (!m_file->IsOpen()) return Outcome::Failed;
    if (!FileEffectSource::IsNeededFor(m_options)) {
        // A frame that can't be read is saved blank; one that the file doesn't have is a wrong range.
        if (m_frames.end() > m_file->GetFrameCount()) {
            ShowFrameLost(m_file->GetFrameCount());
            return Outcome::Failed;
        }
        FileCopySource source(*m_file, m_frames);
        return Save(source);
    }

    CMltAvi& engine = m_session->Engine();
    if (!engine.OpenTrimSource(m_sourceName, m_frames.start)) return Outcome::Failed;
    const ScopeExit closeTrimSource([&] { engine.OpenTrimSource({}); });
    FileEffectSource source(*m_session, *m_file, m_frames, m_options);
    return Save(source);
}

CCopyThread::Outcome CCopyThread::RenderRealtime() {
    if (!m_options.timeline->IsOpen()) return Outcome::Failed;
    TimelineSaveSource source(*m_session, m_frames.start);
    return Save(source);
}

CCopyThread::Outcome CCopyThread::Save(SaveSource& source) {
    if (m_frames.empty() || m_frames.start < 0) return Outcome::Failed;

    AviWriterOptions options = WriterOptions();
    options.videoOnly = false;
    options.companionWav = false;
    options.isCapture = false;
    options.wholeOrNothing = true;
    const std::unique_ptr<AviWriter> writer = AviWriter::Create(m_target, options);
    if (!writer) return Outcome::Failed;

    m_blankFrames.clear();
    m_release.Wait();
    const Outcome outcome = WriteFrames(source, *writer);
    source.Frames().ReleaseBuffers(m_release);
    if (outcome != Outcome::Saved) return outcome;
    if (!writer->Finish(options.reference ? source.ReferenceRuns() : std::vector<ReferenceRun>())) {
        ShowWriteFailure(writer->Failure());
        return Outcome::Failed;
    }
    if (!m_blankFrames.empty()) ShowBlankFrames(m_blankFrames);
    SilencedFrames silenced = source.Silenced();
    silenced.file = m_target;
    ShowInvalidDvData(silenced);
    return Outcome::Saved;
}

// A frame that can't be read or made costs that frame, not the save.
void CCopyThread::BlankIfLost(RenderFrame& frame) {
    const bool isLost = frame.kind == RenderFrame::Kind::Lost;
    if (isLost) std::ranges::copy(BlackDvFrame(GetStandard()), frame.dv.begin());
    if (!isLost && !frame.slot.unreadable) return;
    if (!m_blankFrames.empty() && m_blankFrames.back().end() == frame.number) {
        ++m_blankFrames.back().length;
    } else {
        m_blankFrames.push_back({frame.number, 1});
    }
}

CCopyThread::Outcome CCopyThread::WriteFrames(SaveSource& source, AviWriter& writer) {
    if (source.CopiesEveryFrame(m_frames)) return CopyFrames(source, writer);
    RenderPipeline pipeline(source.Frames(), GetStandard(), m_frames);
    const ScopeExit release([&] { pipeline.ReleaseBuffers(m_release); });
    while (RenderFrame* frame = pipeline.Next()) {
        if (const std::optional<Outcome> end = WriteFrame(source, writer, *frame)) return *end;
    }
    return Outcome::Saved;
}

// Handing frames that are only read from worker to worker would cost more than reading them.
CCopyThread::Outcome CCopyThread::CopyFrames(SaveSource& source, AviWriter& writer) {
    RenderFrame frame;
    frame.dv.resize(FrameBytes(GetStandard()));
    for (frame.number = m_frames.start; frame.number < m_frames.end(); ++frame.number) {
        frame.kind = source.Frames().Fetch(frame);
        frame.KeepOtherChannels();
        if (frame.kind == RenderFrame::Kind::Drawn) {
            source.Frames().Draw(frame, frame.pictureOf(GetStandard()));
            if (!SoftCodecEncodeDV(*frame.picture, frame.dv)) frame.kind = RenderFrame::Kind::Lost;
        }
        if (const std::optional<Outcome> end = WriteFrame(source, writer, frame)) return *end;
    }
    return Outcome::Saved;
}

std::optional<CCopyThread::Outcome> CCopyThread::WriteFrame(SaveSource& source, AviWriter& writer,
                                                            RenderFrame& frame) {
    if (IsStopRequested() || IsEscapePressed()) return Outcome::Cancelled;
    BlankIfLost(frame);
    source.Finish(frame);

    switch (writer.WriteFrame(frame.dv)) {
    case WriteResult::Written: break;
    case WriteResult::AspectChanged: ShowAspectChanged(frame.number, m_target); return Outcome::Failed;
    case WriteResult::Failed: ShowWriteFailure(writer.Failure()); return Outcome::Failed;
    }
    ReportProgress(writer);
    SetCurrentFrame(frame.number + 1);
    return std::nullopt;
}

}  // namespace vindral
