#include "narration/capture_engine.h"

#include <system_error>

namespace vindral {

std::optional<CaptureEngine::Failure> CaptureEngine::InitCapture(const std::string& source,
                                                                 const std::filesystem::path& wavPath,
                                                                 bool startBuffer) {
    ShutdownCapture();
    try {
        if (!OpenCaptureDevice(source)) return Failure::NoSoundSystem;
    } catch (const std::system_error&) {
        return Failure::NoCapture;  // The system has no more threads: nothing can be recorded.
    }
    return PrepareRecording(wavPath, startBuffer);
}

bool CaptureEngine::OpenCaptureDevice(const std::string& source) {
    m_source = source;
    const auto onSamples = [this](ConstByteSpan samples) {
        const std::scoped_lock lock(m_mutex);
        m_captured.insert(m_captured.end(), samples.begin(), samples.end());
        m_arrived.notify_one();
    };
    const auto onLost = [this] {
        const std::scoped_lock lock(m_mutex);
        m_lost = true;
        m_arrived.notify_one();
    };
    m_input = SoundInput::Connect({onSamples, onLost});
    return m_input != nullptr;
}

std::optional<CaptureEngine::Failure> CaptureEngine::PrepareRecording(const std::filesystem::path& wavPath,
                                                                      bool startBuffer) {
    const bool canCapture = startBuffer ? StartBuffer() : m_input->Supports(m_source, kRecordingFormat);
    if (!canCapture) return Failure::NoCapture;
    if (Failed(m_file.Open(wavPath, WaveFormat::of(kRecordingFormat), CRiffWaveFile::Mode::Write)))
        return Failure::NoFile;

    try {
        m_thread = std::jthread([this](const std::stop_token& stop) { CaptureNotifyThreadProc(stop); });
    } catch (const std::system_error&) {
        m_file.Close();  // The system has no more threads: nothing can be recorded.
        return Failure::NoCapture;
    }
    return std::nullopt;
}

bool CaptureEngine::ShutdownCapture() {
    m_input.reset();
    StopThread();
    const bool drained = !m_writing || DrainCaptureBuffer(kRecordingFormat.blockAlign());
    if (!drained) m_listener.onFailure(Failure::WriteFailed);
    m_writing = m_started = m_lost = false;
    m_captured.clear();
    return !Failed(m_file.Close());
}

bool CaptureEngine::SetRecording(bool on) {
    if (!on) StopThread();
    m_writing = on && m_thread.joinable();
    return !on || (m_writing && StartBuffer());
}

bool CaptureEngine::MoveTo(const std::string& source) {
    if (m_started && !m_input->MoveTo(source)) return false;
    m_source = source;
    return true;
}

std::vector<PcmFormat> CaptureEngine::ProbeCaptureFormats() {
    std::vector<PcmFormat> supported;
    for (int index = 0; m_input && index < kCandidateFormats; ++index) {
        if (m_input->Supports(m_source, CandidateFormat(index))) supported.push_back(CandidateFormat(index));
    }
    return supported;
}

bool CaptureEngine::StartBuffer() {
    if (!m_started) m_started = m_input->Start(m_source, kRecordingFormat);
    return m_started;
}

void CaptureEngine::StopThread() { m_thread = {}; }

void CaptureEngine::CaptureNotifyThreadProc(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // With a stop request it still goes round while whole blocks wait.
    while (m_arrived.wait(lock, stop, [this] { return m_lost || m_captured.size() >= kBlockBytes; })) {
        const bool lost = m_lost;
        lock.unlock();
        const bool written = DrainCaptureBuffer(lost ? kRecordingFormat.blockAlign() : kBlockBytes);
        if (lost || !written) {
            m_writing = false;
            return m_listener.onFailure(written ? Failure::SoundLost : Failure::WriteFailed);
        }
        lock.lock();
    }
}

/// Works off as many whole granules as have been captured.
bool CaptureEngine::DrainCaptureBuffer(std::size_t granule) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto end = m_captured.end() - static_cast<std::ptrdiff_t>(m_captured.size() % granule);
        m_block.assign(m_captured.begin(), end);
        m_captured.erase(m_captured.begin(), end);
    }
    if (m_block.empty()) return true;
    m_listener.onLevels(MeasurePeaks(m_block));
    if (m_mono) MixToMono(m_block);
    return !m_writing || !Failed(m_file.Write(m_block));
}

}  // namespace vindral
