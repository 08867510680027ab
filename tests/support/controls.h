#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>
#include <stdexcept>

// A dialog's controls, used as a person would. Each function throws when the control is not there.

namespace vindral::test {

/// By its object name.
template <class Control = QWidget>
Control& ControlNamed(const QWidget& parent, const QString& name = {}) {
    if (auto* control = parent.findChild<Control*>(name)) return *control;
    throw std::out_of_range("no control named " + name.toStdString());
}

inline QAbstractButton& ButtonSaying(const QWidget& parent, const QString& text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->text() == text) return *button;
    }
    throw std::out_of_range("no button says " + text.toStdString());
}

/// Types over a field's text and leaves the field. Gives what it shows then.
inline std::string EnterInto(const QWidget& parent, const QString& name, const QString& text) {
    auto& field = ControlNamed<QAbstractSpinBox>(parent, name);
    field.selectAll();
    QTest::keyClicks(&field, text);
    emit field.editingFinished();
    return field.text().toStdString();
}

inline void ChooseFrom(QComboBox& list, const QString& text) {
    const int index = list.findText(text);
    if (index < 0) throw std::out_of_range("the list has no " + text.toStdString());
    list.setCurrentIndex(index);
    emit list.activated(index);
    emit list.textActivated(text);
}

}  // namespace vindral::test
