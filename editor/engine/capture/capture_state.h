#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

// What a capture job and the window that started it have in common.

namespace vindral {

/// A stretch of tape by time code frame numbers, both ends included.
struct TapeRange {
    /// An `out` beyond any tape: the capture goes on until it is stopped.
    static constexpr std::uint32_t kOpenEnd = 0xFFFFFFFE;

    int in = 0;
    std::uint32_t out = kOpenEnd;

    constexpr std::int64_t frames() const { return std::int64_t{out} - in + 1; }
};

/// How a running capture keeps up with the device. Any thread may look.
struct RingProgress {
    std::atomic<int> capturedCount = 0;  ///< The frames that the device has delivered.
    std::atomic<int> lag = 0;            ///< Those of them that still wait in the ring.
};

/// One line of a batch list, which gives one file.
struct CaptureEntry {
    /// The `in` of an entry that goes on from wherever the tape is.
    static constexpr int kSeamless = -1;

    std::filesystem::path file;
    int in = kSeamless;
    std::int64_t frames = 0;

    bool isSeamless() const { return in == kSeamless; }
};

/// A batch list, and the buttons of its progress dialog.
struct CaptureBatch {
    /// No entry of the list: where no skip was asked for.
    static constexpr int kNoEntry = -1;

    std::vector<CaptureEntry> entries;
    std::atomic<int> currentEntry = 0;
    /// The entry whose skip was asked for. A request that comes once its entry is over, as the
    /// dialog's can when the job moves on meanwhile, leaves the next one alone.
    std::atomic<int> skippedEntry = kNoEntry;
    std::atomic<bool> finishRequested = false;
};

/// How the last cue job stands.
enum class CueResult {
    Failed = 0,
    Running = 1,
    OnTarget = 2,
};

/// The name that lets a cue job end within half a second of its target.
inline constexpr const char* kAutoDigitize = "AutoDigitize";

/// What a cue job is to do, and what came of it.
struct DeckCue {
    int target = 0;
    bool autoDigitize = false;
    std::atomic<CueResult> result = CueResult::Failed;
};

}  // namespace vindral
