#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/mlt_avi.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {

inline void PrintTo(const FrameRange& range, std::ostream* out) {
    *out << range.start << "+" << range.length;
}

}  // namespace vindral

namespace vindral::test {

using Ranges = std::vector<FrameRange>;

inline Ranges RangesOn(const EditList& list, int row) {
    Ranges ranges;
    for (const Clip& clip : list.Clips(row)) ranges.push_back(clip.range());
    return ranges;
}

/// A device, a user, and a file of 100 frames with sound.
class TimelineFixture : public testing::Test {
protected:
    /// Three clips of 40 frames, from source frames 10, 30 and 50.
    void AppendThreeClips(CMltAvi& engine) const {
        engine.LoadPlugins();
        for (const int in : {10, 30, 50}) engine.AppendMainAvClip(footage, in, in + 39);
    }

    TempFolder folder;
    RecordingUi ui;
    TestDevice device{{.tape = folder / "tape.dv"}};
    std::filesystem::path footage = MakeClip(folder / "footage.avi", {.frames = 100, .picture = "color=red"});
};

}  // namespace vindral::test
