#include "editor/shell/settings/settings_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "widgets/qt_conversions.h"

namespace vindral {

void SettingsForm::AddCheck(const QString& text, bool& variable) {
    auto* box = new QCheckBox(text);
    box->setChecked(variable);
    connect(box, &QCheckBox::toggled, [&variable](bool checked) { variable = checked; });
    m_rows->addRow(QString(), box);
}

void SettingsForm::AddNumber(const QString& label, int& variable, int least, int most, const QString& unit) {
    auto* box = new QSpinBox;
    box->setRange(least, most);
    box->setValue(variable);
    if (!unit.isEmpty()) box->setSuffix(" " + unit);
    connect(box, &QSpinBox::valueChanged, [&variable](int value) { variable = value; });
    m_rows->addRow(label, box);
}

void SettingsForm::AddTimecode(const QString& label, int& variable, TimecodeFormat format) {
    auto* edit = new QLineEdit;
    edit->setInputMask("99:99:99:99;0");
    edit->setText(ToQString(TimecodeText(variable, format)).replace(';', ':'));
    connect(edit, &QLineEdit::textEdited, [edit, format, &variable] {
        const auto field = [edit](int index) {
            return edit->displayText().section(':', index, index).toInt();
        };
        variable = ToFrameNumber({field(0), field(1), field(2), field(3)}, format);
    });
    m_rows->addRow(label, edit);
}

void SettingsForm::AddNote(const QString& text) {
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    m_rows->addRow(note);
}

QButtonGroup* SettingsForm::AddRadioRow(const QString& label, const QStringList& texts, int chosen) {
    auto* group = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = new QRadioButton(texts[index]);
        button->setChecked(index == chosen);
        group->addButton(button, index);
        row->addWidget(button);
    }
    m_rows->addRow(label, row);
    return group;
}

}  // namespace vindral
