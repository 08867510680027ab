#pragma once

#include <string>
#include <string_view>

namespace vindral {
class CEffectEngineDriver;
class CEffectParam;
}  // namespace vindral

// Projects before version 624 call the basic effects by other names, in the system's language.

namespace vindral::project {

/// A name that is not known becomes the dissolve's.
std::string PresentEffectName(std::string_view oldName, bool japanese);

/// Renames the effect and hands it the old block, if an effect of the new name is installed.
void UpdateOldEffect(CEffectParam& effect, CEffectEngineDriver& driver);

}  // namespace vindral::project
