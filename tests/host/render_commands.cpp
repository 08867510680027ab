#include "editor/engine/render/copy_thread.h"
#include "editor/engine/render/exporter.h"
#include "tests/host/command.h"
#include "tests/host/timeline.h"

namespace vindral::host {
namespace {

CMltAvi& FilledTimeline(Session& session) {
    Require(Timeline(session).IsOpen(), "the timeline is empty");
    return Timeline(session);
}

template <AviJob kJob>
void SaveTimeline(Session& session, const Arguments& arguments) {
    CMltAvi& timeline = FilledTimeline(session);
    CCopyThread thread;
    thread.SetSource({}, 0, timeline.GetTimelineLength() - 1);
    thread.SetOptions({.timeline = &timeline});
    Require(thread.Start(kJob, arguments.Text(0), 0, session.Window()), "the render did not start");
    thread.WaitUntilIdle();
    Require(thread.GetOutcome() == CCopyThread::Outcome::Saved, "the file was not written");
}

void ExportTimeline(Session& session, const Arguments& arguments) {
    CMltAvi& timeline = FilledTimeline(session);
    const std::vector<Exporter> exporters = Exporter::LoadAll();
    Require(!exporters.empty(), "no exporter is installed");
    const FrameRange everything{0, timeline.GetTimelineLength()};
    Require(exporters.front().Export(timeline, everything, arguments.Text(0)) == ExportStatus::Done,
            "the file was not written");
}

const CommandGroup kCommands{
    {"render", "FILE", SaveTimeline<AVIJOB_RENDER>},
    {"reference", "FILE", SaveTimeline<AVIJOB_RENDER_REFERENCE>},
    {"export", "FILE", ExportTimeline},
};

}  // namespace
}  // namespace vindral::host
