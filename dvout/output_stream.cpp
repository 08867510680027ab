#include "dvout/output_stream.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "dv/dif.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr ReferenceTime kMillisecond = 10'000;
constexpr ReferenceTime kLongestLead = 150 * kMillisecond;
constexpr ReferenceTime kPalFrameTime = 400'000;
constexpr std::array<ReferenceTime, 3> kNtscFrameTimes = {333'666, 333'667, 333'667};
constexpr int kPrerollSeconds = 6;

/// 1 is above normal, 2 highest, 3 time critical. The system may refuse, which harms nothing.
void RaiseThreadPriority(int setting) {
    constexpr std::array kNiceness = {-5, -10, -20};
    if (1 <= setting && setting <= std::ssize(kNiceness))
        setpriority(PRIO_PROCESS, gettid(), kNiceness[setting - 1]);
}

void MuteAudioBlocks(ByteSpan frame, Standard standard) {
    constexpr std::size_t kSamplesOffset = kDifBlockIdBytes + kPackBytes;
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kAudioBlocks; ++block) {
            std::ranges::fill(
                frame.subspan(AudioBlockOffset(sequence, block), kDifBlockBytes).subspan(kSamplesOffset), 0);
        }
    }
}

}  // namespace

CDvOutStream::CDvOutStream(CSource& filter)
    : CSourceStream(filter, "Output"), m_priority(SharedSettings().GetInt("mirel", "CAMThreadPriority", 0)) {}

StatusCode CDvOutStream::GetMediaType(MediaType* type) {
    if (!type) return E_POINTER;
    const std::scoped_lock lock(m_mutex);
    m_store.FillMediaType(*type);
    return S_OK;
}

std::uint8_t* CDvOutStream::FrameAddress(int index) {
    const std::scoped_lock lock(m_mutex);
    return m_store.Slot(index).data();
}

int CDvOutStream::CurrentFrame() {
    const std::scoped_lock lock(m_mutex);
    return m_syncRecord.InPreroll() ? 0 : static_cast<int>(m_current);
}

void CDvOutStream::SetLastFrame(int count) {
    const std::scoped_lock lock(m_mutex);
    m_last = static_cast<std::uint32_t>(count) - 1;
}

void CDvOutStream::SetCurrentFrame(int frame) {
    const std::scoped_lock lock(m_mutex);
    m_current = frame;
    m_syncRecord.SetMode(IDvOutControl::kNormal);
}

void CDvOutStream::SetMode(int mode) {
    const std::scoped_lock lock(m_mutex);
    m_syncRecord.SetMode(mode);
}

void CDvOutStream::StartSyncRec(int startDelay, int length, int tail, const SyncRecordCallbacks& callbacks) {
    {
        const std::scoped_lock lock(m_mutex);
        SyncRecord::SetCallbacks(callbacks);
        m_syncRecord.Prepare(kPrerollSeconds * FramesPerSecond(StreamStandard()), startDelay, length, tail);
    }
    SyncRecord::CallStop();
    SetMode(IDvOutControl::kSyncRecordArmed);
}

void CDvOutStream::StopSyncRec() {
    {
        const std::scoped_lock lock(m_mutex);
        m_syncRecord.Cancel();
    }
    SyncRecord::CallStop();
}

bool CDvOutStream::SetStandard(int standard) {
    const std::scoped_lock lock(m_mutex);
    return m_store.SetStandard(standard);
}

StatusCode CDvOutStream::DecideBufferSize(IMemAllocator& allocator, const MediaType& type) {
    AllocatorProperties granted;
    if (const StatusCode status = allocator.SetProperties({1, type.sampleSize}, &granted); Failed(status))
        return status;
    return granted.bufferSize < type.sampleSize ? E_FAIL : S_OK;
}

void CDvOutStream::OnThreadCreate() {
    const std::scoped_lock lock(m_mutex);
    m_nextStart = 0;
    m_cadence = 0;
    RaiseThreadPriority(m_priority);
}

ReferenceTime CDvOutStream::EarliestFillTime() {
    const std::scoped_lock lock(m_mutex);
    return m_nextStart / kMillisecond * kMillisecond - kLongestLead;
}

StatusCode CDvOutStream::FillBuffer(IMediaSample& sample) {
    const std::scoped_lock lock(m_mutex);
    m_syncRecord.BeforeFrame();
    if (const StatusCode status = CopyCurrentFrame(sample); Failed(status)) return status;
    if (const StatusCode status = Stamp(sample); Failed(status)) return status;
    if (m_syncRecord.Advances()) m_current = m_current < m_last ? m_current + 1 : m_last;
    m_syncRecord.AfterFrame();
    return S_OK;
}

StatusCode CDvOutStream::CopyCurrentFrame(IMediaSample& sample) {
    std::uint8_t* buffer = nullptr;
    if (const StatusCode status = sample.GetPointer(&buffer); Failed(status)) return status;
    if (const ByteSpan frame = m_store.Slot(m_current); !frame.empty()) {
        // A held frame would buzz.
        if (m_lastDelivered == m_current) MuteAudioBlocks(frame, StreamStandard());
        std::copy_n(frame.begin(), std::min<std::size_t>(sample.GetSize(), frame.size()), buffer);
        m_lastDelivered = m_current;
    }
    return sample.SetActualDataLength(sample.GetSize());
}

StatusCode CDvOutStream::Stamp(IMediaSample& sample) {
    const ReferenceTime start = m_nextStart;
    m_nextStart += IsPal(StreamStandard()) ? kPalFrameTime : kNtscFrameTimes[m_cadence];
    m_cadence = (m_cadence + 1) % static_cast<int>(kNtscFrameTimes.size());
    const StatusCode status = sample.SetTime(start, m_nextStart);
    return Failed(status) ? status : sample.SetSyncPoint(true);
}

}  // namespace vindral
