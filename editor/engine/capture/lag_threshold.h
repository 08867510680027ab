#pragma once

#include <array>
#include <cstddef>

namespace vindral {

/// How far a seamless capture may fall behind the device before it ends a clip early, so that the
/// next one starts while the ring still holds its frames. Each such end raises the threshold, until
/// only the overrun is left; it sinks again as the disk catches up.
class LagThreshold {
public:
    explicit LagThreshold(int ringFrames) : m_steps{ringFrames - 15, ringFrames - 5} {}

    /// Takes a new reading of the lag. True when the clip is to end.
    bool IsExceededBy(int lag) {
        if (m_step < m_steps.size() && lag > m_steps[m_step]) {
            ++m_step;
            return true;
        }
        if (m_step > 0 && lag < m_steps[m_step - 1] - kMargin) --m_step;
        return false;
    }

private:
    static constexpr int kMargin = 5;

    std::array<int, 2> m_steps;
    std::size_t m_step = 0;
};

}  // namespace vindral
