#pragma once

#include "dv/picture.h"

// The scenes of the sample tape, each at a time from its start.

namespace vindral {

void PaintHills(PictureView picture, double seconds);
void PaintBouncingBall(PictureView picture, double seconds);
void PaintSunset(PictureView picture, double seconds);

}  // namespace vindral
