#pragma once

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "editor/timeline/view/layout.h"

namespace vindral::timeline {

/// What a drag shows of the edit that letting go would make.
struct DragFeedback {
    struct Ghost {
        Lane lane;
        FrameRange range;
    };

    std::vector<Ghost> ghosts;
    std::optional<int> insertion;  ///< The Main AV cut at which something would go in.
    std::optional<int> guide;      ///< The cut that the drag has snapped to.
    QString label;
    QPoint pointer;
};

}  // namespace vindral::timeline
