#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/bytes.h"
#include "platform/status_code.h"

// The reference-counted interfaces through which a host drives a streaming filter.

namespace vindral {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    constexpr bool operator==(const Guid&) const = default;
};

/// Stream time, in units of 100 ns.
using ReferenceTime = std::int64_t;

inline constexpr auto E_TYPE_NOT_ACCEPTED = static_cast<StatusCode>(0x8004022A);
inline constexpr auto E_ALREADY_CONNECTED = static_cast<StatusCode>(0x80040204);
inline constexpr auto E_NOT_COMMITTED = static_cast<StatusCode>(0x80040211);
inline constexpr auto E_NOT_FOUND = static_cast<StatusCode>(0x80040216);
inline constexpr auto E_NOT_STOPPED = static_cast<StatusCode>(0x80040224);

/// Whoever is handed an interface through an out argument owns one reference to it.
class IUnknown {
public:
    static constexpr Guid kId{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual StatusCode QueryInterface(const Guid& id, void** result) = 0;
    /// Both return the new count.
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

/// Owns one reference.
template <class Interface>
class Ref {
public:
    Ref() = default;
    explicit Ref(Interface* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object) m_object->Release();
    }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// For an out argument, while this is empty.
    Interface** out() { return &m_object; }
    void** outAny() { return reinterpret_cast<void**>(&m_object); }

private:
    Interface* m_object = nullptr;
};

class IClassFactory : public IUnknown {
public:
    static constexpr Guid kId{1, 0, 0, IUnknown::kId.data4};

    /// With `outer` the new object becomes a part of that one, and `id` must be IUnknown's.
    virtual StatusCode CreateInstance(IUnknown* outer, const Guid& id, void** result) = 0;
    /// Keeps the library from unloading while it has no objects.
    virtual StatusCode LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

struct MediaType {
    Guid majorType;
    Guid subtype;
    bool fixedSizeSamples = false;
    bool temporalCompression = false;
    std::int32_t sampleSize = 0;
    Guid formatType;
    Bytes format;
    bool operator==(const MediaType&) const = default;
};

/// A buffer and its times. It goes back to its allocator with the last reference.
class IMediaSample : public IUnknown {
public:
    virtual StatusCode GetPointer(std::uint8_t** buffer) = 0;
    virtual std::int32_t GetSize() = 0;
    virtual std::int32_t GetActualDataLength() = 0;
    virtual StatusCode SetActualDataLength(std::int32_t length) = 0;
    virtual StatusCode GetTime(ReferenceTime* start, ReferenceTime* end) = 0;
    virtual StatusCode SetTime(ReferenceTime start, ReferenceTime end) = 0;
    virtual bool IsSyncPoint() = 0;
    virtual StatusCode SetSyncPoint(bool syncPoint) = 0;

protected:
    ~IMediaSample() = default;
};

struct AllocatorProperties {
    std::int32_t buffers = 0;
    std::int32_t bufferSize = 0;
};

class IMemAllocator : public IUnknown {
public:
    virtual StatusCode SetProperties(const AllocatorProperties& request, AllocatorProperties* granted) = 0;
    virtual StatusCode Commit() = 0;
    /// Makes `GetBuffer` fail, also where it waits.
    virtual StatusCode Decommit() = 0;
    /// Waits for a free sample.
    virtual StatusCode GetBuffer(IMediaSample** sample) = 0;

protected:
    ~IMemAllocator() = default;
};

/// The host's end of a connection. Samples arrive on the streaming thread.
class IInputPin : public IUnknown {
public:
    virtual StatusCode ReceiveConnection(const MediaType& type) = 0;
    /// A failure leaves it to the output pin to bring an allocator.
    virtual StatusCode GetAllocator(IMemAllocator** allocator) = 0;
    /// Any result but S_OK ends the stream.
    virtual StatusCode Receive(IMediaSample* sample) = 0;
    virtual void EndOfStream() = 0;

protected:
    ~IInputPin() = default;
};

class IOutputPin : public IUnknown {
public:
    virtual StatusCode GetMediaType(MediaType* type) = 0;
    virtual StatusCode CheckMediaType(const MediaType& type) = 0;
    /// Both only while the filter is stopped.
    virtual StatusCode Connect(IInputPin* receiver) = 0;
    virtual StatusCode Disconnect() = 0;

protected:
    ~IOutputPin() = default;
};

/// Hears of an error that has ended the stream, on the streaming thread.
class IMediaEventSink {
public:
    virtual void NotifyErrorAbort(StatusCode error) = 0;

protected:
    ~IMediaEventSink() = default;
};

class IBaseFilter : public IUnknown {
public:
    static constexpr Guid kId{0x56A86895, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};

    /// A paused filter streams, but its stream time stands still.
    enum class State { Stopped, Paused, Running };

    virtual StatusCode Stop() = 0;
    virtual StatusCode Pause() = 0;
    virtual StatusCode Run() = 0;
    virtual State GetState() = 0;

    virtual StatusCode FindPin(const char* name, IOutputPin** pin) = 0;
    /// The graph outlives its membership; null ends it.
    virtual StatusCode JoinFilterGraph(IMediaEventSink* graph) = 0;

protected:
    ~IBaseFilter() = default;
};

}  // namespace vindral
