#include "dvout/base/source.h"

#include "dvout/base/allocator.h"

namespace vindral {

StatusCode CSource::FindPin(const char* name, IOutputPin** pin) {
    if (!name || !pin) return E_POINTER;
    *pin = m_pin->m_name == name ? m_pin : nullptr;
    if (!*pin) return E_NOT_FOUND;
    m_pin->AddRef();
    return S_OK;
}

StatusCode CSource::JoinFilterGraph(IMediaEventSink* graph) {
    m_graph = graph;
    return S_OK;
}

StatusCode CSource::Enter(State state) {
    const std::scoped_lock lock(m_stateLock);
    if (state == State::Stopped) {
        m_pin->StopStreaming();
    } else if (m_state == State::Stopped) {
        if (const StatusCode status = m_pin->StartStreaming(); Failed(status)) return status;
    }
    m_clock.SetState(state);
    m_state = state;
    return S_OK;
}

CSourceStream::CSourceStream(CSource& filter, std::string name)
    : EmbeddedInterface(filter), m_filter(filter), m_name(std::move(name)) {
    filter.m_pin = this;
}

StatusCode CSourceStream::CheckMediaType(const MediaType& type) {
    MediaType offered;
    if (const StatusCode status = GetMediaType(&offered); Failed(status)) return status;
    return type == offered ? S_OK : E_FAIL;
}

StatusCode CSourceStream::Connect(IInputPin* receiver) {
    if (!receiver) return E_POINTER;
    const std::scoped_lock lock(m_filter.m_stateLock);
    if (m_receiver) return E_ALREADY_CONNECTED;
    if (m_filter.m_state != IBaseFilter::State::Stopped) return E_NOT_STOPPED;

    MediaType type;
    if (const StatusCode status = GetMediaType(&type); Failed(status)) return status;
    if (receiver->ReceiveConnection(type) != S_OK) return E_TYPE_NOT_ACCEPTED;

    try {
        Ref<IMemAllocator> allocator;
        if (Failed(receiver->GetAllocator(allocator.out())) || !allocator) allocator = NewMemoryAllocator();
        if (const StatusCode status = DecideBufferSize(*allocator.get(), type); Failed(status)) return status;
        m_allocator = std::move(allocator);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    m_receiver = Ref(receiver);
    return S_OK;
}

StatusCode CSourceStream::Disconnect() {
    const std::scoped_lock lock(m_filter.m_stateLock);
    if (m_filter.m_state != IBaseFilter::State::Stopped) return E_NOT_STOPPED;
    if (!m_receiver) return S_FALSE;
    m_receiver = {};
    m_allocator = {};
    return S_OK;
}

StatusCode CSourceStream::StartStreaming() {
    if (!m_receiver) return S_OK;
    if (const StatusCode status = m_allocator->Commit(); Failed(status)) return status;
    try {
        m_thread = std::jthread([this](const std::stop_token& stop) {
            OnThreadCreate();
            DoBufferProcessingLoop(stop);
        });
    } catch (const std::system_error&) {
        m_allocator->Decommit();
        return E_FAIL;
    }
    return S_OK;
}

void CSourceStream::StopStreaming() {
    if (!m_thread.joinable()) return;
    m_thread.request_stop();
    m_allocator->Decommit();
    m_thread.join();
}

void CSourceStream::DoBufferProcessingLoop(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Ref<IMediaSample> sample;
        if (Failed(m_allocator->GetBuffer(sample.out()))) {
            Clock::Process().SleepFor(std::chrono::milliseconds(1), stop);
            continue;
        }
        m_filter.m_clock.WaitUntil(EarliestFillTime(), stop);
        if (stop.stop_requested()) return;

        const StatusCode filled = FillBuffer(*sample.get());
        if (filled != S_OK) {
            m_receiver->EndOfStream();
            if (IMediaEventSink* graph = m_filter.m_graph; graph && Failed(filled))
                graph->NotifyErrorAbort(filled);
            return;
        }
        if (m_receiver->Receive(sample.get()) != S_OK) return;
    }
}

}  // namespace vindral
