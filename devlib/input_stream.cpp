#include "devlib/input_stream.h"

#include "devlib/input_monitor.h"

namespace vindral {
namespace {

/// Time for the deck thread to learn whether there is a tape.
constexpr std::chrono::milliseconds kFirstPollWait{200};

constexpr Yuv kNoSignalBlue{0x36, 0xF0, 0x80};

}  // namespace

bool InputStream::StartInput() {
    const std::scoped_lock lock(m_mutex);
    TakeDown();
    if (!m_core.streamLock.TryTake()) return false;
    m_stage = Stage::Locked;
    if (BringUp()) return true;
    TakeDown();
    ShowBlueFrame();
    return false;
}

void InputStream::EndInput() {
    const std::scoped_lock lock(m_mutex);
    TakeDown();
}

bool InputStream::Resync() {
    const std::scoped_lock lock(m_mutex);
    return IsRunning() && m_core.link.SetStreamRunning(false) && m_core.link.SetStreamRunning(true);
}

bool InputStream::BringUp() try {
    if (!m_core.link.Open(m_core.standard)) return false;
    m_stage = Stage::Opened;
    m_core.status.Reset();
    m_core.deck.StartDeckThread();
    if (m_core.settings.deckFollowsInput) {
        m_core.clock.SleepFor(kFirstPollWait);
        CommandDeck(avc::kPause);
    }

    if (!m_core.link.PrepareInput()) return false;
    m_stage = Stage::Prepared;
    if (!m_core.link.RunInput()) return false;
    m_stage = Stage::Running;
    m_thread = std::jthread([this](const std::stop_token& stop) { ReceiveFrames(stop); });
    return true;
} catch (const std::system_error&) {
    return false;  // The system has no more threads.
}

void InputStream::TakeDown() {
    m_thread = {};
    const Stage stage = m_stage.exchange(Stage::Closed);
    if (stage >= Stage::Running) m_core.link.PauseInput();
    if (stage >= Stage::Prepared) m_core.link.StopInput();
    if (stage >= Stage::Opened) {
        if (m_core.settings.deckFollowsInput) CommandDeck(avc::kStop);
        m_core.deck.StopDeckThread();
        m_core.link.Close();
    }
    if (stage >= Stage::Locked) m_core.streamLock.Release();
}

void InputStream::CommandDeck(avc::TransportMode mode) {
    if (m_core.status.State() != DeckState::NoTape && m_core.deck.RetryDeckCommand(mode))
        m_core.deck.WaitDeckStable();
}

void InputStream::ShowBlueFrame() {
    Picture blue(m_core.standard);
    Fill(blue, kNoSignalBlue.pair());
    m_core.overlay.ShowOverlayFrame(blue);
}

void InputStream::ReceiveFrames(const std::stop_token& stop) {
    InputMonitor monitor(m_core);
    for (int number = 0; m_core.link.WaitForInputFrames(number, stop) > number && !stop.stop_requested();
         ++number) {
        const ConstByteSpan frame = m_core.link.InputFrame(number);
        if (frame.size() == FrameBytes(m_core.standard)) {
            m_core.status.ParseFramePacks(frame);
            m_ring.Offer(frame);
            monitor.PlaySound(frame);
            monitor.ShowPicture(frame);
        }
        m_core.link.ReleaseInputFrame(number);
    }
}

}  // namespace vindral
