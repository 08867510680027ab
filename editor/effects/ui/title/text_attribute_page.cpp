#include "editor/effects/ui/title/text_attribute_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "editor/effects/title/text_obj.h"
#include "editor/effects/ui/title/control_grid.h"
#include "editor/effects/ui/title/title_options.h"
#include "platform/text.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr std::array kFontSizes = {10, 14, 20, 24,  30,  34,  40,  44,  50,  54,  60,  64,  70,  74, 80,
                                   84, 90, 94, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

/// The first of the East Asian character sets.
constexpr int kJapaneseCharacterSet = 128;

constexpr NumberLimits kAnyValue;
constexpr NumberLimits kNotNegative{.least = 0};
constexpr NumberLimits kPositive{.least = 1};
constexpr NumberLimits kNegative{.most = -1};
constexpr NumberLimits kEmbossSize{1, kMaxEmbossSize};

/// By name, with the faces for vertical writing at the end.
std::vector<TitleFontEntry> SortedFaces(bool allScripts) {
    std::vector<TitleFontEntry> faces = ListTitleFonts(allScripts);
    std::ranges::stable_partition(faces, [](const auto& face) { return !face.faceName.starts_with('@'); });
    return faces;
}

}  // namespace

CTextAttributePage::CTextAttributePage(TitleDraft& draft)
    : ElementPage(draft), m_allScripts(ListsAllFontScripts()), m_faces(SortedFaces(m_allScripts)) {
    auto* page = new QVBoxLayout(this);
    page->addLayout(MakeFontRow());
    page->addLayout(MakeLetterRow());
    page->addWidget(MakeEmbossGroup());
    page->addWidget(MakeShadowGroup());
    page->addStretch();
}

void CTextAttributePage::SelectMbcsFont() {
    if (Current().font.characterSet >= kJapaneseCharacterSet) return;
    // One family comes in cuts for several countries, which draw some characters differently.
    const auto suitability = [](const TitleFontEntry& face) {
        const bool isJapanese = face.characterSet == kJapaneseCharacterSet && !face.faceName.starts_with('@');
        return !isJapanese ? 0 : face.faceName.ends_with(" JP") ? 2 : 1;
    };
    const auto best = std::ranges::max_element(m_faces, {}, suitability);
    if (best != m_faces.end() && suitability(*best) > 0) SetFaceFromEntry(*best);
}

int CTextAttributePage::IndexOfFace(const TitleFont& font) const {
    const auto found = std::ranges::find_if(m_faces, [&](const TitleFontEntry& face) {
        return EqualsIgnoringCase(face.faceName, font.faceName) &&
               (!m_allScripts || face.characterSet == font.characterSet);
    });
    return found == m_faces.end() ? -1 : static_cast<int>(found - m_faces.begin());
}

void CTextAttributePage::SetFaceFromEntry(const TitleFontEntry& entry) {
    Change(Affects::Letters, [&](CTextObj& element) {
        element.font.faceName = entry.faceName;
        element.font.characterSet = entry.characterSet;
    });
}

QLayout* CTextAttributePage::MakeFontRow() {
    QComboBox* faces = MakeFaceList();
    NumberField* size =
        MakeField("size", Affects::Letters, kNotNegative, [](CTextObj& e) -> int& { return e.font.size; });
    size->FollowTyping();

    auto* row = new QGridLayout;
    AddControlRow(*row, {{tr("&Font face"), faces}, {tr("&Size"), size}});
    row->addWidget(MakeSizeMenu(size), 0, row->columnCount());
    row->setColumnStretch(1, 1);
    return row;
}

QComboBox* CTextAttributePage::MakeFaceList() {
    auto* list = new QComboBox(this);
    list->setObjectName("face");
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const TitleFontEntry& face : m_faces) {
        list->addItem(ToQString(m_allScripts ? face.faceName + " [" + face.script + "]" : face.faceName));
    }
    OnFill([=, this](const CTextObj& element) {
        list->setPlaceholderText(ToQString(element.font.faceName));
        list->setCurrentIndex(IndexOfFace(element.font));
    });
    connect(list, &QComboBox::activated, this, [this](int index) { SetFaceFromEntry(m_faces[index]); });
    return list;
}

