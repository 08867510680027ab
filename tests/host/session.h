#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "dv/standard.h"
#include "platform/notification.h"

namespace vindral::host {

/// What the commands of one script share: the open device, and whatever they keep between lines.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Loads and opens the device library. Every command but `standard` finds that done.
    void Start(Standard standard);
    bool IsStarted() const { return m_started; }

    /// An owner for jobs, and the device's callback window. It drops what is posted to it.
    const WindowHandle& Window() const { return m_window; }

    /// The script's one `T`, such as the timeline. It is made at first use, and destroyed before the
    /// device is closed.
    template <class T>
    T& Get() {
        for (const Kept& kept : m_kept) {
            if (kept.type == typeid(T)) return *static_cast<T*>(kept.object.get());
        }
        const auto object = std::make_shared<T>();
        m_kept.push_back({typeid(T), object});
        return *object;
    }

private:
    struct Kept {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    bool m_started = false;
    WindowHandle m_window;
    std::vector<Kept> m_kept;
};

}  // namespace vindral::host
