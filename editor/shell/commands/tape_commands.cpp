#include "editor/shell/commands/tape_commands.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "devlib/halvo32.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/transport.h"
#include "editor/shell/commands/deck_commands.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/tools/render_commands.h"
#include "platform/file.h"
#include "platform/settings.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTapeKey = "TapeFile";

FileType TapeType() { return {TapeCommands::tr("Raw DV tape"), "dv"}; }

bool Agrees(const QString& question) { return Ui().AskYesNo(question.toStdString(), {}); }

fs::path FreeTapeName(const fs::path& folder) {
    for (int number = 1;; ++number) {
        const fs::path file = folder / Format("Tape%03d.dv", number);
        if (!FileExists(file)) return file;
    }
}

}  // namespace

TapeCommands::TapeCommands(CMainFrame& frame, DeckCommands& deck)
    : m_frame(frame), m_view(frame.View()), m_deck(deck), m_label(new QLabel) {
    AddRecording(frame.GetMenus().tape);
    AddChoosing(frame.GetMenus().tape);
    m_label->setObjectName("tape");
    m_label->setTextFormat(Qt::PlainText);
    frame.statusBar()->addPermanentWidget(m_label);
    InsertRememberedTape();
    ShowTape();
}

void TapeCommands::AddRecording(QMenu& menu) {
    const auto hasFrames = [this] {
        return m_view.TakesCommands() && m_view.Engine().GetTimelineLength() > 0;
    };
    menu.addSeparator();
    Add(menu, {.name = "record",
               .text = tr("&Record timeline to tape"),
               .keys = {Qt::Key_F12},
               .enabled = hasFrames,
               .run = [this] { Record(false); }});
    Add(menu, {.name = "recordMarked",
               .text = tr("Record &marked range to tape"),
               .keys = {Qt::SHIFT | Qt::Key_F12},
               .enabled = [=, this] { return hasFrames() && m_view.Timeline().MarkedRange(); },
               .run = [this] { Record(true); }});
}

void TapeCommands::AddChoosing(QMenu& menu) {
    const auto ready = [this] { return m_view.TakesCommands(); };
    const auto choose = [this] {
        if (const auto file = AskForFileToOpen(m_frame, tr("Choose tape"), TapeType())) Insert(*file);
    };
    menu.addSeparator();
    Add(menu, {"chooseTape", tr("Choose &tape file..."), {}, {}, ready, choose});
    Add(menu, {"blankTape", tr("&New blank tape..."), {}, {}, ready, [this] { InsertBlankTape(); }});
    Add(menu, {"sampleTape", tr("&Sample tape"), {}, {}, ready, [this] { Insert({}); }});
}

// ---- The tape in the deck

/// A tape that can't be had stays the choice: its disk may be back the next time.
void TapeCommands::InsertRememberedTape() {
    const fs::path file = ApplicationProfile().GetString(kConfigSection, kTapeKey);
    if (file.empty() || (FileExists(file) && !InsertTapeFile(file))) return;
    m_frame.ShowStatus(tr("The deck has the sample tape, since %1 can't be used.").arg(PathText(file)));
}

bool TapeCommands::Insert(const fs::path& file) {
    if (const std::error_code error = InsertTapeFile(file)) {
        ShowLastErrorBox(error, file);
        return false;
    }
    ApplicationProfile().SetString(kConfigSection, kTapeKey, file);
    ShowTape();
    return true;
}

bool TapeCommands::InsertBlankTape() {
    const FileType types[] = {TapeType()};
    const auto choice =
        AskForFileToSave(m_frame, tr("New blank tape"), types, FreeTapeName(m_frame.Document().Folder()));
    if (!choice) return false;

    // The user has agreed to replace the file, which the deck must let go of first.
    if (std::error_code ignored; fs::equivalent(choice->file, GetTapeInfo().file, ignored)) Insert({});
    if (const std::error_code error = File().Open(choice->file, File::Mode::Create)) {
        ShowLastErrorBox(error, choice->file);
        return false;
    }
    return Insert(choice->file);
}

void TapeCommands::ShowTape() {
    const fs::path file = GetTapeInfo().file;
    m_label->setText((file.empty() ? tr("Sample tape") : PathText(file.filename())) + "  ·");
    m_label->setToolTip(file.empty() ? tr("The tape in the deck") : PathText(file).toHtmlEscaped());
    m_deck.ShowTape();
}

// ---- Recording

void TapeCommands::OnNotification(Notification id, int) {
    if (id == ID_ENGINE_DEVICE_ERROR) m_deviceFailed = true;
}

void TapeCommands::Record(bool marked) {
    CTimelineWnd& timeline = m_view.Timeline();
    timeline.StopPlaybackAndWait();
    const FrameRange range =
        marked ? *timeline.MarkedRange() : FrameRange{0, m_view.Engine().GetTimelineLength()};
    if (!IsTapeFreeToRecord()) return;

    timeline.LockView();
    CueRecordPause();
    m_deck.ShowTimeline();
    const bool isReady = RenderMissingEffects(range);
    timeline.UnlockView();
    if (isReady) PlayOntoTape(range, marked);
}

bool TapeCommands::IsTapeFreeToRecord() {
    const TapeInfo tape = GetTapeInfo();
    if (!tape.writable) {
        return Agrees(tr("The tape in the deck is protected. Record onto a new blank tape?")) &&
               InsertBlankTape();
    }
    const QString question =
        tr("%1 already holds video, %2 long. The recording begins where the tape stands, and erases what "
           "is there.\n\nRecord all the same?");
    return tape.frames == 0 ||
           Agrees(question.arg(PathText(tape.file.filename()),
                               ToQString(TimecodeText(tape.frames, DeviceTimecodeFormat()))));
}

/// While the deck is still shown, since only a paused one is stepped by the sync recording's timing.
void TapeCommands::CueRecordPause() {
    if (!ZekIsConnectedDV()) return;
    const WaitCursor wait;
    CMltAvi& engine = m_view.Engine();
    engine.SetMode(TransportMode::Playing);
    engine.CueRecordPause(true);
    engine.SetMode(TransportMode::Stopped);
}

/// An output without live effects carries only those that have been rendered.
bool TapeCommands::RenderMissingEffects(FrameRange range) {
    CMltAvi& engine = m_view.Engine();
    if (engine.Modes().m_bDecodedOutput) return true;
    const bool rendered = PreRenderSegments(&m_frame, engine, range);
    m_view.Timeline().CommitEdit(tr("Render"));
    return rendered;
}

void TapeCommands::PlayOntoTape(FrameRange range, bool marked) {
    CMltAvi& engine = m_view.Engine();
    CTimelineWnd& timeline = m_view.Timeline();
    m_deviceFailed = false;
    engine.SetSyncRecord(true);
    const bool started = timeline.StartPlayback(false, marked);
    const bool cancelled = started && !WatchJob(&m_frame, tr("Recording to tape"), engine, range);
    Ui().ProcessEvents();  // What the job posted as it ended.
    const bool failed = m_deviceFailed || RtuGetPlaybackError() != 0;
    timeline.StopPlaybackAndWait();
    engine.SetSyncRecord(false);
    m_view.ShowCurrentFrame();

    const fs::path tape = GetTapeInfo().file;
    if (cancelled) {
        m_frame.ShowStatus(tr("The recording was stopped."));
    } else if (started && !failed && engine.LastPlaybackTally().frames == range.length) {
        m_frame.ShowStatus(tr("Recorded to %1").arg(PathText(tape)));
    } else {
        ShowFileMessage(tr("The recording broke off, and the tape does not hold all of it.").toStdString(),
                        tape);
    }
}

}  // namespace vindral
