#pragma once

#include "dv/picture.h"

namespace vindral {

// Slow motion and still frames show one field at a time: the lines of field `k` stay and those between them
// are interpolated, in place. `k` counts in time, so 0 keeps the odd lines and 1 the even ones. The two
// halves write different lines and read only those that stay, so they may run at once.

void TrevvoUpperHalf(PictureView picture, int k);
void TrevvoLowerHalf(PictureView picture, int k);

}  // namespace vindral
