#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"
#include "plugins/api/effect_api.h"

namespace vindral {

class CEffectEngineDriver;
class CEffectParam;
struct Composition;

/// What a transition effect's settings dialog is opened for.
struct EffectSetup {
    std::string name;
    int duration = 0;
    /// The transition whose clips the dialog may preview; nothing for an effect outside the timeline.
    std::optional<int> transition;
    QWidget* owner = nullptr;
    /// A wipe's pattern block, which the effect then takes without any dialog.
    std::optional<ConstByteSpan> pattern;
};

/// Runs the modal dialog. When it is accepted, `effect` takes the name and the new block; otherwise
/// it stays as it was. For the windows' thread, while no job runs.
bool RunEffectSetup(Composition& composition, CEffectEngineDriver& driver, CEffectParam& effect,
                    const EffectSetup& setup);

/// Decodes what one side of a transition shows `index` frames into it, in the size and
/// format of `picture`: YUY2, or B, G, R in 24 or 32 bits. Leaves the picture when there is no such frame.
void DecodeEffectPreviewFrame(const Composition& composition, int transition, int side, int index,
                              const EffectImageDesc& picture);

}  // namespace vindral
