#include "editor/shell/commands/capture_commands.h"

#include <QMenu>

#include "devlib/halvo32.h"
#include "editor/engine/capture/scene_cut.h"
#include "editor/shell/commands/deck_commands.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/tools/capture_dlg.h"
#include "editor/tools/capture_files.h"
#include "editor/tools/capture_list_dlg.h"
#include "editor/tools/capture_progress_dlg.h"
#include "platform/settings.h"
#include "platform/user_interface.h"

namespace vindral {

namespace fs = std::filesystem;

CaptureCommands::CaptureCommands(CMainFrame& frame, DeckCommands& deck) : m_frame(frame), m_deck(deck) {
    Menus& menus = frame.GetMenus();
    const auto ready = [&frame] { return frame.View().TakesCommands(); };

    menus.tape.addSeparator();
    QAction* capture =
        Add(menus.tape, {"capture", tr("&Capture..."), {Qt::Key_F9}, Icon::Record, ready, [this] {
                             Run(&CaptureCommands::CaptureDirectly);
                         }});
    capture->setIconText(tr("Capture"));
    capture->setToolTip(tr("Capture clips from the tape"));
    menus.AddLabelledTool(capture);
    Add(menus.tape,
        {"captureList", tr("Capture from a &list..."), {Qt::SHIFT | Qt::Key_F9}, {}, ready, [this] {
             Run(&CaptureCommands::CaptureByList);
         }});
    AddSwitches(*menus.tape.addMenu(tr("Capture o&ptions")));
}

void CaptureCommands::AddSwitches(QMenu& menu) {
    const auto add = [&](const char* key, const QString& text) {
        const bool isOn = ApplicationProfile().GetInt(kConfigSection, key, 0) != 0;
        connect(AddSwitch(menu, isOn, {.name = key, .text = text}), &QAction::toggled,
                [key](bool on) { ApplicationProfile().SetInt(kConfigSection, key, on); });
    };
    add(SceneCutSettings::kNoSeparateCapKey, tr("&Keep all scenes in one file"));
    add(CaptureOptions::kCompanionWavKey, tr("Write a &WAV file too"));
    add(CaptureOptions::kReferenceKey, tr("Capture as &reference AVI"));
    add(CaptureOptions::kVideoOnlyKey, tr("&Video only"));
}

void CaptureCommands::Run(Files (CaptureCommands::*capture)()) {
    if (GetTapeInfo().frames == 0) {
        return ShowMessage(tr("The tape is blank. Choose another in the Tape menu.").toStdString());
    }
    const bool showedDeck = m_deck.ShowsDeck();
    if (!m_deck.ShowDeck()) return;
    const Files files = (this->*capture)();
    if (!files.empty() || !showedDeck) m_deck.ShowTimeline();
    if (files.empty()) return;

    const int added = m_frame.View().Timeline().AddFiles(files);
    m_frame.ShowStatus(tr("Clips captured: %1").arg(added));
}

CaptureCommands::Files CaptureCommands::CaptureDirectly() {
    const std::optional<fs::path> file = AskForFile();
    if (!file) return {};
    CCaptureDlg dialog(*file, CaptureOptions::read(), &m_frame);
    return RunJob(dialog);
}

CaptureCommands::Files CaptureCommands::CaptureByList() {
    if (!m_listDialog) m_listDialog = new CaptureListDialog(m_frame.Document().Folder(), &m_frame);
    if (m_listDialog->exec() != QDialog::Accepted) return {};
    CCaptureProgressDlg dialog(m_listDialog->List(), CaptureOptions::read(), &m_frame);
    return RunJob(dialog);
}

std::optional<fs::path> CaptureCommands::AskForFile() {
    const FileType types[] = {{tr("DV AVI file"), "avi"}};
    const auto ask = [&] {
        return AskForFileToSave(m_frame, tr("Capture to"), types,
                                FreeCaptureName(m_frame.Document().Folder()));
    };
    while (const std::optional<FileChoice> choice = ask()) {
        const fs::path file = WithAviEnding(choice->file);
        Files others = FilesInTheWay(file, {.companionWav = CaptureOptions::read().companionWav});
        std::erase(others, choice->file);  // The file dialog has asked about that one.
        if (AgreesToReplace(others)) return file;
    }
    return std::nullopt;
}

CaptureCommands::Files CaptureCommands::RunJob(CaptureJobDialog& dialog) {
    CTimelineWnd& timeline = m_frame.View().Timeline();
    // Only a file that is open is safe from being replaced.
    timeline.Engine().ReopenSourceFiles();
    // Over the timeline, so that the picture stays in view.
    dialog.adjustSize();
    dialog.move(timeline.mapToGlobal(timeline.rect().center() - dialog.rect().center()));
    dialog.exec();
    return dialog.CapturedFiles();
}

}  // namespace vindral
