#include "editor/tools/cue_dlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

#include "editor/effects/ui/duration_field.h"
#include "editor/engine/capture/tape_distance.h"
#include "editor/tools/deck_reading.h"

namespace vindral {
namespace {

struct CueDialog {
    Q_DECLARE_TR_FUNCTIONS(vindral::CueDialog)
};

}  // namespace

std::optional<int> AskForCueTarget(QWidget* parent) {
    const DeckReading deck = DeckReading::now();
    QDialog dialog(parent);
    dialog.setWindowTitle(CueDialog::tr("Cue"));
    auto* target =
        new DurationField(deck.format, deck.position.value_or(0), 0, FramesPerDay(deck.format) - 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout(&dialog);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(CueDialog::tr("Wind the tape &to:"), target);
    form->addRow(buttons);
    target->selectAll();
    return dialog.exec() == QDialog::Accepted ? std::optional(target->Frames()) : std::nullopt;
}

}  // namespace vindral
