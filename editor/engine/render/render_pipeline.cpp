#include "editor/engine/render/render_pipeline.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "dv/codec.h"
#include "editor/engine/render/buffer_release.h"
#include "platform/memory.h"

namespace vindral {
namespace {

constexpr int kPlacesPerWorker = 2;

/// The most that the frames under way may hold, whatever the machine: a save runs beside the
/// editor and whatever else the user does.
constexpr std::size_t kMaxFrameMemory = std::size_t{256} << 20;

/// The most that one worker's frames can hold: in each place the output frame and its picture, and
/// three layers' DV frames and pictures; and the compositor that it may draw with, six pictures.
constexpr std::size_t WorkerBytes(Standard standard) {
    const std::size_t place = (1 + kLayerCount) * (PictureBytes(standard) + kMaxFrameBytes);
    return kPlacesPerWorker * place + 6 * PictureBytes(standard);
}

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}

/// What the system could give now; the file cache counts, since it is dropped when memory is asked
/// for, and after reading or writing footage it often holds most of the memory.
std::optional<std::uint64_t> AvailableBytes() {
    if (const std::optional<std::uint64_t> available = AvailableMemory()) return available;
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageBytes <= 0) return std::nullopt;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes);
}

/// A quarter of the memory that is available now, so that a render never pushes others out.
std::size_t FrameMemory() {
    const std::optional<std::uint64_t> available = AvailableBytes();
    if (!available) return kMaxFrameMemory;
    return static_cast<std::size_t>(std::min<std::uint64_t>(kMaxFrameMemory, *available / 4));
}

}  // namespace

void RenderFrame::KeepOtherChannels() {
    SampleHold hold;
    const bool isRead = kind != Kind::Lost;
    otherChannelValues =
        isRead ? 2 * std::size_t(ExtractSecondAudioPair(dv, otherChannels, hold).samples) : 0;
}

int RenderPipeline::WorkerCount(Standard standard, FrameRange range) {
    const auto memoryAllows = static_cast<int>(FrameMemory() / WorkerBytes(standard));
    return std::max(1, std::min({UsableProcessors(), memoryAllows, range.length}));
}

