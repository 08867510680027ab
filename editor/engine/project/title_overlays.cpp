#include "editor/engine/project/title_overlays.h"

#include "editor/effects/title/title_obj.h"
#include "platform/archive.h"

namespace vindral::project {
namespace {

Bytes StoredForm(CTitleObj& object) {
    Archive archive = Archive::Storing();
    object.Serialize(archive);
    return archive.TakeStored();
}

}  // namespace

TitleOverlays::TitleOverlays(const EditList& before) {
    for (const Title& title : before.Titles()) {
        if (title.object->overlay()) m_byStoredForm.emplace(StoredForm(*title.object), title.object);
    }
}

void TitleOverlays::HandOver(EditList& after) const {
    for (Title& title : after.Titles()) {
        const auto same = m_byStoredForm.find(StoredForm(*title.object));
        if (same != m_byStoredForm.end()) *title.object = *same->second;
    }
}

}  // namespace vindral::project
