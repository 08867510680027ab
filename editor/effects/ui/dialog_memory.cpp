#include "editor/effects/ui/dialog_memory.h"

#include <QColorDialog>
#include <QGuiApplication>

#include "platform/settings.h"
#include "platform/text.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr int kNoPosition = -1;
constexpr int kCustomColors = 16;
constexpr Rgb kUnusedColor{255, 255, 255};

std::string CustomColorKey(int index) { return Format("UsedColor%d", index); }

/// None of this is worth interrupting the user for when it can't be stored.
void Remember(const std::function<void(Settings&)>& change) {
    std::ignore = ApplicationProfile().Update(change);
}

}  // namespace

bool WindowPlace::restore(QWidget& window) const {
    const auto profile = ApplicationProfile().Read();
    const QPoint corner(profile->GetInt(kConfigSection, leftKey, kNoPosition),
                        profile->GetInt(kConfigSection, topKey, kNoPosition));
    if (corner.x() == kNoPosition || !QGuiApplication::screenAt(corner)) return false;
    window.move(corner);
    return true;
}

void WindowPlace::save(const QWidget& window) const {
    if (!window.isVisible()) return;
    Remember([&](Settings& profile) {
        profile.SetInt(kConfigSection, leftKey, window.x());
        profile.SetInt(kConfigSection, topKey, window.y());
    });
}

CustomColorScope::CustomColorScope() {
    const auto profile = ApplicationProfile().Read();
    for (int index = 0; index < kCustomColors; ++index) {
        const int word = profile->GetInt(kConfigSection, CustomColorKey(index), kUnusedColor.word());
        QColorDialog::setCustomColor(index, ToQColor(Rgb::fromWord(word)));
    }
}

CustomColorScope::~CustomColorScope() {
    Remember([](Settings& profile) {
        for (int index = 0; index < kCustomColors; ++index) {
            profile.SetInt(kConfigSection, CustomColorKey(index),
                           ToRgb(QColorDialog::customColor(index)).word());
        }
    });
}

}  // namespace vindral
