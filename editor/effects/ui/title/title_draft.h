#pragma once

#include <filesystem>

#include "editor/effects/title/title_obj.h"

namespace vindral {

/// The working copy of a title, with the element that is selected in it. It always has such an element.
///
/// A text without letters can't be seen or picked, so it is removed as soon as it is left. Only the last
/// element stays, ready for typing.
class TitleDraft {
public:
    /// Selects the first element. With `editing`, a text is ready for typing.
    TitleDraft(const CTitleObj& source, TitleFormat format, bool editing);

    TitleFormat Format() const { return m_format; }
    CTitleObj& Title() { return m_title; }
    CTextObj& Current() const { return *m_current; }
    /// Whether the current element is a text that is being typed in.
    bool IsEditing() const { return m_editing; }
    bool HasUnreadableImage() const;

    /// Brings every element's box up to date.
    void Measure();
    /// The frontmost element whose box, widened by `margin`, holds the point; or null.
    CTextObj* ElementAt(Point point, int margin = 0) const;

    void SelectElement(CTextObj& element, bool startEdit);
    /// False when there is none on that side.
    bool SelectAdjacentElement(bool previous);
    void SetTextEditMode(bool on);

    /// Vertical writing keeps its right edge, since it grows to the left.
    void SetText(std::string text);
    /// Moves the current element, or every element.
    void MoveBy(Point distance, bool all);

    // New elements lie in front, have the current one's style, and are selected.
    void NewTextElement();
    void NewImageElement(const std::filesystem::path& file, Point position = TextElementRecord{}.position);
    void CopyElement();
    /// Appends the element that the editor was last closed with, text and all.
    void AddDefaultText();

    /// The current element must be an image.
    void ReplaceImage(const std::filesystem::path& file);
    void DeleteElement();
    void MoveElementFront();
    void MoveElementBack();
    void CenterVertically();
    void CenterHorizontally();

    /// The title as it goes into the project; one with nothing to show has no elements.
    CTitleObj Finished(int supersampling) const;

private:
    int CurrentIndex() const { return m_title.IndexOf(m_current); }
    void MakeCurrent(CTextObj& element, bool startEdit);

    CTitleObj m_title;
    TitleFormat m_format;
    CTextObj* m_current = nullptr;
    bool m_editing = false;
};

}  // namespace vindral
