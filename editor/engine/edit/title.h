#pragma once

#include "dv/frame_range.h"
#include "editor/engine/edit/kept_render.h"
#include "graphics/title_motion.h"

namespace vindral {

class CTitleObj;

/// A still overlay on one of the title rows. Titles of one row do not overlap.
struct Title {
    int start = 0;
    int length = 1;
    int row = 0;  ///< The object holds a copy, for the title editor and for storing.
    TitleEffect inEffect;
    TitleEffect outEffect;
    std::shared_ptr<CTitleObj> object;
    KeptRender render;

    FrameRange range() const { return {start, length}; }
};

}  // namespace vindral
