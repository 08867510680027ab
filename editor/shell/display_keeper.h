#pragma once

#include <QDBusPendingReply>
#include <QTimer>
#include <optional>

namespace vindral {

/// For as long as it lives, holds the desktop's screen saver off while the device plays. It never
/// waits for the desktop, and does nothing on one without that service. The device must be loaded.
class DisplayKeeper {
public:
    DisplayKeeper();
    DisplayKeeper(const DisplayKeeper&) = delete;
    DisplayKeeper& operator=(const DisplayKeeper&) = delete;
    ~DisplayKeeper();

private:
    void KeepAwake();
    void Release();

    QTimer m_quietTimer;
    /// The desktop's answer, which names the hold for its release.
    std::optional<QDBusPendingReply<uint>> m_hold;
};

}  // namespace vindral
