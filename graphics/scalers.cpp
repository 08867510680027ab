#include "graphics/scalers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vindral {
namespace {

/// Calls `take(source index, units)` for the source pixels under destination pixel `index`. Each source pixel
/// is `destinationSize` units long and each destination pixel `sourceSize`, so that all shares are whole.
template <class Take>
void ForEachShare(std::int64_t index, std::int64_t sourceSize, std::int64_t destinationSize, Take take) {
    const std::int64_t begin = index * sourceSize;
    const std::int64_t end = begin + sourceSize;
    for (std::int64_t source = begin / destinationSize; source * destinationSize < end; ++source) {
        take(source,
             std::min(end, (source + 1) * destinationSize) - std::max(begin, source * destinationSize));
    }
}

constexpr std::uint32_t kOne = 0x10000;

/// Two neighbouring source pixels and the 16.16 weight of the second.
struct Neighbors {
    std::ptrdiff_t first = 0;
    std::ptrdiff_t second = 0;
    std::uint32_t weight = 0;

    static Neighbors At(std::int64_t position, int origin, int size) {
        const std::ptrdiff_t first = origin + position / kOne;
        return {first, first + 1 < origin + size ? first + 1 : first,
                static_cast<std::uint32_t>(position % kOne)};
    }
    std::uint32_t blend(std::uint32_t firstValue, std::uint32_t secondValue) const {
        return ((kOne - weight) * firstValue + weight * secondValue) / kOne;
    }
};

}  // namespace

void ScaleRgbBox(const std::uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight,
                 std::uint8_t* destination, int destinationStride, int destinationWidth,
                 int destinationHeight) {
    constexpr std::ptrdiff_t kPixelBytes = 4;
    if (sourceWidth <= 0 || sourceHeight <= 0) return;
    const std::int64_t area = std::int64_t{sourceWidth} * sourceHeight;
    for (std::ptrdiff_t y = 0; y < destinationHeight; ++y) {
        for (std::ptrdiff_t x = 0; x < destinationWidth; ++x) {
            std::array<std::int64_t, 3> sums{};
            ForEachShare(y, sourceHeight, destinationHeight, [&](std::int64_t row, std::int64_t unitsDown) {
                ForEachShare(
                    x, sourceWidth, destinationWidth, [&](std::int64_t column, std::int64_t unitsAcross) {
                        const std::uint8_t* channel = source + row * sourceStride + column * kPixelBytes;
                        for (std::int64_t& sum : sums) {
                            sum += *channel++ * unitsAcross * unitsDown;
                        }
                    });
            });
            std::ranges::transform(
                sums, destination + y * destinationStride + x * kPixelBytes,
                [area](std::int64_t sum) { return static_cast<std::uint8_t>(sum / area); });
        }
    }
}

void ScaleImageBilinear(std::uint8_t* destination, const std::uint8_t* source, const Rect& destinationRect,
                        const Rect& sourceRect, int destinationStride, int bytesPerPixel) {
    if (bytesPerPixel < 1 || bytesPerPixel > 4 || destinationRect.empty() || sourceRect.empty()) return;
    const std::ptrdiff_t sourceStride = (bytesPerPixel * sourceRect.width() + 3) / 4 * 4;
    const std::int64_t stepX = std::int64_t{sourceRect.width()} * kOne / destinationRect.width();
    const std::int64_t stepY = std::int64_t{sourceRect.height()} * kOne / destinationRect.height();

    for (std::ptrdiff_t y = 0; y < destinationRect.height(); ++y) {
        const Neighbors rows = Neighbors::At(y * stepY, sourceRect.top, sourceRect.height());
        const std::uint8_t* upper = source + rows.first * sourceStride;
        const std::uint8_t* lower = source + rows.second * sourceStride;
        std::uint8_t* output = destination + (destinationRect.top + y) * destinationStride +
                               destinationRect.left * bytesPerPixel;
        for (int x = 0; x < destinationRect.width(); ++x) {
            const Neighbors columns = Neighbors::At(x * stepX, sourceRect.left, sourceRect.width());
            for (int byte = 0; byte < bytesPerPixel; ++byte) {
                const auto along = [&](const std::uint8_t* row) {
                    return columns.blend(row[columns.first * bytesPerPixel + byte],
                                         row[columns.second * bytesPerPixel + byte]);
                };
                *output++ = static_cast<std::uint8_t>(rows.blend(along(upper), along(lower)));
            }
        }
    }
}

}  // namespace vindral
