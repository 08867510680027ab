#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dv/frame_audio.h"
#include "dv/subcode.h"
#include "dv/vaux.h"
#include "editor/engine/capture/capture_state.h"
#include "editor/engine/media/engine_job.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/job_thread.h"
#include "editor/engine/media/reference_format.h"
#include "editor/engine/media/sound_cursor.h"
#include "platform/notification.h"

namespace vindral {

class AviSource;
class AviWriter;
struct AviWriterOptions;

/// The time code with which a source starts.
struct ClipTimecode {
    int startFrame = 0;
    bool dropFrame = true;
    std::uint32_t binaryGroup = kNoPackData;
};

/// A frame's place on its tape.
struct TapePosition {
    int frame = -1;  ///< -1 when it has no time code.
    RecordedTimecode recorded;
};

/// The base of every engine: it has one source open, and runs one job at a time on a thread of its
/// own. The object outlives its jobs.
///
/// A derived engine overrides `InitInstance` to run its jobs, and calls `EndJob` first thing in its
/// destructor. Switches and positions may be used from any thread, and frames may be read by several
/// at once. Opening, and reading sound, are for one thread at a time.
class CAVIThread {
public:
    /// The cursors of `GetTrackAudio`: one for each Ex Audio track, and one to spare.
    static constexpr int kTrackCursors = 11;
    static constexpr std::uint32_t kNoFrameLimit = 0xFFFFFFFF;

    /// Takes the video standard from the device library.
    CAVIThread();
    CAVIThread(const CAVIThread&) = delete;
    CAVIThread& operator=(const CAVIThread&) = delete;
    virtual ~CAVIThread();

    const DvStandardGlobals& Globals() const { return m_globals; }
    Standard GetStandard() const { return m_globals.standard; }

    // ---- Jobs (avi_thread.cpp)

    /// Starts a job on the file `name`. False while one runs, or when no thread can be made.
    /// The job's notification is posted before `IsBusy` turns false: see `WaitUntilIdle`.
    virtual bool Start(AviJob job, const std::filesystem::path& name, std::uint32_t value,
                       WindowHandle owner);
    /// Ends the running job's loop, without waiting for its thread.
    virtual void Stop();
    /// Asks the job to end at its next pass. Cleared when a job is started.
    void RequestStop() { m_stopRequested = true; }
    bool IsStopRequested() const { return m_stopRequested; }
    /// Whether Esc is down while the owner window is the active one.
    bool IsEscapePressed() const;
    virtual bool IsBusy() const { return m_thread.IsBusy(); }
    virtual AviJob GetJob() const { return m_job; }
    /// Waits for the job to end, and keeps the windows alive meanwhile, since the job may be showing
    /// a message. Returns at once on the job's own thread.
    void WaitUntilIdle();
    /// Stops the job and waits for it, even one that has not got as far as setting its mode.
    void StopAndWait();

    virtual void UpdateStatusText();
    std::string GetStatusText() const;
    virtual int GetStatusFrame() const { return m_statusFrame; }

    // ---- Switches and positions

    void SetMode(TransportMode mode) { m_mode = mode; }
    TransportMode GetMode() const { return m_mode; }
    virtual void SetCurrentFrame(int frame) { m_currentFrame = frame; }
    virtual int GetCurrentFrame() const { return m_currentFrame; }
    virtual int GetFrameCount() const { return m_frameCount; }

    /// Returns the new state.
    virtual bool TogglePause();
    virtual bool IsPaused() const { return m_paused; }
    virtual void SetPaused(bool paused) { m_paused = paused; }
    void SetStartPaused() { m_startPaused = true; }
    virtual void SetLoopPlayback(bool loop) { m_loop = loop; }
    void SetSyncRecord(bool on) { m_syncRecord = on; }
    bool IsSyncRecord() const { return m_syncRecord; }
    /// While it is set, frames and the output get silence.
    void SetMute(bool mute) { m_mute = mute; }
    bool IsMuted() const { return m_mute; }

    /// Limits playback to the range, with marks set the wrong way round put in order, and goes to its
    /// start, which it gives.
    /// An `in` of -1 clears the range and gives the last frame. A job's end clears it too.
    int SetInOutRange(int in, int out);
    InOutRange GetInOutRange() const;

