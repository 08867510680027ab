#include "editor/timeline/timeline_wnd.h"

#include <QToolBar>
#include <QVBoxLayout>

#include "editor/timeline/commands/commands.h"
#include "editor/timeline/commands/menus.h"
#include "editor/timeline/commands/tool_bar.h"
#include "editor/timeline/edits/adding.h"
#include "editor/timeline/tools/file_drops.h"
#include "editor/timeline/tools/mouse_input.h"
#include "editor/timeline/view/timeline_view.h"

namespace vindral {

using timeline::Commands;
using timeline::Document;

struct CTimelineWnd::Parts {
    explicit Parts(CTimelineWnd& window) : view(document, &window), commands(window, document, view) {}

    Document document;
    timeline::TimelineTransport& transport = document.Transport();
    timeline::TimelineView view;
    Commands commands;
    timeline::MouseInput mouse{document, view};
    timeline::FileDrops drops{document, view};
};

CTimelineWnd::CTimelineWnd(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>(*this)) {
    auto& [document, transport, view, commands, mouse, drops] = *m_parts;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(MakeToolBar(commands, view, this));
    column->addWidget(&view);
    setFocusProxy(&view);

    connect(&mouse, &timeline::MouseInput::Activated, &commands, &Commands::Activate);
    connect(&mouse, &timeline::MouseInput::MenuRequested, &commands, &Commands::ShowMenuFor);
    connect(&drops, &timeline::FileDrops::ProjectDropped, this, &CTimelineWnd::ProjectDropped);
    connect(&transport, &timeline::TimelineTransport::PlayHeadMoved, this, &CTimelineWnd::PositionChanged);
    connect(&document, &Document::Edited, this, &CTimelineWnd::TimelineChanged);
    connect(&document, &Document::ModifiedChanged, this, &CTimelineWnd::ModifiedChanged);
    connect(&document, &Document::MarksChanged, this, &CTimelineWnd::MarksChanged);
    connect(&document, &Document::Message, this, &CTimelineWnd::StatusMessage);
}

CTimelineWnd::~CTimelineWnd() = default;

CMltAvi& CTimelineWnd::Engine() const { return m_parts->document.Engine(); }

// ---- Commands

QAction* CTimelineWnd::Action(TimelineCommand command) const { return m_parts->commands.Action(command); }

void CTimelineWnd::FillMenu(QMenu& menu, TimelineMenu group) const {
    timeline::FillMenu(menu, m_parts->commands, timeline::PlanOf(group), timeline::DisabledCommands::Shown);
}

void CTimelineWnd::LockView() { m_parts->document.Lock(true); }

void CTimelineWnd::UnlockView() { m_parts->document.Lock(false); }

void CTimelineWnd::LockEdits() { m_parts->document.LockEdits(true); }

void CTimelineWnd::UnlockEdits() { m_parts->document.LockEdits(false); }

bool CTimelineWnd::IsPlayHeadLocked() const { return m_parts->document.IsPlayHeadLocked(); }

bool CTimelineWnd::IsViewLocked() const { return m_parts->document.IsLocked(); }

void CTimelineWnd::SetHardwareBusy(bool busy) { m_parts->transport.SetHardwareBusy(busy); }

bool CTimelineWnd::IsHardwareBusy() const { return m_parts->transport.IsHardwareBusy(); }

bool CTimelineWnd::IsDriverBusy() const { return timeline::TimelineTransport::IsDriverBusy(); }

// ---- The project

int CTimelineWnd::AddFiles(std::span<const std::filesystem::path> files) {
    const int added = m_parts->document.AddFiles(files, {.frame = PlayHead()});
    if (added > 0) m_parts->view.EnsureItemVisible(m_parts->document.Selection());
    return added;
}

bool CTimelineWnd::AddSound(const std::filesystem::path& file, int track, int start) {
    const timeline::Track row =
        timeline::ClipTrack(ExAudioRow(std::clamp(track, 0, MAX_EX_AUDIO_TRACKS - 1)));
    if (m_parts->document.AddFiles({&file, 1}, {row, std::max(start, 0)}) == 0) return false;
    m_parts->view.EnsureItemVisible(m_parts->document.Selection());
    return true;
}

bool CTimelineWnd::Edit(const QString& name, const std::function<bool()>& change) {
    Document& document = m_parts->document;
    return document.Apply(
        name, [&] { return change() ? timeline::Outcome(document.Selection()) : timeline::Refusal::Silent; });
}

bool CTimelineWnd::CommitEdit(const QString& name) { return m_parts->document.Commit(name); }

void CTimelineWnd::DiscardEdit() { m_parts->document.Discard(); }

void CTimelineWnd::Refresh() {
    m_parts->document.Select(m_parts->document.Selection());
    m_parts->transport.FollowEngine();
    emit m_parts->document.Changed();
}

void CTimelineWnd::ResetForProject() {
    m_parts->document.Reset();
    m_parts->view.ZoomToFit();
}

bool CTimelineWnd::IsModified() const { return m_parts->document.History().IsModified(); }

void CTimelineWnd::MarkSaved() { m_parts->document.MarkSaved(); }

std::optional<FrameRange> CTimelineWnd::MarkedRange() const { return m_parts->document.MarkedRange(); }

void CTimelineWnd::SetMarkedRange(std::optional<FrameRange> range) {
    m_parts->document.SetMarks(range ? timeline::Marks::around(*range) : timeline::Marks{});
}

ClipRef CTimelineWnd::CurrentClip() const { return m_parts->document.ClipFor(PlayHead()); }

void CTimelineWnd::SelectTitle(int title) {
    m_parts->document.Select(timeline::TitleItem(title));
    m_parts->view.EnsureItemVisible(timeline::TitleItem(title));
}

// ---- Transport

void CTimelineWnd::SetJobOwner(WindowHandle owner) { m_parts->transport.SetJobOwner(std::move(owner)); }

bool CTimelineWnd::StartPlayback(bool loop, bool marked) {
    const bool started = m_parts->transport.StartPlayback(loop, marked ? MarkedRange() : std::nullopt);
    if (started) EnsureFrameVisible(PlayHead());
    return started;
}

void CTimelineWnd::StopPlaybackAndWait(bool reposition) {
    m_parts->transport.StopPlaybackAndWait(reposition);
}

void CTimelineWnd::ToggleShuttle() { m_parts->transport.ToggleShuttle(); }

void CTimelineWnd::JumpToFrame(int frame, bool quiet) {
    m_parts->transport.JumpToFrame(frame);
    if (!quiet) EnsureFrameVisible(PlayHead());
}

void CTimelineWnd::JumpToFramePaced(int frame) {
    m_parts->transport.JumpToFramePaced(frame);
    EnsureFrameVisible(PlayHead());
}

void CTimelineWnd::Step(int direction) {
    m_parts->transport.Step(direction);
    EnsureFrameVisible(PlayHead());
}

void CTimelineWnd::GoToMainAvClip(int clip) {
    m_parts->transport.GoToMainAvClip(clip);
    EnsureFrameVisible(PlayHead());
}

void CTimelineWnd::EnsureFrameVisible(int frame) { m_parts->view.EnsureFrameVisible(frame); }

void CTimelineWnd::UpdateStripDuringPlayback(bool stopped) {
    m_parts->transport.FollowEngine();
    if (stopped) EnsureFrameVisible(PlayHead());
}

int CTimelineWnd::PlayHead() const { return m_parts->document.PlayHead(); }

}  // namespace vindral
