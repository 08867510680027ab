#include "editor/effects/ui/title/title_options.h"

#include "editor/effects/title/title_defaults.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace vindral {
namespace {

constexpr const char* kLeftKey = "TtlWindowLeft";
constexpr const char* kTopKey = "TtlWindowTop";
constexpr const char* kGuideLinesKey = "DrawGideLine";
constexpr const char* kBackgroundKey = "TitleEditBackground";
constexpr const char* kOpaqueEntryKey = "EditRectTransparent";
constexpr const char* kTextColorKey = "TextColor";
constexpr const char* kAllScriptsKey = "EnumAllFont";

constexpr int kNoPosition = -1;

std::string CustomColorKey(int index) { return Format("UsedColor%d", index); }

int ReadNumber(const std::string& key, int fallback) {
    return ApplicationProfile().GetInt(kConfigSection, key, fallback);
}

Rgb ReadColor(const std::string& key) { return Rgb::fromWord(ReadNumber(key, kRasterWhite.word())); }

}  // namespace

TitleOptions TitleOptions::read() {
    TitleOptions options;
    if (const int left = ReadNumber(kLeftKey, kNoPosition); left != kNoPosition) {
        options.windowPosition = {left, ReadNumber(kTopKey, kNoPosition)};
    }
    for (int index = 0; index < kCustomColors; ++index) {
        options.customColors[index] = ReadColor(CustomColorKey(index));
    }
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
        if (windowPosition) {
            profile.SetInt(kConfigSection, kLeftKey, windowPosition->x);
            profile.SetInt(kConfigSection, kTopKey, windowPosition->y);
        }
        for (int index = 0; index < kCustomColors; ++index) {
            profile.SetInt(kConfigSection, CustomColorKey(index), customColors[index].word());
        }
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
