#pragma once

#include <functional>
#include <mutex>

#include "dv/picture.h"

namespace vindral {

struct OverlayBand;

/// Takes the pictures from the device's overlay for as long as it lives, and keeps the latest.
class OverlayFeed {
public:
    /// `announce` runs on the device's thread when a new picture waits and none did before.
    OverlayFeed(Standard standard, std::function<void()> announce);
    OverlayFeed(const OverlayFeed&) = delete;
    OverlayFeed& operator=(const OverlayFeed&) = delete;
    ~OverlayFeed();

    /// The latest picture, at full size. It stays as it is until the next call.
    ConstPictureView TakePicture();

private:
    void Receive(const OverlayBand& band);

    std::function<void()> m_announce;
    Picture m_taken;

    std::mutex m_mutex;  ///< Guards the next two.
    Picture m_waiting;
    bool m_isWaiting = false;
};

}  // namespace vindral
