#include "editor/shell/cutdeck_view.h"

#include <QBoxLayout>
#include <QStackedWidget>

#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/preview_wnd.h"
#include "editor/shell/settings/preferences.h"
#include "editor/shell/transport_bar.h"
#include "editor/shell/window_state.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/scoped_value.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kSplitKey = "SplitPositions";
constexpr const char* kKeepInOutKey = "KeepOrginalInOut";
/// The splitter takes these as proportions.
constexpr int kMonitorShare = 4600;
constexpr int kTimelineShare = 5400;

}  // namespace

CCutdeckView::CCutdeckView(QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      m_preview(new CPreviewWnd),
      m_bar(new TransportBar(tr("Length of the timeline"))),
      m_bars(new QStackedWidget),
      m_timeline(new CTimelineWnd) {
    auto* monitor = new QWidget;
    auto* column = new QVBoxLayout(monitor);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_preview, 1);
    column->addWidget(m_bars);
    m_bars->addWidget(m_bar);

    addWidget(monitor);
    addWidget(m_timeline);
    setChildrenCollapsible(false);
    if (!restoreState(LoadWindowState(kConfigSection, kSplitKey))) setSizes({kMonitorShare, kTimelineShare});
    setFocusProxy(m_timeline);
    connect(m_timeline, &CTimelineWnd::FullPreviewSizeRequested, this, [this] { ShowFullPreviewSize(); });
    // Connected before any command group is, and so heard before the dialog opens.
    const auto needOutput = [this](auto... requests) {
        (connect(m_timeline, requests, this, &CCutdeckView::OutputNeeded), ...);
    };
    needOutput(&CTimelineWnd::EditTransitionRequested, &CTimelineWnd::AddTitleRequested,
               &CTimelineWnd::EditTitleRequested, &CTimelineWnd::TitleMotionRequested,
               &CTimelineWnd::VideoFiltersRequested, &CTimelineWnd::AudioFiltersRequested,
               &CTimelineWnd::PictureInPictureRequested, &CTimelineWnd::KeyRequested,
               &CTimelineWnd::SaveClipRequested);

    Engine().LoadPlugins();
    Engine().BuildOsdTexts();
    Engine().Modes().m_bKeepOriginalInOut =
        ApplicationProfile().GetInt(kConfigSection, kKeepInOutKey, 1) != 0;
    Preferences::read().applyTo(Engine());
}

CCutdeckView::~CCutdeckView() { SaveWindowState(kConfigSection, kSplitKey, saveState()); }

CMltAvi& CCutdeckView::Engine() const { return m_timeline->Engine(); }

void CCutdeckView::ShowBar(QWidget* bar) {
    if (bar && m_bars->indexOf(bar) < 0) m_bars->addWidget(bar);
    m_bars->setCurrentWidget(bar ? bar : m_bar);
}

void CCutdeckView::ShowFullPreviewSize(int widest) {
    const Size full = DisplaySize(Engine().GetStandard(), m_preview->IsWide());
    const int height = widest < full.width ? widest * full.height / full.width : full.height;
    const int growth = height - m_preview->height();
    moveSplitter(sizes().front() + growth, 1);
}

bool CCutdeckView::TakesCommands() const {
    return !m_timeline->IsViewLocked() && !m_timeline->IsDriverBusy() && !Engine().IsSyncRecord();
}

bool CCutdeckView::CanPlay() const { return TakesCommands() && CanMovePlayHead(); }

bool CCutdeckView::CanMovePlayHead() const {
    const bool outputIsTaken =
        m_timeline->IsHardwareBusy() || m_timeline->IsDriverBusy() || Engine().IsSyncRecord();
    return !outputIsTaken && !m_timeline->IsPlayHeadLocked() && Engine().GetTimelineLength() > 0;
}

void CCutdeckView::Play(bool marked) {
    if (Engine().GetJob() != AVIJOB_PLAY) m_playsMarked = marked;
    m_timeline->StartPlayback(m_playsLoop, marked);
}

void CCutdeckView::SetLoop(bool loop) {
    m_playsLoop = loop;
    if (Engine().GetJob() == AVIJOB_PLAY && TakesCommands()) Engine().SetLoopPlayback(loop);
}

void CCutdeckView::ShuttleAt(int speed) {
    if (Engine().IsShuttleActive()) return Engine().SetShuttleSpeed(speed);
    m_timeline->StopPlaybackAndWait(false);
    Engine().SetShuttleSpeed(speed, true);
    m_timeline->ToggleShuttle();
}

void CCutdeckView::ChangeEngine(const std::function<void()>& change) {
    const bool wasPlaying = Engine().GetJob() == AVIJOB_PLAY && !Engine().IsPaused();
    m_timeline->StopPlaybackAndWait(false);
    change();
    m_timeline->Refresh();
    if (wasPlaying) {
        m_timeline->StartPlayback(m_playsLoop, m_playsMarked);
    } else {
        ShowCurrentFrame();
    }
}

void CCutdeckView::ChangeSwitch(const std::function<void()>& change) {
    change();
    m_timeline->Refresh();
    if (!Engine().IsBusy() && Engine().GetOutputState() != OutputState::None) ShowCurrentFrame();
}

void CCutdeckView::ShowCurrentFrame() {
    if (CanMovePlayHead()) m_timeline->JumpToFrame(Engine().GetCurrentFrame(), true);
}

std::optional<Picture> CCutdeckView::GrabFrameYuy2() {
    m_timeline->StopPlaybackAndWait();
    const ScopeExit showAsUsual([this] { ShowCurrentFrame(); });
    EditModes& modes = Engine().Modes();
    const ScopedValue grabbing(modes.m_bGrabbingFrame, true);
    const ScopedValue noTimecode(modes.m_bDrawLapTimecode, false);
    const ScopedValue noField(modes.m_bDrawField, false);
    ShowCurrentFrame();

    const ConstPictureView shown = Engine().GetShownFrame();
    if (!shown.data) return std::nullopt;
    Picture picture(shown.standard);
    Copy(shown, picture);
    return picture;
}

void CCutdeckView::UpdatePreview() {
    const bool showsDeck = m_timeline->IsHardwareBusy();
    m_preview->SetWide(showsDeck ? Engine().IsFrameWide() : IsWideEditMode() || Engine().IsWideScreen());
    // An empty timeline has no frame with which to replace the last one shown.
    m_preview->SetBlank(!showsDeck && Engine().GetTimelineLength() == 0);
}

}  // namespace vindral
