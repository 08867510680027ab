#pragma once

#include <QTextEdit>
#include <string>

namespace vindral {

struct TextElementRecord;

/// The box in which a title's text is typed, over the picture. It takes plain text only, and tells when an
/// input method starts and ends a composition, which needs room.
class CImeRichEditCtrl : public QTextEdit {
    Q_OBJECT

public:
    explicit CImeRichEditCtrl(QWidget* parent);

    /// Emits nothing, and leaves the cursor alone when the box has that text already.
    void ShowText(const std::string& text);
    /// Makes the text look like the element's, with `scale` screen pixels for each square pixel of the frame.
    /// Lines are aligned within `width`.
    void ApplyEditFormat(const TextElementRecord& element, QSizeF scale, int width);
    /// Otherwise the canvas shows through.
    void SetOpaque(bool opaque);

    bool IsComposing() const { return m_composing; }

signals:
    void TextTyped(const QString& text);
    void ComposingChanged();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetColor(QPalette::ColorRole role, const QColor& color);

    QString m_text;  ///< As last shown or reported.
    bool m_composing = false;
};

}  // namespace vindral
