#include "plugins/filters/ui/setup_windows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "platform/setup_host.h"
#include "widgets/translations.h"

namespace vindral::filters {
namespace {

constexpr int kSliderWidth = 220;

/// The one number that a window sets.
struct Amount {
    QString title;
    QString label;
    QString unit;
    int minimum;
    int maximum;
};

class AmountWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(AmountWindow)

public:
    static Amount Strength() {
        return {tr("Monochrome"), tr("&Strength:"), " %", 0, MonochromeSettings::kFullStrength};
    }

    static Amount Gain() {
        return {tr("Gain"), tr("&Gain:"), " dB", GainSettings::kLeastDecibels, GainSettings::kMostDecibels};
    }

    AmountWindow(SetupHost& host, const Amount& amount, int& value)
        : QDialog(host.Window()), m_host(host), m_value(value), m_valueBefore(value) {
        setWindowTitle(amount.title);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setMinimumWidth(kSliderWidth);
        slider->setRange(amount.minimum, amount.maximum);
        slider->setValue(value);
        auto* number = new QSpinBox;
        number->setRange(amount.minimum, amount.maximum);
        number->setSuffix(amount.unit);
        number->setValue(value);
        auto* label = new QLabel(amount.label);
        label->setBuddy(number);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        connect(slider, &QSlider::valueChanged, number, &QSpinBox::setValue);
        connect(number, &QSpinBox::valueChanged, slider, &QSlider::setValue);
        connect(number, &QSpinBox::valueChanged, this, &AmountWindow::Change);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(this, &QDialog::rejected, this, [this] { Change(m_valueBefore); });

        auto* layout = new QGridLayout(this);
        layout->addWidget(label, 0, 0);
        layout->addWidget(slider, 0, 1);
        layout->addWidget(number, 0, 2);
        layout->addWidget(buttons, 1, 0, 1, 3);
    }

private:
    void Change(int value) {
        if (value == m_value) return;
        m_value = value;
        m_host.ParamChanged();
    }

    SetupHost& m_host;
    int& m_value;
    int m_valueBefore;
};

bool RunWindow(SetupHost& host, Amount (*describe)(), int& value) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    InstallTranslations();
    return AmountWindow(host, describe(), value).exec() == QDialog::Accepted;
}

}  // namespace

bool RunSetupWindow(SetupHost& host, MonochromeSettings& settings) {
    return RunWindow(host, AmountWindow::Strength, settings.strength);
}

bool RunSetupWindow(SetupHost& host, GainSettings& settings) {
    return RunWindow(host, AmountWindow::Gain, settings.decibels);
}

}  // namespace vindral::filters
