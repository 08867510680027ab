#include <algorithm>
#include <random>

#include "bench/measure.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/generated_clips.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/project/snapshot.h"

namespace vindral::bench {
namespace {

constexpr int kClips = 2000;
constexpr int kClipLength = 60;

/// Main AV clips with a transition after every fourth, and an Insert AV clip and a title over every
/// twentieth.
struct LongTimeline {
    explicit LongTimeline(int clips) {
        engine.LoadPlugins();
        for (int clip = 0; clip < clips; ++clip) engine.AppendMainAvGeneratedClip(source, kClipLength);
        for (int clip = 0; clip < clips; clip += 4) engine.AddTransition({.clip = clip, .length = 10});
        for (int clip = 0; clip < clips; clip += 20) {
            const int start = engine.GetMainAvClipStart(clip);
            engine.PlaceGeneratedClip(source, 20, start);
            engine.InsertTitle({start, 20}, {}, {}, std::make_shared<CTitleObj>());
        }
    }

    const SourceId source = MakeColourSource({}, {});
    CMltAvi engine;
};

// Each loop makes an edit near the start, where most has to move, and takes it back: two edits.

void InsertAndDeleteClip(benchmark::State& state) {
    LongTimeline timeline(kClips);
    MeasureInD(state, 2 * 2, [&] {
        timeline.engine.InsertMainAvGeneratedClip(3, timeline.source, 30);
        timeline.engine.DeleteMainAvClip(3);
    });
}
BENCHMARK(InsertAndDeleteClip);

void MoveClipThereAndBack(benchmark::State& state) {
    LongTimeline timeline(kClips);
    MeasureInD(state, 2 * 2,
               [&] { timeline.engine.MoveMainAvClip(timeline.engine.MoveMainAvClip(2, kTrackEnd), 2); });
}
BENCHMARK(MoveClipThereAndBack);

void AddAndDeleteHeldTransition(benchmark::State& state) {
    LongTimeline timeline(kClips);
    CMltAvi& engine = timeline.engine;
    engine.Modes().m_bHoldTotalFrames = true;
    engine.Modes().m_nHoldType = HoldType::Both;
    MeasureInD(state, 2 * 2,
               [&] { engine.DeleteTransition(engine.AddTransition({.clip = 2, .length = 10})); });
}
BENCHMARK(AddAndDeleteHeldTransition);

void TakeUndoSnapshot(benchmark::State& state) {
    LongTimeline timeline(kClips);
    MeasureInD(state, 10, [&] { benchmark::DoNotOptimize(timeline.engine.TakeSnapshot()); });
}
BENCHMARK(TakeUndoSnapshot);

void RestoreUndoSnapshot(benchmark::State& state) {
    LongTimeline timeline(kClips);
    const ProjectSnapshot snapshot = timeline.engine.TakeSnapshot();
    MeasureInD(state, 10, [&] { timeline.engine.RestoreSnapshot(snapshot); });
}
BENCHMARK(RestoreUndoSnapshot);

/// The time for lookups of random frames in the list, over that for one bare binary search of its clip
/// starts.
double LookupCostInSearches(const EditList& list) {
    std::minstd_rand random;
    std::vector<int> frames(100'000);
    for (int& frame : frames) frame = static_cast<int>(random() % list.GetTimelineLength());
    std::vector<int> starts;
    for (const Clip& clip : list.Clips(ROW_MAIN_AV)) starts.push_back(clip.start);

    const double begun = ProcessorSeconds();
    for (const int frame : frames) benchmark::DoNotOptimize(list.MapPictureFrame(frame));
    const double lookedUp = ProcessorSeconds();
    for (const int frame : frames) benchmark::DoNotOptimize(std::ranges::upper_bound(starts, frame));
    return (lookedUp - begun) / (ProcessorSeconds() - lookedUp);
}

/// How much faster than a binary search a lookup grows with ten times the clips; a scan would give about 7.
void FrameLookupGrowth(benchmark::State& state) {
    const LongTimeline few(kClips / 10);
    const LongTimeline many(kClips);
    double fewCost = 0;
    double manyCost = 0;
    for (auto _ : state) {
        fewCost += LookupCostInSearches(few.engine.List());
        manyCost += LookupCostInSearches(many.engine.List());
    }
    Report(state, manyCost / fewCost, 1.5, "times");
}
BENCHMARK(FrameLookupGrowth);

}  // namespace
}  // namespace vindral::bench
