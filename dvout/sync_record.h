#pragma once

#include "dvout/quorsink.h"

namespace vindral {

struct SyncRecordCallbacks {
    IDvOutControl::Callback prerollEnd = nullptr;
    IDvOutControl::Callback stop = nullptr;
    IDvOutControl::Callback deliveryStart = nullptr;
    IDvOutControl::Callback startPoint = nullptr;
};

/// The timed sequence of a recording to tape, counted in delivered frames.
class SyncRecord {
public:
    /// Replaces the callbacks of every filter in the process.
    static void SetCallbacks(const SyncRecordCallbacks& callbacks);
    static void CallStop();

    /// Loads the counters. The sequence begins once the mode is set to armed.
    void Prepare(int preroll, int startDelay, int length, int tail);
    void Cancel();

    void SetMode(int mode) { m_mode = mode; }
    /// Whether the current frame moves on after this delivery.
    bool Advances() const { return m_mode == IDvOutControl::kNormal; }
    bool InPreroll() const { return m_mode == IDvOutControl::kSyncRecordArmed && !m_prerollEnded; }

    void BeforeFrame();
    void AfterFrame();

private:
    void CountHeldFrame();

    int m_mode = IDvOutControl::kNormal;
    // Frames still to go; 64 bits, so that no argument can make them overflow.
    std::int64_t m_preroll = 0;
    std::int64_t m_lead = 0;
    std::int64_t m_untilStartPoint = 0;
    std::int64_t m_untilStop = 0;
    bool m_prerollEnded = false;
    bool m_running = false;
    bool m_startPointPending = false;
};

}  // namespace vindral
