#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edit_defaults.h"
#include "editor/timeline/edits/outcome.h"

// Making, resizing and deleting transitions, and fades. New ones get the user's default effect.

namespace vindral::timeline {

/// What a new transition of that length starts with.
std::shared_ptr<CEffectParam> DefaultEffect(CMltAvi& engine, int length);

/// How many frames the transitions at the Main AV clip with that range take.
int FramesInTransitions(const EditList& list, FrameRange clip);

/// On the cut nearest to `frame` that has none, of the two at the ends of Main AV clip `clip`.
Outcome AddTransitionNear(CMltAvi& engine, int clip, int frame, const EditDefaults& defaults);
/// From `frame` to the end of its clip; at a cut, one of the default length that starts there.
Outcome StartTransitionAt(CMltAvi& engine, int frame, const EditDefaults& defaults);
/// From the start of the clip to `frame`; at its last frame, one of the default length that ends there.
Outcome EndTransitionAt(CMltAvi& engine, int frame, const EditDefaults& defaults);
/// On every cut that can take one.
Outcome AddAllTransitions(CMltAvi& engine, const EditDefaults& defaults);

/// Whether the Main AV clip lies in a transition at the frame, on the side that it does not show.
bool IsHiddenByTransition(const CMltAvi& engine, ClipRef clip, int frame);
/// Makes the clip the side that each of its transitions shows, and whose level it takes.
Outcome ShowSideOf(CMltAvi& engine, ClipRef clip);

/// What Copy Transition keeps for Paste Transition: an effect with its settings, and a length.
struct TransitionClipboard {
    std::shared_ptr<const CEffectParam> effect;  ///< Null until the first copy, which stands for a dissolve.
    int frames = 0;
};

/// Keeps the transition's effect and length.
void CopyTransition(const CMltAvi& engine, int transition, TransitionClipboard& clipboard);
/// Gives the transition the clipboard's effect, and keeps its length.
Outcome PasteTransition(CMltAvi& engine, int transition, const TransitionClipboard& clipboard);
/// On the cut of Main AV clip `clip` nearest to `frame`: onto the transition there, or as a new one of
/// the clipboard's length.
Outcome PasteTransitionNear(CMltAvi& engine, int clip, int frame, const TransitionClipboard& clipboard,
                            const EditDefaults& defaults);

Outcome MoveTransitionEdge(CMltAvi& engine, int transition, Edge edge, int delta);
Outcome RemoveTransition(CMltAvi& engine, int transition);

/// A fade is a black clip that a dissolve covers whole, so that nothing moves.
///
///     |   clip   |   ->   |k|
///                         |x|clip    |
Outcome AddFade(CMltAvi& engine, int clip, Edge edge, const EditDefaults& defaults);

/// The Main AV clip that this one fades, if it is such a colour clip; otherwise kNone.
int ClipFadedBy(const EditList& list, int clip);
/// Deletes such a colour clip with its transition.
Outcome RemoveFade(CMltAvi& engine, int colourClip);

}  // namespace vindral::timeline
