#include <gtest/gtest.h>

#include "tests/fuzz/targets.h"

namespace vindral::fuzz {
namespace {

namespace fs = std::filesystem;

class Replay : public testing::TestWithParam<Target> {};

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Replay, SeedsWholeAndCutShortAndEveryPastFinding) {
    const Target& target = GetParam();
    Workbench bench;
    for (const Bytes& seed : target.seeds(bench)) {
        ASSERT_FALSE(seed.empty());
        for (const std::size_t size : {seed.size(), seed.size() - 1, seed.size() / 2, std::size_t{0}}) {
            target.run(bench, ConstByteSpan(seed).first(size));
        }
    }
    for (const fs::path& finding : fs::directory_iterator(VINDRAL_FINDINGS)) {
        if (finding.extension().string().substr(1) == target.name)
            target.run(bench, test::ReadBytes(finding));
    }
}

}  // namespace
}  // namespace vindral::fuzz
