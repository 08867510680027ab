#include "editor/engine/compose/frame_slot.h"

namespace vindral {

std::optional<Timecode> FrameSlot::sourceTimecode() const {
    const bool mainOnLaneB = layers[kMainLayer].present() && layers[kMainLayer].clip().roll == 1;
    const LayerIndex laneB = mainOnLaneB ? kMainLayer : kIncomingLayer;
    const LayerIndex laneA = mainOnLaneB ? kIncomingLayer : kMainLayer;
    for (const LayerIndex layer : {kInsertLayer, laneB, laneA}) {
        if (layers[layer].timecode) return layers[layer].timecode;
    }
    return std::nullopt;
}

}  // namespace vindral
