#include "graphics/ui/motion_setup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace vindral {
namespace {

class FadeDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(FadeDialog)

public:
    FadeDialog(QWidget* parent, FadeCurve curve, MotionEnd end)
        : QDialog(parent), m_curves(new QComboBox(this)) {
        setWindowTitle(end == MotionEnd::In ? tr("Fade In") : tr("Fade Out"));
        // In the order of `FadeCurve`.
        m_curves->addItems(
            {tr("Even"), tr("Gentle at both ends"), tr("Linger while faint"), tr("Linger while strong")});
        m_curves->setCurrentIndex(static_cast<int>(curve));

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* form = new QFormLayout(this);
        form->setSizeConstraint(QLayout::SetFixedSize);
        form->addRow(tr("&Pace:"), m_curves);
        form->addRow(buttons);
    }

    FadeCurve Curve() const { return static_cast<FadeCurve>(m_curves->currentIndex()); }

private:
    QComboBox* m_curves;
};

}  // namespace

std::string EffGetDescription(std::string_view name) {
    if (name == kFadeMotion) {
        return QCoreApplication::translate("TitleMotion", "The title fades in or out.").toStdString();
    }
    return QCoreApplication::translate("TitleMotion", "The title appears or disappears at once.")
        .toStdString();
}

bool EffSetup(QWidget* parent, TitleEffect& effect, MotionEnd end) {
    if (!EffSetupQuery(effect.name)) return false;
    FadeDialog dialog(parent, ReadFadeBlock(effect.params), end);
    if (dialog.exec() != QDialog::Accepted) return false;
    effect.params = MakeFadeBlock(dialog.Curve());
    return true;
}

}  // namespace vindral
