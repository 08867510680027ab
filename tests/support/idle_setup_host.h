#pragma once

#include "platform/setup_host.h"

namespace vindral::test {

/// The host of a one-frame clip that never plays. A test overrides the calls that it watches.
class IdleSetupHost : public SetupHost {
public:
    QWidget* Window() override { return nullptr; }
    int GetFormat() override { return 0; }
    void SetPositionCallback(PositionCallback) override {}
    bool PlayRange(int, int) override { return false; }
    bool Seek(int) override { return false; }
    bool Stop() override { return false; }
    int GetPosition() override { return 0; }
    int GetLength() override { return 1; }
};

}  // namespace vindral::test
