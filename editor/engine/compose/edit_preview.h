#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "dv/picture.h"
#include "editor/engine/edit/clip.h"

namespace vindral {

/// A copy of the parameters that make one clip's picture.
struct ClipLook {
    ClipRef ref;
    CClipFxParam fx;
    CClipFilterParam videoFilters;
};

/// What a dialog is editing while frames go on being composed.
///
/// The dialog changes the clip itself, on the windows' thread. Compositors never read that clip's
/// parameters meanwhile: they get a copy, which is replaced as a whole and lasts their frame out.
class EditPreview {
public:
    /// Starts the preview of the clip, or hands over its present parameters.
    void Show(ClipRef ref, const Clip& clip);
    void End();
    /// Null while no clip is being edited.
    std::shared_ptr<const ClipLook> Look() const;

    /// The title that the title sheet draws itself, or kNone.
    void SetEditedTitle(int title) { m_nEditedTitle = title; }
    int EditedTitle() const { return m_nEditedTitle; }

    /// Rendered segments would hide the changes.
    bool IsActive() const { return EditedTitle() != kNone || Look(); }

    /// The compositor leaves the Insert AV picture here before it keys it.
    void KeepKeyedPicture(ConstPictureView picture);
    /// That picture, for picking a key colour; black when there is none. It stays at its address,
    /// and changes only in this call. For the windows' thread.
    ConstPictureView KeyedPicture(Standard standard);

    /// A point that a key dialog has picked.
    std::optional<Point> pickPoint;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const ClipLook> m_look;
    std::optional<Picture> m_keyed;
    std::optional<Picture> m_keyedForDialog;
    std::atomic<int> m_nEditedTitle = kNone;
};

}  // namespace vindral
