#pragma once

#include <memory>
#include <optional>

#include "editor/effects/title/text_element_record.h"
#include "editor/effects/title/title_format.h"
#include "graphics/image.h"
#include "graphics/raster/element.h"

class QPainter;

namespace vindral {

/// A text element of a title. Its fields are those of its record, and are changed directly.
class CTextObj : public TextElementRecord {
public:
    CTextObj() = default;
    virtual ~CTextObj() = default;

    /// An element of the same kind with the same fields.
    virtual std::unique_ptr<CTextObj> Clone() const;
    virtual bool IsImage() const { return false; }
    bool IsVerticalFont() const { return font.isVertical(); }

    /// Resets all but the text, the box and the block size.
    void SetDefaults();
    /// Takes every field of `other` but the block size.
    void CopyFrom(const CTextObj& other);
    /// Stores or loads the record. A load that fails leaves the element as it was.
    void Serialize(Archive& archive);

    void SetFaceGradient(bool on) { style.face.fill.useGradient = on; }
    void SetEmboss(bool on) { style.face.embossOn = on; }
    void SetEdgeEnabled(bool on) { style.edge.on = on; }
    void SetEdgeGradient(bool on) { style.edge.fill.useGradient = on; }
    void SetShadow(bool on) { style.shadow.on = on; }
    void SetShadowGradient(bool on) { style.shadow.fill.useGradient = on; }

    /// Gradient directions 0 to 7 run clockwise from "up". Any other vector counts as direction 0.
    static Point DirectionToVector(int direction);
    static int VectorToDirection(Point vector);

    /// The element with all its layers, for compositing into video; sets `block`. Only the part within
    /// `kept`, in the element's own coordinates, is worked out; a shadow that a part outside it would cast
    /// into it is left out. Nothing when it can't be rendered.
    virtual std::optional<RasterElement> RenderElement(TitleFormat format, const Rect& kept);
    /// Draws the element, letters in the face colour alone, on a painter whose units are frame pixels; sets
    /// `box`.
    virtual void Draw(QPainter& painter, TitleFormat format);
    /// Sets `box` without drawing. For the element being typed in: a last line counts even while it is empty.
    virtual void Measure(TitleFormat format);
    /// An opaque picture of the element's style: the letter "A" over `background`.
    virtual ArgbImage DrawSample(int width, int height, Rgb background);
    /// An opaque picture of a fill.
    static ArgbImage PaintFill(const RasterFill& fill, int width, int height);
    /// `picture` stretched over the whole of `target`.
    static void BlitRaster(ArgbImage& target, const ArgbImage& picture);

    /// A rectangle of that size at the element's position, which is limited so that nothing overflows.
    Rect BoxOfSize(int width, int height) const;

protected:
    CTextObj(const CTextObj&) = default;
    CTextObj& operator=(const CTextObj&) = default;
};

}  // namespace vindral
