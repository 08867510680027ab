#pragma once

#include "pip/model.h"
#include "pip/ui/object_canvas.h"

namespace vindral {

/// What the layout preview and the speed graph share: the model, and their look.
class CPipCanvas : public CObjectCanvas {
protected:
    CPipCanvas(CPipModel& model, QWidget* parent) : CObjectCanvas(parent), m_model(model) {}

    CPipModel& Model() const { return m_model; }

    /// Fills the view, and on it the sheet that stands for `document`. Both black and white show on either.
    void DrawSheet(QPainter& painter, const Rect& document) const;
    /// Both ends are in document units.
    void DrawLine(QPainter& painter, Point from, Point to) const;
    static QColor GuideColor() { return Qt::darkGray; }

    void OnDrag(Point point) override;

private:
    CPipModel& m_model;
};

}  // namespace vindral
