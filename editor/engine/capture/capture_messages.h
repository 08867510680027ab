#pragma once

#include "dv/timecode.h"

namespace vindral {

/// Why a capture could not go on.
enum class CaptureMessage { NotConnected, HardwareInUse, InFrameNotFound, BatchWriteError };

void ShowCaptureMessage(CaptureMessage message);

/// Says how much was captured; after an overrun, as a warning that the disk was too slow.
void ShowCaptureTotal(Timecode time, int frames, bool overran);

}  // namespace vindral
