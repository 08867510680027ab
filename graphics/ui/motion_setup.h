#pragma once

#include "graphics/title_motion.h"

class QWidget;

namespace vindral {

/// A sentence about a title effect, in the user's language.
std::string EffGetDescription(std::string_view name);

/// Which end of a title an effect is on.
enum class MotionEnd { In, Out };

/// Runs the effect's modal dialog, if it has one, and on OK rewrites its parameter block. True for OK.
bool EffSetup(QWidget* parent, TitleEffect& effect, MotionEnd end);

}  // namespace vindral
