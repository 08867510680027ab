#include "editor/engine/media/engine_standard.h"

#include "devlib/halvo32.h"
#include "platform/settings.h"

namespace vindral {

DvStandardGlobals DvStandardGlobals::fromDevice() {
    return {.standard = DeviceStandard(),
            .lockedAudio = ZekGetAdjustment(ADJ_TRACK_PITCH) == 0,
            .canonAudio = ZekGetAdjustment(ADJ_CANON_AUDIO),
            .capture32To48 = static_cast<std::uint16_t>(ZekGetAdjustment(ADJ_CAPTURE_32_TO_48))};
}

bool IsOpenDmlPermitted() { return SharedSettings().GetInt("Reelhaven", "AVI1", 0) == 0; }

}  // namespace vindral
