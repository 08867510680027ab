#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "devlib/halvo32.h"
#include "tests/support/recorders.h"

namespace vindral::test {

struct DeviceSetup {
    Standard standard = Standard::Ntsc;
    std::filesystem::path tape;  ///< A missing file is a blank tape; none gives the sample tape.
    double speed = 8;            ///< Of `Clock::Process()`.
};

/// While it lives the device library is loaded and open, with a callback window, on a fast clock.
/// Declare it before whatever uses the device. Throws when the device cannot be set up.
class TestDevice {
public:
    explicit TestDevice(const DeviceSetup& setup = {});
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;
    ~TestDevice();

    /// The callback window, which gets the ticks.
    const std::shared_ptr<RecordingWindow>& Window() const { return m_window; }

private:
    std::shared_ptr<RecordingWindow> m_window = std::make_shared<RecordingWindow>();
    /// Only while the library is loaded.
    std::optional<WatchedProgress> m_captured;
    std::optional<WatchedProgress> m_wound;
};

/// Repeats the command until it is taken, then waits until the deck is stable in that state.
bool RunDeck(DeckCommand command, DeckState expected);

/// A black frame with the time code of frame number `timecodeFrame` (non-drop), 48 kHz sound that
/// differs from frame to frame, and nothing else to tell it by. Far quicker than `MakeClip`.
Bytes NumberedFrame(int timecodeFrame, Standard standard = Standard::Ntsc);

/// Writes a tape of such frames, numbered from `firstTimecode` on. Returns `file`.
std::filesystem::path MakeNumberedTape(const std::filesystem::path& file, int frames, int firstTimecode = 0,
                                       Standard standard = Standard::Ntsc);

/// The frame number of the frame's time code; -1 when it has none.
int TimecodeFrameOf(ConstByteSpan frame);

/// The same for every frame of a raw DV file.
std::vector<int> TimecodeFramesOn(const std::filesystem::path& tape, Standard standard = Standard::Ntsc);

}  // namespace vindral::test
