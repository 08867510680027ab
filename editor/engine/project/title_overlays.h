#pragma once

#include <map>

#include "editor/engine/edit/edit_list.h"

namespace vindral::project {

/// Carries finished title overlays across an undo. Drawing one takes far longer than all the rest
/// of it, and most titles are the same on both sides.
class TitleOverlays {
public:
    explicit TitleOverlays(const EditList& before);

    /// Gives each title that is stored just as an earlier one was a copy of that one's object.
    void HandOver(EditList& after) const;

private:
    std::map<Bytes, std::shared_ptr<const CTitleObj>> m_byStoredForm;
};

}  // namespace vindral::project
