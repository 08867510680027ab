#pragma once

#include "editor/shell/commands/command_group.h"

class QWheelEvent;

namespace vindral {

class CCutdeckView;

/// The mouse wheel as a shuttle ring: each notch towards the user is one speed further forward.
/// Over the picture it starts the shuttle, and while that runs it steers it from anywhere in the view.
class WheelShuttle : public CommandGroup {
public:
    explicit WheelShuttle(CCutdeckView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Takes(const QWidget* over, const QWheelEvent& wheel) const;
    void Turn(int angle);

    CCutdeckView& m_view;
    int m_angle = 0;  ///< What a smooth wheel has turned short of a notch.
};

}  // namespace vindral
