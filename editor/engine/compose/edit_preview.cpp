#include "editor/engine/compose/edit_preview.h"

namespace vindral {

void EditPreview::Show(ClipRef ref, const Clip& clip) {
    auto look = std::make_shared<ClipLook>();
    look->ref = ref;
    look->fx.Copy(clip.fx);
    look->videoFilters.Copy(clip.videoFilters);

    const std::lock_guard lock(m_mutex);
    m_look = std::move(look);
}

void EditPreview::End() {
    const std::lock_guard lock(m_mutex);
    m_look.reset();
    m_keyed.reset();
    pickPoint.reset();
}

std::shared_ptr<const ClipLook> EditPreview::Look() const {
    const std::lock_guard lock(m_mutex);
    return m_look;
}

void EditPreview::KeepKeyedPicture(ConstPictureView picture) {
    const std::lock_guard lock(m_mutex);
    if (!m_keyed) m_keyed.emplace(picture.standard);
    Copy(picture, m_keyed->view());
}

ConstPictureView EditPreview::KeyedPicture(Standard standard) {
    if (!m_keyedForDialog) m_keyedForDialog.emplace(standard);
    const std::lock_guard lock(m_mutex);
    if (m_keyed) {
        Copy(m_keyed->view(), m_keyedForDialog->view());
    } else {
        Fill(m_keyedForDialog->view(), YUY2_BLACK);
    }
    return m_keyedForDialog->view();
}

}  // namespace vindral
