#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "widgets/stepper.h"

namespace vindral {

/// The values from `least` to `most`, both included.
struct NumberLimits {
    int least = INT_MIN;
    int most = INT_MAX;

    constexpr int clamp(std::int64_t value) const {
        return static_cast<int>(std::clamp<std::int64_t>(value, least, most));
    }
};

/// A stepper for a whole number. Anything may be typed; when the field is left it shows the nearest value
/// within its limits.
class NumberField : public Stepper {
    Q_OBJECT

public:
    explicit NumberField(NumberLimits limits, QWidget* parent = nullptr);

    /// Emits nothing.
    void Show(int value);
    /// As if the user had entered the value.
    void Enter(std::int64_t value);
    /// Makes each keystroke count at once.
    void FollowTyping();

signals:
    /// The user has entered another value than the one shown.
    void Changed(int value);

private:
    void Report(std::int64_t value);

    NumberLimits m_limits;
    int m_value = 0;
    bool m_typing = false;
};

}  // namespace vindral
