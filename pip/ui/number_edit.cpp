#include "pip/ui/number_edit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

namespace vindral {

CNumberEdit::CNumberEdit(Range range, QWidget* parent)
    : Stepper(QStringLiteral("-9999"), parent), m_range(range) {
    connect(this, &Stepper::TextEdited, this, [this] {
        m_typing = true;
        PassOn();
    });
    connect(this, &Stepper::Stepped, this, [this](int amount) {
        m_typing = false;
        const std::int64_t stepped = std::int64_t{m_value} + amount;
        SetNumber(static_cast<int>(std::clamp<std::int64_t>(stepped, m_range.lowest, m_range.highest)));
        PassOn();
    });
}

std::optional<int> CNumberEdit::GetInt() const {
    const bool startsWithNumber = text().contains(QRegularExpression(QStringLiteral(R"(^\s*[-+]?[0-9])")));
    if (!startsWithNumber || (Number() < 0 && !m_range.takesNegative)) return std::nullopt;
    return Number();
}

void CNumberEdit::PassOn() {
    if (const std::optional<int> value = GetInt()) emit ValueEdited(*value);
}

void CNumberEdit::ShowValue(int value) {
    m_value = value;
    if (!m_typing) SetNumber(value);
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
    m_typing = false;
    SetNumber(m_value);
}

}  // namespace vindral
