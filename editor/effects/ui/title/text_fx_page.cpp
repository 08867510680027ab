#include "editor/effects/ui/title/text_fx_page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "editor/effects/ui/dialog_controls.h"
#include "editor/effects/ui/timecode_entry.h"
#include "editor/effects/ui/title/control_grid.h"
#include "editor/effects/ui/title/number_field.h"
#include "editor/effects/ui/title/title_host.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr NumberLimits kTimes{.least = 0};

TitleEffect& EffectAt(TitleMotion& motion, MotionEnd end) {
    return end == MotionEnd::In ? motion.in : motion.out;
}

}  // namespace

CTextFxPage::CTextFxPage(TitleMotion& motion, TitleTimeline& timeline, TimecodeFormat format)
    : m_motion(motion), m_timeline(timeline), m_format(format) {
    auto* page = new QVBoxLayout(this);
    page->addLayout(MakeInPointRow());
    page->addWidget(MakeMotionGroup(MotionEnd::In));
    page->addLayout(MakeHoldRow());
    page->addWidget(MakeMotionGroup(MotionEnd::Out));
    page->addStretch();
    ShowTimes();
}

void CTextFxPage::ShowTimes() {
    for (const auto& show : m_showSteps) show();
}

void CTextFxPage::ApplyTiming(const TitleMotion& motion) {
    if (motion != m_motion) {
        emit TimelineTouched();
        if (m_timeline.ApplyTitleSheetTiming(motion)) {
            m_motion = motion;
        } else {
            Ui().Beep();
        }
    }
    ShowTimes();
}

void CTextFxPage::SetInPoint() {
    TitleMotion moved = m_motion;
    moved.inPoint = m_timeline.CurrentFrame();
    ApplyTiming(moved);
}

void CTextFxPage::JumpTo(MotionBoundary boundary) {
    const int frame = FrameAt(m_motion, boundary);
    if (frame < 0 || frame >= m_timeline.FrameCount()) return;
    emit TimelineTouched();
    m_timeline.JumpToFrame(frame);
}

QString CTextFxPage::TimeText(int frames) const { return ToQString(TimecodeText(frames, m_format)); }

QLayout* CTextFxPage::MakeInPointRow() {
    auto* row = new QGridLayout;
    AddControlRow(*row, {{tr("In point:"), MakeTimeField("inPoint", &TitleMotion::inPoint)}});
    row->addWidget(MakeButton("setInPoint", tr("Set In point"), [this] { SetInPoint(); }), 0, 2);
    row->setColumnStretch(3, 1);
    row->addWidget(MakeButton("loop", tr("Loop play"), [this] { emit LoopPlayRequested(); }), 0, 4);
    return row;
}

QLayout* CTextFxPage::MakeHoldRow() {
    auto* total = new QLabel(this);
    total->setObjectName("total");
    m_showSteps.emplace_back([=, this] { total->setText(TimeText(m_motion.length())); });

    auto* row = new QGridLayout;
    AddControlRow(*row,
                  {{tr("Hold:"), MakeTimeField("hold", &TitleMotion::hold)}, {tr("Total time"), total}});
    row->setColumnStretch(2, 1);
    return row;
}

QWidget* CTextFxPage::MakeMotionGroup(MotionEnd end) {
    auto* group = new QGroupBox(end == MotionEnd::In ? tr("In motion") : tr("Out motion"), this);
    group->setObjectName(end == MotionEnd::In ? "in" : "out");
    auto* grid = new QGridLayout(group);
    AddEffectChoice(*grid, end);
    AddBoundaryButtons(*grid, end);
    return group;
}

void CTextFxPage::AddEffectChoice(QGridLayout& grid, MotionEnd end) {
    TitleEffect* const effect = &EffectAt(m_motion, end);
    auto* names = new QComboBox(this);
    for (int index = 0; const auto name = EffGetTitle(index); ++index) names->addItem(ToQString(*name));
    names->setPlaceholderText(ToQString(effect->name));
    names->setCurrentIndex(names->findText(ToQString(effect->name)));

    QWidget* time = MakeTimeField("time", [=](TitleMotion& m) -> int& { return EffectAt(m, end).duration; });
    QWidget* config = MakeButton("config", tr("Config."), [=, this] { EffSetup(this, *effect, end); });
    auto* description = new QLabel(this);
    m_showSteps.emplace_back([=] {
        config->setEnabled(EffSetupQuery(effect->name));
        description->setText(ToQString(EffGetDescription(effect->name)));
    });
    connect(names, &QComboBox::textActivated, this, [=, this](const QString& name) {
        if (name.toStdString() == effect->name) return;
        effect->name = name.toStdString();
        effect->params = EffGetParam(effect->name);
        ShowTimes();
    });

    AddControlRow(grid, {{tr("Motion:"), names}, {tr("Time :"), time}});
    grid.addWidget(config, 0, grid.columnCount());
    grid.addWidget(description, 1, 0, 1, -1);
    grid.setColumnStretch(1, 1);
}

void CTextFxPage::AddBoundaryButtons(QGridLayout& grid, MotionEnd end) {
    auto* row = new QHBoxLayout;
    const auto add = [&](MotionBoundary boundary, const QString& setText, const QString& goText) {
        auto* column = new QVBoxLayout;
        column->addWidget(MakeButton("set", setText, [=, this] {
            ApplyTiming(WithBoundaryAt(m_motion, boundary, m_timeline.CurrentFrame()));
        }));
        column->addWidget(MakeButton("go", goText, [=, this] { JumpTo(boundary); }));
        row->addLayout(column);
    };
    if (end == MotionEnd::In) {
        add(MotionBoundary::InStart, tr("Start in motion"), tr("Go in start"));
        add(MotionBoundary::InEnd, tr("End in motion"), tr("Go in end"));
    } else {
        add(MotionBoundary::OutStart, tr("Start out motion"), tr("Go out start"));
        add(MotionBoundary::OutEnd, tr("End out motion"), tr("Go out end"));
    }
    grid.addLayout(row, grid.rowCount(), 0, 1, -1);
}

QWidget* CTextFxPage::MakeTimeField(const char* name, const TimeOf& time) {
    auto* field = new TimecodeStepper(m_format.standard, this);
    field->setObjectName(name);
    m_showSteps.emplace_back([=, this] { field->SetText(TimeText(time(m_motion))); });

    const auto enter = [=, this](std::int64_t step) {
        TitleMotion changed = m_motion;
        time(changed) = kTimes.clamp(ParseTimecode(field->text().toStdString(), m_format) + step);
        ApplyTiming(changed);
    };
    connect(field, &Stepper::editingFinished, this, [=] { enter(0); });
    connect(field, &Stepper::Stepped, this, enter);
    return field;
}

}  // namespace vindral
