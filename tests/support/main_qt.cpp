#include <QApplication>

#include "tests/support/main.h"

// The font libraries keep their caches until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}

int main(int argc, char** argv) {
    const vindral::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    return vindral::test::RunTestsIn(sandbox, argc, argv);
}
