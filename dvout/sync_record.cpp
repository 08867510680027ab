#include "dvout/sync_record.h"

#include <mutex>

namespace vindral {
namespace {

constexpr int kLeadShortening = 4;
constexpr int kTailLengthening = 2;

std::mutex g_callbacksMutex;
SyncRecordCallbacks g_callbacks;

void Call(IDvOutControl::Callback SyncRecordCallbacks::*which) {
    std::unique_lock lock(g_callbacksMutex);
    const IDvOutControl::Callback callback = g_callbacks.*which;
    lock.unlock();
    if (callback) callback();
}

}  // namespace

void SyncRecord::SetCallbacks(const SyncRecordCallbacks& callbacks) {
    const std::scoped_lock lock(g_callbacksMutex);
    g_callbacks = callbacks;
}

void SyncRecord::CallStop() { Call(&SyncRecordCallbacks::stop); }

void SyncRecord::Prepare(int preroll, int startDelay, int length, int tail) {
    Cancel();
    m_preroll = preroll;
    m_lead = std::int64_t{length} - kLeadShortening;
    m_untilStartPoint = startDelay;
    m_untilStop = m_untilStartPoint + tail + kTailLengthening;
}

void SyncRecord::Cancel() {
    m_mode = IDvOutControl::kNormal;
    m_running = m_prerollEnded = false;
    m_startPointPending = true;
}

void SyncRecord::BeforeFrame() {
    if (!Advances() || !m_running) return;
    if (m_startPointPending && m_untilStartPoint <= 0) {
        m_startPointPending = false;
        Call(&SyncRecordCallbacks::startPoint);
    }
    if (m_untilStop <= 0) {
        m_running = false;
        CallStop();
    }
}

void SyncRecord::AfterFrame() {
    if (m_mode == IDvOutControl::kSyncRecordArmed) {
        CountHeldFrame();
    } else if (Advances() && m_running) {
        --m_untilStartPoint;
        --m_untilStop;
    }
}

void SyncRecord::CountHeldFrame() {
    if (m_preroll > 0) {
        --m_preroll;
        return;
    }
    if (!std::exchange(m_prerollEnded, true)) Call(&SyncRecordCallbacks::prerollEnd);
    if (m_lead > 0) {
        --m_lead;
        return;
    }
    m_mode = IDvOutControl::kNormal;
    m_running = true;
    Call(&SyncRecordCallbacks::deliveryStart);
}

}  // namespace vindral
