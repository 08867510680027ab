#include "pip/ui/position_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "pip/ui/preset_tree.h"

namespace vindral {
namespace {

constexpr CNumberEdit::Range kSizes{0, CPipModel::kCoordinateLimit};

}  // namespace

CPipPositionPage::CPipPositionPage(CPipModel& model)
    : CPipPage(model, tr("Position, Size")),
      m_left(NewNumber("left", kCoordinates, [](CPipModel& target, int x) { target.SetLeft(x); })),
      m_top(NewNumber("top", kCoordinates, [](CPipModel& target, int y) { target.SetTop(y); })),
      m_width(NewNumber("width", kSizes, [](CPipModel& target, int width) { target.SetWidth(width); })),
      m_height(NewNumber("height", kSizes, [](CPipModel& target, int height) { target.SetHeight(height); })),
      m_fixAspect(NewCheckBox("fixAspect", tr("&Fix Aspect"), &CPipModel::SetFixAspect)),
      m_transparent(NewCheckBox("transparent", tr("T&ransparent"), &CPipModel::SetTransparent)),
      m_ratio(NewNumber("ratio", kPercentages, &CPipModel::SetTransparentRatio)) {
    auto* position = new QGridLayout(new QGroupBox(tr("Position"), this));
    AddRow(*position, tr("&Left :"), m_left);
    AddRow(*position, tr("&Top :"), m_top);

    auto* size = new QGridLayout(new QGroupBox(tr("Size"), this));
    AddRow(*size, tr(" &Width :"), m_width);
    AddRow(*size, tr("&Height :"), m_height);
    size->addWidget(m_fixAspect, 2, 0, 1, 2);

    auto* grid = new QGridLayout(this);
    grid->addWidget(position->parentWidget(), 0, 0, Qt::AlignTop);
    grid->addWidget(size->parentWidget(), 0, 1, Qt::AlignTop);
    grid->addWidget(m_transparent, 1, 0);
    grid->addWidget(WithUnit(m_ratio, tr("Percent")), 1, 1);
    FinishLayout(*grid, {m_left, m_top, m_width, m_height, m_fixAspect, m_transparent, m_ratio});
}

void CPipPositionPage::Refresh() {
    const PipKeyframe& keyframe = Model().CurrentKeyframe();
    const bool transparent = keyframe.transparent.value;
    Show(m_left, keyframe.rect.left, !keyframe.positionKeyed);
    Show(m_top, keyframe.rect.top, !keyframe.positionKeyed);
    Show(m_width, keyframe.rect.width(), !keyframe.sizeKeyed);
    Show(m_height, keyframe.effectiveHeight(CurrentPipGeometry()), !keyframe.sizeKeyed);
    Show(m_fixAspect, keyframe.fixAspect);
    Show(m_transparent, transparent, !keyframe.transparent.keyed);
    Show(m_ratio, keyframe.transparentRatio.value, transparent && !keyframe.transparentRatio.keyed);
    m_ratio->parentWidget()->setEnabled(transparent);
}

void CPipPositionPage::AddTreeItems(CPresetTree& tree) const {
    const bool transparent = Model().CurrentKeyframe().transparent.value;
    tree.AddGroup(windowTitle(), true,
                  {{tr("Position"), PresetItem::Position, true},
                   {tr("Size"), PresetItem::Size, true},
                   {tr("Fix Aspect"), PresetItem::FixAspect, false},
                   {tr("Transparent"), PresetItem::Transparent, transparent},
                   {tr("Transparent Ratio"), PresetItem::TransparentRatio, transparent}});
}

}  // namespace vindral
