#include "editor/engine/compose/read_ahead.h"

#include <algorithm>

#include "editor/engine/compose/frame_reader.h"

namespace vindral {

void CReadfileCash::StartThread(int first, FrameRange range, SlotHook onRead) {
    StopThread();
    m_onRead = std::move(onRead);
    const std::lock_guard lock(m_mutex);
    m_range = range;
    m_nextFrame = first;
    m_thread = std::jthread([this](const std::stop_token& stop) { RunReadAheadWorker(stop); });
}

void CReadfileCash::StopThread() {
    m_thread = {};
    const std::lock_guard lock(m_mutex);
    m_range = {};
    m_nextFrame = 0;
    m_started = m_produced = m_consumed = 0;
}

void CReadfileCash::SetLoop(bool loop) {
    const std::lock_guard lock(m_mutex);
    m_loop = loop;
    m_changed.notify_all();
}

void CReadfileCash::SetDepth(int frames) {
    const std::lock_guard lock(m_mutex);
    // One slot is the compositor's.
    m_nReadAheadDepth = std::clamp(frames, 1, kSlots - 1);
    m_changed.notify_all();
}

const FrameSlot* CReadfileCash::WaitReadAheadSlot(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_mutex);
    const auto isRead = [this] { return m_produced > m_consumed; };
    const auto isOver = [this] { return m_started <= m_consumed && !HasFrameToRead(); };
    // The limit guards against a hung disk, so it goes by the wall clock.
    m_changed.wait_for(lock, patience, [&] { return isRead() || isOver(); });
    if (isOver()) return nullptr;

    const FrameSlot* slot = isRead() ? &m_slots[m_consumed % kSlots] : nullptr;
    ++m_consumed;
    m_changed.notify_all();
    return slot;
}

void CReadfileCash::RunReadAheadWorker(const std::stop_token& stop) {
    const auto isWanted = [this] { return HasFrameToRead() && m_produced < m_consumed + m_nReadAheadDepth; };
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, isWanted) && !stop.stop_requested()) {
        if (m_nextFrame >= m_range.end()) m_nextFrame = m_range.start;
        const int frame = m_nextFrame++;
        FrameSlot& slot = m_slots[m_started++ % kSlots];

        lock.unlock();
        ReadAheadFrames(frame, slot);
        lock.lock();

        ++m_produced;
        m_changed.notify_all();
    }
}

void CReadfileCash::ReadAheadFrames(int frame, FrameSlot& slot) {
    ReadFrameSources(m_composition, frame, slot);
    if (m_onRead) m_onRead(slot);
}

bool CReadfileCash::HasFrameToRead() const {
    return !m_range.empty() && (m_loop || m_nextFrame < m_range.end());
}

}  // namespace vindral
