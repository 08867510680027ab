#pragma once

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

/// Runs the program's tests, each from default settings and on a clock at normal speed.
inline int RunTestsIn(const Sandbox& sandbox, int argc, char** argv) {
    class FreshStart : public testing::EmptyTestEventListener {
    public:
        explicit FreshStart(const Sandbox& sandbox) : m_sandbox(sandbox) {}
        void OnTestStart(const testing::TestInfo&) override {
            m_sandbox.Clear();
            Clock::Process().SetSpeed(1);
        }

    private:
        const Sandbox& m_sandbox;
    };

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart(sandbox));
    return RUN_ALL_TESTS();
}

}  // namespace vindral::test
