#pragma once

#include <optional>

#include "editor/engine/compose/clip_stack.h"
#include "editor/engine/compose/field_worker.h"
#include "editor/engine/compose/on_screen_display.h"
#include "editor/engine/compose/picture_operations.h"
#include "editor/engine/compose/title_stage.h"

namespace vindral {

struct Composition;

struct ComposeOptions {
    /// Off for a transition's render, and for segments while titles are drawn live.
    bool titles = true;
    /// Makes the whole picture from one field: for stills and the slow shuttle.
    std::optional<FieldChoice> oneField;
    /// Moves the picture down a line, so that its fields change places: for the reverse shuttle.
    bool swapFields = false;
    /// Draws the on-screen display.
    std::optional<OsdState> osd;
    /// Names a transition's A side as the frame's DV frame, whichever side it shows: at normal speed
    /// the output moves on through the side that the transition's picture starts from.
    bool namesASide = false;

    /// The picture that the call before gave, if it is still there. Only with it are frames skipped.
    ConstPictureView previous;
    /// The slot's pictures, if another thread has decoded them ahead. They are drawn on.
    DecodedLayers* decoded = nullptr;
};

struct ComposedFrame {
    /// The DV frame that stands for the picture. It lives as long as the slot stays as it is.
    ConstByteSpan sourceDv;
    /// The picture is exactly what that frame decodes to.
    bool untouched = false;
    /// The picture is the one of the call before, copied.
    bool repeatsPrevious = false;
    /// Of the frame's top layer, for the output's label. A repeated picture has none of its own.
    std::optional<Timecode> sourceTimecode;
};

/// Stacks the layers of a frame: Main AV or a transition, Insert AV with its inset and key, the
/// titles, and the on-screen display.
///
/// Several compositors may work at once, and take turns at the plug-ins; filters then get their
/// frames out of order. A render that wants both speed and order decodes on a pool (see
/// `DecodedLayers`), composes on one thread, and encodes on the pool again.
class Compositor {
public:
    enum class Threads { One, Two };

    explicit Compositor(Composition& composition, Threads threads = Threads::Two);

    ComposedFrame ComposeFrame(const FrameSlot& slot, PictureView picture,
                               const ComposeOptions& options = {});

    /// What `ComposeFrame` would answer. It decodes nothing, and any thread may ask: for an
    /// untouched frame, a render copies the source and never composes.
    ComposedFrame Describe(const FrameSlot& slot, const ComposeOptions& options = {}) const;

    /// For other work on pictures, on the compositor's thread.
    CDecodeCash& Worker() { return m_worker; }

    /// After each frame that is composed, `count` frames repeat it, unless they begin a colour clip
    /// or a still. The next frame is composed. 0 composes them all.
    void SetFrameSkip(int count);
    int FrameSkip() const { return m_nSkipFrame; }

private:
    ComposedFrame Describe(const FrameLooks& looks, const ComposeOptions& options) const;
    bool SkipsFrame(const FrameSlot& slot, const ComposeOptions& options);
    bool DrawsTitlesOver(const FrameSlot& slot, const ComposeOptions& options) const;

    Composition& m_composition;
    CDecodeCash m_worker;
    ClipStack m_clips;
    TitleStage m_titles;

    int m_nSkipFrame = 0;
    int m_nSkipCount = 0;  ///< The frames since the last one that was due.
};

}  // namespace vindral
