#pragma once

#include "editor/effects/title/title_fonts.h"
#include "editor/effects/ui/title/element_page.h"

class QCheckBox;
class QComboBox;
class QLayout;

namespace vindral {

/// The title editor's page for font, alignment, emboss and shadow.
class CTextAttributePage : public ElementPage {
    Q_OBJECT

public:
    explicit CTextAttributePage(TitleDraft& draft);

    /// Gives the element an East Asian face, unless it has one or none is installed.
    void SelectMbcsFont();

private:
    QLayout* MakeFontRow();
    QComboBox* MakeFaceList();
    QWidget* MakeSizeMenu(NumberField* size);
    QLayout* MakeLetterRow();
    QWidget* MakeAlignmentChoice(const QString& text, TextAlignment alignment);
    QCheckBox* MakeSwitch(const QString& text, const std::function<bool(const CTextObj&)>& isOn,
                          const std::function<void(CTextObj&, bool)>& set);
    QWidget* MakeEmbossGroup();
    QWidget* MakeShadowGroup();
    template <typename IsOn, typename TypeOf>
    QComboBox* MakeTypeList(const char* name, const QStringList& types, IsOn isOn, TypeOf typeOf);

    /// -1 for a face that is not installed.
    int IndexOfFace(const TitleFont& font) const;
    void SetFaceFromEntry(const TitleFontEntry& entry);

    const bool m_allScripts;
    const std::vector<TitleFontEntry> m_faces;
};

}  // namespace vindral
