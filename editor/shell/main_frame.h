#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "editor/shell/commands/command_group.h"
#include "editor/shell/cutdeck_doc.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/menus.h"
#include "widgets/notification_receiver.h"

namespace vindral {

/// The main window. It owns the view, the document and the command groups, and passes the
/// engines' notifications on to the groups. The device must be open for as long as it lives.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    CCutdeckView& View() { return m_view; }
    CCutdeckDoc& Document() { return m_document; }
    Menus& GetMenus() { return m_menus; }
    /// For engines and libraries to notify. It is the device's callback window too.
    WindowHandle Handle() const { return m_receiver.Handle(); }

    /// Opens a project, or adds a clip, once the event loop has put the window up.
    void OpenOnceShown(const std::filesystem::path& file);
    /// Shows a line in the status bar for a few seconds.
    void ShowStatus(const QString& text);
    /// Has every group bring its commands up to date, as happens anyway on each notification.
    void UpdateCommands();

signals:
    /// Files were named on the command line, or dropped on the window.
    void FilesOffered(const std::vector<std::filesystem::path>& files);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnCommand(Notification id, int value);
    void UpdateTitle();
    void RestorePlacement();

    CCutdeckView m_view;
    CCutdeckDoc m_document{m_view.Timeline()};
    Menus m_menus{*this};
    std::vector<std::unique_ptr<CommandGroup>> m_groups;
    std::filesystem::path m_commandLineFile;
    NotificationReceiver m_receiver;
};

}  // namespace vindral
