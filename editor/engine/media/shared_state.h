#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

// What all engines of the process share with each other and with the application.

namespace vindral {

/// Held by every engine's `Stop`, and while parameters are handed to a running compositor.
std::recursive_mutex& GlobalEngineLock();

/// The 16:9 editing mode: effects and titles are shaped for it, and rendered frames marked with it.
bool IsWideEditMode();
void SetWideEditMode(bool wide);

/// The application's layout of the device library's common memory.
struct SharedEditorArea {
    std::atomic<std::int32_t> instanceRunning;
    /// 1 while a capture or a render runs.
    std::atomic<std::int32_t> captureBusy;

    static SharedEditorArea& Get();
};

/// Raises `captureBusy` for as long as it lives.
class CaptureBusyScope {
public:
    CaptureBusyScope() { SharedEditorArea::Get().captureBusy = 1; }
    CaptureBusyScope(const CaptureBusyScope&) = delete;
    CaptureBusyScope& operator=(const CaptureBusyScope&) = delete;
    ~CaptureBusyScope() { SharedEditorArea::Get().captureBusy = 0; }
};

/// The project's sound, by the code that settings and projects store: the rate itself, or one of
/// the two 32 kHz codes.
struct ProjectAudioRate {
    static constexpr int k32kHz12Bit = 32012;
    static constexpr int k32kHz16Bit = 32016;

    int code = 0;  ///< 0 until a rate is chosen.

    static ProjectAudioRate current();
    void makeCurrent() const;

    constexpr int hertz() const { return code == k32kHz12Bit || code == k32kHz16Bit ? 32000 : code; }
    /// Whether sound at `rate` goes into DV frames as 12-bit samples.
    constexpr bool isTwelveBitAt(int rate) const { return rate == 32000 && code != k32kHz16Bit; }
};

}  // namespace vindral
