#pragma once

#include <mutex>

#include "devlib/overlay_surface.h"
#include "dv/picture.h"

namespace vindral {

/// The preview: keeps the last picture in a back buffer, and while it has a surface, writes each to
/// the surface's next band and shows that. One lock covers buffer, surface and listener, so none of
/// them can go away under a thread that is showing a picture.
class Overlay {
public:
    static constexpr int kSurfacePitch = kPicturePitch;

    explicit Overlay(Standard standard) : m_standard(standard) {}

    /// Makes a black back buffer. False for a size that is neither half nor full.
    bool SetupOverlay(int size);
    void FreeOverlayBuffer();

    std::uint8_t* CreateSurface(OverlayListener listener);
    void DestroySurface();
    bool EnableBand(Rect source, Rect destination);

    void Start(std::uint8_t* surface, Rect destination);
    void Stop() { Start(nullptr, {}); }

    void ShowOverlayFrame(ConstPictureView picture);

private:
    Size PictureSize() const;
    void ShowBackBuffer();
    bool TellListener(Rect source, Rect destination);

    const Standard m_standard;
    std::mutex m_mutex;

    bool m_fullSize = false;
    Bytes m_backBuffer;

    Bytes m_surface;
    OverlayListener m_listener;

    std::uint8_t* m_target = nullptr;
    Rect m_destination;
    int m_nextBand = 0;
};

}  // namespace vindral
