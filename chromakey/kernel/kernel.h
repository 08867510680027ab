#pragma once

#include "chromakey/kernel/chroma_filter.h"
#include "chromakey/kernel/field_area.h"

namespace vindral::keyloom {

/// Every kernel of every table. Each strip of the area flows through the same stages:
///
///     source --+--> chroma filter --> Key --> alpha ---+--> Output
///              +--> Cancel --> foreground -------------+
template <class Key, class Cancel, ChromaForm F, class Output>
void Kernel(const KeyFrameInfo* info, const ChromaKeyParam* param, uintptr_t levelOrMask) {
    const FieldArea area(*info);
    if (area.empty()) {
        return;
    }

    ChromaFilter filter(F, area.pairs());
    const Key key(*param);
    Cancel cancel(*param);
    Output output(levelOrMask);

    area.ForEachStrip(F, [&](const Strip& strip) {
        PerPixel<uint8_t> alpha;
        key.Alpha(strip, filter.Reconstruct(strip), alpha);
        output.Write(strip, alpha, cancel.Foreground(strip));
    });
}

}  // namespace vindral::keyloom
