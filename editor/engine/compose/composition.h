#pragma once

#include <atomic>

#include "editor/engine/compose/edit_preview.h"
#include "editor/engine/compose/filter_host.h"
#include "editor/engine/compose/on_screen_display.h"
#include "editor/engine/compose/rendered_frames.h"
#include "editor/engine/compose/transition_stage.h"

// How a timeline frame becomes picture and sound:
//
//     ReadFrameSources --> FrameSlot --> Compositor::ComposeFrame --> picture
//     (or CReadfileCash, which reads slots ahead on a thread)
//
//     AudioMixer::MixAudioAt --> samples
//
// Slots, compositors and mixers belong to whoever runs a job, each to one thread at a time. None
// of them knows the device or the job.

namespace vindral {

struct EditModel;

/// What the readers, compositors and mixers of one engine share. Any thread may use it, as long as
/// nobody edits the model.
struct Composition {
    Composition(const EditModel& editModel, CEffectEngineDriver& effectDriver);

    const EditModel& model;
    const Standard standard;

    /// A job brackets its frames with `BeginClipFilters` and `EndClipFilters`.
    FilterHost filters;
    /// A job calls `End` after its last frame; so does every edit.
    TransitionStage transitions;
    EditPreview preview;
    OnScreenDisplay osd;

    /// Null while nothing keeps renders.
    const RenderedFrames* renders = nullptr;
    /// Off while the user drags the edge of a Main AV clip. Playback switches it on again.
    std::atomic<bool> drawsTitles = true;
    /// A filter dialog has selected its clip: playback is then its preview.
    std::atomic<bool> setupIsOpen = false;
    /// A transition's settings dialog is using the plug-in, so compositors leave their pictures alone.
    std::atomic<bool> effectDialogIsOpen = false;
};

}  // namespace vindral