    virtual OutputState GetOutputState() const { return m_outputState; }
    virtual void SetOutputState(OutputState state) { m_outputState = state; }
    virtual int GetNextOutputFrame() const { return m_nextOutputFrame; }
    virtual void SetNextOutputFrame(int frame) { m_nextOutputFrame = frame; }

    /// 0 stops and gives 0. Anything else is added to the speed, within -9 to 9, and gives 9.
    virtual int ChangeShuttleSpeed(int delta);
    virtual bool IsShuttleActive() const { return m_shuttleActive; }
    virtual int GetShuttleSpeed() const { return m_shuttleSpeed; }

    /// Words that are kept for the caller.
    virtual void SetTag(std::uint32_t tag) { m_tag = tag; }
    virtual void SetWheelMessage(int message) { m_wheelMessage = message; }
    virtual std::int64_t GetFileTime() const { return m_fileTime; }
    void SetFileTime(std::int64_t time) { m_fileTime = time; }

    // ---- Steps (avi_thread_steps.cpp). They stop playback first.

    /// One frame, or on and on while Shift is held. `resumeCommand` is for an engine that was
    /// playing: the command with which the application starts it again.
    virtual void StepBackward(int resumeCommand = 0);
    virtual void StepForward(int resumeCommand = 0);
    virtual void GoToFirstFrame();
    virtual void GoToLastFrame();
    virtual void GoToFrame(int frame);
    /// False: the device gives its output only to the edit engine.
    bool ShowFrameOnOutput(int frame);
    /// Ends this engine's output, and starts the input channel if one is given.
    void EndPlayback(std::optional<int> inputChannel = std::nullopt);
    virtual int SyncOutputFrame();

    // ---- The source (avi_thread_source.cpp). Opening closes the one before.

    /// Opens a DV AVI file, or says why not. An empty path only closes, and gives true. A missing
    /// file gives false without a message, and leaves its name as the engine's.
    bool Open(const std::filesystem::path& path, bool measureAudio = true);
    /// Why the last `Open` refused its file, after it showed the reason; nothing when it did not.
    std::optional<AviRefusal> GetOpenRefusal() const { return m_openRefusal; }
    /// The same for a WAV file.
    bool OpenWav(const std::filesystem::path& path);
    /// A generated clip from one DV frame. Some ".clr" names give it a test tone.
    bool OpenMemoryClip(const std::filesystem::path& name, ConstByteSpan frame);
    /// The same from the first frame of a raw DV file. If that is a temporary file, it is deleted
    /// when this engine opens another generated clip.
    bool OpenRawDvFile(const std::filesystem::path& clipName, const std::filesystem::path& path);

    /// False too while the files are released.
    virtual bool IsOpen() const { return m_source->IsOpen(); }
    const std::filesystem::path& GetFileName() const { return m_fileName; }
    const SourceInfo& GetSourceInfo() const { return m_source->Info(); }
    bool IsGenerated() const;
    bool HasAudio() const { return GetSourceInfo().hasAudio; }
    virtual bool IsWideScreen() const { return GetSourceInfo().isWide; }

    /// Closes an AVI file and its pieces but keeps their indexes, and opens them again.
    void ReleaseFiles() { m_source->ReleaseFiles(); }
    std::error_code ReopenFiles() { return m_source->ReopenFiles(); }

    /// The frame as it is stored; past the end, the last one. Black and false when it can't be read.
    bool ReadFrameDirect(int frame, ByteSpan out) const;
    /// The frame made ready for output: `GetFramePcm`, mute and the still field are applied.
    /// False past the end.
    virtual bool ReadFrame(int frame, ByteSpan out) { return ReadFrameFrom(frame, out); }
    bool ReadFrameFrom(int frame, ByteSpan out);
    /// Only so many of the frame's bytes, from `offset` on.
    bool ReadFramePart(int frame, std::size_t offset, ByteSpan out) const;
    /// Gets ready for a run over the frames, with the sound at the file's own rate.
    bool PreparePlayback();
    /// Has `ReadFrame` go by `ADJ_PAUSE_FIELD` as it is now.
    void SetVauxControlMode();

