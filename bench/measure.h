#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "dv/picture.h"

// Speeds are stated in D: the processor time that libavcodec takes to decode one noisy NTSC DV
// frame on one thread, measured in the same run. So a figure means the same on every machine.

namespace vindral::bench {

/// D, in seconds.
double DecodeUnit();

/// The frame that D is measured on, and its picture.
ConstByteSpan NoisyFrame();
const Picture& NoisyPicture();

/// Runs `work` as the benchmark's loop, and reports the processor time of all threads for one run
/// of it, in D, beside the most that it should take.
void MeasureInD(benchmark::State& state, double aim, const std::function<void()>& work);

/// Reports a figure of another kind beside the most that it should be.
void Report(benchmark::State& state, double figure, double aim, const char* unit);

/// The processor time of all this process's threads so far, in seconds.
double ProcessorSeconds();

}  // namespace vindral::bench
