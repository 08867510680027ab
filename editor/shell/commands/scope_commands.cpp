#include "editor/shell/commands/scope_commands.h"

#include <QMenu>
#include <QStyle>

#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/menus.h"
#include "editor/shell/preview_wnd.h"
#include "editor/shell/window_state.h"

namespace vindral {
namespace {

constexpr const char* kSection = "VORL";

}  // namespace

ScopeCommands::ScopeCommands(CCutdeckView& view, Menus& menus)
    : m_view(view),
      m_waveform{"Waveform", {ScopeKind::Waveform, m_feed, &view.Preview()}},
      m_vectorscope{"Vectorscope", {ScopeKind::Vectorscope, m_feed, &view.Preview()}} {
    AddScope(menus.view, m_waveform, tr("&Waveform"), Qt::Key_F7);
    AddScope(menus.view, m_vectorscope, tr("&Vectorscope"), Qt::Key_F8);
}

ScopeCommands::~ScopeCommands() {
    m_view.Engine().SetScope(nullptr);
    for (const Scope* scope : {&m_waveform, &m_vectorscope}) {
        // One that was never up has no place of its own.
        if (scope->window.windowHandle()) SaveWindowState(kSection, scope->key, scope->window.saveGeometry());
    }
}

void ScopeCommands::AddScope(QMenu& menu, Scope& scope, const QString& text, QKeySequence key) {
    QAction* action = AddSwitch(menu, false, {.name = scope.key, .text = text, .keys = {key}});
    connect(action, &QAction::toggled, this, [this, &scope](bool checked) { Show(scope, checked); });
    connect(&scope.window, &ScopeWindow::Closed, action, [action] { action->setChecked(false); });
}

void ScopeCommands::Show(Scope& scope, bool visible) {
    ScopeWindow& window = scope.window;
    if (!window.windowHandle() && !window.restoreGeometry(LoadWindowState(kSection, scope.key))) {
        // Left and right of the picture, where the preview has room to spare.
        const QWidget& preview = m_view.Preview();
        const int left = &scope == &m_waveform ? 0 : preview.width() - window.sizeHint().width();
        const int underTitleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        window.move(preview.mapToGlobal(QPoint(left, underTitleBar)));
    }
    window.setVisible(visible);

    const bool anyIsUp = m_waveform.window.isVisible() || m_vectorscope.window.isVisible();
    m_view.Engine().SetScope(anyIsUp ? &m_feed : nullptr);
    if (!anyIsUp) m_feed.NoSignal();
    if (visible && !m_view.Engine().IsBusy()) m_view.ShowCurrentFrame();
}

}  // namespace vindral
