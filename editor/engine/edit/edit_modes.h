#pragma once

#include <atomic>

namespace vindral {

/// Which items of the other tracks a ripple moves.
enum class RippleType {
    StartingAfter = 0,  ///< Those that start at or after the frame.
    EndingAfter = 1,    ///< Those that run across it too.
};

/// Which clip makes up the frames of a transition when the total length is held.
enum class HoldType { FromA = 0, ToB = 1, Both = 2 };

/// What the engine's owners write into it, from the user's settings or for the length of a
/// command. Jobs read these: write them while none runs, but for the atomic ones, the display and
/// playback switches, which a job reads at each frame.
struct EditModes {
    bool m_bRipple = true;  ///< A change of the Main AV length moves later items of the other tracks.
    RippleType m_nRippleType = RippleType::StartingAfter;
    bool m_bDeleteLinkedAudio = true;  ///< Linked sound follows the edits of its video clip.
    bool m_bLimitTrimToSource = true;  ///< Trims end at the source's end and recompute the speed.
    bool m_bKeepOriginalInOut = true;  ///< Trimming a speed-changed clip changes its speed.
    bool m_bHoldTotalFrames = false;   ///< Transition edits keep the Main AV length.
    HoldType m_nHoldType = HoldType::FromA;
    bool m_bLockGroups = false;      ///< Groups and rendered segments stay where they are.
    bool m_bKeepRenders = false;     ///< No edit drops or moves a render.
    bool m_bLoadingProject = false;  ///< A missing file is reported as missing from the project.

    int m_nBeginTimecode = 0;  ///< Added to timeline positions in displayed time codes.
    std::atomic<int> m_nSkipFrame = 0;
    bool m_bShowFilmStrip = true;
    std::atomic<bool> m_bDrawLapTimecode = false;  ///< The on-screen display is drawn over every picture.
    std::atomic<bool> m_bDrawField = false;
    std::atomic<bool> m_bShowSourceTimecode = false;
    bool m_bGrabbingFrame = false;
    std::atomic<bool> m_bStopPlayback = true;  ///< Playback stops on an underrun or a device error.
    bool m_bDecodedOutput = false;             ///< Written by SetDecodedOutput.
    std::atomic<bool> m_bScrubAudio = false;   ///< Written by SetScrubAudio.
};

}  // namespace vindral
