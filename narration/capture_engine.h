#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "narration/riff_wave_file.h"
#include "narration/sample_block.h"
#include "platform/sound/sound_input.h"

namespace vindral {

inline constexpr int kCandidateFormats = 16;

/// 8000, 11025, 22050 and 44100 Hz, each as 8-bit mono, 16-bit mono, 8-bit stereo and 16-bit stereo.
constexpr PcmFormat CandidateFormat(int index) {
    constexpr int kRates[] = {8000, 11025, 22050, 44100};
    return {kRates[index / 4], index % 4 < 2 ? 1 : 2, index % 2 == 0 ? 8 : 16};
}

inline constexpr PcmFormat kRecordingFormat = CandidateFormat(kCandidateFormats - 1);

/// Takes sound from a source to the level meters and, while recording is on, to a WAV file.
///
/// The server's thread only queues samples; a thread of the engine's own works them off in blocks,
/// so a slow disk loses nothing.
class CaptureEngine {
public:
    enum class Failure { NoSoundSystem, NoCapture, NoFile, SoundLost, WriteFailed };

    /// Both run on the engine's thread, or for the last samples inside `ShutdownCapture`. After a failure
    /// the engine's thread has ended; the take so far is kept.
    struct Listener {
        std::function<void(MeterReading)> onLevels;
        std::function<void(Failure)> onFailure;
    };

    /// An eighth of a second, in whole pairs.
    static constexpr std::size_t kBlockBytes = kRecordingFormat.bytesPerSecond() / 8 / 4 * 4;

    explicit CaptureEngine(Listener listener) : m_listener(std::move(listener)) {}
    ~CaptureEngine() { ShutdownCapture(); }

    /// Ends the set-up before, opens the source and makes the file anew. With `startBuffer` the
    /// meters move at once; else nothing is captured until recording is turned on.
    std::optional<Failure> InitCapture(const std::string& source, const std::filesystem::path& wavPath,
                                       bool startBuffer);
    /// Writes what has been captured, when recording is on, and completes the file. Returns whether
    /// there is a complete file.
    bool ShutdownCapture();

    /// Turning it off ends the capture, and drops the block that is not yet full. False when the
    /// capture can't be started.
    bool SetRecording(bool on);
    void SetMono(bool mono) { m_mono = mono; }
    bool MoveTo(const std::string& source);

    /// The candidates that the source can deliver.
    std::vector<PcmFormat> ProbeCaptureFormats();

    std::error_code FileError() const { return m_file.Error(); }

private:
    bool OpenCaptureDevice(const std::string& source);
    std::optional<Failure> PrepareRecording(const std::filesystem::path& wavPath, bool startBuffer);
    bool StartBuffer();
    void StopThread();
    /// The engine's thread: waits until the server's callback has queued a whole block, or lost sound, and
    /// works it off. It ends at a stop once no whole block waits, or at the first failure.
    void CaptureNotifyThreadProc(const std::stop_token& stop);
    /// Takes the whole granules queued so far, shows their levels and, while recording, appends them to
    /// the file. False when the write failed.
    bool DrainCaptureBuffer(std::size_t granule);

    const Listener m_listener;
    std::string m_source;
    std::unique_ptr<SoundInput> m_input;
    bool m_started = false;
    CRiffWaveFile m_file;
    std::atomic<bool> m_writing = false;
    std::atomic<bool> m_mono = false;
    Bytes m_block;

    std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    Bytes m_captured;
    bool m_lost = false;

    std::jthread m_thread;
};

}  // namespace vindral
