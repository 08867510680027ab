#include "editor/shell/commands/transport_commands.h"

#include <QMenu>

#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/shuttle_speed.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/menus.h"
#include "editor/shell/transport_bar.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral {
namespace {

constexpr int kBackward = -1;
constexpr int kForward = 1;

}  // namespace

TransportCommands::TransportCommands(CCutdeckView& view, Menus& menus)
    : m_view(view), m_timeline(view.Timeline()), m_engine(view.Engine()) {
    TransportBar& bar = view.Bar();
    AddMoving(menus.playback, AddPlaying(menus.playback));
    bar.AddButtons({m_loop});
    connect(&bar, &TransportBar::ShuttleMoved, &view, &CCutdeckView::ShuttleAt);
    connect(&bar, &TransportBar::ShuttleReleased, this, [this] { m_timeline.StopPlaybackAndWait(); });
}

QAction* TransportCommands::AddTransport(QMenu& menu, Command command) {
    command.enabled = [this] { return m_view.CanMovePlayHead(); };
    return Add(menu, std::move(command));
}

QList<QAction*> TransportCommands::AddPlaying(QMenu& menu) {
    // With Shift, playback fills its whole queue before it starts.
    m_play = AddTransport(menu, {.name = "play",
                                 .text = tr("&Play / Pause"),
                                 .keys = {Qt::Key_Space, Qt::SHIFT | Qt::Key_Space},
                                 .icon = Icon::Play,
                                 .run = [this] { Play(false); }});
    Add(menu, {.name = "playMarked",
               .text = tr("Play &marked range"),
               .keys = {Qt::CTRL | Qt::Key_Space},
               .enabled = [this] { return m_view.CanMovePlayHead() && m_timeline.MarkedRange(); },
               .run = [this] { Play(true); }});
    QAction* stop = AddTransport(menu, {.name = "stop",
                                        .text = tr("&Stop"),
                                        .keys = {Qt::Key_K, Qt::Key_Escape},
                                        .icon = Icon::Stop,
                                        .run = [this] { m_timeline.StopPlaybackAndWait(); }});
    m_loop = AddSwitch(menu, false,
                       {.name = "loop",
                        .text = tr("&Loop"),
                        .keys = {Qt::SHIFT | Qt::Key_L},
                        .icon = Icon::Loop,
                        .run = [this] { m_view.SetLoop(m_loop->isChecked()); }});
    return {stop, m_play};
}

void TransportCommands::AddMoving(QMenu& menu, const QList<QAction*>& playing) {
    const auto add = [&](const char* name, const QString& text, const QList<QKeySequence>& keys,
                         std::optional<Icon> icon, std::function<void()> run) {
        return AddTransport(menu,
                            {.name = name, .text = text, .keys = keys, .icon = icon, .run = std::move(run)});
    };

    // With Shift, a step goes on and on.
    menu.addSeparator();
    QAction* back = add("stepBack", tr("Pre&vious frame"), {Qt::Key_Left, Qt::SHIFT | Qt::Key_Left},
                        Icon::StepBack, [this] { m_timeline.Step(kBackward); });
    QAction* forward = add("stepForward", tr("&Next frame"), {Qt::Key_Right, Qt::SHIFT | Qt::Key_Right},
                           Icon::StepForward, [this] { m_timeline.Step(kForward); });
    back->setAutoRepeat(true);
    forward->setAutoRepeat(true);
    QAction* start = add("toStart", tr("Go to s&tart"), {Qt::Key_Home}, Icon::ToStart,
                         [this] { m_timeline.JumpToFrame(0); });
    QAction* end = add("toEnd", tr("Go to &end"), {Qt::Key_End}, Icon::ToEnd,
                       [this] { m_timeline.JumpToFrame(m_engine.GetTimelineLength() - 1); });

    menu.addSeparator();
    QAction* rewind =
        add("rewind", tr("&Rewind"), {Qt::Key_Comma}, Icon::Rewind, [this] { Wind(kBackward); });
    QAction* wind = add("fastForward", tr("&Fast forward"), {Qt::Key_Period}, Icon::FastForward,
                        [this] { Wind(kForward); });
    add("shuttleBack", tr("Shuttle &backward"), {Qt::Key_J}, {}, [this] { ShuttleFaster(kBackward); });
    add("shuttleForward", tr("Shuttle f&orward"), {Qt::Key_L}, {}, [this] { ShuttleFaster(kForward); });

    m_view.Bar().AddButtons(QList{start, rewind, back} + playing + QList{forward, wind, end});
}

void TransportCommands::Update() {
    CommandGroup::Update();
    const bool playing = m_engine.GetJob() == AVIJOB_PLAY && !m_engine.IsPaused();
    if (std::exchange(m_showsPause, playing) != playing)
        m_play->setIcon(MakeIcon(playing ? Icon::Pause : Icon::Play));
    m_view.Bar().ShowShuttle(m_engine.IsShuttleActive() ? m_engine.GetShuttleSpeed() : 0,
                             m_view.CanMovePlayHead());
}

void TransportCommands::Play(bool marked) {
    if (marked) m_timeline.StopPlaybackAndWait(false);
    m_view.Play(marked);
}

/// Turns a shuttle that runs the other way, stops one that runs this way, and else starts one.
void TransportCommands::Wind(int direction) {
    if (m_engine.IsShuttleActive() && m_engine.GetShuttleSpeed() * direction > 0) {
        m_timeline.ToggleShuttle();
    } else {
        m_view.ShuttleAt(direction * kShuttleIndexX8);
    }
}

/// Normal speed at first, and a step faster with each call.
void TransportCommands::ShuttleFaster(int direction) {
    const int present = m_engine.IsShuttleActive() ? m_engine.GetShuttleSpeed() * direction : 0;
    m_view.ShuttleAt(direction * std::max(present + 1, kShuttleIndexX1));
}

}  // namespace vindral
