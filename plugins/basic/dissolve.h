#pragma once

#include "plugins/basic/renderer.h"

namespace vindral::basic {

/// Fades one picture into the other. Nothing moves, so both fields take the same weight.
class DissolveRenderer final : public Renderer {
public:
    void Render(const Pictures& pictures, Progress progress) override;
};

}  // namespace vindral::basic
