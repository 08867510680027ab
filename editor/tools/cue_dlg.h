#pragma once

#include <optional>

class QWidget;

namespace vindral {

/// Asks to which time code the tape is to be wound, and gives its frame number.
std::optional<int> AskForCueTarget(QWidget* parent);

}  // namespace vindral
