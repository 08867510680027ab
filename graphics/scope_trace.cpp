#include "graphics/scope_trace.h"

namespace vindral {

ScopeTrace TraceWaveform(ConstPictureView picture) {
    ScopeTrace trace(kFrameWidth / 2, kScopeLevels);
    for (int y = 0; y < picture.lines(); ++y) {
        for (int x = 0; x < kFrameWidth; ++x) ++trace.at(x / 2, WaveformRowOf(PixelAt(picture, x, y).y));
    }
    return trace;
}

ScopeTrace TraceVectors(ConstPictureView picture) {
    ScopeTrace trace(kScopeLevels, kScopeLevels);
    for (int y = 0; y < picture.lines(); ++y) {
        for (int x = 0; x < kFrameWidth; x += 2) {
            const Point point = VectorPointOf(PixelAt(picture, x, y));
            ++trace.at(point.x, point.y);
        }
    }
    return trace;
}

}  // namespace vindral
