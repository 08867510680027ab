#pragma once

#include "editor/engine/mlt_avi.h"
#include "tests/host/session.h"

namespace vindral::host {

/// The script's edit engine, with the plug-ins loaded.
inline CMltAvi& Timeline(Session& session) {
    struct Engine : CMltAvi {
        Engine() { LoadPlugins(); }
    };
    return session.Get<Engine>();
}

}  // namespace vindral::host
