#pragma once

#include <QWidget>
#include <functional>

#include "pip/model.h"
#include "pip/ui/number_edit.h"

class QCheckBox;
class QGridLayout;

namespace vindral {

class CColorButton;
class CPresetTree;

/// A page of the setup dialog; its window title is the label of its tab. It holds no values: its controls
/// pass what the user does straight to the model's setters, and only what the user does, since a setter keys
/// its value.
class CPipPage : public QWidget {
    Q_OBJECT

public:
    /// Shows the model's values, and which of them the current keyframe defines.
    virtual void Refresh() = 0;
    /// Offers the page's values for a preset, with those checked that are in use.
    virtual void AddTreeItems(CPresetTree& tree) const = 0;

signals:
    void Edited();

protected:
    using Setter = std::function<void(CPipModel&, int)>;

    static constexpr CNumberEdit::Range kCoordinates{-CPipModel::kCoordinateLimit,
                                                     CPipModel::kCoordinateLimit};
    static constexpr CNumberEdit::Range kCounts{0, CPipModel::kCoordinateLimit, false};
    static constexpr CNumberEdit::Range kPercentages{0, 100, false};

    CPipPage(CPipModel& model, const QString& title);

    CPipModel& Model() const { return m_model; }
    void Apply(const Setter& setter, int value);

    // `name` is the control's object name.
    CNumberEdit* NewNumber(const char* name, CNumberEdit::Range range, Setter setter);
    QCheckBox* NewCheckBox(const char* name, const QString& text, Setter setter);
    CColorButton* NewColorButton(const char* name, Setter setter);

    /// Adds a row with a label and its control.
    static void AddRow(QGridLayout& grid, const QString& label, QWidget* control);
    /// A number followed by its unit, which are enabled together.
    static QWidget* WithUnit(CNumberEdit* number, const QString& unit);

    /// Keeps the controls of `grid` at the top left, and gives them their order for the Tab key.
    static void FinishLayout(QGridLayout& grid, const QWidgetList& controls);

    // These show a value, hatched when it is `unset`.
    void Show(CNumberEdit* number, int value, bool unset = false) const;
    void Show(QCheckBox* box, int on, bool unset = false) const;
    void Show(CColorButton* button, PipColor color, bool unset) const;

    /// Enter and Esc do nothing within a page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MarkUnset(QWidget* control, QPalette::ColorRole background, bool unset) const;

    CPipModel& m_model;
};

}  // namespace vindral
