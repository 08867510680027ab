#include "editor/effects/title/title_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

#include "graphics/text/font_system.h"

namespace vindral {
namespace {

struct Script {
    QFontDatabase::WritingSystem system;
    std::uint8_t characterSet;
    bool isEastAsian;
};

/// In order of preference.
constexpr std::array<Script, 10> kScripts{{
    {QFontDatabase::Japanese, 128, true},
    {QFontDatabase::Korean, 129, true},
    {QFontDatabase::SimplifiedChinese, 134, true},
    {QFontDatabase::TraditionalChinese, 136, true},
    {QFontDatabase::Latin, 0, false},
    {QFontDatabase::Greek, 161, false},
    {QFontDatabase::Hebrew, 177, false},
    {QFontDatabase::Arabic, 178, false},
    {QFontDatabase::Cyrillic, 204, false},
    {QFontDatabase::Thai, 222, false},
}};

constexpr Script kOtherScript{QFontDatabase::Symbol, 2, false};

std::vector<Script> ScriptsOf(const QString& family) {
    const auto covered = QFontDatabase::writingSystems(family);
    std::vector<Script> scripts;
    std::ranges::copy_if(kScripts, std::back_inserter(scripts),
                         [&](const Script& script) { return covered.contains(script.system); });
    return scripts.empty() ? std::vector{kOtherScript} : scripts;
}

int PixelSizeOf(int points) {
    constexpr int kPixelsPerInch = 96;
    constexpr int kMaxPoints = 3000;
    return (std::clamp(points, 1, kMaxPoints) * kPixelsPerInch * 10 + 5) / 720;
}

}  // namespace

std::vector<TitleFontEntry> ListTitleFonts(bool allScripts) {
    EnsureFontSystem();
    std::vector<TitleFontEntry> entries;
    for (const QString& family : QFontDatabase::families()) {
        const std::vector<Script> scripts = ScriptsOf(family);
        for (const Script& script : std::span(scripts).first(allScripts ? scripts.size() : 1)) {
            const std::string scriptName = QFontDatabase::writingSystemName(script.system).toStdString();
            entries.push_back({family.toStdString(), scriptName, script.characterSet});
            if (script.isEastAsian) {
                entries.push_back({"@" + family.toStdString(), scriptName, script.characterSet});
            }
        }
    }
    return entries;
}

QFont ToQFont(const TitleFont& font) {
    EnsureFontSystem();
    QFont result(QString::fromStdString(font.faceName.substr(font.isVertical() ? 1 : 0)));
    result.setPixelSize(PixelSizeOf(font.size));
    result.setBold(font.weight >= QFont::DemiBold);
    result.setItalic(font.italic);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::ForceOutline);
    return result;
}

}  // namespace vindral
