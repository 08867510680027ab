#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QWidget>
#include <vector>

#include "dv/timecode.h"

namespace vindral {

/// A page of settings. Each control shows a variable and writes every change straight into it, so
/// the variables must outlive the page.
class SettingsForm : public QWidget {
public:
    template <class Value>
    struct Option {
        QString text;
        Value value;
    };

    SettingsForm() : m_rows(new QFormLayout(this)) {}

    void AddCheck(const QString& text, bool& variable);
    void AddNumber(const QString& label, int& variable, int least, int most, const QString& unit = {});
    /// The variable counts frames.
    void AddTimecode(const QString& label, int& variable, TimecodeFormat format);
    void AddNote(const QString& text);

    template <class Value>
    void AddList(const QString& label, Value& variable, std::vector<Option<Value>> options) {
        auto* list = new QComboBox;
        for (const Option<Value>& option : options) {
            list->addItem(option.text);
            if (option.value == variable) list->setCurrentIndex(list->count() - 1);
        }
        connect(list, &QComboBox::currentIndexChanged,
                [&variable, options](int index) { variable = options[index].value; });
        m_rows->addRow(label, list);
    }

    /// One radio button for each value of an enumeration that counts from 0.
    template <class Enum>
    void AddRadios(const QString& label, Enum& variable, const QStringList& texts) {
        connect(AddRadioRow(label, texts, static_cast<int>(variable)), &QButtonGroup::idClicked,
                [&variable](int index) { variable = static_cast<Enum>(index); });
    }

private:
    QButtonGroup* AddRadioRow(const QString& label, const QStringList& texts, int chosen);

    QFormLayout* m_rows;
};

}  // namespace vindral
