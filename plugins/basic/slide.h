#pragma once

#include <vector>

#include "plugins/basic/renderer.h"

namespace vindral::basic {

/// Slides the incoming picture, or its halves or quarters, over the outgoing one.
class SlideRenderer final : public Renderer {
public:
    SlideRenderer(const Slide& slide, const FrameGeometry& geometry);

    void Render(const Pictures& pictures, Progress progress) override;

private:
    /// A panel's extent along one axis once it has arrived, and how far from there it starts.
    struct Track {
        int begin = 0;
        int end = 0;
        int startOffset = 0;
    };
    struct Panel {
        Track across;
        Track down;
    };

    static std::vector<Track> TracksOf(int size, bool split, float origin);
    static void DrawLine(const Panel& panel, const Pictures& pictures, int line, float progress);

    std::vector<Panel> m_panels;
};

}  // namespace vindral::basic
