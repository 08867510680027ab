#include "editor/shell/commands/project_commands.h"

#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <algorithm>

#include "editor/engine/media/file_names.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/recent_files.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

FileType ProjectType() {
    return {ProjectCommands::tr("Vindral project"), QString(CCutdeckDoc::kExtension).mid(1)};
}

}  // namespace

ProjectCommands::ProjectCommands(CMainFrame& frame) : m_frame(frame), m_document(frame.Document()) {
    QMenu& menu = frame.GetMenus().file;
    QToolBar& toolBar = frame.GetMenus().toolBar;
    const auto ready = [&frame] { return frame.View().TakesCommands(); };
    const auto startNew = [this] {
        if (SettleUnsavedEdits()) m_document.New();
    };
    const auto chooseAndOpen = [this] {
        if (const auto file = AskForFileToOpen(m_frame, tr("Open project"), ProjectType())) Open(*file);
    };

    toolBar.addAction(Add(menu, {"new", tr("&New"), {QKeySequence::New}, Icon::New, ready, startNew}));
    toolBar.addAction(
        Add(menu, {"open", tr("&Open..."), {QKeySequence::Open}, Icon::Open, ready, chooseAndOpen}));
    QMenu* recent = menu.addMenu(tr("Open &recent"));
    recent->setObjectName("recent");
    connect(&menu, &QMenu::aboutToShow, this, [this, recent] { ListRecentFiles(*recent); });
    toolBar.addAction(
        Add(menu, {"save", tr("&Save"), {QKeySequence::Save}, Icon::Save, ready, [this] { Save(); }}));
    Add(menu,
        {"saveAs", tr("Save &as..."), {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, {}, ready, [this] { SaveAs(); }});

    connect(&frame, &CMainFrame::FilesOffered, this, &ProjectCommands::TakeFiles);
    connect(
        &frame.View().Timeline(), &CTimelineWnd::ProjectDropped, this,
        [this](const QString& file) { Open(ToPath(file)); }, Qt::QueuedConnection);
}

void ProjectCommands::ListRecentFiles(QMenu& menu) {
    menu.clear();
    int number = 0;
    for (const fs::path& file : RecentFiles()) {
        const QString text = QString("&%1  %2").arg(++number).arg(PathText(file).replace('&', "&&"));
        // Queued, since opening may list the files anew and so destroy the action.
        menu.addAction(
            text, this, [this, file] { Open(file); }, Qt::QueuedConnection);
    }
    menu.setEnabled(!menu.isEmpty() && m_frame.View().TakesCommands());
}

void ProjectCommands::TakeFiles(const std::vector<fs::path>& files) {
    const auto project = std::ranges::find_if(files, &CCutdeckDoc::IsProjectName);
    if (project != files.end()) {
        Open(*project);
    } else {
        m_frame.View().Timeline().AddFiles(files);
    }
}

void ProjectCommands::Open(const fs::path& file) {
    if (!SettleUnsavedEdits()) return;
    if (m_document.Open(file)) {
        AddRecentFile(m_document.Path());
    } else if (!FileExists(file)) {
        RemoveRecentFile(file);
    }
}

bool ProjectCommands::Save() { return m_document.Path().empty() ? SaveAs() : SaveTo(m_document.Path()); }

bool ProjectCommands::SaveAs() {
    const FileType types[] = {ProjectType()};
    const fs::path suggestion = m_document.Folder() / ToPath(m_document.Title() + CCutdeckDoc::kExtension);
    const std::optional<FileChoice> choice = AskForFileToSave(m_frame, tr("Save project"), types, suggestion);
    if (!choice) return false;

    // A project is known by its extension, and must never take the place of footage.
    if (CCutdeckDoc::IsProjectName(choice->file)) return SaveTo(choice->file);
    const fs::path file = choice->file.native() + CCutdeckDoc::kExtension;
    const QString question = tr("%1 already exists. Replace it?").arg(PathText(file.filename()));
    return (!FileExists(file) || Ui().AskYesNo(question.toStdString(), {})) && SaveTo(file);
}

bool ProjectCommands::SaveTo(const fs::path& file) {
    if (!m_document.Save(file)) return false;
    AddRecentFile(m_document.Path());
    m_frame.ShowStatus(tr("Saved %1").arg(PathText(m_document.Path())));
    return true;
}

bool ProjectCommands::SettleUnsavedEdits() {
    if (!m_document.IsModified()) return true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    tr("Save the changes to \"%1\"?").arg(m_document.Title()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_frame);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save());
}

}  // namespace vindral
