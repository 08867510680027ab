#include "editor/engine/media/engine_job.h"

#include <cstdlib>

namespace vindral {

std::string TransportStatus::text(std::span<const std::string_view> speedNames) const {
    const std::string pause = paused ? " PAUSE" : "";
    if (IsRecording(mode)) return "REC" + pause + (convertingSamples ? " + SC" : "");
    if (mode == TransportMode::Playing) return "PLAY" + (inOut && !paused ? " IN-OUT" : pause);
    if (mode != TransportMode::Shuttling) return "STOP";
    const int fastest = static_cast<int>(speedNames.size() / 2);
    return "SHUTTLE " +
           std::string(std::abs(shuttleSpeed) <= fastest ? speedNames[fastest + shuttleSpeed] : "");
}

}  // namespace vindral
