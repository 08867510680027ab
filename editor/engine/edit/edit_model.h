#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/edit_modes.h"
#include "editor/engine/edit/engine_settings.h"
#include "editor/engine/edit/render_listener.h"
#include "editor/engine/edit/source_pool.h"

namespace vindral {

/// All that an edit works on. The editors are the functions in namespace `edit`, one header for
/// each topic; they need no file, thread or window. Given a clip, transition, title or group that
/// does not exist, an editor changes nothing and says so, and so does one that refuses.
struct EditModel {
    EditModel(const EngineSettings& engineSettings, SourcePool::Opener opener)
        : settings(engineSettings), sources(std::move(opener)) {}

    /// Titles are then drawn over the output, and rendered segments hold none.
    bool titlesAreLive() const { return settings.m_bRealtimeTitle && modes.m_bDecodedOutput; }

    EngineSettings settings;
    EditModes modes;
    SourcePool sources;
    EditList list;
    RenderListener* renders = nullptr;  ///< Null when nothing caches renders.

    /// The linked-clip cache: Ex Audio clips that have followed the Main AV clip being edited
    /// already, so that ripples leave them alone.
    std::array<ClipRef, 2> movedPartners;
};

}  // namespace vindral
