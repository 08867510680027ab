#include "tests/support/main.h"

int main(int argc, char** argv) {
    const vindral::test::Sandbox sandbox;
    return vindral::test::RunTestsIn(sandbox, argc, argv);
}
