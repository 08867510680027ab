#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "dv/picture.h"

namespace vindral {

/// Carries the latest picture from the compositor to the waveform and vectorscope windows. Any thread may
/// call it.
class ScopeFeed {
public:
    /// Keeps a copy of both fields.
    void Probe(ConstPictureView picture);
    void NoSignal();

    /// Changes with each of the two calls above.
    std::uint64_t Revision() const;
    /// Nothing while there is no signal.
    std::optional<Picture> LatestPicture() const;

private:
    mutable std::mutex m_mutex;
    std::optional<Picture> m_picture;
    std::uint64_t m_revision = 0;
};

}  // namespace vindral
