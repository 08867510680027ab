#include "tests/host/session.h"

#include "devlib/halvo32.h"
#include "tests/host/command.h"

namespace vindral::host {
namespace {

class NoWindow : public NotificationTarget {
public:
    void Post(Notification, int) override {}
    bool IsActive() const override { return false; }
};

}  // namespace

Session::Session() : m_window(std::make_shared<NoWindow>()) {}

Session::~Session() {
    while (!m_kept.empty()) m_kept.pop_back();
    if (!m_started) return;
    SetCallbackWindowHandle(nullptr);
    VPClose();
    UnloadDeviceLibrary();
}

void Session::Start(Standard standard) {
    LoadDeviceLibrary();
    if (DeviceStandard() != standard) {
        ZekSetAdjustment(ADJ_VIDEO_STANDARD, static_cast<int>(standard));
        LoadDeviceLibrary();
    }
    m_started = true;
    Require(DeviceStandard() == standard && VPOpen(), "the device can't be opened");
    SetCallbackWindowHandle(m_window);
}

}  // namespace vindral::host