RenderPipeline::RenderPipeline(FrameMaker& maker, Standard standard, FrameRange range)
    : m_maker(maker), m_standard(standard), m_range(range) {
    const int workers = WorkerCount(standard, range);
    AllocRenderBuffers(workers);
    for (int count = workers; count > 0; --count) {
        m_workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

RenderPipeline::~RenderPipeline() { FreeRenderBuffers(); }

void RenderPipeline::AllocRenderBuffers(int workers) {
    // One place more holds the frame that the caller has.
    m_places.resize(std::size_t(workers) * kPlacesPerWorker + 1);
    for (Place& place : m_places) place.frame.dv.resize(FrameBytes(m_standard));
}

void RenderPipeline::FreeRenderBuffers() {
    StopWorkers();
    m_places.clear();
    m_places.shrink_to_fit();
    m_spareLayers.clear();
}

void RenderPipeline::StopWorkers() {
    // All are told at once, so that none waits for the one before it to end.
    for (std::jthread& worker : m_workers) worker.request_stop();
    m_workers.clear();
}

void RenderPipeline::ReleaseBuffers(BufferRelease& release) {
    StopWorkers();
    using Buffers = std::pair<std::vector<Place>, std::vector<DecodedLayers>>;
    release.Free(std::make_shared<Buffers>(std::move(m_places), std::move(m_spareLayers)));
    m_places.clear();
    m_spareLayers.clear();
}

RenderFrame* RenderPipeline::Next() {
    std::unique_lock lock(m_mutex);
    if (m_taken >= m_range.length || m_places.empty()) return nullptr;
    Place& place = PlaceOf(m_taken);
    m_frameDone.wait(lock, [&] { return m_taken < m_begun && place.step == Step::Done; });
    ++m_taken;
    m_workWaits.notify_one();
    return &place.frame;
}

// A worker keeps its frame from step to step while it may go on, so that the frame's pictures stay
// in that processor's cache and no other worker has to be woken for them.
void RenderPipeline::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    Place* place = nullptr;
    while (m_workWaits.wait(lock, stop, [&] { return (place = FindWork()) != nullptr; }) &&
           !stop.stop_requested()) {
        place->inHand = true;
        // Whoever finds work wakes one more, so that no crowd wakes for a single frame.
        if (FindWork()) m_workWaits.notify_one();

        for (bool goesOn = true; goesOn;) {
            const Step step = place->step;
            const bool heldBack = HoldsBackLaterDraws(*place);
            lock.unlock();
            const Step next = Perform(step, place->frame);
            lock.lock();

            place->step = next;
            KeepSpareLayers(step, next, place->frame);
            goesOn = IsDue(*place) && !stop.stop_requested();
            // A later frame drawn in turn may have waited for this one; a worker that goes on
            // with its own frame doesn't look for it.
            if (goesOn && heldBack && !HoldsBackLaterDraws(*place)) m_workWaits.notify_one();
        }
        place->inHand = false;
        if (place->step == Step::Done) m_frameDone.notify_one();
    }
}

bool RenderPipeline::HoldsBackLaterDraws(const Place& place) {
    const bool isInTurn = place.step == Step::Fetch || place.frame.drawnInTurn;
    return place.step <= Step::Draw && isInTurn;
}

bool RenderPipeline::IsDue(const Place& place) {
    if (place.step == Step::Done) return false;
    if (place.step != Step::Draw || !place.frame.drawnInTurn) return true;
    for (int index = m_taken; &PlaceOf(index) != &place; ++index) {
        if (HoldsBackLaterDraws(PlaceOf(index))) return false;
    }
    return true;
}

// The oldest frame that can go a step further, or else a new one. A frame still being fetched
// may yet turn out to be drawn in turn.
RenderPipeline::Place* RenderPipeline::FindWork() {
    bool earlierAreDrawn = true;
    for (int index = m_taken; index < m_begun; ++index) {
        Place& place = PlaceOf(index);
        const bool isInTurn = place.step == Step::Fetch || place.frame.drawnInTurn;
        const bool canGoOn =
            place.step == Step::Draw ? earlierAreDrawn || !isInTurn : place.step != Step::Done;
        if (canGoOn && !place.inHand) return &place;
        earlierAreDrawn = earlierAreDrawn && !HoldsBackLaterDraws(place);
    }

    // One place holds the frame that the caller has.
    const bool hasRoom = m_begun - m_taken < std::ssize(m_places) - 1;
    if (!hasRoom || m_begun >= m_range.length) return nullptr;
    Place& place = PlaceOf(m_begun);
    if (!m_spareLayers.empty()) {
        place.frame.decoded = std::move(m_spareLayers.back());
        m_spareLayers.pop_back();
    }
    place.frame.number = m_range.start + m_begun++;
    place.step = Step::Fetch;
    return &place;
}

// A frame that will not be drawn again gives its layers' pictures to the next frame, so that there
// are only as many as the frames being drawn, not one set for every frame under way.
void RenderPipeline::KeepSpareLayers(Step done, Step next, RenderFrame& frame) {
    const bool drawsNoMore = done == Step::Draw || (done == Step::Fetch && next == Step::Done);
    if (drawsNoMore) m_spareLayers.push_back(std::exchange(frame.decoded, {}));
}

RenderPipeline::Step RenderPipeline::Perform(Step step, RenderFrame& frame) {
    switch (step) {
    case Step::Fetch:
        frame.dv.resize(FrameBytes(m_standard));  // In case the caller changed it.
        frame.drawnInTurn = true;
        frame.kind = m_maker.Fetch(frame);
        frame.KeepOtherChannels();
        return frame.kind == RenderFrame::Kind::Drawn ? Step::Draw : Step::Done;
    case Step::Draw: m_maker.Draw(frame, frame.pictureOf(m_standard)); return Step::Encode;
    default:
        if (!SoftCodecEncodeDV(*frame.picture, frame.dv)) frame.kind = RenderFrame::Kind::Lost;
        return Step::Done;
    }
}

}  // namespace vindral
