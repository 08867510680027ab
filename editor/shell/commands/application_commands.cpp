#include "editor/shell/commands/application_commands.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

#include "devlib/halvo32.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_app.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/settings/settings_sheet.h"
#include "editor/shell/theme.h"
#include "platform/places.h"

namespace vindral {

ApplicationCommands::ApplicationCommands(CMainFrame& frame) : m_frame(frame), m_format(new QLabel) {
    Menus& menus = frame.GetMenus();
    menus.file.addSeparator();
    Add(menus.file, {.name = "quit", .text = tr("&Quit"), .keys = {Qt::CTRL | Qt::Key_Q}, .run = [&frame] {
                         frame.close();
                     }});
    menus.edit.addSeparator();
    Add(menus.edit, {.name = "settings",
                     .text = tr("Se&ttings..."),
                     .keys = {Qt::CTRL | Qt::Key_Comma},
                     .enabled = [&frame] { return frame.View().TakesCommands(); },
                     .run = [this] { EditSettings(); }});
    AddThemes(menus.view);
    Add(menus.help, {.name = "about", .text = tr("&About Vindral"), .run = [this] { ShowAbout(); }});

    m_format->setObjectName("format");
    m_format->setContentsMargins(0, 0, m_format->fontMetrics().averageCharWidth(), 0);
    frame.statusBar()->addPermanentWidget(m_format);
    ShowFormat();
}

void ApplicationCommands::AddThemes(QMenu& menu) {
    menu.addSeparator();
    AddChoice(*menu.addMenu(tr("&Appearance")), {tr("&Dark"), tr("&Light"), tr("Like the des&ktop")},
              static_cast<int>(SavedTheme()), [](int chosen) {
                  ApplyTheme(static_cast<Theme>(chosen));
                  SaveTheme(static_cast<Theme>(chosen));
              });
}

void ApplicationCommands::EditSettings() {
    const Preferences before = Preferences::read();
    SettingsSheet sheet(before, &m_frame);
    if (sheet.exec() != QDialog::Accepted) return;

    const Preferences chosen = sheet.Chosen();
    CCutdeckView& view = m_frame.View();
    view.ChangeEngine([&] {
        // The output takes the sound's format when it begins.
        view.Engine().EndOutput();
        if (!chosen.write()) ShowFileMessage(FileMessage::WriteFailed, ConfigFolder());
        chosen.applyTo(view.Engine());
    });
    ShowFormat();
    if (chosen.standard != before.standard || chosen.fullSizeOverlay != before.fullSizeOverlay) {
        ShowMessage(tr("The video standard and the preview's resolution change when Vindral is next started.")
                        .toStdString());
    }
}

void ApplicationCommands::ShowFormat() {
    const Preferences preferences = Preferences::read();
    const QStringList parts{IsPal(DeviceStandard()) ? "PAL" : "NTSC", preferences.wide ? "16:9" : "4:3",
                            QString("%1 kHz").arg(ProjectAudioRate{preferences.audioRate}.hertz() / 1000.0)};
    m_format->setText(parts.join("  ·  "));
}

void ApplicationCommands::ShowAbout() {
    QMessageBox::about(&m_frame, tr("About Vindral"),
                       QString("<h3>Vindral %1</h3><p>%2</p>")
                           .arg(QCoreApplication::applicationVersion(), CCutdeckApp::Description()));
}

}  // namespace vindral
