#pragma once

class QToolBar;
class QWidget;

namespace vindral::timeline {

class Commands;
class TimelineView;

/// The row of buttons above the ruler, with the zoom slider at its end.
QToolBar* MakeToolBar(const Commands& commands, TimelineView& view, QWidget* parent);

}  // namespace vindral::timeline
