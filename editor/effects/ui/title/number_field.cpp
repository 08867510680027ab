#include "editor/effects/ui/title/number_field.h"

#include "platform/scoped_value.h"

namespace vindral {

NumberField::NumberField(NumberLimits limits, QWidget* parent)
    : Stepper(QStringLiteral("1024"), parent), m_limits(limits) {
    connect(this, &Stepper::editingFinished, this, [this] { Enter(Number()); });
    connect(this, &Stepper::Stepped, this, [this](int amount) { Enter(std::int64_t{Number()} + amount); });
}

void NumberField::Show(int value) {
    m_value = value;
    if (!m_typing) SetNumber(value);
}

void NumberField::Enter(std::int64_t value) {
    Report(value);
    SetNumber(m_value);
}

void NumberField::FollowTyping() {
    connect(this, &Stepper::TextEdited, this, [this] {
        const ScopedValue typing(m_typing, true);
        Report(Number());
    });
}

void NumberField::Report(std::int64_t value) {
    const int limited = m_limits.clamp(value);
    if (std::exchange(m_value, limited) != limited) emit Changed(limited);
}

}  // namespace vindral
