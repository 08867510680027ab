#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "devlib/adjustments.h"
#include "devlib/deck_commands.h"
#include "devlib/deck_status_block.h"
#include "devlib/playback_slot.h"
#include "dv/audio_timing.h"
#include "platform/attributes.h"
#include "platform/clock.h"
#include "platform/notification.h"

// The device library: everything that goes to or comes from the DV deck. The preview surface is in
// overlay_surface.h, and the entry points that only answer a constant are in constant_exports.h.
//
// Any thread may call any of this between load and unload. Outside that time calls do nothing and
// give 0, and adjustments read as their defaults.

namespace vindral {

// ---- Life cycle

/// Reads the settings and allocates the buffers for the video standard that they name. The clock
/// must outlive the unload. A library that is loaded is unloaded first.
VINDRAL_EXPORT void LoadDeviceLibrary(const Clock& clock = Clock::Process());
/// Ends playback and input, joins all threads, then saves the settings.
VINDRAL_EXPORT void UnloadDeviceLibrary();

/// Opens are counted. The first sets up the preview, and fails for an unknown `ADJ_OVERLAY_SIZE`.
VINDRAL_EXPORT bool VPOpen(int ignored = 1);
VINDRAL_EXPORT bool ZekOpen(int ignored = 1);
/// Every close ends input.
VINDRAL_EXPORT bool VPClose();
VINDRAL_EXPORT bool ZekClose();

enum class DriverState : int {
    Idle = 0,
    CaptureArmed = 1,
    Capturing = 2,
    PlaybackReady = 17,
    Playing = 18,
    PlaybackPaused = 19,
};

constexpr bool IsPlaybackBegun(DriverState state) { return state >= DriverState::PlaybackReady; }

/// The playback state while playback is begun, else the capture state.
VINDRAL_EXPORT DriverState ZekGetDriverState();

// ---- Settings

/// An unknown id gives 0.
VINDRAL_EXPORT std::int16_t ZekGetAdjustment(std::int16_t id);
/// Only the low 16 bits of the value count.
VINDRAL_EXPORT bool ZekSetAdjustment(std::int16_t id, int value);

inline Standard DeviceStandard() { return StandardFor(ZekGetAdjustment(ADJ_VIDEO_STANDARD) != 0); }
inline TimecodeFormat DeviceTimecodeFormat() {
    return {DeviceStandard(), ZekGetAdjustment(ADJ_DROP_FRAME) != 0};
}

/// The standard in effect stays what it was at load. False when "OutputModeEx" is neither 0 nor 1.
VINDRAL_EXPORT bool ZekLoadConfiguration();
VINDRAL_EXPORT bool ZekSaveConfiguration();

/// Kept as given. The settings file loads as a code: 0, 1, 2 for 48000, 44100, 32000 Hz, and 0, 4
/// for 16, 12 bits. Only codes are saved.
VINDRAL_EXPORT bool ZekSetSamplingRate(int value);
VINDRAL_EXPORT int ZekGetSamplingRate();
VINDRAL_EXPORT bool ZekSetSamplingBits(int value);
VINDRAL_EXPORT int ZekGetSamplingBits();

VINDRAL_EXPORT bool ZekSetDVAspect(int wide);
VINDRAL_EXPORT int ZekGetDVAspect();
VINDRAL_EXPORT bool ZekSetSyncRecParams(int delay, int flying);
VINDRAL_EXPORT bool ZekSetSyncRecDelay(int delay);
VINDRAL_EXPORT int ZekGetSyncRecDelay();
VINDRAL_EXPORT bool ZekSetSyncRecPauseFlying(int flying);
VINDRAL_EXPORT int ZekGetSyncRecPauseFlying();

// ---- The common block: zero-filled memory that library and program share

/// What `ZekGetCommonMem` gives the program; the library never touches it.
inline constexpr std::size_t kCommonMemBytes = 10240;
/// The DV frames that fit at `GetDmaAddress`.
inline constexpr int kCommonBlockFrames = 33;

VINDRAL_EXPORT std::uint8_t* GetRpsAddress();
VINDRAL_EXPORT std::uint32_t GetDmaLength();
VINDRAL_EXPORT std::uint8_t* ZekGetCommonMem();
VINDRAL_EXPORT std::uint8_t* ZekAllocMem(int ignored);
/// Part of the capture ring, and the program's to stage frames in while it does not capture.
VINDRAL_EXPORT std::uint8_t* GetDmaAddress();
/// While input or output runs, use `ReadDeckStatusBlock` instead.
VINDRAL_EXPORT const DeckStatusBlock* GetBrangleAddress();

// ---- The frame timer

/// While there is a window, a timer posts it `ID_ENGINE_TICK` every frame period and feeds the DV
/// output. Null stops the timer.
VINDRAL_EXPORT bool SetCallbackWindowHandle(WindowHandle window);
VINDRAL_EXPORT WindowHandle GetCallbackWindowHandle();
/// These switch the posting only; the output is still fed.
VINDRAL_EXPORT void EnableCallbackWindowHandle();
VINDRAL_EXPORT void DisableCallbackWindowHandle();

// ---- The tape

struct TapeInfo {
    std::filesystem::path file;  ///< Empty for the sample tape.
    int frames = 0;
    bool writable = false;
};

/// Puts a raw DV file into the deck, stopped at its start. A missing or empty file is a blank tape,
/// and a read-only file a protected one. An empty path gives the sample tape, which is protected.
/// Refuses a file that is not DV of the standard in effect, and any change while the deck records;
/// the error has a message for the user.
VINDRAL_EXPORT std::error_code InsertTapeFile(const std::filesystem::path& file);
VINDRAL_EXPORT TapeInfo GetTapeInfo();

// ---- Input and capture

inline constexpr int kInputChannelDv = 16;
inline constexpr int kInputChannelNone = 64;

/// Starts input afresh, or ends it. Input cannot start while playback has the DV output.
VINDRAL_EXPORT bool ZekSetInputChannel(int channel);

/// Arms the capture: every frame goes into the ring from now on. Only while input runs.
VINDRAL_EXPORT bool ZekBeginCapture();
/// Between armed and capturing, which differ only in what `ZekGetDriverState` says.
VINDRAL_EXPORT bool ZekStartCapture();
VINDRAL_EXPORT bool ZekStopCapture();
VINDRAL_EXPORT bool ZekEndCapture();
/// The number of frames put into the ring since it was armed.
VINDRAL_EXPORT int ZekGetCapturedFrame();
/// A frame is overwritten `ADJ_RING_FRAMES` frames later, whether it was read or not.
VINDRAL_EXPORT std::uint8_t* ZekGetCapturedFrameAddr(int frame);

// ---- The deck, which is reachable while input or DV output runs

/// Queues the `DeckCommand` and returns. False when the deck is busy too: repeat it then.
VINDRAL_EXPORT bool ZekDeckControl(std::uint32_t index);
/// Always refused.
VINDRAL_EXPORT bool ZekDeckControlContinuous(std::uint32_t index);
VINDRAL_EXPORT bool ZekIsConnectedDV();

/// A consistent copy.
VINDRAL_EXPORT DeckStatusBlock ReadDeckStatusBlock();

/// The last time code and binary group seen, as the data of their packs.
struct DeckStateRecord {
    std::array<std::uint8_t, 18> reserved{};
    std::uint32_t timecode = kNoPackData;
    std::uint32_t binaryGroup = 0;
};
VINDRAL_EXPORT bool ZekDeckState(DeckStateRecord* record);

/// Asks the deck and waits. The result is packed as by `PackTimecode`, or -1 while none is known.
VINDRAL_EXPORT std::int32_t ZekGetTimecode();
/// The same in four values, each -1 while none is known.
VINDRAL_EXPORT void ZekGetTimecodePtr(std::int16_t* hours, std::int16_t* minutes, std::int16_t* seconds,
                                      std::int16_t* frames);
/// These give the last one known at once, and have the next poll ask the deck.
VINDRAL_EXPORT std::int32_t ZekGetTimecodeNoWait();
VINDRAL_EXPORT void ZekGetTimecodePtrNoWait(std::int16_t* hours, std::int16_t* minutes, std::int16_t* seconds,
                                            std::int16_t* frames);

// ---- Playback
//
// The program fills a frame's slot and its stretch of the audio ring, then publishes it. Frames
// count from 0 at begin, and the sound being played is their clock. Stay less than the slot count
// ahead of `RtuGetPlaybackFrame`.

/// Ends input, and is ready. Goes on without DV output when that is off or cannot start.
VINDRAL_EXPORT bool RtuBeginPlayback();
VINDRAL_EXPORT bool RtuBeginPlaybackEx(int ignored);
VINDRAL_EXPORT bool RtuStartPlayback();
/// False unless that changes between playing and paused.
VINDRAL_EXPORT bool RtuPausePlayback(int pause);
/// Resumes.
VINDRAL_EXPORT bool RtuStartSyncPlayback();
/// Back to ready.
VINDRAL_EXPORT bool RtuStopPlayback();
VINDRAL_EXPORT bool ZekStopPlayback();
VINDRAL_EXPORT bool RtuEndPlayback();
VINDRAL_EXPORT bool ZekEndPlayback();

/// Publishes the frames below `end`; a smaller one than before takes frames back. Before playback
/// starts, even before it begins, the number is kept for the start. In a pause, the same number as
/// before shows the current slot again.
VINDRAL_EXPORT bool RtuSetPlaybackFrame(int end);
/// The frame being shown.
VINDRAL_EXPORT int RtuGetPlaybackFrame();
/// 1 after the deck failed to take frames, else 0.
VINDRAL_EXPORT int RtuGetPlaybackError();
/// Whether the computer's speakers get the playback's sound: not without a sound server, nor after
/// it has gone. The next pause, jump or start looks for the server again.
VINDRAL_EXPORT bool RtuIsSoundAudible();

/// The frame's decoded slot: a YUY2 picture, then a `PlaybackSlotTrailer`.
VINDRAL_EXPORT std::uint8_t* RtuGetPlaybackFrameAddr(int frame);
/// Where the program puts the DV frame itself while `ADJ_OUTPUT_MODE` is 1; else null.
VINDRAL_EXPORT std::uint8_t* RtuGetPlaybackFrameAddrEncoded(int frame);
/// The DV frame that the picture of a frame not yet published decodes to: the DV output sends it,
/// with the frame's sound and time code put in, and encodes nothing. It holds for that publication.
VINDRAL_EXPORT bool RtuSetPlaybackFrameDv(int frame, const std::uint8_t* dv);
/// The same for a frame whose picture is that of the frame before: it is sent as that frame's DV.
VINDRAL_EXPORT bool RtuRepeatPlaybackFrameDv(int frame);
VINDRAL_EXPORT bool RtuGetVideoDMAInfo(int* slotBytes, int* slotCount);

/// Gives half the audio ring's size in bytes. The ring always holds 16-bit stereo; 12 bits are what
/// goes to tape, and only at 32000 Hz.
VINDRAL_EXPORT int RtuSetupAudioEx(int rate, int bits);
VINDRAL_EXPORT int RtuSetupAudio(int rate);
/// The audio ring. A frame's sound begins at `AudioBytesForFrame`, modulo the ring's size.
VINDRAL_EXPORT std::int16_t* RtuGetAudioDMAAddr(int ignored = 0);
VINDRAL_EXPORT bool RtuGetAudioDMAInfo(int* halfRingBytes, int* channels);
/// Where to go on writing: 100 samples into the frame after the current one, or the ring's start
/// when playback has not started.
VINDRAL_EXPORT std::int16_t* RtuGetAudioResumeAddr();

// ---- Recording to tape

/// In place of `RtuStartPlayback`: plays `frames` frames and has the deck record just those. After
/// a refusal playback is still ready.
VINDRAL_EXPORT bool ZekSyncRec(int frames, int delay, int flying);
/// With the delay and flying offset of the settings.
VINDRAL_EXPORT bool ZekSyncRecStart(int frames);
/// Null stands for the setting. The start frame has no effect: time codes come from the trailers.
VINDRAL_EXPORT bool ZekSyncRecStartTCFrame(int frames, const int* delay, const int* flying,
                                           const int* startFrame, int ignored);
VINDRAL_EXPORT bool ZekSyncRecAbort();
VINDRAL_EXPORT bool ZekIsSyncRec();

// ---- The preview

/// Sends preview pictures to the surface from `DDCreateOverlay`, beginning with the last one.
VINDRAL_EXPORT bool ZekStartOverlay(int ignored1, std::uint8_t* surface, int ignored3, int ignored4,
                                    const Rect* destination);
/// When it returns, the surface is no longer written or shown.
VINDRAL_EXPORT bool ZekStopOverlay();

}  // namespace vindral
