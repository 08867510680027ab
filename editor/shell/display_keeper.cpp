#include "editor/shell/display_keeper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include "devlib/playback_activity.h"

namespace vindral {
namespace {

/// Long enough that stepping through stills does not call the desktop for each of them.
constexpr std::chrono::seconds kQuietTime{5};

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

DisplayKeeper::DisplayKeeper() {
    m_quietTimer.setInterval(kQuietTime);
    m_quietTimer.callOnTimeout([this] { Release(); });
    SetPlaybackActivityListener([this] {
        QMetaObject::invokeMethod(
            &m_quietTimer, [this] { KeepAwake(); }, Qt::QueuedConnection);
    });
}

DisplayKeeper::~DisplayKeeper() {
    SetPlaybackActivityListener({});
    Release();
}

void DisplayKeeper::KeepAwake() {
    m_quietTimer.start();
    if (m_hold) return;
    const QString reason = QCoreApplication::translate("vindral::DisplayKeeper", "Playing video");
    m_hold = CallScreenSaver("Inhibit", {QCoreApplication::applicationName(), reason});
}

/// Without an answer there is nothing to name yet, and the timer comes round again.
void DisplayKeeper::Release() {
    if (!m_hold || !m_hold->isFinished()) return;
    if (m_hold->isValid()) CallScreenSaver("UnInhibit", {m_hold->value()});
    m_hold.reset();
    m_quietTimer.stop();
}

}  // namespace vindral
