#pragma once

#include <span>
#include <string_view>

#include "tests/fuzz/workbench.h"

// Every kind of input that comes from outside, as something to throw damaged bytes at. A target
// passes by returning: the sanitizers and the fuzzer's limits on time and memory are the judges.

namespace vindral::fuzz {

struct Target {
    std::string_view name;
    /// Sound inputs to start from.
    std::vector<Bytes> (*seeds)(Workbench& bench);
    /// Reads the input, and uses what it got as the editor would.
    void (*run)(Workbench& bench, ConstByteSpan input);
};

std::span<const Target> Targets();

}  // namespace vindral::fuzz
