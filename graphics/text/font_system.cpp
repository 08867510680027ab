#include "graphics/text/font_system.h"

#include <QGuiApplication>
#include <array>
#include <mutex>

namespace vindral {

void EnsureFontSystem() {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (QCoreApplication::instance() != nullptr) return;
    static char program[] = "vindral";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static std::array<char*, 4> arguments{program, option, platform, nullptr};
    static int argumentCount = 3;
    // Never destroyed: Qt's own statics may be gone by the time that ours would be.
    new QGuiApplication(argumentCount, arguments.data());
}

}  // namespace vindral
