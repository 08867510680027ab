#pragma once

#include <functional>
#include <optional>

#include "dv/picture.h"
#include "graphics/key_block.h"

namespace vindral {

class SetupHost;

/// The clip that a key is being set up for.
struct KeySetupClip {
    Standard standard = Standard::Ntsc;
    bool wide = false;
    int length = 1;  ///< frames
    /// The clip's picture at the current position; nothing while a job runs.
    std::optional<RgbPicture> picture{};
    /// Decodes a frame of the clip, counted from its start; false when it can't. May be empty.
    std::function<bool(int frame, RgbView into)> getFrame{};
};

/// Runs the modal dialog of a key. It rewrites `block` and calls the host's `ParamChanged` with every change,
/// and puts the block back on Cancel. True for OK. `host` may be null.
bool RunKeySetup(KeyKind kind, Bytes& block, const KeySetupClip& clip, SetupHost* host);

}  // namespace vindral
