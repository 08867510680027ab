#include "editor/engine/render/render_pipeline.h"

#include <algorithm>

#include "dv/codec.h"

namespace vindral {
namespace {

/// Drawing is done in turn, so beyond this many workers only the memory grows.
constexpr int kMaxWorkers = 12;
constexpr int kPlacesPerWorker = 2;

int WorkerCount(FrameRange range) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(std::min(processors, range.length), 1, kMaxWorkers);
}

}  // namespace

RenderPipeline::RenderPipeline(FrameMaker& maker, Standard standard, FrameRange range)
    : m_maker(maker),
      m_standard(standard),
      m_range(range),
      m_places(WorkerCount(range) * kPlacesPerWorker + 1) {
    for (int count = WorkerCount(range); count > 0; --count) {
        m_workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

RenderFrame* RenderPipeline::Next() {
    std::unique_lock lock(m_mutex);
    if (m_taken >= m_range.length) return nullptr;
    Place& place = PlaceOf(m_taken);
    m_frameDone.wait(lock, [&] { return m_taken < m_begun && place.step == Step::Done; });
    ++m_taken;
    m_workWaits.notify_one();
    return &place.frame;
}

void RenderPipeline::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    Place* place = nullptr;
    while (m_workWaits.wait(lock, stop, [&] { return (place = FindWork()) != nullptr; }) &&
           !stop.stop_requested()) {
        place->inHand = true;
        // Whoever finds work wakes one more, so that no crowd wakes for a single frame.
        if (FindWork()) m_workWaits.notify_one();

        lock.unlock();
        const Step next = Perform(place->step, place->frame);
        lock.lock();

        place->step = next;
        place->inHand = false;
        if (next == Step::Done) m_frameDone.notify_one();
    }
}

// The oldest frame that can go a step further, or else a new one.
RenderPipeline::Place* RenderPipeline::FindWork() {
    bool earlierAreDrawn = true;
    for (int index = m_taken; index < m_begun; ++index) {
        Place& place = PlaceOf(index);
        const bool canGoOn = place.step == Step::Draw ? earlierAreDrawn : place.step != Step::Done;
        if (canGoOn && !place.inHand) return &place;
        earlierAreDrawn = earlierAreDrawn && place.step > Step::Draw;
    }

    // One place holds the frame that the caller has.
    const bool hasRoom = m_begun - m_taken < std::ssize(m_places) - 1;
    if (!hasRoom || m_begun >= m_range.length) return nullptr;
    Place& place = PlaceOf(m_begun);
    place.frame.number = m_range.start + m_begun++;
    place.step = Step::Fetch;
    return &place;
}

RenderPipeline::Step RenderPipeline::Perform(Step step, RenderFrame& frame) {
    switch (step) {
    case Step::Fetch:
        frame.dv.resize(FrameBytes(m_standard));
        frame.kind = m_maker.Fetch(frame);
        return frame.kind == RenderFrame::Kind::Drawn ? Step::Draw : Step::Done;
    case Step::Draw: m_maker.Draw(frame, frame.pictureOf(m_standard)); return Step::Encode;
    default:
        if (!SoftCodecEncodeDV(*frame.picture, frame.dv)) frame.kind = RenderFrame::Kind::Lost;
        return Step::Done;
    }
}

}  // namespace vindral
