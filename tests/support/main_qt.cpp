#include <QApplication>

#include "tests/support/main.h"
#include "tests/support/sanitizer_defaults.h"

int main(int argc, char** argv) {
    const vindral::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    return vindral::test::RunTestsIn(sandbox, argc, argv);
}
