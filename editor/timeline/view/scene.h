#pragma once

#include <QFont>

#include "editor/timeline/document.h"
#include "editor/timeline/view/layout.h"
#include "editor/timeline/view/theme.h"

class QPainter;

namespace vindral::timeline {

class Thumbnails;
struct DragFeedback;

/// All that painting the pane goes by.
struct Scene {
    const Document& document;
    const Layout& layout;
    Theme theme;
    QFont font;

    const EditList& list() const { return document.List(); }
};

// The backdrop, which changes with an edit, the selection or the view, and is kept between paintings.
void PaintLanes(QPainter& painter, const Scene& scene, Thumbnails& thumbnails);
void PaintHeaders(QPainter& painter, const Scene& scene);
void PaintRuler(QPainter& painter, const Scene& scene);

// What moves over it.
void PaintFeedback(QPainter& painter, const Scene& scene, const DragFeedback& feedback);
void PaintPlayHead(QPainter& painter, const Scene& scene);
/// All that PaintPlayHead touches when it stands on that frame.
QRect PlayHeadRect(const Layout& layout, int frame);

}  // namespace vindral::timeline
