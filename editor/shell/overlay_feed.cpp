#include "editor/shell/overlay_feed.h"

#include <algorithm>
#include <utility>

#include "devlib/halvo32.h"
#include "devlib/overlay_surface.h"

namespace vindral {
namespace {

/// Y0 U Y1 V becomes Y0 U Y0 V Y1 U Y1 V.
void DoublePixels(const std::uint8_t* from, std::uint8_t* to) {
    for (const std::uint8_t* const end = to + kPicturePitch; to != end; from += 4) {
        const std::uint8_t doubled[] = {from[0], from[1], from[0], from[3],
                                        from[2], from[1], from[2], from[3]};
        to = std::ranges::copy(doubled, to).out;
    }
}

void CopyAtFullSize(const OverlayBand& band, PictureView picture) {
    const bool halfSize = band.size.width < kFrameWidth;
    for (int y = 0; y < picture.lines(); ++y) {
        if (halfSize) {
            DoublePixels(band.pixels + y / 2 * band.pitch, picture.line(y));
        } else {
            std::copy_n(band.pixels + y * band.pitch, kPicturePitch, picture.line(y));
        }
    }
}

}  // namespace

OverlayFeed::OverlayFeed(Standard standard, std::function<void()> announce)
    : m_announce(std::move(announce)), m_taken(standard), m_waiting(standard) {
    const Rect destination = m_taken.view().bounds();
    ZekStartOverlay(0, DDCreateOverlay([this](const OverlayBand& band) { Receive(band); }), 0, 0,
                    &destination);
}

OverlayFeed::~OverlayFeed() { DDDestroyOverlay(); }

ConstPictureView OverlayFeed::TakePicture() {
    const std::scoped_lock lock(m_mutex);
    if (std::exchange(m_isWaiting, false)) std::swap(m_taken, m_waiting);
    return m_taken;
}

void OverlayFeed::Receive(const OverlayBand& band) {
    const std::scoped_lock lock(m_mutex);
    CopyAtFullSize(band, m_waiting);
    // A paused output or deck repeats its picture, which is not worth painting again.
    if (m_isWaiting || m_waiting == m_taken) return;
    m_isWaiting = true;
    m_announce();
}

}  // namespace vindral
