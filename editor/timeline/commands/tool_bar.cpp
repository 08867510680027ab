#include "editor/timeline/commands/tool_bar.h"

#include <QSlider>
#include <QToolBar>

#include "editor/timeline/commands/commands.h"
#include "editor/timeline/commands/menus.h"
#include "editor/timeline/view/timeline_view.h"

namespace vindral::timeline {
namespace {

QSlider* MakeZoomSlider(TimelineView& view) {
    constexpr int kSteps = 200;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, kSteps);
    slider->setPageStep(kSteps / 10);
    slider->setFixedWidth(130);
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setToolTip(Commands::tr("Zoom (Ctrl and the wheel)"));
    QObject::connect(slider, &QSlider::valueChanged, &view,
                     [&view](int value) { view.SetZoom(value / double{kSteps}); });
    QObject::connect(&view, &TimelineView::ZoomChanged, slider, [slider, &view] {
        const QSignalBlocker quiet(slider);
        slider->setValue(qRound(view.Zoom() * kSteps));
    });
    return slider;
}

}  // namespace

QToolBar* MakeToolBar(const Commands& commands, TimelineView& view, QWidget* parent) {
    using enum TimelineCommand;
    auto* bar = new QToolBar(parent);
    bar->setIconSize({16, 16});
    const MenuPlan buttons{{AddFiles, AddTransition, AddTitle},
                           {Separate, Delete},
                           {MarkIn, MarkOut},
                           {Ripple, FixTotalFrames, Snap}};
    for (const auto& run : buttons) {
        if (&run != &buttons.front()) bar->addSeparator();
        for (const TimelineCommand command : run) bar->addAction(commands.Action(command));
    }

    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(stretch);
    bar->addAction(commands.Action(ZoomOut));
    bar->addWidget(MakeZoomSlider(view));
    bar->addAction(commands.Action(ZoomIn));
    bar->addAction(commands.Action(ZoomToFit));
    return bar;
}

}  // namespace vindral::timeline
