#pragma once

#include <algorithm>
#include <vector>

#include "dv/dif.h"

// The virtual deck's buffers for the two directions. Their owner locks them.

namespace vindral {

/// Frame buffers that are used in turn, by frame number.
class FrameBuffers {
public:
    FrameBuffers(int count, Standard standard) : m_frames(count, Bytes(FrameBytes(standard))) {}

    ByteSpan operator[](int number) { return m_frames[static_cast<std::size_t>(number) % m_frames.size()]; }

private:
    std::vector<Bytes> m_frames;
};

/// Frames on their way from the tape to the reader.
class InputQueue {
public:
    explicit InputQueue(Standard standard) : m_buffers(kDepth, standard) {}

    int received() const { return m_received; }
    bool empty() const { return m_released == m_received; }
    bool full() const { return m_received - m_released == kDepth; }

    void Push(ConstByteSpan frame) { CopyBytes(frame, m_buffers[m_received++]); }
    ConstByteSpan Frame(int number) {
        return number >= m_released && number < m_received ? m_buffers[number] : ConstByteSpan{};
    }
    void Release(int number) { m_released = std::clamp(number + 1, m_released, m_received); }

private:
    /// The tape waits for a slow reader, so depth buys nothing; it only lets the reader's idea of
    /// the position fall behind.
    static constexpr int kDepth = 4;

    FrameBuffers m_buffers;
    int m_received = 0;
    int m_released = 0;
};

/// Frames on their way from the writer to the tape.
class OutputQueue {
public:
    explicit OutputQueue(Standard standard) : m_buffers(kDepth, standard) {}

    int position() const { return m_position; }
    ByteSpan Buffer(int number) { return m_buffers[number]; }

    void Commit(int end) {
        m_committed = end;
        if (end <= m_position) {
            m_position = std::max(end - 1, 0);
            m_positionSent = end > 0;
        }
    }

    /// The frame at the position; empty while none is committed.
    ConstByteSpan Current() { return m_position < m_committed ? m_buffers[m_position] : ConstByteSpan{}; }

    bool hasUnsentFrame() const { return NextToSend() < m_committed; }

    /// Moves on to a frame that has not gone out yet. False when there is none.
    bool Advance() {
        if (!hasUnsentFrame()) return false;
        m_position = NextToSend();
        m_positionSent = true;
        return true;
    }

    /// Makes the next `Advance` begin with the frame at the position.
    void Cue() { m_positionSent = false; }

private:
    /// Twice what a writer may fill ahead, so that frames just sent are still there to go back to.
    static constexpr int kDepth = 64;

    int NextToSend() const { return m_position + (m_positionSent ? 1 : 0); }

    FrameBuffers m_buffers;
    int m_position = 0;
    int m_committed = 0;
    bool m_positionSent = false;
};

}  // namespace vindral
