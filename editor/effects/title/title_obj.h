#pragma once

#include <memory>
#include <vector>

#include "editor/effects/title/alpha_bitmap_obj.h"
#include "editor/effects/title/text_obj.h"

namespace vindral {

class YuvaImage;

/// All elements of a title as one picture.
struct MergedTitle {
    RasterElement raster;  ///< to be drawn at the top left corner of `rect`
    Rect rect;             ///< the union of the elements' blocks, without edges and shadows
};

/// A title: its elements from back to front, the row that holds it, and the overlay image made of them.
/// A copy has elements of its own and shares the overlay, which never changes.
class CTitleObj {
public:
    CTitleObj() = default;
    CTitleObj(const CTitleObj& other);
    CTitleObj& operator=(const CTitleObj& other);
    CTitleObj(CTitleObj&&) = default;
    CTitleObj& operator=(CTitleObj&&) = default;
    ~CTitleObj() = default;

    /// The title row, 0 to 9. A loaded value is as the file has it.
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    /// Elements stay at their addresses until they are removed.
    const std::vector<std::unique_ptr<CTextObj>>& elements() const { return m_elements; }
    int elementCount() const { return static_cast<int>(m_elements.size()); }
    CTextObj& element(int index) { return *m_elements.at(static_cast<std::size_t>(index)); }
    const CTextObj& element(int index) const { return *m_elements.at(static_cast<std::size_t>(index)); }
    /// -1 for an element that is not the title's.
    int IndexOf(const CTextObj* element) const;

    /// Append an element in front of the others.
    CTextObj& AddTextObj();
    CAlphaBitmapObj& AddBitmapObj();
    CTextObj& AddCopy(const CTextObj& element);
    /// These three do nothing when an element they need does not exist.
    void RemoveAt(int index);
    void SwapWithPrevious(int index);
    void SwapWithNext(int index);

    /// Stores the title, or loads it from any of its three forms and appends the elements. Throws
    /// `ArchiveError`.
    void Serialize(Archive& archive);

    /// Draws every element as on the title editor's canvas.
    void Draw(QPainter& painter, TitleFormat format);
    /// Renders the elements and lays them over each other; nothing when none can be rendered.
    std::optional<MergedTitle> MergeElements(TitleFormat format);

    /// Makes the overlay anew from the elements; false when there is none.
    bool BuildOverlay(TitleFormat format);
    void ReleaseOverlay();
    /// Null until it is built.
    const std::shared_ptr<const YuvaImage>& overlay() const { return m_overlay; }
    /// The overlay is drawn at this rectangle's top left corner.
    const Rect& overlayRect() const { return m_overlayRect; }

    /// Notes the times of the image files, before the user has a chance to edit them elsewhere.
    void SaveImageTimes();
    /// Whether an image file has changed since. With `release` such images are read anew, and count as
    /// unchanged again.
    bool CheckImagesChanged(bool release);

private:
    bool HasElement(int index) const { return 0 <= index && index < elementCount(); }
    std::vector<CAlphaBitmapObj*> ImageElements();
    void Load(Archive& archive);
    void Store(Archive& archive);

    std::vector<std::unique_ptr<CTextObj>> m_elements;
    std::shared_ptr<const YuvaImage> m_overlay;
    Rect m_overlayRect{};
    int m_row = 0;
};

}  // namespace vindral
