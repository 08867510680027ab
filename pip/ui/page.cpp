#include "pip/ui/page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "pip/ui/hatch_color_button.h"
#include "widgets/qt_conversions.h"

namespace vindral {

CPipPage::CPipPage(CPipModel& model, const QString& title) : m_model(model) { setWindowTitle(title); }

void CPipPage::Apply(const Setter& setter, int value) {
    setter(m_model, value);
    emit Edited();
}

CNumberEdit* CPipPage::NewNumber(const char* name, CNumberEdit::Range range, Setter setter) {
    auto* number = new CNumberEdit(range, this);
    number->setObjectName(name);
    connect(number, &CNumberEdit::ValueEdited, this, [this, setter](int value) { Apply(setter, value); });
    return number;
}

QCheckBox* CPipPage::NewCheckBox(const char* name, const QString& text, Setter setter) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setBackgroundRole(QPalette::Window);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(box, &QCheckBox::clicked, this, [this, setter](bool on) { Apply(setter, on); });
    return box;
}

CColorButton* CPipPage::NewColorButton(const char* name, Setter setter) {
    auto* button = new CColorButton(this);
    button->setObjectName(name);
    connect(button, &ColorButton::ColorChosen, this,
            [this, setter](const QColor& color) { Apply(setter, static_cast<int>(ToRgb(color).word())); });
    return button;
}

void CPipPage::AddRow(QGridLayout& grid, const QString& label, QWidget* control) {
    auto* text = new QLabel(label);
    text->setBuddy(control);
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    grid.addWidget(text, row, 0, Qt::AlignRight);
    grid.addWidget(control, row, 1);
}

QWidget* CPipPage::WithUnit(CNumberEdit* number, const QString& unit) {
    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins({});
    row->addWidget(number);
    row->addWidget(new QLabel(unit));
    return both;
}

void CPipPage::FinishLayout(QGridLayout& grid, const QWidgetList& controls) {
    grid.setRowStretch(grid.rowCount(), 1);
    grid.setColumnStretch(grid.columnCount(), 1);
    for (qsizetype next = 1; next < controls.size(); ++next) setTabOrder(controls[next - 1], controls[next]);
}

void CPipPage::MarkUnset(QWidget* control, QPalette::ColorRole background, bool unset) const {
    QPalette marked;
    if (unset) {
        const QColor grey = palette().color(QPalette::Disabled, QPalette::Text).darker(200);
        for (const auto role : {QPalette::Text, QPalette::WindowText}) marked.setColor(role, grey);
        marked.setBrush(background, UnsetValueBrush(palette()));
    }
    control->setPalette(marked);
}

void CPipPage::Show(CNumberEdit* number, int value, bool unset) const {
    number->ShowValue(value);
    MarkUnset(number, QPalette::Base, unset);
}

void CPipPage::Show(QCheckBox* box, int on, bool unset) const {
    box->setChecked(on != 0);
    MarkUnset(box, QPalette::Window, unset);
    box->setAutoFillBackground(unset);
}

void CPipPage::Show(CColorButton* button, PipColor color, bool unset) const {
    button->SetColor(ToQColor(Rgb::fromWord(color)));
    button->SetHatch(unset);
}

void CPipPage::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape);
}

}  // namespace vindral
