#include "editor/effects/ui/title/text_colors.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

#include "editor/effects/title/text_obj.h"
#include "editor/effects/ui/title/control_grid.h"
#include "editor/effects/ui/title/sample_view.h"
#include "editor/effects/ui/title/title_options.h"
#include "widgets/color_button.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

using Layer = CTextColors::Layer;

constexpr NumberLimits kColorCounts{1, kMaxGradientColors};
constexpr NumberLimits kPercent{0, 100};
constexpr NumberLimits kEdgeWidths{0, kMaxEdgeWidth};
constexpr int kDirections = 8;
constexpr QSize kFillSampleSize{56, 42};
constexpr int kSwatchWidth = 28;

/// What every layer has.
struct LayerParts {
    RasterFill& fill;
    int& opacity;
};

LayerParts PartsOf(CTextObj& element, Layer layer) {
    RasterLayerSet& style = element.style;
    if (layer == Layer::Body) return {style.face.fill, style.face.opacity};
    if (layer == Layer::Edge) return {style.edge.fill, style.edge.opacity};
    return {style.shadow.fill, style.shadow.opacity};
}

/// What a stored element need not keep to: each gradient starts with its solid colour, and an edge is
/// there exactly when it has a width.
void Reconcile(CTextObj& element) {
    for (const Layer layer : {Layer::Body, Layer::Edge, Layer::Shadow}) {
        RasterFill& fill = PartsOf(element, layer).fill;
        fill.setColor(0, fill.solid);
    }
    element.SetEdgeEnabled(element.style.edge.hardWidth != 0 || element.style.edge.softWidth != 0);
}

int Sign(int value) { return (value > 0) - (value < 0); }

/// The fill of one layer, the body's, the edge's or the shadow's, over the whole of its sample.
void PaintSample(SampleView& sample, const RasterFill& fill) {
    sample.Show(CTextObj::PaintFill(fill, sample.SampleWidth(), sample.SampleHeight()));
}

}  // namespace

CTextColors::CTextColors(TitleDraft& draft) : ElementPage(draft) {
    OnFill(Reconcile);
    auto* page = new QHBoxLayout(this);
    page->addWidget(MakeLayerGroup(tr("Body"), "body", Layer::Body));
    page->addWidget(MakeLayerGroup(tr("Edge"), "edge", Layer::Edge));
    page->addWidget(MakeLayerGroup(tr("Shadow"), "shadow", Layer::Shadow));
}

void CTextColors::SetSwatchColor(Layer layer, int index, const QColor& color) {
    if (layer == Layer::Body && index == 0) RememberTextColor(ToRgb(color));
    Change(layer == Layer::Body ? Affects::Letters : Affects::Style,
           [&](CTextObj& element) { PartsOf(element, layer).fill.setColor(index, ToRgb(color)); });
    emit ChoiceMade();
}

QWidget* CTextColors::MakeLayerGroup(const QString& title, const char* name, Layer layer) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    AddControlRow(*grid, {{tr("Colors:"), MakeColorCount(layer)}});
    grid->addLayout(MakeSwatches(layer), grid->rowCount(), 0, 1, 2);
    grid->addWidget(MakeDirections(layer), grid->rowCount(), 0, 1, 2, Qt::AlignHCenter);
    AddOpacity(*grid, layer);
    if (layer == Layer::Edge) {
        const auto width = [this](const char* field, int RasterEdgeLayer::*value) {
            return MakeField(field, Affects::Style, kEdgeWidths,
                             [=](CTextObj& element) -> int& { return element.style.edge.*value; });
        };
        AddControlRow(*grid, {{tr("Hard"), width("hard", &RasterEdgeLayer::hardWidth)}});
        AddControlRow(*grid, {{tr("Soft"), width("soft", &RasterEdgeLayer::softWidth)}});
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return group;
}

NumberField* CTextColors::MakeColorCount(Layer layer) {
    auto* field = new NumberField(kColorCounts, this);
    field->setObjectName("colors");
    OnFill([=](CTextObj& element) {
        const RasterFill& fill = PartsOf(element, layer).fill;
        field->Show(fill.useGradient ? fill.gradient.colorCount : 1);
    });
    connect(field, &NumberField::Changed, this, [=, this](int count) {
        Change(Affects::Style, [=](CTextObj& element) {
            RasterFill& fill = PartsOf(element, layer).fill;
            fill.useGradient = count != 1;
            fill.gradient.colorCount = count;
        });
    });
    return field;
}

QLayout* CTextColors::MakeSwatches(Layer layer) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (int index = 0; index < kMaxGradientColors; ++index) {
        auto* swatch = new ColorButton(this);
        swatch->setFixedWidth(kSwatchWidth);
        OnFill([=](CTextObj& element) {
            swatch->SetColor(ToQColor(PartsOf(element, layer).fill.gradient.colors[index]));
        });
        connect(swatch, &ColorButton::ColorChosen, this,
                [=, this](const QColor& color) { SetSwatchColor(layer, index, color); });
        row->addWidget(swatch);
    }
    return row;
}

/// The sample of the fill, and around it a button on each side that the gradient can run towards.
QWidget* CTextColors::MakeDirections(Layer layer) {
    auto* compass = new QWidget(this);
    auto* grid = new QGridLayout(compass);
    grid->setContentsMargins({});
    grid->setSpacing(1);

    auto* sample = new SampleView(kFillSampleSize);
    grid->addWidget(sample, 1, 1);
    OnFill([=](CTextObj& element) { PaintSample(*sample, PartsOf(element, layer).fill); });

    for (int direction = 0; direction < kDirections; ++direction) {
        const Point vector = CTextObj::DirectionToVector(direction);
        auto* choice = new QRadioButton(compass);
        grid->addWidget(choice, 1 + Sign(vector.y), 1 + Sign(vector.x), Qt::AlignCenter);
        OnFill([=](CTextObj& element) {
            const Point stored = PartsOf(element, layer).fill.gradient.direction;
            choice->setChecked(CTextObj::VectorToDirection(stored) == direction);
        });
        connect(choice, &QRadioButton::clicked, this, [=, this] {
            Change(Affects::Style, [=](CTextObj& e) { PartsOf(e, layer).fill.gradient.direction = vector; });
            emit ChoiceMade();
        });
    }
    return compass;
}

void CTextColors::AddOpacity(QGridLayout& grid, Layer layer) {
    const NumberOf opacity = [=](CTextObj& element) -> int& { return PartsOf(element, layer).opacity; };
    NumberField* field = MakeField("opacity", Affects::Style, kPercent, opacity);
    AddControlRow(grid, {{tr("Opacity"), field}});

    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(kPercent.least, kPercent.most);
    grid.addWidget(slider, grid.rowCount(), 0, 1, 2);
    OnFill([=](CTextObj& element) {
        const QSignalBlocker quiet(slider);
        slider->setValue(opacity(element));
    });
    connect(slider, &QSlider::valueChanged, field, &NumberField::Enter);
}

}  // namespace vindral