    /// The other file that holds a frame of a reference AVI, or null.
    const CNoBufferingFile* GetPieceFile(int frame) const;
    /// Of the frame's chunk header in the file that holds it; 0 when there is none.
    std::uint64_t GetFramePosition(int frame) const;
    std::optional<DvAviReference> GetFrameReference(int frame) const;

    // ---- Sound (avi_thread_sound.cpp)

    /// By the codes of `ProjectAudioRate`. Setting it sets this engine's working rate too.
    void SetProjectAudioRate(int code);
    static int GetProjectAudioRate();
    /// The working rate, at which sound is delivered.
    int GetAudioRate() const { return m_audioRate; }
    void SetAudioRate(int rate) { m_audioRate = rate; }
    int GetFileAudioRate() const { return m_fileAudioRate; }
    void SetFileAudioRate(int rate) { m_fileAudioRate = rate; }
    /// Starts all reading afresh: at the project's rate to play and shuttle, else at the file's own.
    void ResetAudioState(AviJob job);
    /// Takes the sound from the DV frames, not from the file's audio stream.
    void IgnoreSeparateAudio();
    /// Has unlocked sound go by the sample counts of the file's first frames, if the settings ask.
    void MeasureUnlockedAudio();

    /// At the working rate, or the one given.
    int GetSamplesPerFrame(int frame) const { return GetSamplesPerFrame(frame, WorkingRate()); }
    int GetSamplesPerFrame(int frame, int rate) const { return m_sampleClock.FrameSamples(frame, rate); }
    std::int64_t GetAudioBytePos(int frame, int rate) const;

    /// These fill `out` with a frame's sound at the working rate, or silence, and return the samples
    /// in it. Each reads through a `SoundCursor` of its own, so that one source can be heard at
    /// several places at once. `clipFrames` is where a test tone ends.
    int GetFrameAudio(int frame, SampleSpan out, int clipFrames = 0);
    int GetMixAudio(int frame, SampleSpan out, int clipFrames = 0);
    int GetTrackAudio(int track, int frame, SampleSpan out);
    /// The same through the caller's own cursor, at the rate and in the direction that it asks for.
    void ReadSound(SoundCursor& cursor, const SoundCursor::Request& request, SampleSpan out);
    /// `GetFrameAudio` has two cursors, one for each side of a transition.
    void SetAudioCacheMode(bool second) { m_frameCursor = second ? 1 : 0; }
    std::int64_t GetAudioCachePos() const;
    /// Has them deliver backwards, from the start of the frame that is asked for.
    void SetAudioReversed(bool reversed) { m_audioReversed = reversed; }

    /// Converts in place to the project's rate, if one is set. For other rates use the `Resampler`.
    static void ResampleAudio(int sourceRate, Samples& samples, Resampler& state);
    /// The sound that a DV frame holds itself.
    ExtractedAudio ExtractFrameAudio(ConstByteSpan frame, SampleSpan out);
    /// When playing or resampling, puts the source's sound for a frame into it. Returns its bytes.
    int GetFramePcm(int frameNumber, ByteSpan frame);
    /// Puts the given sound into a frame, in 12 or 16 bits as the project asks, with `secondPair` as
    /// channels 3 and 4 of 12-bit sound. Returns its bytes.
    int GetFramePcm(ByteSpan frame, ConstSampleSpan samples, int rate, ConstSampleSpan secondPair = {}) const;
    /// How many samples playback gives the frame at the working rate: its share, or for the file's
    /// last frame what the stream has left, where that is a frame's worth.
    int GetPlayedSamples(int frame) const;
    /// Whether the file's audio stream holds all the sound that is heard with the frame. Where it
    /// holds none, or ends partway into the frame, the frame's own sound is heard for the rest.
    bool HasStreamSoundAt(int frame) const;
    /// Scales the frame's own samples.
    void PatchAudioAux(ByteSpan frame, int percent) const;
    /// Makes a frame's sound silence. A rate of 0 stands for the project's, with its sample size.
    void FillAudioAux(int frameNumber, ByteSpan frame, int rate = 0, bool twelveBit = false) const;
    /// Writes the same packs, and leaves the samples. At 32000 Hz they say 12 bits unless the flag
    /// asks for 16: the other way round from `FillAudioAux`.
    void FillSilentAudioAux(int frameNumber, ByteSpan frame, int rate, bool sixteenBit) const;

