#include "devlib/playback.h"

#include <algorithm>
#include <utility>

namespace vindral {
namespace {

constexpr int kResumeLeadSamples = 100;

}  // namespace

Playback::Playback(DeviceCore& core)
    : m_core(core),
      m_ring(core.memory.audioRing(), core.standard),
      m_clock(core, m_ring),
      m_output(core, m_ring) {}

bool Playback::Begin() {
    const std::scoped_lock lock(m_operation);
    if (m_state != DriverState::Idle || !m_output.StartUnlessInputHasLink()) return false;
    if (!m_clock.Open()) {
        // Its thread is the clock of playback: without it no frame would ever be shown.
        m_output.Stop();
        m_clock.Close();
        return false;
    }
    EnterState(DriverState::PlaybackReady);
    return true;
}

bool Playback::Start() {
    const std::scoped_lock lock(m_operation);
    if (m_state != DriverState::PlaybackReady) return false;
    Play();
    PublishPending();
    return true;
}

bool Playback::Pause() {
    const std::scoped_lock lock(m_operation);
    if (m_state != DriverState::Playing) return false;
    EnterState(DriverState::PlaybackPaused);
    m_output.PauseAt(m_clock.Current());
    return true;
}

bool Playback::Resume() {
    const std::scoped_lock lock(m_operation);
    if (m_state != DriverState::PlaybackPaused) return false;
    Play();
    return true;
}

void Playback::Stop() {
    const std::scoped_lock lock(m_operation);
    if (IsStarted()) EnterState(DriverState::PlaybackReady);
}

void Playback::End() {
    const std::scoped_lock lock(m_operation);
    if (m_state == DriverState::Idle) return;
    EnterState(DriverState::PlaybackReady);
    m_output.Stop();
    m_clock.Close();
    m_pendingEnd = 0;
    EnterSyncRecord(SyncRecord::None);
    EnterState(DriverState::Idle);
}

/// A pause withdrew the frames after the current one, and the program may have nothing more to publish.
void Playback::Play() {
    EnterState(DriverState::Playing);
    m_output.Resume();
    m_output.PrepareUpTo(m_clock.PublishedEnd());
}

void Playback::EnterState(DriverState state) {
    const std::scoped_lock lock(m_transition);
    if (m_state.exchange(state) == DriverState::Playing) m_clock.Hold();
    RunClockIfDue();
}

void Playback::RunClockIfDue() {
    if (m_state == DriverState::Playing && m_syncRecord != SyncRecord::Armed) m_clock.Run();
}

// ---- Publishing

void Playback::Publish(int end) {
    const std::scoped_lock lock(m_operation);
    if (m_state == DriverState::PlaybackPaused && end == m_clock.PublishedEnd()) {
        m_clock.ShowCurrent();
    } else if (IsStarted()) {
        PublishNow(std::max(end, 0));
    } else {
        // Frames not yet published may still be taken back, and what was given for them with them.
        if (end < m_pendingEnd) m_output.TakeBack(end);
        m_pendingEnd = end;
    }
}

void Playback::PublishPending() {
    if (const int end = std::exchange(m_pendingEnd, 0); end > 0) PublishNow(end);
}

void Playback::PublishNow(int end) {
    if (end < m_clock.PublishedEnd()) {
        m_clock.TakeBack(end);
        m_output.TakeBack(end);
        m_output.PrepareUpTo(end);
    }
    // Frame by frame, so that the sound of a long batch does not wait for all its pictures.
    while (m_clock.PublishedEnd() < end) {
        m_output.PrepareUpTo(m_clock.PublishedEnd() + 1);
        m_clock.PublishNext();
    }
}

int Playback::ShownFrame() const {
    const int current = m_clock.Current();
    return std::min(current, m_output.Position().value_or(current));
}

// ---- Sound

void Playback::SetAudioFormat(int rate, int bits) {
    const std::scoped_lock lock(m_operation);
    m_ring.SetFormat(rate, bits);
    if (m_state != DriverState::Idle) m_clock.RequeueAudio();
}

std::int16_t* Playback::AudioResumeAddress() const {
    return IsStarted() ? m_ring.At(m_clock.Current() + 1, kResumeLeadSamples) : m_ring.start();
}

bool Playback::ResyncOutput() {
    const std::scoped_lock lock(m_operation);
    if (!m_output.Position() || !m_core.link.SetStreamRunning(false)) return false;
    m_clock.RequeueAudio(m_output.Position());
    return m_core.link.SetStreamRunning(true);
}

// ---- Recording to tape

bool Playback::StartSyncRecord(int frames, int delay, int flying) {
    const std::scoped_lock lock(m_operation);
    if (m_state != DriverState::PlaybackReady || !m_output.Position() || isSyncRecording()) return false;
    EnterSyncRecord(SyncRecord::Armed);
    Play();
    m_clock.ShowCurrent();
    // The deck gets a picture to lock to, but no second one before the link holds the output.
    if (m_pendingEnd > 0) {
        PublishNow(1);
        m_output.WaitUntilFed(1);
    }

    const bool armed = m_core.link.StartTimedRecording({
        .frames = frames,
        .delay = std::max(delay, 0),
        .flying = flying,
        .record = [this] { m_core.deck.RetryDeckCommand(avc::kRecord); },
        .recordPause = [this] { m_core.deck.RetryDeckCommand(avc::kRecordPause); },
        .started = [this] { EnterSyncRecord(SyncRecord::Started); },
        .done = [this] { EnterSyncRecord(SyncRecord::None); },
    });
    if (armed) {
        PublishPending();
    } else {
        EnterState(DriverState::PlaybackReady);
        EnterSyncRecord(SyncRecord::None);
    }
    return armed;
}

bool Playback::AbortSyncRecord() {
    const std::scoped_lock lock(m_operation);
    if (!isSyncRecording() || !m_core.link.AbortTimedRecording()) return false;
    EnterSyncRecord(SyncRecord::None);
    return true;
}

/// Polls would keep the deck thread busy just when a timed command must get through.
void Playback::EnterSyncRecord(SyncRecord stage) {
    const std::scoped_lock lock(m_transition);
    m_syncRecord = stage;
    m_core.deck.SetPolling(stage == SyncRecord::None);
    RunClockIfDue();
}

}  // namespace vindral
