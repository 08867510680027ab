#pragma once

#include <optional>

#include "plugins/api/effect_api.h"
#include "plugins/basic/effect_settings.h"

namespace vindral::basic {

/// Runs the settings dialog that all wipes share: a control for each setting, and a preview of the
/// transition's own frames. Nothing when the user cancels.
std::optional<EffectSettings> RunSettingsDialog(const EffectSettings& settings,
                                                const EffectFrameContext& context);

}  // namespace vindral::basic
