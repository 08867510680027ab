#pragma once

#include <cstdint>
#include <functional>

#include "platform/attributes.h"
#include "platform/geometry.h"

// The surface through which preview pictures reach the screen: YUY2 memory with several bands, one
// above the other, which the library writes and shows in turn. After `VPOpen`:
//
//     ZekStartOverlay(0, DDCreateOverlay(listener), 0, 0, &rectangle);

namespace vindral {

/// A picture on show: 720 x 480 or 576, or at half size one field with every other pixel.
struct OverlayBand {
    const std::uint8_t* pixels = nullptr;  ///< Valid during the listener's call.
    int pitch = 0;
    Size size;
    Rect destination;
};

/// Runs on whichever thread showed the picture, with the library's locks held: it should copy the
/// picture and return, and must not call the library.
using OverlayListener = std::function<void(const OverlayBand&)>;

/// Replaces the surface, of which there is one, and gives its memory.
VINDRAL_EXPORT std::uint8_t* DDCreateOverlay(OverlayListener listener);
/// Stops the overlay too. When it returns the listener is not running and will not run again.
VINDRAL_EXPORT void DDDestroyOverlay();

/// The bytes from one line of the surface to the next.
VINDRAL_EXPORT int DDGetOverlayPitch();
/// Shows that part of the surface to the listener.
VINDRAL_EXPORT bool DDEnableOverlay(const Rect* source, const Rect* destination, int ignored);

}  // namespace vindral
