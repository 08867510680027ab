#pragma once

#include <memory>

#include "editor/engine/render/export_feed.h"
#include "editor/engine/render/render_cache.h"
#include "editor/engine/render/trim_source.h"

namespace vindral {

/// What an edit engine keeps for its renders.
struct RenderState {
    explicit RenderState(EditModel& model) : cache(model) {}

    RenderCache cache;
    TrimSource m_trimReader;

    /// From the start of an export to its end.
    std::unique_ptr<ExportFeed> feed;
    int audioRateBeforeExport = 0;
    bool outputSuspended = false;
};

}  // namespace vindral
