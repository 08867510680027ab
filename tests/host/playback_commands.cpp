#include <iostream>

#include "devlib/halvo32.h"
#include "editor/engine/playback/transport.h"
#include "platform/scoped_value.h"
#include "tests/host/command.h"
#include "tests/host/timeline.h"

namespace vindral::host {
namespace {

/// Plays the whole timeline, on through any underrun.
PlaybackTally PlayThrough(Session& session, bool toTape) {
    CMltAvi& timeline = Timeline(session);
    const ScopedValue playOn(timeline.Modes().m_bStopPlayback, false);
    timeline.SetCurrentFrame(0);
    timeline.SetSyncRecord(toTape);
    Require(timeline.Start(AVIJOB_PLAY, {}, 0, session.Window()), "playback can't be started");
    timeline.WaitUntilIdle();
    timeline.EndOutput();
    return timeline.LastPlaybackTally();
}

void Play(Session& session, const Arguments&) {
    const PlaybackTally tally = PlayThrough(session, false);
    std::cout << "played " << tally.frames << " underruns " << tally.underruns << '\n';
    Require(tally.frames == Timeline(session).GetTimelineLength(), "playback broke off");
}

void Record(Session& session, const Arguments&) {
    Require(Timeline(session).IsOpen(), "the timeline is empty");
    Require(GetTapeInfo().writable, "the tape is protected");
    const PlaybackTally tally = PlayThrough(session, true);
    Require(tally.frames == Timeline(session).GetTimelineLength(), "the recording broke off");
}

const CommandGroup kCommands{{"play", "", Play}, {"record", "", Record}};

}  // namespace
}  // namespace vindral::host
