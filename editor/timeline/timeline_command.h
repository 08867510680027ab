#pragma once

namespace vindral {

/// What a person can ask of the timeline from a menu or with a key. Commands work on the selected
/// item; those about a place work at the play head.
enum class TimelineCommand {
    // Edit
    Undo,
    Redo,
    Separate,
    Delete,
    DeleteLeavingSpace,
    Group,
    Ungroup,
    Ripple,
    FixTotalFrames,
    Snap,
    // Clip
    AddFiles,
    AddColourClip,
    ChangeColour,
    Speed,
    Duration,
    SplitSound,
    SplitChannels,
    Unlink,
    Resync,
    MuteClip,
    ResetLevels,
    SaveClip,
    ClipProperties,
    // Effects
    AddTransition,
    StartTransitionHere,
    EndTransitionHere,
    AddAllTransitions,
    EditTransition,
    CopyTransition,
    PasteTransition,
    RenderTransition,
    FadeIn,
    FadeOut,
    AddTitle,
    EditTitle,
    EditTitleMotion,
    VideoFilters,
    AudioFilters,
    PictureInPicture,
    Key,
    // Marks
    MarkIn,
    MarkOut,
    MarkSelection,
    ClearMarks,
    GoToIn,
    GoToOut,
    PreviousEditPoint,
    NextEditPoint,
    PreviousIndex,
    NextIndex,
    // View
    ZoomIn,
    ZoomOut,
    ZoomToFit,
    ShowThumbnails,
};

/// The groups in which the commands appear in a menu bar.
enum class TimelineMenu { Edit, Clip, Effects, Marks, View };

}  // namespace vindral
