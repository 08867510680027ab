#pragma once

#include <memory>
#include <optional>

#include "dv/frame_range.h"

// The arguments of edits, where a plain number would say too little.

namespace vindral {

class CEffectParam;

/// As an out point: the source's last frame. As both points of a trim: the whole source again.
inline constexpr int kSourceEnd = -1;
/// As the index to move a clip in front of.
inline constexpr int kTrackEnd = -1;

enum class InsertMode {
    Ordinary = 0,     ///< Transitions, groups and, with ripple, the other tracks follow.
    ClipOnly = 1,     ///< One step of a compound edit: the caller sees to all that.
    DropRenders = 2,  ///< The same, but the transitions on both sides lose their renders.
};

enum class TrimMode {
    StoreOnly = 0,   ///< One step of a compound edit: nothing follows.
    Ordinary = 1,    ///< Transitions, groups and, with ripple, the other tracks follow.
    NewPicture = 2,  ///< The same, and no render of the clip survives.
};

/// Which linked clips take a clip's new speed.
enum class SpeedLinks { Both = 0, None = 1, SecondOnly = 2 };

/// How far a trim or a move took a clip's points.
struct ClipDeltas {
    int in = 0;
    int out = 0;
    int start = 0;
};

struct NewTransition {
    int clip = 0;  ///< The transition goes on the cut after this clip.
    int length = 0;
    /// Instead of the length: the frames of the clip in front of the transition. When the total
    /// length is held, a negative one (which counts by its size) lengthens this clip and a positive
    /// one the next.
    std::optional<int> offset;
    std::shared_ptr<CEffectParam> effect;  ///< Null for a dissolve.
};

/// The sides of a transition that fade their sound, and the level at the loud end of each fade.
struct Crossfade {
    /// As a level: whatever the envelope has there.
    static constexpr int kEnvelopeLevel = 0xFFFF;

    std::optional<int> aLevel = kEnvelopeLevel;
    std::optional<int> bLevel = kEnvelopeLevel;
};

/// Says which title renders survive a trim: those over material that the clip showed and still shows.
struct KeptMaterial {
    FrameRange before;  ///< The clip's positions before the trim.
    FrameRange after;
};

/// What NeedsCompositingAt counts besides transitions without a render and clip effects.
struct CompositingTest {
    bool colourClips = false;  ///< Only together with `strict`.
    bool strict = false;       ///< Rendered transitions and stills.
    bool titles = false;
};

/// What the search for an edit point leaves out, usually the item being dragged.
struct EditPointExclusion {
    enum Code {
        kNothing = -1,  ///< And a group counts as one block.
        kAllButMainAv = -999,
        kMainAvClips = 0,
        kInsertAv = 1,
        kTitle = 2,
        kExAudio = 3,  ///< Plus the track.
        kMainAvAndTransitions = 50,
    };

    int code = kNothing;
    int column = -1;  ///< The clip or title; -1 for every clip of the track.
};

}  // namespace vindral
