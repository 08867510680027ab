#pragma once

#include "editor/shell/commands/command_group.h"
#include "graphics/scope_feed.h"
#include "graphics/ui/scope_window.h"

namespace vindral {

class CCutdeckView;
struct Menus;

/// Shows and hides the waveform and the vectorscope. The engine feeds them only while one is up.
class ScopeCommands : public CommandGroup {
    Q_OBJECT

public:
    ScopeCommands(CCutdeckView& view, Menus& menus);
    ~ScopeCommands() override;

private:
    struct Scope {
        const char* key;  ///< Of its place in the profile.
        ScopeWindow window;
    };

    void AddScope(QMenu& menu, Scope& scope, const QString& text, QKeySequence key);
    void Show(Scope& scope, bool visible);

    CCutdeckView& m_view;
    ScopeFeed m_feed;
    Scope m_waveform;
    Scope m_vectorscope;
};

}  // namespace vindral
