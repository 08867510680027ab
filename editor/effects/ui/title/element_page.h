#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "editor/effects/ui/title/number_field.h"

namespace vindral {

class CTextObj;
class TitleDraft;

/// A page whose controls show the draft's current element and change it at once. They never hold on to an
/// element, which may be deleted at any time.
class ElementPage : public QWidget {
    Q_OBJECT

public:
    void FillControls();

signals:
    /// The element has changed in a way that shows on the canvas.
    void LettersChanged();
    /// The element has changed in a way that only the sample shows.
    void StyleChanged();
    /// The user is done with a control, and may want to go on typing.
    void ChoiceMade();

protected:
    enum class Affects { Letters, Style };
    using ElementAction = std::function<void(CTextObj&)>;
    using NumberOf = std::function<int&(CTextObj&)>;

    explicit ElementPage(TitleDraft& draft) : m_draft(draft) {}

    const CTextObj& Current() const;
    /// Adds a step to `FillControls`.
    void OnFill(ElementAction show) { m_fillSteps.push_back(std::move(show)); }
    /// Changes the current element, shows it anew and tells of it.
    void Change(Affects affects, const ElementAction& change);
    /// A field for one of the element's numbers.
    NumberField* MakeField(const char* name, Affects affects, NumberLimits limits, const NumberOf& number);

    void mousePressEvent(QMouseEvent*) override { emit ChoiceMade(); }

private:
    TitleDraft& m_draft;
    std::vector<ElementAction> m_fillSteps;
};

}  // namespace vindral
