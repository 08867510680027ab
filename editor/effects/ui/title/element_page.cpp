#include "editor/effects/ui/title/element_page.h"

#include "editor/effects/ui/title/title_draft.h"

namespace vindral {

const CTextObj& ElementPage::Current() const { return m_draft.Current(); }

void ElementPage::FillControls() {
    for (const ElementAction& show : m_fillSteps) show(m_draft.Current());
}

void ElementPage::Change(Affects affects, const ElementAction& change) {
    change(m_draft.Current());
    FillControls();
    if (affects == Affects::Letters) {
        emit LettersChanged();
    } else {
        emit StyleChanged();
    }
}

NumberField* ElementPage::MakeField(const char* name, Affects affects, NumberLimits limits,
                                    const NumberOf& number) {
    auto* field = new NumberField(limits, this);
    field->setObjectName(name);
    OnFill([=](CTextObj& element) { field->Show(number(element)); });
    connect(field, &NumberField::Changed, this,
            [=, this](int value) { Change(affects, [&](CTextObj& element) { number(element) = value; }); });
    return field;
}

}  // namespace vindral
