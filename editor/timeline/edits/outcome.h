#pragma once

#include "editor/timeline/item.h"

// The files in this folder are the user's edits, each made of the engine's operations. They need no
// window. One that is refused may have come half way: its caller goes back to the last undo step.

namespace vindral::timeline {

enum class Refusal {
    None,
    Silent,  ///< There was nothing to do, or the user has been told already.
    NoRoom,
    InGroup,
    RowLocked,
    NotInsideClip,
    InsideTransition,
    NoFreeCut,
    NoSpareFrames,
    EndHasTransition,
    NoSound,
    CannotGroup,
    CannotSync,
    Invalid,  ///< The result did not pass ValidateTimeline.
};

/// How an edit went: the item to select afterwards, or why it did not take place.
struct Outcome {
    Outcome(Item item = {}) : selection(item) {}
    Outcome(ClipRef clip) : selection(ClipItem(clip)) {}
    Outcome(Refusal why) : refusal(why) {}

    explicit operator bool() const { return refusal == Refusal::None; }

    Item selection;
    Refusal refusal = Refusal::None;
};

/// Why the item must keep its place and length, if it must.
inline Refusal WhyFixed(const EditList& list, Item item) {
    if (!Exists(list, item)) return Refusal::Silent;
    if (IsLocked(list, item)) return Refusal::RowLocked;
    return item.kind != ItemKind::Group && GroupOf(list, item).isSet() ? Refusal::InGroup : Refusal::None;
}

}  // namespace vindral::timeline
