#include "editor/shell/commands/deck_commands.h"

#include <QMenu>
#include <QToolBar>

#include "devlib/halvo32.h"
#include "editor/engine/capture/capture_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/preview_wnd.h"
#include "editor/shell/transport_bar.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/tools/cue_dlg.h"
#include "editor/tools/deck_reading.h"
#include "editor/tools/deck_shuttle.h"
#include "editor/tools/render_commands.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr int kBackward = -1;
constexpr int kForward = 1;

DeckState PresentState() { return ReadDeckStatusBlock().state; }

bool HasMovingPicture(DeckState state) { return SpeedOfDeckState(state) != 0; }

}  // namespace

DeckCommands::DeckCommands(CMainFrame& frame)
    : m_frame(frame), m_view(frame.View()), m_bar(new TransportBar(tr("Length of the tape"))) {
    m_bar->setObjectName("deckBar");
    m_view.ShowBar(m_bar);
    m_view.ShowBar(nullptr);
    connect(&m_view, &CCutdeckView::OutputNeeded, this, &DeckCommands::ShowTimeline);
    connect(m_bar, &TransportBar::ShuttleMoved, this, &DeckCommands::Jog);
    connect(m_bar, &TransportBar::ShuttleReleased, this, &DeckCommands::EndDeckJog);

    Menus& menus = frame.GetMenus();
    m_switch = AddSwitch(menus.tape, false,
                         {.name = "showDeck",
                          .text = tr("&Deck"),
                          .keys = {Qt::Key_F5},
                          .icon = Icon::Tape,
                          .enabled = [this] { return m_view.TakesCommands(); },
                          .run = [this] { m_showsDeck ? ShowTimeline() : void(ShowDeck()); }});
    m_switch->setIconText(tr("Deck"));
    m_switch->setToolTip(tr("Show the deck in place of the timeline"));
    menus.toolBar.addSeparator();
    menus.AddLabelledTool(m_switch);
    AddControls(*menus.tape.addMenu(tr("Deck c&ontrol")));
}

DeckCommands::~DeckCommands() {
    if (m_showsDeck) ZekSetInputChannel(kInputChannelNone);
}

QAction* DeckCommands::AddControl(QMenu& menu, Command command) {
    command.enabled = [this] { return m_showsDeck && m_view.TakesCommands(); };
    return Add(menu, std::move(command));
}

void DeckCommands::AddControls(QMenu& menu) {
    const auto add = [&](const char* name, const QString& text, const QList<QKeySequence>& keys,
                         std::optional<Icon> icon, std::function<DeckCommand()> choose) {
        return AddControl(menu, {name, text, keys, icon, {}, [=, this] { Send(choose()); }});
    };
    const auto always = [](DeckCommand command) { return [=] { return command; }; };
    const auto oncePaused = [](DeckCommand key) {
        return [=] { return IsPaused(PresentState()) ? key : DECK_CMD_PAUSE; };
    };
    const auto faster = [](int direction) {
        return [=] { return FasterDeckCommand(PresentState(), direction); };
    };

    m_play = add("deckPlay", tr("&Play / Pause"), {Qt::Key_Space}, Icon::Play,
                 [] { return HasMovingPicture(PresentState()) ? DECK_CMD_PAUSE : DECK_CMD_PLAY; });
    QAction* stop =
        add("deckStop", tr("&Stop"), {Qt::Key_K, Qt::Key_Escape}, Icon::Stop, always(DECK_CMD_STOP));
    menu.addSeparator();
    QAction* back = add("deckStepBack", tr("Pre&vious frame"), {Qt::Key_Left}, Icon::StepBack,
                        oncePaused(DECK_KEY_PREVIOUS_FRAME));
    QAction* forward = add("deckStepForward", tr("&Next frame"), {Qt::Key_Right}, Icon::StepForward,
                           oncePaused(DECK_KEY_NEXT_FRAME));
    back->setAutoRepeat(true);
    forward->setAutoRepeat(true);
    QAction* start =
        add("deckToStart", tr("Wind to s&tart"), {Qt::Key_Home}, Icon::ToStart, always(DECK_CMD_REWIND));
    QAction* end =
        add("deckToEnd", tr("Wind to &end"), {Qt::Key_End}, Icon::ToEnd, always(DECK_CMD_FAST_FORWARD));
    menu.addSeparator();
    QAction* rewind =
        add("deckRewind", tr("&Rewind"), {Qt::Key_Comma}, Icon::Rewind, always(DECK_KEY_REVERSE));
    QAction* wind = add("deckFastForward", tr("&Fast forward"), {Qt::Key_Period}, Icon::FastForward,
                        always(DECK_KEY_FORWARD));
    add("deckShuttleBack", tr("Shuttle &backward"), {Qt::Key_J}, {}, faster(kBackward));
    add("deckShuttleForward", tr("Shuttle f&orward"), {Qt::Key_L}, {}, faster(kForward));
    menu.addSeparator();
    QAction* cue = AddControl(
        menu,
        {.name = "cue", .text = tr("&Cue..."), .keys = {Qt::Key_G}, .icon = Icon::Target, .run = [this] {
             Cue();
         }});

    m_bar->AddButtons({start, rewind, back, stop, m_play, forward, wind, end});
    m_bar->AddButtons({cue});
}

