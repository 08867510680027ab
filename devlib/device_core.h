#pragma once

#include <atomic>

#include "deck/dv_link.h"
#include "devlib/deck_controller.h"
#include "devlib/device_memory.h"
#include "devlib/device_settings.h"
#include "devlib/overlay.h"

namespace vindral {

/// Held by input or by output for as long as it has the link. One thread may take it and another
/// release it, and nobody waits for it.
class StreamLock {
public:
    bool TryTake() { return !m_held.exchange(true); }
    void Release() { m_held = false; }
    bool isHeld() const { return m_held; }

private:
    std::atomic<bool> m_held = false;
};

/// What input and output both work with. Each part does its own locking.
struct DeviceCore {
    const Clock& clock;
    const DeviceSettings& settings;
    DvLink& link;
    const Standard standard;

    StreamLock streamLock{};
    DeviceMemory memory{standard, ReadSlotCount()};
    DeckStatus status{memory.statusBlock(), standard};
    DeckController deck{clock, link, status, standard};
    Overlay overlay{standard};
};

}  // namespace vindral
