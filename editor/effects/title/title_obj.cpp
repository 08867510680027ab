#include "editor/effects/title/title_obj.h"

#include "graphics/title_compositing.h"
#include "platform/archive.h"

namespace vindral {
namespace {

// The first word of a stored title tells its form. One below both tags is the count of its text elements.
constexpr std::uint32_t kTagWithRow = 0xFFFF0300;
constexpr std::uint32_t kTagWithKinds = 0xFFFF0301;

enum class ElementKind : std::uint32_t { Text = 0, Image = 1 };

/// What lies further outside the frame is cut off, so that elements far apart can't make a huge picture. The
/// margin is for overlays that are drawn beside their position, as those of the on-screen display are.
constexpr Rect kKeptArea = Rect{0, 0, kFrameWidth, kMaxLines}.inflated(256, 256);

}  // namespace

CTitleObj::CTitleObj(const CTitleObj& other)
    : m_overlay(other.m_overlay), m_overlayRect(other.m_overlayRect), m_row(other.m_row) {
    for (const auto& source : other.m_elements) AddCopy(*source);
}

CTitleObj& CTitleObj::operator=(const CTitleObj& other) { return *this = CTitleObj(other); }

int CTitleObj::IndexOf(const CTextObj* element) const {
    const auto found = std::ranges::find(m_elements, element, &std::unique_ptr<CTextObj>::get);
    return found == m_elements.end() ? -1 : static_cast<int>(found - m_elements.begin());
}

CTextObj& CTitleObj::AddTextObj() { return *m_elements.emplace_back(std::make_unique<CTextObj>()); }

CAlphaBitmapObj& CTitleObj::AddBitmapObj() {
    return static_cast<CAlphaBitmapObj&>(*m_elements.emplace_back(std::make_unique<CAlphaBitmapObj>()));
}

CTextObj& CTitleObj::AddCopy(const CTextObj& element) { return *m_elements.emplace_back(element.Clone()); }

void CTitleObj::RemoveAt(int index) {
    if (HasElement(index)) m_elements.erase(m_elements.begin() + index);
}

void CTitleObj::SwapWithPrevious(int index) {
    if (HasElement(index)) SwapWithNext(index - 1);
}

void CTitleObj::SwapWithNext(int index) {
    if (HasElement(index) && HasElement(index + 1)) std::swap(m_elements[index], m_elements[index + 1]);
}

void CTitleObj::Serialize(Archive& archive) { archive.IsStoring() ? Store(archive) : Load(archive); }

void CTitleObj::Store(Archive& archive) {
    archive.Write<std::uint32_t>(kTagWithKinds);
    archive.Write<std::int32_t>(m_row);
    archive.Write<std::int32_t>(elementCount());
    for (const auto& stored : m_elements) {
        archive.Write<ElementKind>(stored->IsImage() ? ElementKind::Image : ElementKind::Text);
        stored->Serialize(archive);
    }
}

void CTitleObj::Load(Archive& archive) {
    const auto tag = archive.Read<std::uint32_t>();
    std::uint32_t count = tag;
    if (tag >= kTagWithRow) {
        m_row = archive.Read<std::int32_t>();
        count = archive.Read<std::uint32_t>();
    }
    if (count > archive.Remaining() / kTextElementFixedBytes)
        throw ArchiveError("a title has more elements than its data");

    for (std::uint32_t index = 0; index < count; ++index) {
        const bool isImage = tag >= kTagWithKinds && archive.Read<ElementKind>() == ElementKind::Image;
        (isImage ? AddBitmapObj() : AddTextObj()).Serialize(archive);
    }
}

void CTitleObj::Draw(QPainter& painter, TitleFormat format) {
    for (const auto& drawn : m_elements) drawn->Draw(painter, format);
}

std::optional<MergedTitle> CTitleObj::MergeElements(TitleFormat format) {
    RasterElement merged;  // in frame coordinates
    Rect rect;
    for (const auto& rendered : m_elements) {
        const Rect at = rendered->BoxOfSize(0, 0);
        const Rect kept = kKeptArea.moved(-at.left, -at.top);
        const std::optional<RasterElement> raster = rendered->RenderElement(format, kept);
        if (!raster) continue;
        const Rect box = rendered->BoxOfSize(rendered->block.width, rendered->block.height);
        merged = OverlayElement(merged, {box.left, box.top}, CropElement(*raster, kept));
        rect = rect.united(box);
    }
    if (rect.empty()) return std::nullopt;
    merged.offset = {merged.offset.x - rect.left, merged.offset.y - rect.top};
    return MergedTitle{std::move(merged), rect};
}

bool CTitleObj::BuildOverlay(TitleFormat format) {
    ReleaseOverlay();
    if (const std::optional<MergedTitle> merged = MergeElements(format)) {
        m_overlay = EffCreateMyYUVA(merged->raster);
        m_overlayRect = merged->rect;
    }
    return m_overlay != nullptr;
}

void CTitleObj::ReleaseOverlay() { EffFreeMyYUVA(m_overlay); }

void CTitleObj::SaveImageTimes() {
    for (CAlphaBitmapObj* image : ImageElements()) image->NoteFileTime();
}

bool CTitleObj::CheckImagesChanged(bool release) {
    bool changed = false;
    for (CAlphaBitmapObj* image : ImageElements()) {
        if (!image->HasFileChanged()) continue;
        if (!release) return true;
        changed = true;
        image->ReleaseImage();
        image->NoteFileTime();
    }
    return changed;
}

std::vector<CAlphaBitmapObj*> CTitleObj::ImageElements() {
    std::vector<CAlphaBitmapObj*> images;
    for (const auto& candidate : m_elements) {
        if (auto* image = dynamic_cast<CAlphaBitmapObj*>(candidate.get())) images.push_back(image);
    }
    return images;
}

}  // namespace vindral
