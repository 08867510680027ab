#pragma once

#include <memory>
#include <optional>

#include "dv/standard.h"
#include "dvout/interfaces.h"

namespace vindral {

/// The 32 frames that the host fills and the pin delivers.
class CDvFrameStore {
public:
    /// Takes an `IDvOutControl::VideoStandard`. The first call allocates the store, and returns false
    /// when it can't; later ones keep what it holds.
    bool SetStandard(int standard);
    /// Nothing until a known one has been set.
    std::optional<Standard> GetStandard() const { return m_standard; }

    /// Room for a frame of either standard; empty until the store has been allocated.
    ByteSpan Slot(std::uint32_t index) const;

    /// Describes frames of the standard that is set; without one their size is 0.
    void FillMediaType(MediaType& type) const;

private:
    std::optional<Standard> m_standard;
    std::unique_ptr<std::uint8_t[]> m_block;
};

}  // namespace vindral
