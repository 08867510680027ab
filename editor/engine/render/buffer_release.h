#pragma once

#include <memory>
#include <thread>
#include <vector>

namespace vindral {

/// Lets go of a render's buffers on threads of their own. Every picture is a mapping of its own,
/// and the kernel unmaps them one at a time: a save that frees its hundred or more pictures
/// itself would keep its file waiting that long for its end.
///
/// What it is given holds memory alone: nothing that another thread may still use.
class BufferRelease {
public:
    BufferRelease() = default;
    BufferRelease(const BufferRelease&) = delete;
    BufferRelease& operator=(const BufferRelease&) = delete;
    /// Waits until all is freed.
    ~BufferRelease() { Wait(); }

    /// Begins freeing it now.
    void Free(std::shared_ptr<void> held);
    /// Until all that it was given is freed.
    void Wait();

private:
    std::vector<std::jthread> m_threads;
};

}  // namespace vindral
