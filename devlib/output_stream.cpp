#include "devlib/output_stream.h"

#include <algorithm>

#include "dv/codec.h"
#include "dv/frame_stamp.h"

namespace vindral {
namespace {

constexpr int kMostFramesFedAhead = 30;
constexpr std::chrono::milliseconds kRetryWait{500};

}  // namespace

bool OutputStream::Start() {
    m_failed = false;
    if (m_core.settings.dvOut != kDvOutOn) return true;
    if (!m_core.streamLock.TryTake()) return false;
    if (!OpenAndStart()) {
        m_core.streamLock.Release();
        return true;
    }
    const std::scoped_lock lock(m_mutex);
    m_prepared = m_fed = 0;
    m_state = State::Running;
    return true;
}

/// A deck that has only just been released may refuse once.
bool OutputStream::OpenAndStart() {
    for (const bool isRetry : {false, true}) {
        if (isRetry) m_core.clock.SleepFor(kRetryWait);
        if (!m_core.link.Open(m_core.standard)) return false;
        m_core.deck.StartDeckThread();
        if (m_core.link.StartOutput()) return true;
        CloseLink();
    }
    return false;
}

void OutputStream::Stop() {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state.exchange(State::Closed) == State::Closed) return;
    }
    m_core.link.StopOutput();
    CloseLink();
    m_core.streamLock.Release();
}

void OutputStream::CloseLink() {
    m_core.deck.StopDeckThread();
    m_core.link.Close();
}

std::optional<int> OutputStream::Position() const {
    if (m_state == State::Closed) return std::nullopt;
    return m_core.link.OutputPosition();
}

void OutputStream::PrepareUpTo(int end) {
    while (m_state != State::Closed && m_prepared < end) {
        PrepareFrame(m_prepared);
        {
            const std::scoped_lock lock(m_mutex);
            ++m_prepared;
        }
        FeedOutputFrames();
    }
}

void OutputStream::PrepareFrame(int frame) {
    const DeviceSettings& settings = m_core.settings;
    const Standard standard = m_core.standard;
    const PictureView picture = m_core.memory.picture(frame);
    const ByteSpan encoded = m_core.memory.encodedSlot(frame);

    if (!settings.slotsAreEncoded) SoftCodecEncodeDV(picture, encoded);
    InsertDvAudio(encoded, standard, m_ring.format(), m_ring.FrameSound(frame, m_scratch));
    const std::uint32_t timecode =
        FrameToBcdTimecode(SlotTrailer(picture).timecodeFrame, {standard, settings.dropFrame != 0});
    StampDvFrame(encoded, standard, timecode, settings.wideScreen != 0);
}

void OutputStream::TakeBack(int end) {
    const std::scoped_lock lock(m_mutex);
    if (m_state == State::Closed) return;
    m_prepared = std::min(m_prepared, end);
    m_fed = std::min(m_fed, end);
    Commit();
}

void OutputStream::PauseAt(int frame) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state == State::Running) m_state = State::Paused;
    }
    TakeBack(frame + 1);
}

void OutputStream::Resume() {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state == State::Paused) m_state = State::Running;
    }
    FeedOutputFrames();
}

void OutputStream::FeedOutputFrames() {
    const std::scoped_lock lock(m_mutex);
    if (m_state != State::Running) return;
    const int end = std::min(m_prepared, m_core.link.OutputPosition() + kMostFramesFedAhead);
    for (; m_fed < end; ++m_fed) CopyBytes(m_core.memory.encodedSlot(m_fed), m_core.link.OutputBuffer(m_fed));
    // Even with nothing new: only a commit tells of a fault, and the last frames can fail too.
    Commit();
}

void OutputStream::Commit() { m_failed = !m_core.link.CommitOutput(m_fed); }

}  // namespace vindral
