#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace vindral {

/// Keeps the windows alive in the middle of a command, without letting a second command start.
///
/// Qt could leave input in its queue, but then nobody would see Esc go down or Shift come up.
/// So input is read, held back, and posted again. A dialog that opens meanwhile gets its own.
class EventPump : public QObject {
public:
    EventPump();

    /// Handles what is queued. With `dropKeys` the keys steer the running command, and start no other.
    void Run(bool dropKeys);
    /// Whether the caller was reached from inside `Run`, and so in the middle of some command.
    static bool IsRunning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    std::optional<int> m_loopLevel;  ///< Of the event loop inside which `Run` is at work.
    bool m_dropKeys = false;
    std::vector<HeldEvent> m_held;
};

}  // namespace vindral
