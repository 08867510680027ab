#pragma once

#include <optional>
#include <vector>

#include "dv/picture.h"
#include "editor/engine/edit/clip_ref.h"
#include "graphics/key_block.h"
#include "graphics/keyer.h"

// The modal dialogs for a clip's picture-in-picture and keys. They change the clip as the user goes,
// and put it back on Cancel. `frame` is the timeline frame that they show: nothing while a job runs.

namespace vindral {

class FilterHostClip;
class SetupHost;
struct Clip;
struct Composition;

/// The two pictures that the picture-in-picture dialog arranges.
class PipPreview {
public:
    PipPreview(const Composition& composition, ClipRef ref, const Clip& clip);

    /// Rewrites both in place. A track without a clip at that frame is black, and so is a Main AV
    /// clip's inset where that clip is not: a neighbour's picture would pass for the clip's own.
    void Show(int frame);

    /// Under an Insert AV clip that is Main AV; under a Main AV clip, its background colour.
    ConstRgbView Background() const { return m_frameA.view(); }
    ConstRgbView Inset() const { return m_frameB.view(); }

    /// How much of each pixel of A or B the clip's key lets show, when that picture is the inset, as the
    /// composition keys an inset: a byte a pixel. Null when the clip has no key.
    const std::uint8_t* Opacity(bool pictureA) const;

private:
    /// A track's picture, in both forms; black where there is none.
    void DecodeTrack(int row, int frame, RgbView shown, std::vector<std::uint8_t>& opacity);

    const Composition& m_composition;
    ClipRef m_ref;
    std::optional<Keyer> m_key;
    RgbPicture m_frameA;
    RgbPicture m_frameB;
    std::vector<std::uint8_t> m_opacityA;
    std::vector<std::uint8_t> m_opacityB;
};

/// True for OK. Without a preview the dialog shows no pictures.
bool RunPipSetup(Clip& clip, const PipPreview* preview, Standard standard, SetupHost& host);

/// True for OK. With `frames` the user can look through the whole clip.
bool RunClipKeySetup(KeyKind kind, const Composition& composition, int row, Clip& clip,
                     std::optional<int> frame, const FilterHostClip* frames, SetupHost& host);

}  // namespace vindral
