#include "editor/shell/main_frame.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/commands/command_groups.h"
#include "editor/shell/window_state.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/settings.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr const char* kPlacementKey = "WindowPlacement";
constexpr QSize kSmallestSize{900, 480};
constexpr QSize kLargestFirstSize{1600, 1000};
constexpr int kStatusMilliseconds = 6000;

std::vector<std::filesystem::path> LocalFilesOf(const QMimeData& offered) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : offered.urls()) {
        if (url.isLocalFile()) files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

}  // namespace

CMainFrame::CMainFrame() : m_receiver(*this, [this](Notification id, int value) { OnCommand(id, value); }) {
    setCentralWidget(&m_view);
    setAcceptDrops(true);
    RestorePlacement();
    m_view.setFocus();

    CTimelineWnd& timeline = m_view.Timeline();
    timeline.SetJobOwner(Handle());
    m_view.Engine().SetMainWindow(Handle());

    m_groups = MakeCommandGroups(*this);
    m_menus.Finish(*this);

    connect(&timeline, &CTimelineWnd::StatusMessage, this, &CMainFrame::ShowStatus);
    connect(&timeline, &CTimelineWnd::TimelineChanged, this, &CMainFrame::UpdateCommands);
    connect(&timeline, &CTimelineWnd::MarksChanged, this, &CMainFrame::UpdateCommands);
    connect(&m_document, &CCutdeckDoc::Changed, this, &CMainFrame::UpdateCommands);
    connect(&m_document, &CCutdeckDoc::Changed, this, &CMainFrame::UpdateTitle);
    UpdateTitle();
    UpdateCommands();
    SetCallbackWindowHandle(Handle());
}

CMainFrame::~CMainFrame() {
    m_view.Timeline().disconnect(this);
    // A job needs the device's ticks to the end.
    m_view.Engine().EndOutput();
    SetCallbackWindowHandle(nullptr);
    // The last group first, and off the list by then: one that waits lets notifications in.
    while (!m_groups.empty()) {
        const std::unique_ptr<CommandGroup> group = std::move(m_groups.back());
        m_groups.pop_back();
    }
}

void CMainFrame::OpenOnceShown(const std::filesystem::path& file) {
    m_commandLineFile = file;
    PostTo(Handle(), ID_OPEN_COMMAND_LINE);
}

void CMainFrame::ShowStatus(const QString& text) { statusBar()->showMessage(text, kStatusMilliseconds); }

void CMainFrame::UpdateCommands() {
    m_view.UpdatePreview();
    for (const auto& group : m_groups) group->Update();
}

void CMainFrame::OnCommand(Notification id, int value) {
    if (id == ID_OPEN_COMMAND_LINE) emit FilesOffered({m_commandLineFile});
    if (id == ID_ENGINE_DONE || id == ID_ENGINE_REFRESH) m_view.Timeline().Refresh();
    for (const auto& group : m_groups) group->OnNotification(id, value);
    UpdateCommands();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!std::ranges::all_of(m_groups, &CommandGroup::PrepareToClose)) return event->ignore();
    SaveWindowState(kConfigSection, kPlacementKey, saveGeometry());
    m_view.Timeline().StopPlaybackAndWait(false);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_view.TakesCommands() || LocalFilesOf(*event->mimeData()).empty()) return;
    // Never a move, after which a file manager would delete the footage.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Later, since the program that the files came from waits for this call to return.
    const auto offer = [this, files = LocalFilesOf(*event->mimeData())] { emit FilesOffered(files); };
    QMetaObject::invokeMethod(this, offer, Qt::QueuedConnection);
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(m_document.Title() + "[*] - " + QCoreApplication::applicationName());
    setWindowModified(m_document.IsModified());
}

void CMainFrame::RestorePlacement() {
    setMinimumSize(kSmallestSize);
    if (restoreGeometry(LoadWindowState(kConfigSection, kPlacementKey))) return;
    const QSize room = screen()->availableSize();
    resize(room.boundedTo(kLargestFirstSize));
    if (room.height() <= kLargestFirstSize.height()) setWindowState(Qt::WindowMaximized);
}

}  // namespace vindral
