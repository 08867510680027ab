#pragma once

#include <optional>

#include "widgets/stepper.h"

namespace vindral {

/// A box for a whole number. It passes on every number that the user types, however large: limiting is the
/// model's business. Only its buttons keep to a range.
class CNumberEdit : public Stepper {
    Q_OBJECT

public:
    struct Range {
        int lowest;
        int highest;
        bool takesNegative = true;  ///< Otherwise a negative text is ignored.
    };

    CNumberEdit(Range range, QWidget* parent);

    /// The number that the text starts with, if there is one.
    std::optional<int> GetInt() const;
    std::optional<int> GetNonNegativeInt() const;

    /// Shows `value`. When that is the model's answer to what the user typed or stepped here, the user's text
    /// stays until the box loses the focus.
    void ShowValue(int value);

signals:
    void ValueEdited(int value);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<int> TakenNumber() const { return m_range.takesNegative ? GetInt() : GetNonNegativeInt(); }
    void Step(int amount);
    void PassOn();

    Range m_range;
    int m_value = 0;
    bool m_showsUsersText = false;
    bool m_passingOn = false;
};

}  // namespace vindral
