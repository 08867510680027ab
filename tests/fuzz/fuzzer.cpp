// fuzzer TARGET CORPUS [LIBFUZZER OPTIONS]; tools/fuzz builds and runs it.

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "platform/attributes.h"
#include "tests/fuzz/targets.h"

namespace {

using namespace vindral;

const fuzz::Target* g_target = nullptr;
fuzz::Workbench* g_bench = nullptr;

void WriteSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const Bytes& seed : g_target->seeds(*g_bench))
        test::WriteBytes(corpus / ("seed-" + std::to_string(number++)), seed);
}

}  // namespace

VINDRAL_EXPORT int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto targets = fuzz::Targets();
    const auto found =
        *argc < 3 ? targets.end() : std::ranges::find(targets, (*argv)[1], &fuzz::Target::name);
    if (found == targets.end()) {
        for (const fuzz::Target& target : targets) std::puts(target.name.data());
        std::exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    g_target = &*found;
    // libFuzzer takes the remaining arguments.
    (*argv)[1] = (*argv)[0];
    ++*argv;
    --*argc;

    static const test::Sandbox sandbox;
    static int qtArgumentCount = 1;
    new QGuiApplication(qtArgumentCount, *argv);  // Lives on: Qt can't be torn down from exit().
    g_bench = new fuzz::Workbench;
    if (std::filesystem::is_directory((*argv)[1])) WriteSeeds((*argv)[1]);
    return 0;
}

VINDRAL_EXPORT int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->run(*g_bench, {data, size});
    return 0;
}
