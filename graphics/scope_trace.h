#pragma once

#include "dv/picture.h"
#include "graphics/plane.h"

namespace vindral {

/// How many samples of a picture fall on each point of a scope's screen.
using ScopeTrace = Plane<int>;

inline constexpr int kScopeLevels = 256;

/// One column for each pixel pair; luma 255 is the top row and 0 the bottom one.
ScopeTrace TraceWaveform(ConstPictureView picture);

/// U runs to the right and V upwards, each over `kScopeLevels` points.
ScopeTrace TraceVectors(ConstPictureView picture);

constexpr int WaveformRowOf(int luma) { return kScopeLevels - 1 - luma; }
constexpr Point VectorPointOf(Yuv color) { return {color.u, kScopeLevels - 1 - color.v}; }

}  // namespace vindral
