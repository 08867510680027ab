#include "dvout/base/allocator.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "dvout/base/counted_object.h"

namespace vindral {
namespace {

class MemoryAllocator;

class Sample final : public IMediaSample {
public:
    Sample(MemoryAllocator& home, std::int32_t size) : m_home(home), m_buffer(size) {}

    StatusCode QueryInterface(const Guid& id, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        return id == IUnknown::kId ? HandOut<IUnknown>(this, result) : E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return ++m_references; }
    std::uint32_t Release() override;

    StatusCode GetPointer(std::uint8_t** buffer) override {
        if (!buffer) return E_POINTER;
        *buffer = m_buffer.data();
        return S_OK;
    }
    std::int32_t GetSize() override { return static_cast<std::int32_t>(m_buffer.size()); }

    std::int32_t GetActualDataLength() override { return m_length; }
    StatusCode SetActualDataLength(std::int32_t length) override {
        if (length < 0 || length > GetSize()) return E_INVALIDARG;
        m_length = length;
        return S_OK;
    }

    StatusCode GetTime(ReferenceTime* start, ReferenceTime* end) override {
        if (!start || !end) return E_POINTER;
        *start = m_start;
        *end = m_end;
        return S_OK;
    }
    StatusCode SetTime(ReferenceTime start, ReferenceTime end) override {
        m_start = start;
        m_end = end;
        return S_OK;
    }

    bool IsSyncPoint() override { return m_syncPoint; }
    StatusCode SetSyncPoint(bool syncPoint) override {
        m_syncPoint = syncPoint;
        return S_OK;
    }

private:
    MemoryAllocator& m_home;
    std::atomic<std::uint32_t> m_references = 0;
    Bytes m_buffer;
    std::int32_t m_length = 0;
    ReferenceTime m_start = 0;
    ReferenceTime m_end = 0;
    bool m_syncPoint = false;
};

class MemoryAllocator final : public CountedObject<IMemAllocator> {
public:
    StatusCode SetProperties(const AllocatorProperties& request, AllocatorProperties* granted) override {
        if (!granted) return E_POINTER;
        if (request.buffers < 1 || request.bufferSize < 0) return E_INVALIDARG;
        const std::scoped_lock lock(m_mutex);
        if (m_committed || m_free.size() != m_samples.size()) return E_UNEXPECTED;
        m_free.clear();
        m_samples.clear();
        for (int i = 0; i < request.buffers; ++i) {
            m_free.push_back(
                m_samples.emplace_back(std::make_unique<Sample>(*this, request.bufferSize)).get());
        }
        *granted = request;
        return S_OK;
    }

    StatusCode Commit() override { return SetCommitted(true); }
    StatusCode Decommit() override { return SetCommitted(false); }

    StatusCode GetBuffer(IMediaSample** sample) override {
        if (!sample) return E_POINTER;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_committed || !m_free.empty(); });
        if (!m_committed) return E_NOT_COMMITTED;
        *sample = m_free.back();
        m_free.pop_back();
        (*sample)->AddRef();
        AddRef();  // A sample may outlive the connection, but not its memory.
        return S_OK;
    }

    void TakeBack(Sample& sample) {
        {
            const std::scoped_lock lock(m_mutex);
            m_free.push_back(&sample);
            m_changed.notify_one();
        }
        Release();
    }

private:
    StatusCode SetCommitted(bool committed) {
        const std::scoped_lock lock(m_mutex);
        m_committed = committed;
        m_changed.notify_all();
        return S_OK;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Sample>> m_samples;
    std::vector<Sample*> m_free;
    bool m_committed = false;
};

std::uint32_t Sample::Release() {
    const std::uint32_t left = --m_references;
    if (left == 0) m_home.TakeBack(*this);
    return left;
}

}  // namespace

Ref<IMemAllocator> NewMemoryAllocator() { return Ref<IMemAllocator>(new MemoryAllocator); }

}  // namespace vindral
