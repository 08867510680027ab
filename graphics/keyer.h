#pragma once

#include <array>

#include "dv/picture.h"
#include "graphics/key_block.h"

namespace vindral {

/// Where a picture-in-picture inset was drawn on the canvas in each field: its rectangle without underscan,
/// shrunk about its centre if it exceeds the safe area. The rest of the canvas is not keyed.
/// Left as they are, all zero, they mean the whole frame.
struct KeyInsets {
    Rect even{};  ///< the later field: in frame p, the inset at field position 2p + 1
    Rect odd{};   ///< the inset at 2p
    bool operator==(const KeyInsets&) const = default;
};

/// A key prepared for one frame. It holds a copy of the settings, and allocates nothing.
class Keyer {
public:
    Keyer(KeyKind kind, ConstByteSpan block, const KeyInsets& insets = {});

    /// Lays what the key leaves of `foreground` over one field of `target`, which is another picture.
    /// The two fields may be rendered at once.
    void RenderField(PictureView target, ConstPictureView foreground, Field field) const;

private:
    KeyKind m_kind;
    KeyInsets m_insets;
    ChromaKeySettings m_chroma;
    std::array<std::uint8_t, 256> m_transparencyByLuma{};
};

}  // namespace vindral
