#pragma once

#include <QTransform>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "platform/geometry.h"

namespace vindral {

class CImeRichEditCtrl;
class TitleDraft;
class TitlePreview;
struct TitleOptions;

/// A clear pane over the preview window, on which a draft's elements are drawn, picked, dragged and typed.
class TitleCanvas : public QWidget {
    Q_OBJECT

public:
    TitleCanvas(TitlePreview& preview, TitleDraft& draft, const TitleOptions& options);

    /// Due after every change of the draft or the options.
    void RedrawCanvas();
    /// While the picture itself holds the title, the canvas shows nothing. Using it emits `Touched` first.
    void StandAside(bool aside);
    /// Gives the keyboard to the text being typed, if there is one.
    void FocusEditControl();

    /// Puts the image's top left corner at that point of the screen, where it was dropped, or of the frame
    /// when the point is outside.
    void AddImageAtCursor(const std::filesystem::path& file, QPoint screenPoint);
    /// The frame's pixel under a point of the canvas.
    Point ClientToCanvas(QPoint point) const;

signals:
    void Touched();
    /// Another element may be current, or the current one is being typed in or has another image.
    void SelectionChanged();
    void Redrawn();
    /// The first letters of a text are East Asian ones.
    void MbcsTextBegun();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Drag {
        Point anchor;  ///< Where the mouse last was.
        bool movesAll = false;
    };

    /// Lays the canvas over the preview window and readies the edit control; once, when it is made.
    void SetUpCanvas();
    /// Follows the preview window, whose picture has moved or changed its size.
    void UpdateCanvasRect();
    /// A double click: the current image gets another file, another element becomes current and is typed in,
    /// and a click beside all of them ends the typing.
    void EditAtCursor(Point point);

    QTransform FrameToClient() const;
    /// Whether the edit control, and not the canvas, draws the current element.
    bool IsTypedInPlace() const;
    QRect SelectionRect() const;

    void UpdateEditControl();
    void PlaceEditControlOverElement();
    void PlaceEditControlAtBottom();
    /// The text typed over the picture stands on the window's colour when "Title Back" is on, else on the
    /// picture itself.
    void UpdateEditBackground();
    void CommitText(const QString& text);

    /// True when the canvas has a use for the key.
    bool HandleKey(const QKeyEvent& key);
    /// The point in the frame at which the left button went down; nothing for another button.
    std::optional<Point> BeginClick(const QMouseEvent& event);

    TitlePreview& m_preview;
    TitleDraft& m_draft;
    const TitleOptions& m_options;
    CImeRichEditCtrl* m_editControl;
    std::optional<Drag> m_drag;
    bool m_aside = false;
};

}  // namespace vindral
