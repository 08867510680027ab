#pragma once

#include <vector>

#include "editor/engine/edit/source.h"

namespace vindral {

/// A timeline at one moment, as undo keeps it and the project file holds it.
struct ProjectSnapshot {
    int version = 0;
    Bytes sections;
    /// Of the generated sources. Snapshots share these, so that a long undo list stays small.
    std::vector<SharedDvFrame> frames;

    /// Whether the two hold the same timeline: an edit between them changed nothing.
    friend bool operator==(const ProjectSnapshot& a, const ProjectSnapshot& b);
};

}  // namespace vindral
