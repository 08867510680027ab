#include "devlib/halvo32.h"

#include <memory>

#include "devlib/device.h"
#include "devlib/overlay_surface.h"
#include "devlib/playback_activity.h"
#include "devlib/setting_adjustments.h"

namespace vindral {
namespace {

// Both are null unless the library is loaded.
std::unique_ptr<DeviceSettings> settings;
std::unique_ptr<Device> device;

const DeviceSettings& SettingsOrDefaults() {
    static const DeviceSettings defaults;
    return settings ? *settings : defaults;
}

bool Set(DeviceSettings::Value DeviceSettings::*setting, int value) {
    if (settings) *settings.*setting = value;
    return settings != nullptr;
}

/// For what cannot fail once the library is loaded.
template <class Action>
bool Do(Action action) {
    if (device) action();
    return device != nullptr;
}

constexpr std::int32_t kNoTimecode = -1;

std::int32_t RememberedTimecode() {
    const std::uint32_t bcd = device->core.status.Remembered().timecode;
    return bcd == kNoPackData ? kNoTimecode : PackTimecode(TimecodeFromBcd(bcd));
}

void SplitTimecode(std::int32_t packed, std::int16_t* hours, std::int16_t* minutes, std::int16_t* seconds,
                   std::int16_t* frames) {
    const Timecode timecode = packed == kNoTimecode ? Timecode{-1, -1, -1, -1} : UnpackTimecode(packed);
    *hours = static_cast<std::int16_t>(timecode.hours);
    *minutes = static_cast<std::int16_t>(timecode.minutes);
    *seconds = static_cast<std::int16_t>(timecode.seconds);
    *frames = static_cast<std::int16_t>(timecode.frames);
}

}  // namespace

// ---- Life cycle

void LoadDeviceLibrary(const Clock& clock) {
    UnloadDeviceLibrary();
    settings = std::make_unique<DeviceSettings>();
    settings->Load();
    device = std::make_unique<Device>(clock, *settings);
}

void UnloadDeviceLibrary() {
    device.reset();
    ZekSaveConfiguration();
    settings.reset();
}

bool VPOpen(int) { return device && device->Open(); }
bool ZekOpen(int) { return VPOpen(); }
bool VPClose() {
    return Do([] { device->Close(); });
}
bool ZekClose() { return VPClose(); }

DriverState ZekGetDriverState() { return device ? device->State() : DriverState::Idle; }

// ---- Settings

std::int16_t ZekGetAdjustment(std::int16_t id) {
    switch (id) {
    case ADJ_VIDEO_STANDARD: return device && IsPal(device->core.standard);
    case ADJ_RING_FRAMES: return static_cast<std::int16_t>(device ? device->ring.size() : 0);
    case ADJ_OUTPUT_BUSY: return device && device->core.streamLock.isHeld();
    default: return static_cast<std::int16_t>(GetSettingAdjustment(SettingsOrDefaults(), id));
    }
}

bool ZekSetAdjustment(std::int16_t id, int value) {
    if (!device) return false;
    if (id == ADJ_RESYNC_OUTPUT) return device->Resync();
    return SetSettingAdjustment(*settings, id, static_cast<std::uint16_t>(value));
}

bool ZekLoadConfiguration() { return settings && settings->Load(); }
bool ZekSaveConfiguration() { return settings && settings->Save(); }

bool ZekSetSamplingRate(int value) { return Set(&DeviceSettings::samplingRate, value); }
int ZekGetSamplingRate() { return SettingsOrDefaults().samplingRate; }
bool ZekSetSamplingBits(int value) { return Set(&DeviceSettings::samplingBits, value); }
int ZekGetSamplingBits() { return SettingsOrDefaults().samplingBits; }
bool ZekSetDVAspect(int wide) { return Set(&DeviceSettings::wideScreen, wide); }
int ZekGetDVAspect() { return SettingsOrDefaults().wideScreen; }
bool ZekSetSyncRecDelay(int delay) { return Set(&DeviceSettings::syncRecordDelay, delay); }
int ZekGetSyncRecDelay() { return SettingsOrDefaults().syncRecordDelay; }
bool ZekSetSyncRecPauseFlying(int flying) { return Set(&DeviceSettings::syncRecordFlying, flying); }
int ZekGetSyncRecPauseFlying() { return SettingsOrDefaults().syncRecordFlying; }

bool ZekSetSyncRecParams(int delay, int flying) {
    return ZekSetSyncRecDelay(delay) && ZekSetSyncRecPauseFlying(flying);
}

// ---- The common block

std::uint8_t* GetRpsAddress() { return device ? device->core.memory.commonBlock().data() : nullptr; }
std::uint32_t GetDmaLength() { return device ? device->core.memory.commonBlock().size() : 0; }
std::uint8_t* ZekGetCommonMem() { return device ? device->core.memory.programArea() : nullptr; }
std::uint8_t* ZekAllocMem(int) { return ZekGetCommonMem(); }
std::uint8_t* GetDmaAddress() { return device ? device->core.memory.frameArea().data() : nullptr; }
const DeckStatusBlock* GetBrangleAddress() { return device ? &device->core.memory.statusBlock() : nullptr; }

// ---- The frame timer

bool SetCallbackWindowHandle(WindowHandle window) {
    return Do([&] { device->timer.SetWindow(std::move(window)); });
}
WindowHandle GetCallbackWindowHandle() { return device ? device->timer.Window() : nullptr; }
void EnableCallbackWindowHandle() {
    if (device) device->timer.SetPosting(true);
}
void DisableCallbackWindowHandle() {
    if (device) device->timer.SetPosting(false);
}

// ---- The tape

std::error_code InsertTapeFile(const std::filesystem::path& file) {
    return device ? device->InsertTape(file) : std::make_error_code(std::errc::no_such_device);
}

TapeInfo GetTapeInfo() { return device ? device->DescribeTape() : TapeInfo{}; }

// ---- Input and capture

bool ZekSetInputChannel(int channel) {
    if (channel == kInputChannelDv) return device && device->input.StartInput();
    return channel == kInputChannelNone && Do([] { device->input.EndInput(); });
}

bool ZekBeginCapture() {
    if (!device || !device->input.IsRunning()) return false;
    device->ring.Begin();
    return true;
}

bool ZekStartCapture() { return device && device->ring.Start(); }
bool ZekStopCapture() {
    return Do([] { device->ring.Stop(); });
}
bool ZekEndCapture() {
    return Do([] { device->ring.End(); });
}
int ZekGetCapturedFrame() { return device ? device->ring.CapturedCount() : 0; }
std::uint8_t* ZekGetCapturedFrameAddr(int frame) {
    return device ? device->ring.Frame(frame).data() : nullptr;
}

// ---- The deck

bool ZekDeckControl(std::uint32_t index) { return device && device->core.deck.Control(index); }
bool ZekDeckControlContinuous(std::uint32_t) { return false; }
bool ZekIsConnectedDV() { return device && device->core.deck.IsRunning(); }
DeckStatusBlock ReadDeckStatusBlock() { return device ? device->core.status.Snapshot() : DeckStatusBlock{}; }

bool ZekDeckState(DeckStateRecord* record) {
    return record && Do([&] { *record = device->core.status.Remembered(); });
}

std::int32_t ZekGetTimecode() {
    if (!device) return kNoTimecode;
    device->core.deck.RequestDeckTimecode();
    // Callers ask in a loop: this keeps them from crowding out polls and commands.
    device->core.clock.SleepFor(std::chrono::milliseconds(1));
    return RememberedTimecode();
}

std::int32_t ZekGetTimecodeNoWait() {
    if (!device) return kNoTimecode;
    device->core.deck.RequestTimecodeAtNextPoll();
    return RememberedTimecode();
}

void ZekGetTimecodePtr(std::int16_t* hours, std::int16_t* minutes, std::int16_t* seconds,
                       std::int16_t* frames) {
    SplitTimecode(ZekGetTimecode(), hours, minutes, seconds, frames);
}

void ZekGetTimecodePtrNoWait(std::int16_t* hours, std::int16_t* minutes, std::int16_t* seconds,
                             std::int16_t* frames) {
    SplitTimecode(ZekGetTimecodeNoWait(), hours, minutes, seconds, frames);
}

// ---- Playback

bool RtuBeginPlayback() { return device && device->BeginPlayback(); }
bool RtuBeginPlaybackEx(int) { return RtuBeginPlayback(); }
bool RtuStartPlayback() { return device && device->playback.Start(); }

bool RtuPausePlayback(int pause) {
    return device && (pause ? device->playback.Pause() : device->playback.Resume());
}

bool RtuStartSyncPlayback() { return RtuPausePlayback(0); }
bool RtuStopPlayback() {
    return Do([] { device->playback.Stop(); });
}
bool ZekStopPlayback() { return RtuStopPlayback(); }
bool RtuEndPlayback() {
    return Do([] { device->playback.End(); });
}
bool ZekEndPlayback() { return RtuEndPlayback(); }

bool RtuSetPlaybackFrame(int end) {
    return Do([&] { device->playback.Publish(end); });
}
int RtuGetPlaybackFrame() { return device ? device->playback.ShownFrame() : 0; }
int RtuGetPlaybackError() { return device && device->playback.outputFailed(); }

bool RtuIsSoundAudible() { return device && device->playback.isAudible(); }

std::uint8_t* RtuGetPlaybackFrameAddr(int frame) {
    return device ? device->core.memory.decodedSlot(frame).data() : nullptr;
}

std::uint8_t* RtuGetPlaybackFrameAddrEncoded(int frame) {
    return device && settings->slotsAreEncoded ? device->core.memory.encodedSlot(frame).data() : nullptr;
}

bool RtuSetPlaybackFrameDv(int frame, const std::uint8_t* dv) {
    if (!device || !dv) return false;
    device->playback.GiveDvFrame(frame, {dv, FrameBytes(device->core.standard)});
    return true;
}

bool RtuRepeatPlaybackFrameDv(int frame) {
    return Do([&] { device->playback.RepeatDvFrame(frame); });
}

bool RtuGetVideoDMAInfo(int* slotBytes, int* slotCount) {
    if (!device || !slotBytes || !slotCount) return false;
    *slotBytes = static_cast<int>(device->core.memory.decodedSlot(0).size());
    *slotCount = device->core.memory.slotCount();
    return true;
}

int RtuSetupAudioEx(int rate, int bits) {
    if (!device) return 0;
    device->playback.SetAudioFormat(rate, bits);
    return device->playback.audioRing().halfSizeInBytes();
}

int RtuSetupAudio(int rate) { return RtuSetupAudioEx(rate, 16); }
std::int16_t* RtuGetAudioDMAAddr(int) { return device ? device->playback.audioRing().start() : nullptr; }
std::int16_t* RtuGetAudioResumeAddr() { return device ? device->playback.AudioResumeAddress() : nullptr; }

bool RtuGetAudioDMAInfo(int* halfRingBytes, int* channels) {
    if (!device) return false;
    if (halfRingBytes) *halfRingBytes = device->playback.audioRing().halfSizeInBytes();
    if (channels) *channels = 2;
    return true;
}

void SetPlaybackActivityListener(ActivityListener listener) {
    if (device) device->playback.SetActivityListener(std::move(listener));
}

// ---- Recording to tape

bool ZekSyncRec(int frames, int delay, int flying) {
    return device && device->playback.StartSyncRecord(frames, delay, flying);
}

bool ZekSyncRecStart(int frames) { return ZekSyncRecStartTCFrame(frames, nullptr, nullptr, nullptr, 0); }

bool ZekSyncRecStartTCFrame(int frames, const int* delay, const int* flying, const int*, int) {
    return ZekSyncRec(frames, delay ? *delay : ZekGetSyncRecDelay(),
                      flying ? *flying : ZekGetSyncRecPauseFlying());
}

bool ZekSyncRecAbort() { return device && device->playback.AbortSyncRecord(); }
bool ZekIsSyncRec() { return device && device->playback.isSyncRecording(); }

// ---- The preview

bool ZekStartOverlay(int, std::uint8_t* surface, int, int, const Rect* destination) {
    return Do([&] { device->core.overlay.Start(surface, destination ? *destination : Rect{}); });
}

bool ZekStopOverlay() {
    return Do([] { device->core.overlay.Stop(); });
}

std::uint8_t* DDCreateOverlay(OverlayListener listener) {
    return device ? device->core.overlay.CreateSurface(std::move(listener)) : nullptr;
}

void DDDestroyOverlay() {
    if (device) device->core.overlay.DestroySurface();
}

int DDGetOverlayPitch() { return Overlay::kSurfacePitch; }

bool DDEnableOverlay(const Rect* source, const Rect* destination, int) {
    return device && source && destination && device->core.overlay.EnableBand(*source, *destination);
}

}  // namespace vindral
