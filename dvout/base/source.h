#pragma once

#include <mutex>
#include <string>
#include <thread>

#include "dvout/base/counted_object.h"
#include "dvout/base/stream_clock.h"

// The bases of a filter that pushes samples out of one pin.

namespace vindral {

class CSourceStream;

/// The filter: its state, its stream clock and its place in a graph.
class CSource : public EmbeddedInterface<IBaseFilter> {
public:
    using EmbeddedInterface::EmbeddedInterface;

    StatusCode Stop() override { return Enter(State::Stopped); }
    StatusCode Pause() override { return Enter(State::Paused); }
    StatusCode Run() override { return Enter(State::Running); }
    State GetState() override { return m_state; }
    StatusCode FindPin(const char* name, IOutputPin** pin) override;
    StatusCode JoinFilterGraph(IMediaEventSink* graph) override;

private:
    friend class CSourceStream;

    StatusCode Enter(State state);

    std::recursive_mutex m_stateLock;
    std::atomic<State> m_state = State::Stopped;
    StreamClock m_clock;
    std::atomic<IMediaEventSink*> m_graph = nullptr;
    CSourceStream* m_pin = nullptr;
};

/// The pin: its connection, and the thread that streams while the filter is not stopped. Stop the
/// filter before destroying either.
class CSourceStream : public EmbeddedInterface<IOutputPin> {
public:
    CSourceStream(CSource& filter, std::string name);

    /// Accepts only the type that the pin offers.
    StatusCode CheckMediaType(const MediaType& type) override;
    StatusCode Connect(IInputPin* receiver) override;
    StatusCode Disconnect() override;

protected:
    virtual StatusCode DecideBufferSize(IMemAllocator& allocator, const MediaType& type) = 0;

    // On the streaming thread.

    virtual void OnThreadCreate() = 0;
    /// The stream time before which the next sample must not be filled.
    virtual ReferenceTime EarliestFillTime() = 0;
    /// S_FALSE ends the stream.
    virtual StatusCode FillBuffer(IMediaSample& sample) = 0;

private:
    friend class CSource;

    StatusCode StartStreaming();
    void StopStreaming();
    void DoBufferProcessingLoop(const std::stop_token& stop);

    CSource& m_filter;
    const std::string m_name;
    Ref<IInputPin> m_receiver;
    Ref<IMemAllocator> m_allocator;
    std::jthread m_thread;
};

}  // namespace vindral
