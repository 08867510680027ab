#pragma once

#include <cstdint>

namespace vindral {

/// The ids of `ZekGetAdjustment` and `ZekSetAdjustment`. Those marked constant or read-only cannot be set.
enum AdjustmentId : std::int16_t {
    ADJ_VIDEO_STANDARD = 1,        ///< 0 for 525 lines, 1 for 625. Setting it takes effect at the next load.
    ADJ_HARDWARE_PREVIEW = 2,      ///< Constant 1.
    ADJ_RING_FRAMES = 3,           ///< Read-only: the frames in the capture ring.
    ADJ_DROP_FRAME = 4,            ///< 525-line time code drops frame numbers.
    ADJ_ENCODE_MODE = 5,           ///< Constant 1.
    ADJ_PAUSE_FIELD = 7,           ///< A still shows the frame (0) or one field (1, 2).
    ADJ_TRACK_PITCH = 8,           ///< 0, 64, 128 or 192.
    ADJ_SUBCODE_TIMECODE = 9,      ///< Constant 1.
    ADJ_AVC_DECK = 10,             ///< Constant 1.
    ADJ_ENGINE_LEVEL = 11,         ///< Constant 0.
    ADJ_CODEC_RANGE = 14,          ///< Stored as soon as it is set.
    ADJ_SYNCREC_DELAY = 16,        ///< Frames from the record command to the first frame.
    ADJ_SYNCREC_FLYING = 17,       ///< Frames from the last frame to the record pause command.
    ADJ_SYNCREC_TIMING = 18,       ///< Frames to step before record pause.
    ADJ_WIDE_SCREEN = 19,          ///< Output is marked 16:9.
    ADJ_SAVED_STANDARD = 20,       ///< Read-only: the standard of the next load.
    ADJ_CANON_AUDIO = 32,          ///< Read-only.
    ADJ_AUDIO_SAMPLE_ADJUST = 33,  ///< Unlocked audio is measured.
    ADJ_CAPTURE_32_TO_48 = 47,     ///< Read-only.
    ADJ_OVERLAY_SIZE = 120,        ///< `kOverlayHalfSize` or `kOverlayFullSize`, from the next first open on.
    ADJ_FRAME_SKIP = 121,          ///< Input frames left out between two that the preview shows.
    ADJ_DEVICE_READY = 122,        ///< Constant 1.
    ADJ_OUTPUT_MODE = 123,         ///< The program fills decoded (0) or encoded (1) slots.
    ADJ_SYNC_VTR_MODE = 124,       ///< The deck pauses when input starts, and stops when it ends.
    ADJ_RESYNC_OUTPUT = 125,       ///< Setting it brings picture and sound of the running stream together.
    ADJ_DV_OUT = 126,              ///< `kDvOutOff` or `kDvOutOn`.
    ADJ_OUTPUT_BUSY = 127,         ///< Read-only: input or output is using the deck.
};

inline constexpr int kOverlayHalfSize = 0;
inline constexpr int kOverlayFullSize = 3;
inline constexpr int kDvOutOff = 1;
inline constexpr int kDvOutOn = 3;

}  // namespace vindral
