#include "editor/effects/ui/title/title_options.h"

#include "editor/effects/title/title_defaults.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kGuideLinesKey = "DrawGideLine";
constexpr const char* kBackgroundKey = "TitleEditBackground";
constexpr const char* kOpaqueEntryKey = "EditRectTransparent";
constexpr const char* kTextColorKey = "TextColor";
constexpr const char* kAllScriptsKey = "EnumAllFont";

int ReadNumber(const std::string& key, int fallback) {
    return ApplicationProfile().GetInt(kConfigSection, key, fallback);
}

Rgb ReadColor(const std::string& key) { return Rgb::fromWord(ReadNumber(key, kRasterWhite.word())); }

}  // namespace

TitleOptions TitleOptions::read() {
    TitleOptions options;
    options.guideLines = ReadNumber(kGuideLinesKey, 1) != 0;
    const auto background = static_cast<CanvasBackground>(ReadNumber(kBackgroundKey, 0));
    if (background == CanvasBackground::Black || background == CanvasBackground::White) {
        options.background = background;
    }
    options.opaqueEntry = ReadNumber(kOpaqueEntryKey, 0) != 0;
    return options;
}

void TitleOptions::write() const {
    // Choices that can't be stored are not worth interrupting the user for.
    std::ignore = ApplicationProfile().Update([this](Settings& profile) {
        profile.SetInt(kConfigSection, kGuideLinesKey, guideLines);
        profile.SetInt(kConfigSection, kBackgroundKey, static_cast<int>(background));
        profile.SetInt(kConfigSection, kOpaqueEntryKey, opaqueEntry);
    });
}

bool ListsAllFontScripts() { return ReadNumber(kAllScriptsKey, 0) != 0; }

void RememberTextColor(Rgb color) {
    ApplicationProfile().SetInt(kConfigSection, kTextColorKey, color.word());
}

CTitleObj MakeNewTitle(int row) {
    CTitleObj title;
    title.setRow(row);
    CTextObj& element = title.AddTextObj();
    if (!LoadDefaultText(element)) element.style.face.fill.setColor(0, ReadColor(kTextColorKey));
    element.text.clear();
    return title;
}

}  // namespace vindral
