#pragma once

#include <gmock/gmock.h>

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/copy_thread.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/movie.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

/// An edit engine with its plug-ins, on the virtual deck.
class RenderTest : public testing::Test {
protected:
    using Outcome = CCopyThread::Outcome;

    explicit RenderTest(Standard standard = Standard::Ntsc) : m_device({.standard = standard}) {
        m_engine.LoadPlugins();
        m_engine.SetProjectAudioRate(48000);
        SetWideEditMode(false);
    }

    /// Appends the file `count` times, with a dissolve at each cut.
    void AddDissolvingClips(const std::filesystem::path& file, int count, int dissolveFrames) {
        for (int clip = 0; clip < count; ++clip) ASSERT_TRUE(m_engine.AppendMainAvClip(file));
        for (int clip = 0; clip + 1 < count; ++clip) {
            ASSERT_NE(m_engine.AddTransition({.clip = clip, .length = dissolveFrames}), kNone);
        }
    }

    /// Saves to `m_target`, and waits for the job's end.
    Outcome Save(const std::filesystem::path& source, FrameRange range, const SaveOptions& options,
                 AviJob job = AVIJOB_RENDER) {
        CCopyThread thread;
        thread.SetSource(source, range.start, range.last());
        thread.SetOptions(options);
        EXPECT_TRUE(thread.Start(job, m_target, 0, m_owner));
        EXPECT_TRUE(m_owner->WaitFor(ID_ENGINE_DONE));
        return thread.GetOutcome();
    }

    Outcome SaveTimeline(AviJob job = AVIJOB_RENDER) {
        return Save({}, {0, m_engine.GetTimelineLength()}, {.timeline = &m_engine}, job);
    }

    Movie SavedTimeline() {
        EXPECT_EQ(SaveTimeline(), Outcome::Saved);
        return Movie(m_target, m_engine.GetStandard());
    }

    TempFolder m_folder;
    TempFolder m_output;
    std::filesystem::path m_target = m_output / "out.avi";
    RecordingUi m_ui;
    TestDevice m_device;
    std::shared_ptr<RecordingWindow> m_owner = std::make_shared<RecordingWindow>();
    CMltAvi m_engine;
};

}  // namespace vindral::test
