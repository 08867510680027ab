#include "editor/effects/ui/title/title_draft.h"

#include <algorithm>

#include "editor/effects/title/title_defaults.h"

namespace vindral {
namespace {

void SetImageCaching(const CTitleObj& title, bool on) {
    for (const auto& element : title.elements()) {
        if (auto* image = dynamic_cast<CAlphaBitmapObj*>(element.get())) image->SetCaching(on);
    }
}

/// Goes by the box, which stays in a safe range whatever position a file has given the element.
void Move(CTextObj& element, Point distance) {
    const Rect corner = element.BoxOfSize(0, 0);
    element.position = {corner.left + distance.x, corner.top + distance.y};
    element.box = element.BoxOfSize(element.box.width(), element.box.height());
}

}  // namespace

TitleDraft::TitleDraft(const CTitleObj& source, TitleFormat format, bool editing)
    : m_title(source), m_format(format) {
    m_title.ReleaseOverlay();
    SetImageCaching(m_title, true);
    if (m_title.elements().empty()) m_title.AddTextObj();
    MakeCurrent(m_title.element(0), editing);
    Measure();
}

bool TitleDraft::HasUnreadableImage() const {
    return std::ranges::any_of(m_title.elements(), [](const auto& element) {
        return element->IsImage() && !CAlphaBitmapObj::IsLoadableImage(element->text);
    });
}

void TitleDraft::Measure() {
    for (const auto& element : m_title.elements()) element->Measure(m_format);
}

CTextObj* TitleDraft::ElementAt(Point point, int margin) const {
    const auto& elements = m_title.elements();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const auto& element) {
        return element->box.inflated(margin, margin).contains(point);
    });
    return found == elements.rend() ? nullptr : found->get();
}

void TitleDraft::MakeCurrent(CTextObj& element, bool startEdit) {
    m_current = &element;
    m_editing = startEdit && !element.IsImage();
}

void TitleDraft::SelectElement(CTextObj& element, bool startEdit) {
    if (&element != m_current && m_current->text.empty()) m_title.RemoveAt(CurrentIndex());
    MakeCurrent(element, startEdit);
    SetTextEditMode(m_editing);
}

bool TitleDraft::SelectAdjacentElement(bool previous) {
    const int index = CurrentIndex() + (previous ? -1 : 1);
    if (index < 0 || index >= m_title.elementCount()) return false;
    SelectElement(m_title.element(index), m_editing);
    return true;
}

void TitleDraft::SetTextEditMode(bool on) {
    m_editing = on && !m_current->IsImage();
    if (!m_editing && m_current->text.empty()) DeleteElement();
}

void TitleDraft::SetText(std::string text) {
    const int oldWidth = m_current->box.width();
    m_current->text = std::move(text);
    m_current->Measure(m_format);
    if (m_current->IsVerticalFont()) Move(*m_current, {oldWidth - m_current->box.width(), 0});
}

void TitleDraft::MoveBy(Point distance, bool all) {
    for (const auto& element : m_title.elements()) {
        if (all || element.get() == m_current) Move(*element, distance);
    }
}

void TitleDraft::NewTextElement() {
    CTextObj& element = m_title.AddTextObj();
    const Point defaultPosition = element.position;
    element.CopyFrom(*m_current);
    element.text.clear();
    element.position = defaultPosition;
    SelectElement(element, true);
}

void TitleDraft::NewImageElement(const std::filesystem::path& file, Point position) {
    CAlphaBitmapObj& image = m_title.AddBitmapObj();
    image.CopyFrom(*m_current);
    image.SetCaching(true);
    image.text = file;
    image.position = position;
    SelectElement(image, false);
}

void TitleDraft::CopyElement() { SelectElement(m_title.AddCopy(*m_current), true); }

void TitleDraft::AddDefaultText() {
    CTextObj& element = m_title.AddTextObj();
    if (LoadDefaultText(element)) SelectElement(element, m_editing);
}

void TitleDraft::ReplaceImage(const std::filesystem::path& file) {
    auto& image = dynamic_cast<CAlphaBitmapObj&>(*m_current);
    image.ReleaseImage();
    image.text = file;
}

void TitleDraft::DeleteElement() {
    if (m_title.elementCount() == 1) {
        CTextObj& empty = m_title.AddTextObj();
        empty.CopyFrom(*m_current);
        empty.text.clear();
    }
    const int index = CurrentIndex();
    m_title.RemoveAt(index);
    CTextObj& neighbour = m_title.element(std::max(index - 1, 0));
    MakeCurrent(neighbour, neighbour.text.empty());
}

void TitleDraft::MoveElementFront() { m_title.SwapWithNext(CurrentIndex()); }

void TitleDraft::MoveElementBack() { m_title.SwapWithPrevious(CurrentIndex()); }

void TitleDraft::CenterVertically() {
    m_current->position.y = (Lines(m_format.standard) - m_current->box.height()) / 2;
}

void TitleDraft::CenterHorizontally() { m_current->position.x = (kFrameWidth - m_current->box.width()) / 2; }

CTitleObj TitleDraft::Finished(int supersampling) const {
    CTitleObj title = m_title;
    SetImageCaching(title, false);
    for (const auto& element : title.elements()) element->supersampling = supersampling;
    if (std::ranges::all_of(title.elements(), [](const auto& element) { return element->text.empty(); })) {
        while (title.elementCount() > 0) title.RemoveAt(0);
    }
    return title;
}

}  // namespace vindral
