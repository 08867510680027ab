#include "pip/ui/number_edit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>

namespace vindral {

CNumberEdit::CNumberEdit(Range range, QWidget* parent)
    : Stepper(QStringLiteral("-9999"), parent), m_range(range) {
    connect(this, &Stepper::TextEdited, this, &CNumberEdit::PassOn);
    connect(this, &Stepper::Stepped, this, &CNumberEdit::Step);
}

std::optional<int> CNumberEdit::GetInt() const {
    const bool startsWithNumber = text().contains(QRegularExpression(QStringLiteral(R"(^\s*[-+]?[0-9])")));
    return startsWithNumber ? std::optional(Number()) : std::nullopt;
}

std::optional<int> CNumberEdit::GetNonNegativeInt() const { return Number() < 0 ? std::nullopt : GetInt(); }

// Steps count on from the text. The model may round a single step away, as it does for a height with a fixed
// aspect, and steps from its value would then get nowhere.
void CNumberEdit::Step(int amount) {
    const std::int64_t stepped = std::int64_t{TakenNumber().value_or(m_value)} + amount;
    SetNumber(static_cast<int>(std::clamp<std::int64_t>(stepped, m_range.lowest, m_range.highest)));
    PassOn();
}

void CNumberEdit::PassOn() {
    m_showsUsersText = true;
    const QScopedValueRollback passingOn(m_passingOn, true);
    if (const std::optional<int> value = TakenNumber()) emit ValueEdited(*value);
}

void CNumberEdit::ShowValue(int value) {
    const bool changedElsewhere = value != m_value && !m_passingOn;
    if (changedElsewhere) m_showsUsersText = false;
    m_value = value;
    if (!m_showsUsersText) SetNumber(value);
}

bool CNumberEdit::event(QEvent* event) {
    // Text boxes take Ctrl+E for "end of line"; here it belongs to the dialog.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_E)) {
        return false;
    }
    return Stepper::event(event);
}

void CNumberEdit::focusOutEvent(QFocusEvent* event) {
    Stepper::focusOutEvent(event);
    m_showsUsersText = false;
    SetNumber(m_value);
}

}  // namespace vindral