// ---- Timeline or deck

bool DeckCommands::ShowDeck() {
    if (m_showsDeck) return true;
    {
        const WaitCursor wait;
        m_view.Timeline().StopPlaybackAndWait(false);
        m_view.Engine().EndOutput();
        m_showsDeck = ZekSetInputChannel(kInputChannelDv);
    }
    if (!m_showsDeck) {
        m_view.ShowCurrentFrame();
        ShowCaptureMessage(CaptureMessage::NotConnected);
        return false;
    }
    m_view.Timeline().SetHardwareBusy(true);
    m_view.ShowBar(m_bar);
    ShowTape();
    m_frame.UpdateCommands();
    return true;
}

void DeckCommands::ShowTimeline() {
    if (!std::exchange(m_showsDeck, false)) return;
    const WaitCursor wait;
    m_unsent.reset();
    ZekSetInputChannel(kInputChannelNone);
    m_view.Timeline().SetHardwareBusy(false);
    m_view.ShowBar(nullptr);
    m_view.Preview().ReleaseFrame();
    m_view.ShowCurrentFrame();
    m_frame.UpdateCommands();
}

void DeckCommands::ShowTape() {
    if (!m_showsDeck) return;
    const int frames = GetTapeInfo().frames;
    m_bar->ShowLength(ToQString(TimecodeText(frames, DeviceTimecodeFormat())));
    // A blank tape sends nothing to replace the last picture, and an equal picture is not sent again.
    frames == 0 ? m_view.Preview().Clear() : m_view.Preview().ReleaseFrame();
}

void DeckCommands::OnNotification(Notification id, int) {
    if (id == ID_ENGINE_TICK && m_unsent) Send(*m_unsent);
}

void DeckCommands::Update() {
    CommandGroup::Update();
    m_switch->setChecked(m_showsDeck);
    if (m_showsDeck) FollowDeck();
}

void DeckCommands::FollowDeck() {
    const DeckReading deck = DeckReading::now();
    m_bar->ShowTime(deck.timecodeText());
    m_bar->ShowStatus(tr("Deck: %1").arg(deck.stateText()));
    m_bar->ShowShuttle(SpeedOfDeckState(deck.state), m_view.TakesCommands());
    const bool moves = HasMovingPicture(deck.state);
    if (std::exchange(m_showsPause, moves) != moves)
        m_play->setIcon(MakeIcon(moves ? Icon::Pause : Icon::Play));
}

// ---- Running the deck

void DeckCommands::Send(DeckCommand command) {
    m_unsent = ZekDeckControl(command) ? std::nullopt : std::optional(command);
}

void DeckCommands::Jog(int speed) {
    // Each command has the tape stand for a moment, so one that changes nothing is not sent.
    const DeckCommand command = DeckCommandForSpeed(speed);
    if (command != m_unsent.value_or(DeckCommandForSpeed(SpeedOfDeckState(PresentState())))) Send(command);
}

void DeckCommands::EndDeckJog() {
    CMltAvi& engine = m_view.Engine();
    if (engine.IsBusy()) engine.RequestStop();
    engine.WaitUntilIdle();
    Send(DECK_KEY_PAUSE);
}

void DeckCommands::Cue() {
    const std::optional<int> target = AskForCueTarget(&m_frame);
    if (!target) return;
    CMltAvi& engine = m_view.Engine();
    m_unsent.reset();
    // No job starts for a deck that is on the target already.
    if (!engine.Start(AVIJOB_DECK_CUE, {}, *target, m_frame.Handle())) return Send(DECK_KEY_PAUSE);

    const QString timecode = ToQString(TimecodeText(*target, DeckReading::now().format));
    if (!WatchJob(&m_frame, tr("Winding the tape to %1").arg(timecode), engine)) return EndDeckJog();
    if (engine.GetCueResult() != CueResult::OnTarget) {
        ShowMessage(tr("The tape has no frame with the time code %1.").arg(timecode).toStdString(),
                    MessageKind::Warning);
    }
}

}  // namespace vindral
