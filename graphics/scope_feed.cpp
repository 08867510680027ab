#include "graphics/scope_feed.h"

namespace vindral {

void ScopeFeed::Probe(ConstPictureView picture) {
    const std::lock_guard lock(m_mutex);
    if (!m_picture || m_picture->standard() != picture.standard) m_picture.emplace(picture.standard);
    Copy(picture, *m_picture);
    ++m_revision;
}

void ScopeFeed::NoSignal() {
    const std::lock_guard lock(m_mutex);
    m_picture.reset();
    ++m_revision;
}

std::uint64_t ScopeFeed::Revision() const {
    const std::lock_guard lock(m_mutex);
    return m_revision;
}

std::optional<Picture> ScopeFeed::LatestPicture() const {
    const std::lock_guard lock(m_mutex);
    return m_picture;
}

}  // namespace vindral
