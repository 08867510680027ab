#pragma once

#include "platform/geometry.h"

namespace vindral {

/// Where a document lies in a widget. Results are truncated toward zero.
struct CanvasMapping {
    Point canvasOrigin;  ///< Pixels. The canvas is larger than the view while zoomed in.
    Point canvasSize;
    Point documentOrigin;  ///< The point of the document at the top left of the canvas.
    Point documentExtent;  ///< A negative extent turns its axis round.
    Point margin;          ///< Pixels kept free on each side.
    Point aspect;          ///< The shape of the drawing area; with a 0 it fills the canvas.

    Point DeviceToDoc(Point point) const;
    Point DocToDevice(Point point) const;
    /// Rectangles come back normalised.
    Rect DeviceToDoc(const Rect& rect) const;
    Rect DocToDevice(const Rect& rect) const;
    Point DeviceToDocSize(Point size) const;
    Point DocToDeviceSize(Point size) const;

private:
    /// The drawing area without its margins.
    Rect ContentArea() const;
};

}  // namespace vindral
