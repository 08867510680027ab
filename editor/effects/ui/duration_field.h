#pragma once

#include "dv/timecode.h"
#include "widgets/stepper.h"

namespace vindral {

/// A length or a position in frames, shown as a time code. Typed fields count from the right: "45" is 45
/// frames, and "2:00" two seconds.
class DurationField : public TimecodeStepper {
public:
    DurationField(TimecodeFormat format, int frames, int least, int most, QWidget* parent = nullptr);

    /// What the text says, within the limits.
    int Frames() const;

private:
    void Show(int frames);

    TimecodeFormat m_format;
    int m_least;
    int m_most;
};

}  // namespace vindral
