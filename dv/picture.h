#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

#include "dv/color.h"
#include "dv/standard.h"
#include "platform/bytes.h"

namespace vindral {

/// Y0 U Y1 V for each pair of pixels. Interlaced; the odd lines are the earlier field.
struct Yuy2 {
    static constexpr int kBytesPerPixel = 2;
};
/// B, G, R for each pixel: previews.
struct Bgr24 {
    static constexpr int kBytesPerPixel = 3;
};

/// The even field holds line 0.
enum class Field { Even = 0, Odd = 1 };
constexpr int FirstLine(Field field) { return static_cast<int>(field); }

/// A whole frame in someone else's memory: 720 pixels a line, top line first, no padding.
template <class Format, class Byte>
struct BasicPictureView {
    static constexpr int kPitch = kFrameWidth * Format::kBytesPerPixel;

    Byte* data = nullptr;
    Standard standard = Standard::Ntsc;

    constexpr int lines() const { return Lines(standard); }
    constexpr std::size_t size() const { return std::size_t{kPitch} * lines(); }
    constexpr Byte* line(int y) const { return data + std::ptrdiff_t{kPitch} * y; }
    constexpr std::span<Byte> bytes() const { return {data, size()}; }
    constexpr Rect bounds() const { return {0, 0, kFrameWidth, lines()}; }

    constexpr operator BasicPictureView<Format, const Byte>() const requires(!std::is_const_v<Byte>) {
        return {data, standard};
    }
};

using PictureView = BasicPictureView<Yuy2, std::uint8_t>;
using ConstPictureView = BasicPictureView<Yuy2, const std::uint8_t>;
using RgbView = BasicPictureView<Bgr24, std::uint8_t>;
using ConstRgbView = BasicPictureView<Bgr24, const std::uint8_t>;

inline constexpr int kPicturePitch = PictureView::kPitch;
inline constexpr int kRgbPitch = RgbView::kPitch;

constexpr std::size_t PictureBytes(Standard standard) { return PictureView{nullptr, standard}.size(); }

/// Fills with one pixel pair, such as `YUY2_BLACK` or `Yuv::pair()`.
void Fill(PictureView picture, std::uint32_t pair);
void FillField(PictureView picture, Field field, std::uint32_t pair);

/// Both pictures are of one standard in all of these.
void Copy(ConstPictureView from, PictureView to);
void CopyField(ConstPictureView from, PictureView to, Field field);
void ConvertToRgb(ConstPictureView from, RgbView to);
void ConvertToYuy2(ConstRgbView from, PictureView to);

inline Yuv PixelAt(ConstPictureView picture, int x, int y) {
    const std::uint8_t* pair = picture.line(y) + x / 2 * 4;
    return {pair[x % 2 * 2], pair[1], pair[3]};
}

/// A frame that owns its memory. It starts black.
template <class Format>
class BasicPicture {
public:
    using View = BasicPictureView<Format, std::uint8_t>;
    using ConstView = BasicPictureView<Format, const std::uint8_t>;

    explicit BasicPicture(Standard standard) : m_standard(standard), m_bytes(View{nullptr, standard}.size()) {
        if constexpr (std::is_same_v<Format, Yuy2>) Fill(view(), YUY2_BLACK);
    }

    Standard standard() const { return m_standard; }
    View view() { return {m_bytes.data(), m_standard}; }
    ConstView view() const { return {m_bytes.data(), m_standard}; }
    operator View() { return view(); }
    operator ConstView() const { return view(); }

    bool operator==(const BasicPicture&) const = default;

private:
    Standard m_standard;
    Bytes m_bytes;
};

using Picture = BasicPicture<Yuy2>;
using RgbPicture = BasicPicture<Bgr24>;

}  // namespace vindral
