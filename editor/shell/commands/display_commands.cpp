#include "editor/shell/commands/display_commands.h"

#include <QMenu>

#include "devlib/halvo32.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/menus.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kSkipFrameKey = "SkipFrame";

}  // namespace

DisplayCommands::DisplayCommands(CCutdeckView& view, Menus& menus) : m_view(view), m_engine(view.Engine()) {
    AddPlaybackSwitches(menus.playback);
    AddOnScreenDisplay(menus.view);
    Add(menus.view, {.name = "fullPreview", .text = tr("Full &Preview size"), .run = [&view] {
                         view.ShowFullPreviewSize();
                     }});
}

void DisplayCommands::Update() {
    CommandGroup::Update();
    m_frameSkip->menuAction()->setEnabled(m_view.TakesCommands() && !m_engine.Modes().m_bDecodedOutput);
}

void DisplayCommands::AddOnScreenDisplay(QMenu& menu) {
    menu.addSeparator();
    AddModeSwitch(menu, {"DrawLapTimecode", tr("Show t&imecode on video"), {Qt::ALT | Qt::Key_I}},
                  &EditModes::m_bDrawLapTimecode);
    AddModeSwitch(menu, {"DrawField", tr("Show fiel&d on video"), {Qt::CTRL | Qt::ALT | Qt::Key_I}},
                  &EditModes::m_bDrawField);
    AddModeSwitch(menu,
                  {.name = "SourceTimecode",
                   .text = tr("Show so&urce timecode"),
                   .keys = {Qt::ALT | Qt::Key_Q},
                   .remembered = false},
                  &EditModes::m_bShowSourceTimecode);
    menu.addSeparator();
}

void DisplayCommands::AddPlaybackSwitches(QMenu& menu) {
    menu.addSeparator();
    AddModeSwitch(menu, {.name = "StopPlayback", .text = tr("Stop Playback at frame drop"), .atFirst = true},
                  &EditModes::m_bStopPlayback);
    AddEngineSwitch(menu, {.name = "ScrubAudio", .text = tr("Sound while s&huttling"), .atFirst = true},
                    [this](bool on) { m_engine.SetScrubAudio(on); });
    AddEngineSwitch(menu,
                    {.name = "DecodedOutput",
                     .text = tr("Live effects on the &DV output"),
                     .atFirst = true,
                     .live = false},
                    [this](bool on) {
                        // The device takes the kind of its slots when the output begins.
                        m_engine.EndOutput();
                        m_engine.SetDecodedOutput(on);
                    });
    AddFrameSkip(menu);
}

void DisplayCommands::AddFrameSkip(QMenu& menu) {
    const QStringList rates{tr("Every frame (&normal)"), "1/&2", "1/&3", "1/&4", "1/&5"};
    const auto apply = [this](int skipped) {
        m_engine.Modes().m_nSkipFrame = skipped;
        ZekSetAdjustment(ADJ_FRAME_SKIP, skipped);
    };
    const int saved =
        std::clamp<int>(ApplicationProfile().GetInt(kConfigSection, kSkipFrameKey, 0), 0, rates.size() - 1);
    apply(saved);

    m_frameSkip = menu.addMenu(tr("Frame s&kip"));
    m_frameSkip->setObjectName(kSkipFrameKey);
    AddChoice(*m_frameSkip, rates, saved, [=, this](int skipped) {
        m_view.ChangeSwitch([&] { apply(skipped); });
        ApplicationProfile().SetInt(kConfigSection, kSkipFrameKey, skipped);
    });
}

void DisplayCommands::AddEngineSwitch(QMenu& menu, const Switch& entry,
                                      const std::function<void(bool)>& apply) {
    const bool on = entry.remembered
                        ? ApplicationProfile().GetInt(kConfigSection, entry.name, entry.atFirst) != 0
                        : entry.atFirst;
    apply(on);
    QAction* action =
        AddSwitch(menu, on, {.name = entry.name, .text = entry.text, .keys = entry.keys, .enabled = [this] {
                                 return m_view.TakesCommands();
                             }});
    connect(action, &QAction::toggled, this, [=, this](bool checked) {
        if (entry.live) {
            m_view.ChangeSwitch([&] { apply(checked); });
        } else {
            m_view.ChangeEngine([&] { apply(checked); });
        }
        if (entry.remembered) ApplicationProfile().SetInt(kConfigSection, entry.name, checked);
    });
}

void DisplayCommands::AddModeSwitch(QMenu& menu, const Switch& entry, std::atomic<bool> EditModes::*mode) {
    AddEngineSwitch(menu, entry, [this, mode](bool on) { m_engine.Modes().*mode = on; });
}

}  // namespace vindral
