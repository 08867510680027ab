#pragma once

#include "editor/engine/compose/frame_slot.h"

// Finds out what a timeline frame is made of, and reads it. Nothing here decodes or keeps state.

namespace vindral {

struct Composition;

enum class ReadScope {
    Everything,
    /// For pre-rendering a transition: its own clips, with no render and no Insert AV.
    MainAvSources,
};

/// Fills the slot. A negative frame is frame 0, one past the end is black, and so is a source frame
/// that can't be read; the slot then names the source.
void ReadFrameSources(const Composition& composition, int frame, FrameSlot& slot,
                      ReadScope scope = ReadScope::Everything);

/// The source frame that the clip shows at the hit's position, at the clip's speed.
bool ReadClipDvFrame(const ClipHit& hit, ByteSpan dv);

// The DV frame that one track shows at a timeline frame; false when no clip is there.

/// In a transition that is its render, or else its A side when asked for, or the side it shows.
bool ReadMainAvDvFrame(const Composition& composition, int frame, ByteSpan dv, bool readsASide = false);
bool ReadInsertAvDvFrame(const Composition& composition, int frame, ByteSpan dv);

}  // namespace vindral
