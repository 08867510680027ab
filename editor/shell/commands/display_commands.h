#pragma once

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMltAvi;
struct EditModes;
struct Menus;

/// The switches of the output: the on-screen display, effects in real time, frame skip and the rest.
class DisplayCommands : public CommandGroup {
    Q_OBJECT

public:
    DisplayCommands(CCutdeckView& view, Menus& menus);

    void Update() override;

private:
    struct Switch {
        const char* name;  ///< Its key in the profile too.
        QString text;
        QList<QKeySequence> keys;
        bool atFirst = false;
        bool remembered = true;
        /// Jobs read it at each frame, so playback need not rest while it changes.
        bool live = true;
    };

    void AddOnScreenDisplay(QMenu& menu);
    void AddPlaybackSwitches(QMenu& menu);
    void AddFrameSkip(QMenu& menu);
    /// `apply` runs now with the remembered state, and then whenever the user changes it.
    void AddEngineSwitch(QMenu& menu, const Switch& entry, const std::function<void(bool)>& apply);
    void AddModeSwitch(QMenu& menu, const Switch& entry, std::atomic<bool> EditModes::*mode);

    CCutdeckView& m_view;
    CMltAvi& m_engine;
    QMenu* m_frameSkip = nullptr;
};

}  // namespace vindral
