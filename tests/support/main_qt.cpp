#include <QApplication>

#include "tests/support/main.h"

// The font libraries keep their caches until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}

// Qt paints text on a pool of threads. Its locks are not instrumented, so the memory that those
// threads hand to each other would pass for a race.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\ncalled_from_lib:libglib-2.0.so\n";
}

int main(int argc, char** argv) {
    const vindral::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    return vindral::test::RunTestsIn(sandbox, argc, argv);
}