    // ---- Time code and VAUX (avi_thread_timecode.cpp)

    /// Hours wrap at 24.
    static Timecode FrameToTimecodeEx(int frame, TimecodeFormat format);
    static int TimecodeToFrameEx(Timecode timecode, TimecodeFormat format) {
        return ToFrameNumber(timecode, format);
    }
    /// By this engine's standard and the device's drop-frame setting.
    Timecode FrameToTimecode(int frame) const;
    int TimecodeToFrame(Timecode timecode) const;

    /// Takes the clip's time code from that frame; `Open` does so from the first.
    void ReadClipTimecode(int frame);
    const ClipTimecode& GetClipTimecode() const { return m_clipTimecode; }

    TapePosition GetFrameTimecode(ConstByteSpan frame) const;
    static std::uint32_t GetBinaryGroup(ConstByteSpan frame);
    /// Without a frame these are about the DV input. For the time code, the deck is asked when the
    /// last frame had none; `GetDeckFrame` gives -1 then.
    TapePosition GetFrameTimecode() const;
    int GetDeckFrame() const;
    static std::uint32_t GetBinaryGroup();
    bool IsFrameWide() const;

    void StampTimecodePacks(ByteSpan frame, std::uint32_t bcdTimecode, std::uint32_t binaryGroup) const;
    void StampVauxControl(ByteSpan frame) const;
    bool ScanFrameWide(ConstByteSpan frame) const;
    void SetFrameWide(ByteSpan frame) const;
    void DrawTimecodeText(int column, int row, std::string_view text, ByteSpan frame) const;

    // ---- Writing (avi_thread.cpp)

    void SetWriteWav(bool on) { m_writeWav = on; }
    void SetVideoOnly(bool on) { m_videoOnly = on; }
    void SetReferenceCapture(bool on) { m_referenceCapture = on; }
    void SetFrameLimit(std::uint32_t frames) { m_frameLimit = frames; }
    std::uint32_t GetFrameLimit() const { return m_frameLimit; }
    /// What those switches ask of an `AviWriter`.
    AviWriterOptions WriterOptions() const;
    /// Has the status show how far the writer has come. For the thread that writes.
    void ReportProgress(const AviWriter& writer);
    void ResetProgress();
    int GetFramesWritten() const { return m_framesWritten; }

    // ---- Capture (capture/avi_thread_capture.cpp)
    //
    // The DV input must run. `Start` with AVIJOB_CAPTURE records it into the named file, and with
    // AVIJOB_DECK_CAPTURE the ranges of the list. At each scene cut "x.avi" goes on in "x_1.avi",
    // "x_2.avi" and so on. `RequestStop` ends either; ID_ENGINE_DONE is posted with the first file open.

    /// The list, and the files that followed the first, are for when no job runs.
    void ClearDeckCaptureList() { m_deckCaptureList.clear(); }
    void AddDeckCaptureRange(int in, std::uint32_t out) { m_deckCaptureList.push_back({in, out}); }
    const std::vector<std::filesystem::path>& GetCapturedFiles() const { return m_capturedFiles; }
    int GetCapturedCount() const { return m_ringProgress.capturedCount; }
    int GetCaptureLag() const { return m_ringProgress.lag; }

    // ---- The deck (capture/avi_thread_deck.cpp)
    //
    // A job commands the deck through a `DeckDriver` (capture/deck_driver.h) made on its engine. This
    // blocks, and keeps the windows alive meanwhile. It gives up at a stop request, and when the mode
    // is `Stopped`: set another around a call that is made outside a job.

