#pragma once

#include "platform/attributes.h"
#include "platform/notification.h"

class QWidget;

// The voice-over library: a dialog that records narration while its host plays the timeline.
//
//   host                           dialog
//   MrmDoModal             ->      the user sets levels and presses Start
//                          <-      WM_RECORDING_ARMED
//   starts playback, reads MrmGetAudioTrack and MrmGetInOffset
//   MrmRecStart            ->      records
//   MrmRecEnd              ->      completes the file; MrmDoModal returns
//
// All calls are made on the windows' thread.

namespace vindral {

struct MrmOwner {
    QWidget* window = nullptr;  ///< The dialog's parent.
    WindowHandle host;          ///< Gets `WM_RECORDING_ARMED`.
};

/// How the dialog ended.
enum MrmResult : int {
    kMrmNoSoundSystem = -1,
    kMrmRecorded = 1,  ///< The file is complete, though it may hold no sound.
    kMrmCancelled = 2,
    kMrmCaptureFailed = 3,
};

inline constexpr int kMrmMostTracks = 10;

/// Runs the dialog. It empties the file at `wavPath` at once. Tracks count from 1.
VINDRAL_EXPORT int MrmDoModal(const char* wavPath, int audioTrack, const MrmOwner* owner);

/// Both return 1, and do nothing while no dialog runs.
VINDRAL_EXPORT int MrmRecStart();
VINDRAL_EXPORT int MrmRecEnd();

/// The running dialog's track, else 1.
VINDRAL_EXPORT int MrmGetAudioTrack();
/// By how many frames the running dialog wants the recording shifted, else 0.
VINDRAL_EXPORT int MrmGetInOffset();

/// How many tracks the dialog offers. Returns the number stored, 0 to `kMrmMostTracks`.
VINDRAL_EXPORT int MrmSetMaxAudioTrack(int count);

}  // namespace vindral
