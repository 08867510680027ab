#pragma once

#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

/// Runs a script in the test host, in `folder`. The output has its messages too.
inline CommandResult RunHost(const TempFolder& folder, const std::string& script) {
    WriteBytes(folder / "script.txt", AsBytes(script));
    return RunCommand("cd " + Quoted(folder.Path()) + " && " + Quoted(VINDRAL_TESTHOST) + " script.txt 2>&1");
}

}  // namespace vindral::test
