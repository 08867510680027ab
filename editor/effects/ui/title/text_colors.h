#pragma once

#include "editor/effects/ui/title/element_page.h"

class QGridLayout;
class QLayout;

namespace vindral {

/// The title editor's page for the fills and opacities of an element's body, edge and shadow.
class CTextColors : public ElementPage {
    Q_OBJECT

public:
    enum class Layer { Body, Edge, Shadow };

    explicit CTextColors(TitleDraft& draft);

    /// Swatch 0 is the solid colour too; 1 to 3 are the gradient's others.
    void SetSwatchColor(Layer layer, int index, const QColor& color);

private:
    QWidget* MakeLayerGroup(const QString& title, const char* name, Layer layer);
    NumberField* MakeColorCount(Layer layer);
    QLayout* MakeSwatches(Layer layer);
    QWidget* MakeDirections(Layer layer);
    void AddOpacity(QGridLayout& grid, Layer layer);
};

}  // namespace vindral
