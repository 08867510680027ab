#pragma once

#include <memory>

namespace vindral {

/// What the engines and libraries tell the window that owns them.
enum Notification : int {
    WM_RECORDING_ARMED = 0x1635,     ///< The voice-over dialog waits for playback to start.
    ID_OPEN_COMMAND_LINE = 32764,    ///< Open the file named on the command line.
    ID_ENGINE_FRAME = 32766,         ///< The value is the frame to show in the time display.
    ID_ENGINE_TICK = 32767,          ///< A frame period has passed.
    ID_ENGINE_DONE = 32768,          ///< A capture or render job has ended.
    ID_ENGINE_REFRESH = 32769,       ///< Bars and view are out of date.
    ID_ENGINE_PLAY_DONE = 32770,     ///< Playback has ended; the value is the position.
    ID_ENGINE_SHUTTLE_DONE = 32771,  ///< The shuttle has ended; the value is the position.
    ID_ENGINE_UNDERRUN = 32773,      ///< Playback stopped: frames were not ready in time.
    ID_ENGINE_DEVICE_ERROR = 32774,  ///< Playback stopped: the device failed.
};

/// A window as other threads know it. It may outlive the window, and then drops what is posted.
class NotificationTarget {
public:
    virtual ~NotificationTarget() = default;

    /// Queues the notification and returns at once. Any thread may call it.
    virtual void Post(Notification id, int value = 0) = 0;

    /// Whether the window has the keyboard, so that Esc is meant for it. Any thread may ask.
    virtual bool IsActive() const = 0;
};

/// Null for no window.
using WindowHandle = std::shared_ptr<NotificationTarget>;

inline void PostTo(const WindowHandle& window, Notification id, int value = 0) {
    if (window) window->Post(id, value);
}

}  // namespace vindral
