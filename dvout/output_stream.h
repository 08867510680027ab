#pragma once

#include "dvout/base/source.h"
#include "dvout/frame_store.h"
#include "dvout/sync_record.h"

namespace vindral {

/// The output pin: delivers the store's frames, one a sample, paced by the stream time.
class CDvOutStream : public CSourceStream {
public:
    explicit CDvOutStream(CSource& filter);

    StatusCode GetMediaType(MediaType* type) override;

    // The operations behind IDvOutControl.
    std::uint8_t* FrameAddress(int index);
    int CurrentFrame();
    void SetLastFrame(int count);
    void SetCurrentFrame(int frame);
    void SetMode(int mode);
    void StartSyncRec(int startDelay, int length, int tail, const SyncRecordCallbacks& callbacks);
    void StopSyncRec();
    bool SetStandard(int standard);

private:
    StatusCode DecideBufferSize(IMemAllocator& allocator, const MediaType& type) override;
    void OnThreadCreate() override;
    ReferenceTime EarliestFillTime() override;
    StatusCode FillBuffer(IMediaSample& sample) override;

    Standard StreamStandard() const { return m_store.GetStandard().value_or(Standard::Pal); }
    StatusCode CopyCurrentFrame(IMediaSample& sample);
    StatusCode Stamp(IMediaSample& sample);

    const int m_priority;

    std::mutex m_mutex;
    CDvFrameStore m_store;
    SyncRecord m_syncRecord;
    std::uint32_t m_current = 0;
    std::uint32_t m_last = 0;
    std::optional<std::uint32_t> m_lastDelivered;
    ReferenceTime m_nextStart = 0;
    int m_cadence = 0;
};

}  // namespace vindral
