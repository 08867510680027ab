#include <QApplication>

#include "bench/measure.h"
#include "platform/text.h"
#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
    const vindral::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("D", vindral::Format("%.3f ms", vindral::bench::DecodeUnit() * 1000));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
