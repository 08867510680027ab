#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <optional>
#include <vector>

#include "editor/engine/edit/clip.h"
#include "editor/engine/edit/generated_clips.h"

class QWidget;

namespace vindral::timeline {

struct SpeedChoice {
    int speed = kNormalSpeed;
    bool keepLength = false;
};

struct ColourChoice {
    ColorClipName colour;
    std::optional<int> length;  ///< Asked for only when it is set.
};

/// The small modal questions of the timeline's commands. Each gives nothing when it is cancelled.
class ClipDialogs {
    Q_DECLARE_TR_FUNCTIONS(ClipDialogs)

public:
    static std::optional<int> AskDuration(QWidget* parent, int frames, int least, int most);
    static std::optional<SpeedChoice> AskSpeed(QWidget* parent, const Clip& clip);
    static std::optional<ColourChoice> AskColour(QWidget* parent, const ColourChoice& start);
    /// Starts in the folder of the last time.
    static std::vector<std::filesystem::path> AskFiles(QWidget* parent);
};

}  // namespace vindral::timeline
