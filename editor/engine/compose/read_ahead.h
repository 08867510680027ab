#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "editor/engine/compose/frame_slot.h"

namespace vindral {

struct Composition;

/// Reads the frames of a play range on a thread of its own, a few ahead of the compositor, so that
/// a slow disk does not hold a picture up. One other thread starts, takes from and stops it.
class CReadfileCash {
public:
    static constexpr int kSlots = 32;
    static constexpr int kDefaultDepth = 8;
    static constexpr std::chrono::milliseconds kPatience{5000};

    /// Runs on the reading thread for each frame in turn, once it is read: the place to mix its sound.
    using SlotHook = std::function<void(FrameSlot&)>;

    explicit CReadfileCash(const Composition& composition) : m_composition(composition) {}

    /// Ends any run and begins one at `first`, which goes to the end of `range`.
    void StartThread(int first, FrameRange range, SlotHook onRead = {});
    /// Returns once the frame being read, and its hook, are done.
    void StopThread();

    /// Any thread may call these two. With a loop, the range starts again after its end.
    void SetLoop(bool loop);
    void SetDepth(int frames);

    /// The next frame, which stays as it is until the next call. Null at once when the run has no
    /// more. Also null when the frame is not read in time; it then counts as taken.
    const FrameSlot* WaitReadAheadSlot(std::chrono::milliseconds patience = kPatience);

private:
    void RunReadAheadWorker(const std::stop_token& stop);
    /// A frame's sources, and then whatever the hook adds: its sound.
    void ReadAheadFrames(int frame, FrameSlot& slot);
    bool HasFrameToRead() const;

    const Composition& m_composition;
    std::array<FrameSlot, kSlots> m_slots;
    SlotHook m_onRead;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    FrameRange m_range;
    int m_nextFrame = 0;
    bool m_loop = false;
    int m_nReadAheadDepth = kDefaultDepth;
    std::int64_t m_started = 0;   ///< Frames whose reading has begun,
    std::int64_t m_produced = 0;  ///< has ended,
    std::int64_t m_consumed = 0;  ///< and that were taken.

    std::jthread m_thread;
};

}  // namespace vindral
