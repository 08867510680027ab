#include "devlib/overlay.h"

#include <algorithm>

#include "devlib/adjustments.h"

namespace vindral {
namespace {

constexpr int kHalfSizeBands = 4;
constexpr int kFullSizeBands = 3;
constexpr int kPairBytes = 2 * Yuy2::kBytesPerPixel;

/// The even lines, and of each four pixels Y0 U0 Y1 V0 Y2 U1 Y3 V1 the pair Y0 U0 Y2 V0.
void Halve(ConstPictureView picture, std::uint8_t* out) {
    for (int y = 0; y < picture.lines(); y += 2) {
        const std::uint8_t* line = picture.line(y);
        for (int x = 0; x < kPicturePitch; x += 2 * kPairBytes, out += kPairBytes) {
            const auto first = LoadLe<std::uint32_t>(line + x);
            const auto second = LoadLe<std::uint32_t>(line + x + kPairBytes);
            StoreLe<std::uint32_t>(out, (first & 0xFF00FFFF) | (second & 0xFF) << 16);
        }
    }
}

}  // namespace

bool Overlay::SetupOverlay(int size) {
    if (size != kOverlayHalfSize && size != kOverlayFullSize) return false;
    const std::scoped_lock lock(m_mutex);
    m_fullSize = size == kOverlayFullSize;
    m_nextBand = 0;
    m_backBuffer.resize(PictureSize().width * PictureSize().height * Yuy2::kBytesPerPixel);
    for (std::size_t at = 0; at < m_backBuffer.size(); at += kPairBytes)
        StoreLe<std::uint32_t>(&m_backBuffer[at], YUY2_BLACK);
    return true;
}

void Overlay::FreeOverlayBuffer() {
    const std::scoped_lock lock(m_mutex);
    m_backBuffer = Bytes();
}

std::uint8_t* Overlay::CreateSurface(OverlayListener listener) {
    const std::scoped_lock lock(m_mutex);
    m_target = nullptr;
    m_listener = std::move(listener);
    m_surface.resize(kFullSizeBands * PictureBytes(m_standard));  // Room for either size.
    return m_surface.data();
}

void Overlay::DestroySurface() {
    const std::scoped_lock lock(m_mutex);
    m_target = nullptr;
    m_listener = nullptr;
    m_surface = Bytes();
}

bool Overlay::EnableBand(Rect source, Rect destination) {
    const std::scoped_lock lock(m_mutex);
    return TellListener(source, destination);
}

void Overlay::Start(std::uint8_t* surface, Rect destination) {
    const std::scoped_lock lock(m_mutex);
    m_target = surface;
    m_destination = destination;
    ShowBackBuffer();
}

void Overlay::ShowOverlayFrame(ConstPictureView picture) {
    const std::scoped_lock lock(m_mutex);
    if (m_backBuffer.empty()) return;
    if (m_fullSize) {
        CopyBytes(picture.bytes(), m_backBuffer);
    } else {
        Halve(picture, m_backBuffer.data());
    }
    ShowBackBuffer();
}

Size Overlay::PictureSize() const {
    const int divisor = m_fullSize ? 1 : 2;
    return {kFrameWidth / divisor, Lines(m_standard) / divisor};
}

void Overlay::ShowBackBuffer() {
    if (!m_target || m_backBuffer.empty()) return;
    const Size size = PictureSize();
    const Rect band = Rect::at({0, m_nextBand * size.height}, size);
    const int lineBytes = size.width * Yuy2::kBytesPerPixel;
    for (int y = 0; y < size.height; ++y)
        std::copy_n(&m_backBuffer[y * lineBytes], lineBytes, m_target + (band.top + y) * kSurfacePitch);
    TellListener(band, m_destination);
    m_nextBand = (m_nextBand + 1) % (m_fullSize ? kFullSizeBands : kHalfSizeBands);
}

bool Overlay::TellListener(Rect source, Rect destination) {
    const Rect surface{0, 0, kFrameWidth, static_cast<int>(m_surface.size() / kSurfacePitch)};
    if (!m_listener || source.empty() || source.intersected(surface) != source) return false;
    m_listener({.pixels = &m_surface[source.top * kSurfacePitch + source.left * Yuy2::kBytesPerPixel],
                .pitch = kSurfacePitch,
                .size = source.size(),
                .destination = destination});
    return true;
}

}  // namespace vindral
