#include "plugins/basic/slide.h"

#include <algorithm>

namespace vindral::basic {

SlideRenderer::SlideRenderer(const Slide& slide, const FrameGeometry& geometry) {
    const Spot origin = SpotOf(slide.split == Split::None ? slide.origin : Anchor::Centre);
    const bool splitAcross = slide.split == Split::LeftAndRight || slide.split == Split::Quarters;
    const bool splitDown = slide.split == Split::TopAndBottom || slide.split == Split::Quarters;
    for (const Track& across : TracksOf(geometry.width, splitAcross, origin.x)) {
        for (const Track& down : TracksOf(geometry.height, splitDown, origin.y)) {
            m_panels.push_back({across, down});
        }
    }
}

std::vector<SlideRenderer::Track> SlideRenderer::TracksOf(int size, bool split, float origin) {
    if (split) {
        const int middle = RoundToEven(static_cast<float>(size) / 2);
        return {{0, middle, -middle}, {middle, size, size - middle}};
    }
    // An origin of 0, 0.5 or 1 starts a picture's length before, in place, or that far after.
    return {{0, size, static_cast<int>(2 * origin - 1) * size}};
}

void SlideRenderer::Render(const Pictures& pictures, Progress progress) {
    for (int line = 0; line < pictures.target.height; ++line) {
        CopyLine(pictures.outgoing, pictures.target, line);
        for (const Panel& panel : m_panels) {
            DrawLine(panel, pictures, line, progress.ofLine(line));
        }
    }
}

void SlideRenderer::DrawLine(const Panel& panel, const Pictures& pictures, int line, float progress) {
    const auto offsetOn = [progress](const Track& track) {
        return RoundToEven(static_cast<float>(track.startOffset) * (1 - progress));
    };
    const int sourceLine = line - offsetOn(panel.down);
    if (sourceLine < panel.down.begin || sourceLine >= panel.down.end) {
        return;
    }
    const int offset = offsetOn(panel.across);
    const int begin = std::max(panel.across.begin + offset, 0);
    const int end = std::min(panel.across.end + offset, pictures.target.width);
    if (begin < end) {
        std::copy_n(AddressOf(pictures.incoming, begin - offset, sourceLine), (end - begin) * kBytesPerPixel,
                    AddressOf(pictures.target, begin, line));
    }
}

}  // namespace vindral::basic
