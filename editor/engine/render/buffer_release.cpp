#include "editor/engine/render/buffer_release.h"

#include <system_error>

namespace vindral {

void BufferRelease::Free(std::shared_ptr<void> held) {
    if (!held) return;
    try {
        m_threads.emplace_back([held = std::move(held)]() mutable { held.reset(); });
    } catch (const std::system_error&) {
        // No thread to be had: the lambda, and with it the buffers, went with the exception.
    }
}

void BufferRelease::Wait() { m_threads.clear(); }

}  // namespace vindral
