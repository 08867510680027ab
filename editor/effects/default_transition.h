// The transition that new transitions start as, kept between runs in "RtTrDef.dat".
#pragma once

#include <string>
#include <system_error>

#include "editor/effects/effect_engine_driver.h"

namespace vindral {

/// What a new effect record is made for.
struct TransitionFormat {
    Standard standard = Standard::Ntsc;
    int duration = 0;  ///< In frames.
    Size visible;      ///< Of the effect rectangle, which is centred in the frame.
};

/// "Basic - Dissolve", in the system's language.
std::string DissolveEffectName();

/// A dissolve with the plug-in's own block.
CEffectParam MakeDissolve(const CEffectEngineDriver& driver, const TransitionFormat& format);

/// The stored transition with the format's rectangle; a dissolve when the file is missing or damaged.
CEffectParam LoadDefaultTransition(const CEffectEngineDriver& driver, const TransitionFormat& format);

/// When the file cannot be written, the earlier one stays.
[[nodiscard]] std::error_code SaveDefaultTransition(CEffectParam transition);

}  // namespace vindral
