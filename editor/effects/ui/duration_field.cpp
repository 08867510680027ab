#include "editor/effects/ui/duration_field.h"

#include <algorithm>

#include "editor/effects/ui/timecode_entry.h"
#include "widgets/qt_conversions.h"

namespace vindral {

DurationField::DurationField(TimecodeFormat format, int frames, int least, int most, QWidget* parent)
    : TimecodeStepper(format.standard, parent), m_format(format), m_least(least), m_most(most) {
    Show(frames);
    connect(this, &Stepper::Stepped, this, [this](int amount) { Show(Frames() + amount); });
    connect(this, &Stepper::editingFinished, this, [this] { Show(Frames()); });
}

int DurationField::Frames() const {
    return std::clamp(ParseTimecode(text().toStdString(), m_format), m_least, m_most);
}

void DurationField::Show(int frames) {
    SetText(ToQString(TimecodeText(std::clamp(frames, m_least, m_most), m_format)));
}

}  // namespace vindral
