#pragma once

namespace vindral {

inline constexpr int ROW_MAIN_AV = 0;
inline constexpr int ROW_INSERT_AV = 1;
inline constexpr int ROW_EX_AUDIO_BASE = 2;
inline constexpr int MAX_EX_AUDIO_TRACKS = 10;
inline constexpr int kClipRows = ROW_EX_AUDIO_BASE + MAX_EX_AUDIO_TRACKS;
inline constexpr int kTitleRows = 10;

/// No start or length in an edit list exceeds this (about 200 days), so their sums fit an int.
inline constexpr int kMaxTimelineFrames = 0x1FFFFFFF;

/// An index, row or column that names nothing.
inline constexpr int kNone = -1;

/// Names a clip by its row (track) and its index on that row. The default names none.
struct ClipRef {
    int row = kNone;
    int col = kNone;

    constexpr bool isSet() const { return row != kNone; }
    constexpr bool isMainAv() const { return row == ROW_MAIN_AV; }
    constexpr bool isInsertAv() const { return row == ROW_INSERT_AV; }
    constexpr bool isVideo() const { return isMainAv() || isInsertAv(); }
    constexpr bool isExAudio() const { return row >= ROW_EX_AUDIO_BASE && row < kClipRows; }
    /// The Ex Audio track, 0 to 9.
    constexpr int track() const { return row - ROW_EX_AUDIO_BASE; }

    friend constexpr bool operator==(const ClipRef&, const ClipRef&) = default;
};

/// The row of an Ex Audio track; kNone for a track that does not exist.
constexpr int ExAudioRow(int track) {
    return track >= 0 && track < MAX_EX_AUDIO_TRACKS ? ROW_EX_AUDIO_BASE + track : kNone;
}

constexpr ClipRef MainAvClip(int col) { return {ROW_MAIN_AV, col}; }
constexpr ClipRef InsertAvClip(int col) { return {ROW_INSERT_AV, col}; }
constexpr ClipRef ExAudioClip(int track, int col) { return {ExAudioRow(track), col}; }

}  // namespace vindral
