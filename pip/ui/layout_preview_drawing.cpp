// What the layout preview shows: the effect at the current frame, and over it the outlines of the keyframes.

#include <algorithm>

#include "pip/ui/drawing.h"
#include "pip/ui/layout_preview.h"
#include "platform/setup_host.h"

namespace vindral {
namespace {

/// Pixels from a keyframe's centre, in both directions.
constexpr int kStartLabelOffset = -12;
constexpr int kEndLabelOffset = 4;

bool KeysBody(const PipKeyframe& keyframe) {
    return keyframe.sizeKeyed || keyframe.transparent.keyed || keyframe.transparentRatio.keyed;
}

bool KeysEdge(const PipKeyframe& keyframe) {
    return keyframe.edgeEnable.keyed || keyframe.edgeWidth.keyed || keyframe.edgeColor.keyed;
}

bool KeysShadow(const PipKeyframe& keyframe) {
    return keyframe.shadowEnable.keyed || keyframe.shadowOffset.keyed || keyframe.shadowTransparent.keyed ||
           keyframe.shadowRatio.keyed || keyframe.shadowColor.keyed;
}

/// The rectangles of a keyframe, in pixels.
struct InsetShape {
    Rect body;
    Rect edge;    ///< The body, when there is no edge.
    Rect shadow;  ///< The edge, when there is no shadow.
};

/// Thin edges and short shadows are exaggerated, so that they show in a small view.
Point VisibleSize(const CanvasMapping& mapping, Point size) {
    const auto visible = [](int length, int pixels) {
        constexpr int kThinnest = 2;
        return length == 0 ? 0 : length > 0 ? std::max(pixels, kThinnest) : std::min(pixels, -kThinnest);
    };
    const Point pixels = mapping.DocToDeviceSize(size);
    return {visible(size.x, pixels.x), visible(size.y, pixels.y)};
}

InsetShape ShapeOf(const PipKeyframe& keyframe, const CanvasMapping& mapping) {
    const int edgeWidth = keyframe.edgeEnable.value ? keyframe.edgeWidth.value : 0;
    const Point border = VisibleSize(mapping, {edgeWidth, edgeWidth});
    const Point offset =
        VisibleSize(mapping, keyframe.shadowEnable.value ? keyframe.shadowOffset.value : Point{});
    const Rect body = mapping.DocToDevice(keyframe.rect);
    const Rect edge = body.inflated(border.x, border.y);
    return {body, edge, edge.moved(offset.x, offset.y)};
}

/// With `opacity`, a byte for each pixel of the picture, what lies below shows through where it is low.
void DrawPicture(QPainter& painter, const Rect& target, const PreviewPicture& picture, const Rect& source,
                 const std::uint8_t* opacity = nullptr) {
    if (target.empty()) return;
    const int pitch = (picture.size.width * Bgr24::kBytesPerPixel + 3) / 4 * 4;
    const QImage image(picture.pixels, picture.size.width, picture.size.height, pitch, QImage::Format_BGR888);
    if (!opacity) return painter.drawImage(ToQRect(target), image, ToQRect(source));

    const Rect area = source.intersected({0, 0, picture.size.width, picture.size.height});
    QImage keyed = image.copy(ToQRect(area)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        const std::uint8_t* alpha = opacity + std::size_t(area.top + y) * picture.size.width + area.left;
        for (int x = 0; x < keyed.width(); ++x) line[x] = (line[x] & RGB_MASK) | QRgb{alpha[x]} << 24;
    }
    painter.drawImage(ToQRect(target), keyed, ToQRect(area.moved(-area.left, -area.top)));
}

}  // namespace

void CPipLayoutPreview::DrawBackground(QPainter& painter) {
    const PipGeometry geometry = CurrentPipGeometry();
    const Rect frame = geometry.frame();
    const bool reverse = Model().GetReverse();
    const PreviewPicture& background = reverse ? m_pictures.b : m_pictures.a;

    DrawSheet(painter, frame);
    if (m_showPictures && background.pixels)
        DrawPicture(painter, Mapping().DocToDevice(frame), background, frame);

    painter.setPen(GuideColor());
    DrawOutline(painter, Mapping().DocToDevice(geometry.safe()));
    DrawLine(painter, {frame.center().x, frame.top}, {frame.center().x, frame.bottom});
    DrawLine(painter, {frame.left, frame.center().y}, {frame.right, frame.center().y});

    const PipKeyframe inset = Model().EvaluatePreview();
    DrawInset(painter, inset, reverse ? m_pictures.a : m_pictures.b, InsetOpacity(reverse));
    if (ObjectCount() == 1) {
        DrawKeyframeOutline(painter, inset);
        // The pages and the host must not be called from within painting.
        QTimer::singleShot(0, this, [this] { Model().RefreshPages(); });
    }
}

/// The clip's key, as the host measured it on the picture that is the inset.
const std::uint8_t* CPipLayoutPreview::InsetOpacity(bool pictureA) const {
    SetupHost* host = Model().GetListeners().host();
    return host ? host->GetPreviewOpacity(pictureA) : nullptr;
}

void CPipLayoutPreview::DrawInset(QPainter& painter, const PipKeyframe& inset, const PreviewPicture& picture,
                                  const std::uint8_t* opacity) const {
    const InsetShape shape = ShapeOf(inset, Mapping());
    const auto fill = [&](const Rect& rect, PipColor color) {
        painter.fillRect(ToQRect(rect), ToQColor(Rgb::fromWord(color)));
    };
    if (inset.shadowEnable.value) fill(shape.shadow, inset.shadowColor.value);
    if (inset.edgeEnable.value) fill(shape.edge, inset.edgeColor.value);
    if (m_showPictures && picture.pixels) {
        DrawPicture(painter, shape.body, picture, CurrentPipGeometry().safe(), opacity);
    } else {
        painter.fillRect(ToQRect(shape.body), QColor(Qt::lightGray).lighter(115));
        DrawOutline(painter, shape.body);
    }
}

void CPipLayoutPreview::DrawChain(QPainter& painter) {
    if (ObjectCount() > 1) CPipCanvas::DrawChain(painter);
}

bool CPipLayoutPreview::IsOutlined(std::size_t index) const {
    const PipKeyframe& keyframe = Keyframes()[index];
    return m_outlines.always || (m_outlines.selected && keyframe.selected) ||
           (m_outlines.head && index == 0) || (m_outlines.tail && index + 1 == ObjectCount()) ||
           (m_outlines.withSettings && (KeysBody(keyframe) || KeysEdge(keyframe) || KeysShadow(keyframe)));
}

void CPipLayoutPreview::DrawObjects(QPainter& painter, bool selected) {
    for (std::size_t index = 0; index < ObjectCount(); ++index) {
        if (IsSelected(index) == selected && IsOutlined(index))
            DrawKeyframeOutline(painter, Keyframes()[index]);
    }
    CPipCanvas::DrawObjects(painter, selected);

    const auto drawLabel = [&](std::size_t index, const char* text, int offset) {
        if (IsSelected(index) != selected) return;
        const Point center = Mapping().DocToDevice(GetPosition(index));
        painter.drawText(center.x + offset, center.y + offset + painter.fontMetrics().capHeight(), text);
    };
    painter.setPen(selected ? Qt::white : Qt::black);
    drawLabel(0, "S", kStartLabelOffset);
    drawLabel(ObjectCount() - 1, "E", kEndLabelOffset);
}

/// An outline is black when the keyframe defines a value of that part, and grey when it only inherits them.
void CPipLayoutPreview::DrawKeyframeOutline(QPainter& painter, const PipKeyframe& keyframe) const {
    const auto draw = [&](const Rect& rect, const Rect& covered, bool keyed) {
        painter.save();
        painter.setClipRegion(QRegion(ToQRect(GetViewRect())) - ToQRect(covered));
        painter.setBrushOrigin(rect.left, rect.top);
        if (keyframe.selected) painter.fillRect(ToQRect(rect), QBrush(Qt::white, Qt::Dense7Pattern));
        painter.setPen(keyed ? Qt::black : GuideColor());
        DrawOutline(painter, rect);
        painter.restore();
    };
    const InsetShape shape = ShapeOf(keyframe, Mapping());
    if (shape.shadow != shape.edge) draw(shape.shadow, shape.edge, KeysShadow(keyframe));
    if (shape.edge != shape.body) draw(shape.edge, shape.body, KeysEdge(keyframe));
    draw(shape.body, {}, KeysBody(keyframe));
}

}  // namespace vindral