    /// Puts the deck into record pause; a paused one is first stepped by `ADJ_SYNCREC_TIMING` frames.
    bool CueRecordPause(bool skipSettling);

protected:
    /// The two halves of `Start`, between which a derived engine sets its job up. The first makes
    /// the engine busy, or is false while it is; `AbandonJob` undoes it.
    bool ClaimJob(AviJob job, WindowHandle owner);
    void AbandonJob();
    /// Runs `InitInstance` and then `ExitInstance` on a new thread. `whenIdle` follows there once
    /// `IsBusy` is false.
    bool LaunchJob(std::function<void()> whenIdle = {});
    /// The job, with its closing notification.
    virtual void InitInstance();
    /// Clears what a job leaves behind: its code, sync recording, the range and the status text.
    virtual void ExitInstance();
    /// Stops the job and joins its thread, so that nothing runs on a half-destroyed engine.
    void EndJob();

    const WindowHandle& Owner() const { return m_owner; }
    void SetStatusText(std::string text);
    TransportStatus GetTransportStatus() const;
    /// The working rate, or 48000 while there is none.
    int WorkingRate() const;
    /// Closes the source, and gives the engine this name.
    void CloseSource(const std::filesystem::path& nextName);
    /// The samples of the audio stream from a frame's start on, at the working rate.
    std::int64_t SamplesLeftAt(int frame) const;

    std::atomic<AviJob> m_job = AVIJOB_NONE;
    std::atomic<TransportMode> m_mode = TransportMode::Stopped;
    std::atomic<bool> m_stopRequested = false;
    std::atomic<int> m_frameCount = 0;
    std::atomic<int> m_currentFrame = 0;
    std::atomic<int> m_statusFrame = 0;
    std::atomic<bool> m_paused = false;
    std::atomic<bool> m_startPaused = false;
    std::atomic<bool> m_loop = false;
    std::atomic<OutputState> m_outputState = OutputState::None;
    std::atomic<int> m_nextOutputFrame = 0;
    std::atomic<bool> m_shuttleActive = false;
    std::atomic<int> m_shuttleSpeed = 0;
    std::atomic<int> m_wheelMessage = 0;
    std::atomic<std::uint32_t> m_tag = 0;
    RingProgress m_ringProgress;

private:
    void PrepareCaptureJob(const std::filesystem::path& firstFile);
    void RunCaptureJob();
    void SetRange(InOutRange range);
    void StopPlaying();
    bool PrepareToMove();
    void Step(int direction);
    void MoveTo(std::int64_t frame);
    void Adopt(std::unique_ptr<MediaSource> source);
    void DeleteTemporaryStill(const std::filesystem::path& unless = {});
    AviSource* AsAvi() const;
    bool IsResampling() const;
    int ReadSound(SoundCursor& cursor, int frame, SampleSpan out, int clipFrames);
    DvAudioFormat AudioFormat(int rate) const;

    const DvStandardGlobals m_globals;

    std::filesystem::path m_fileName;
    std::unique_ptr<MediaSource> m_source;
    std::optional<AviRefusal> m_openRefusal;
    std::filesystem::path m_stillFile;
    std::int64_t m_fileTime = 0;
    ClipTimecode m_clipTimecode;
    std::optional<StillField> m_stillField;

    std::atomic<int> m_audioRate = 0;
    std::atomic<int> m_fileAudioRate = 0;
    std::atomic<bool> m_mute = false;
    std::atomic<bool> m_audioReversed = false;
    SampleClock m_sampleClock;
    std::array<SoundCursor, 2> m_frameCursors;
    std::atomic<int> m_frameCursor = 0;
    SoundCursor m_mixCursor;
    std::array<SoundCursor, kTrackCursors> m_trackCursors;
    SampleHold m_hold;

    std::atomic<bool> m_syncRecord = false;
    std::atomic<bool> m_writeWav = false;
    std::atomic<bool> m_videoOnly = false;
    std::atomic<bool> m_referenceCapture = false;
    std::atomic<std::uint32_t> m_frameLimit = kNoFrameLimit;
    std::atomic<int> m_framesWritten = 0;
    std::atomic<bool> m_convertingSamples = false;
    std::vector<TapeRange> m_deckCaptureList;
    std::vector<std::filesystem::path> m_capturedFiles;

    mutable std::mutex m_statusMutex;  ///< Guards the next two.
    std::string m_statusText;
    InOutRange m_range;

    WindowHandle m_owner;
    JobThread m_thread;
};

}  // namespace vindral
