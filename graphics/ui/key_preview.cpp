#include "graphics/ui/key_preview.h"

namespace vindral {
namespace {

Picture Chequerboard(Standard standard) {
    constexpr int kSquare = 24;
    constexpr Yuv kDark{.y = 100};
    constexpr Yuv kLight{.y = 150};
    Picture board(standard);
    for (int y = 0; y < Lines(standard); ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            board.view().line(y)[x * Yuy2::kBytesPerPixel] =
                (x / kSquare + y / kSquare) % 2 == 0 ? kDark.y : kLight.y;
        }
    }
    return board;
}

}  // namespace

void KeyPreview::SetSource(ConstRgbView picture) {
    ConvertToYuy2(picture, m_source.emplace(picture.standard));
    Refresh();
}

void KeyPreview::SetKeyer(const std::optional<Keyer>& keyer) {
    m_keyer = keyer;
    Refresh();
}

std::optional<Yuv> KeyPreview::ColorAround(QPoint pixel) const {
    constexpr int kRadius = 2;
    if (!m_source) return std::nullopt;
    const Rect area = Rect::at({pixel.x(), pixel.y()}, {1, 1})
                          .inflated(kRadius, kRadius)
                          .intersected(m_source->view().bounds());
    if (area.empty()) return std::nullopt;

    int sumY = 0;
    int sumU = 0;
    int sumV = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Yuv color = PixelAt(*m_source, x, y);
            sumY += color.y;
            sumU += color.u;
            sumV += color.v;
        }
    }
    const auto mean = [count = area.width() * area.height()](int sum) {
        return ClampToByte((sum + count / 2) / count);
    };
    return Yuv{mean(sumY), mean(sumU), mean(sumV)};
}

void KeyPreview::Refresh() {
    if (!m_source) return;
    Picture shown = m_keyer ? Chequerboard(m_source->standard()) : *m_source;
    if (m_keyer) {
        for (const Field field : {Field::Even, Field::Odd}) m_keyer->RenderField(shown, *m_source, field);
    }
    SetPicture(ConstPictureView(shown.view()));
}

}  // namespace vindral
