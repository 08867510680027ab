#include <thread>

#include "bench/measure.h"
#include "devlib/halvo32.h"

namespace vindral::bench {
namespace {

class DeafWindow : public NotificationTarget {
    void Post(Notification, int) override {}
    bool IsActive() const override { return false; }
};

/// The share of a core that an open device takes while nothing moves.
void IdleDevice(benchmark::State& state, int inputChannel) {
    constexpr std::chrono::seconds kSpan{3};
    LoadDeviceLibrary();
    VPOpen();
    SetCallbackWindowHandle(std::make_shared<DeafWindow>());
    ZekSetInputChannel(inputChannel);
    const double before = ProcessorSeconds();
    for (auto _ : state) std::this_thread::sleep_for(kSpan);
    Report(state, 100 * (ProcessorSeconds() - before) / kSpan.count(), 2, "% of a core");
    UnloadDeviceLibrary();
}
BENCHMARK_CAPTURE(IdleDevice, WithoutInput, kInputChannelNone)->Iterations(1);
BENCHMARK_CAPTURE(IdleDevice, DeckPaused, kInputChannelDv)->Iterations(1);

}  // namespace
}  // namespace vindral::bench