QWidget* CTextAttributePage::MakeSizeMenu(NumberField* size) {
    auto* button = new QToolButton(this);
    button->setText(tr("pt"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    for (const int points : kFontSizes) {
        button->menu()->addAction(QString::number(points), size, [=] { size->Enter(points); });
    }
    return button;
}

QLayout* CTextAttributePage::MakeLetterRow() {
    auto* group = new QGroupBox(tr("Align"), this);
    auto* alignments = new QHBoxLayout(group);
    alignments->addWidget(MakeAlignmentChoice(tr("Left"), TextAlignment::Left));
    alignments->addWidget(MakeAlignmentChoice(tr("Center"), TextAlignment::Center));
    alignments->addWidget(MakeAlignmentChoice(tr("Right"), TextAlignment::Right));

    auto* switches = new QGridLayout;
    switches->addWidget(MakeSwitch(
        tr("&Bold"), [](const CTextObj& e) { return e.font.weight != 0; },
        [](CTextObj& e, bool on) { e.font.weight = on ? kBoldWeight : 0; }));
    switches->addWidget(MakeSwitch(
                            tr("&Italic"), [](const CTextObj& e) { return e.font.italic; },
                            [](CTextObj& e, bool on) { e.font.italic = on; }),
                        0, 1);
    switches->addWidget(MakeSwitch(
                            tr("&Fill square"), [](const CTextObj& e) { return e.fillSquare; },
                            [](CTextObj& e, bool on) { e.fillSquare = on; }),
                        1, 0, 1, 2);

    auto* row = new QHBoxLayout;
    row->addWidget(group, 1);
    row->addLayout(switches);
    return row;
}

QWidget* CTextAttributePage::MakeAlignmentChoice(const QString& text, TextAlignment alignment) {
    auto* choice = new QRadioButton(text, this);
    OnFill([=](const CTextObj& element) { choice->setChecked(element.alignment == alignment); });
    connect(choice, &QRadioButton::clicked, this, [=, this] {
        Change(Affects::Letters, [=](CTextObj& element) { element.alignment = alignment; });
        emit ChoiceMade();
    });
    return choice;
}

QCheckBox* CTextAttributePage::MakeSwitch(const QString& text,
                                          const std::function<bool(const CTextObj&)>& isOn,
                                          const std::function<void(CTextObj&, bool)>& set) {
    auto* box = new QCheckBox(text, this);
    OnFill([=](const CTextObj& element) { box->setChecked(isOn(element)); });
    connect(box, &QCheckBox::clicked, this, [=, this](bool on) {
        Change(Affects::Letters, [&](CTextObj& element) { set(element, on); });
        emit ChoiceMade();
    });
    return box;
}

/// "None" switches the effect off; `types` follow it in the order of their values.
template <typename IsOn, typename TypeOf>
QComboBox* CTextAttributePage::MakeTypeList(const char* name, const QStringList& types, IsOn isOn,
                                            TypeOf typeOf) {
    using Type = std::remove_reference_t<std::invoke_result_t<TypeOf, RasterLayerSet&>>;
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->addItem(tr("None"));
    list->addItems(types);
    OnFill([=](CTextObj& element) {
        const int type = std::clamp(static_cast<int>(typeOf(element.style)), 0, list->count() - 2);
        list->setCurrentIndex(isOn(element.style) ? type + 1 : 0);
    });
    connect(list, &QComboBox::activated, this, [=, this](int index) {
        Change(Affects::Style, [=](CTextObj& element) {
            isOn(element.style) = index > 0;
            if (index > 0) typeOf(element.style) = static_cast<Type>(index - 1);
        });
    });
    return list;
}

QWidget* CTextAttributePage::MakeEmbossGroup() {
    QComboBox* types = MakeTypeList(
        "embossType", {tr("Inside"), tr("Outside")}, [](auto& style) -> auto& { return style.face.embossOn; },
        [](auto& style) -> auto& { return style.face.emboss.type; });
    const auto field = [this](const char* name, NumberLimits limits, int RasterEmboss::*value) {
        return MakeField(name, Affects::Style, limits,
                         [=](CTextObj& element) -> int& { return element.style.face.emboss.*value; });
    };

    auto* group = new QGroupBox(tr("Emboss"), this);
    auto* grid = new QGridLayout(group);
    AddControlRow(*grid, {{tr("Type"), types},
                          {tr("Filter"), field("filter", kEmbossSize, &RasterEmboss::filter)},
                          {tr("Edge"), field("bevel", kEmbossSize, &RasterEmboss::edge)}});
    AddControlRow(*grid, {{tr("Light") + " X", field("lightX", kAnyValue, &RasterEmboss::lightX)},
                          {"Y", field("lightY", kAnyValue, &RasterEmboss::lightY)},
                          {"Z", field("lightZ", kNegative, &RasterEmboss::lightZ)}});
    return group;
}

QWidget* CTextAttributePage::MakeShadowGroup() {
    using Shadow = RasterShadowLayer;
    QComboBox* types = MakeTypeList(
        "shadowType", {tr("Projection"), tr("Slant"), tr("Perspective")},
        [](auto& style) -> auto& { return style.shadow.on; },
        [](auto& style) -> auto& { return style.shadow.type; });
    const auto field = [this](const char* name, NumberLimits limits, int Shadow::*value) {
        return MakeField(name, Affects::Style, limits,
                         [=](CTextObj& element) -> int& { return element.style.shadow.*value; });
    };
    const auto axis = [this](const char* name, NumberLimits limits, Point Shadow::*point, int Point::*value) {
        return MakeField(name, Affects::Style, limits,
                         [=](CTextObj& element) -> int& { return element.style.shadow.*point.*value; });
    };

    auto* group = new QGroupBox(tr("Shadow"), this);
    auto* grid = new QGridLayout(group);
    AddControlRow(*grid, {{tr("Type"), types},
                          {"H", field("shadowHard", kNotNegative, &Shadow::hardWidth)},
                          {"S", field("shadowSoft", kNotNegative, &Shadow::softWidth)}});
    AddControlRow(*grid, {{tr("Source H"), field("sourceHeight", kPositive, &Shadow::sourceHeight)},
                          {tr("Tilt") + " X", axis("tiltX", kAnyValue, &Shadow::tilt, &Point::x)},
                          {"Y", axis("tiltY", kPositive, &Shadow::tilt, &Point::y)}});
    AddControlRow(*grid, {{tr("Shadow H"), field("shadowHeight", kPositive, &Shadow::shadowHeight)},
                          {tr("Dist.") + " X", axis("distanceX", kAnyValue, &Shadow::distance, &Point::x)},
                          {"Y", axis("distanceY", kAnyValue, &Shadow::distance, &Point::y)}});
    return group;
}

}  // namespace vindral
