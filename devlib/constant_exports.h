#pragma once

#include <cstdint>

#include "platform/attributes.h"

// Entry points that are kept for older callers. They ignore their arguments, have no effect, and
// give a constant.

namespace vindral {

// Hardware that a software deck does not have.
VINDRAL_EXPORT int GetBaseAddress();
VINDRAL_EXPORT int GetBasePhysical();
VINDRAL_EXPORT int GetDmaPhysical();
VINDRAL_EXPORT int GetRpsPhysical();
VINDRAL_EXPORT int ZekGetInterruptCounter();
VINDRAL_EXPORT int ZekGpioIn();
VINDRAL_EXPORT int VPReadReg(int);
VINDRAL_EXPORT int RtuGetPerformanceCounter(int);
VINDRAL_EXPORT int VPReadI2C(int, int);
VINDRAL_EXPORT int VPWriteI2C(int, int);
VINDRAL_EXPORT int VPReadIODebi(int, int, int);
VINDRAL_EXPORT int VPWriteIODebi(int, int, int);
VINDRAL_EXPORT void VPWriteReg(int, int);
VINDRAL_EXPORT int ZekGpioOut(int);

// Playback of whole DV frames, which the Rtu functions have replaced.
VINDRAL_EXPORT int ZekBeginPlayback();
VINDRAL_EXPORT int ZekBeginPlayback120x80();
VINDRAL_EXPORT int ZekStartPlayback();
VINDRAL_EXPORT int ZekGetPlaybackFrame();
VINDRAL_EXPORT int ZekGetPlaybackThumb();
VINDRAL_EXPORT int RtuBeginPlayback120x80();
VINDRAL_EXPORT int ZekBeginPlaybackEx(int);
VINDRAL_EXPORT std::uint8_t* ZekGetPlaybackFrameAddr(int);
VINDRAL_EXPORT std::uint8_t* ZekGetPlaybackThumbAddr(int);
VINDRAL_EXPORT void ZekSetPlaybackFrame(int);
VINDRAL_EXPORT void ZekSetPlaybackInitialFrame(int);
VINDRAL_EXPORT int ZekPausePlayback(int echoed);

// The hardware codec.
VINDRAL_EXPORT int ZekGetDvFormat();
VINDRAL_EXPORT int ZekCompressBegin();
VINDRAL_EXPORT int ZekCompressEnd();
VINDRAL_EXPORT int ZekDecompressBegin();
VINDRAL_EXPORT int ZekDecompressEnd();
VINDRAL_EXPORT int ZekCompressFrameYUVpIn(int);
VINDRAL_EXPORT int ZekCompressFrameYUVpOut(int);
VINDRAL_EXPORT int ZekCompressFrame(int, int);
VINDRAL_EXPORT int ZekCompressFrameYUV(int, int);
VINDRAL_EXPORT int ZekDecompressFrame(int, int);
VINDRAL_EXPORT int ZekDecompressFrameBottomUp(int, int);
VINDRAL_EXPORT int ZekDecompressBeginEx(int, int, int);

// Input and deck.
VINDRAL_EXPORT std::int16_t ZekGetConnectedDV();
VINDRAL_EXPORT std::int16_t ZekGetInputChannel();
VINDRAL_EXPORT int ZekSetConnectedDV(int);
VINDRAL_EXPORT int ZekDeckStatus();
VINDRAL_EXPORT int ZekGetAbsoluteTrackNo();
VINDRAL_EXPORT int ZekGetInputLock();
VINDRAL_EXPORT int ZekSetInputLock(int);
VINDRAL_EXPORT int ZekSyncRecUI(int);
VINDRAL_EXPORT int ZekCheckRecorderEnabled(int, int);
VINDRAL_EXPORT int ZekRemote2Cmd(int, int);
VINDRAL_EXPORT int ZekSetVideoMapping(int, int);
VINDRAL_EXPORT int ZekRemote2Mode(int echoed);
VINDRAL_EXPORT int ZekSetInputQuality(int, int, int);
VINDRAL_EXPORT std::int16_t ZekGetInputQuality(int, int);
VINDRAL_EXPORT int ZekGetVideoMapping(int);
VINDRAL_EXPORT void ZekSetCapturedFrame(int);

// Sound.
VINDRAL_EXPORT int ZekGetAudioMix();
VINDRAL_EXPORT int ZekIsAudioMute();
VINDRAL_EXPORT int ZekAudioMute(int);
VINDRAL_EXPORT int ZekSetAudioMix(int);
VINDRAL_EXPORT int ZekSetDACaptureMode(int);
VINDRAL_EXPORT int ZekSetDAPlaybackMode(int);
VINDRAL_EXPORT int ZekSetDaitSamplingRate(int);
VINDRAL_EXPORT int ZekAudioMuteEx(int, int);
VINDRAL_EXPORT int ZekGetAudioLevel(int, int);
VINDRAL_EXPORT int ZekSetAudioMapping(int, int);
VINDRAL_EXPORT int ZekSetSamplingParams(int, int);
VINDRAL_EXPORT std::int16_t ZekGetAudioMapping(int);
VINDRAL_EXPORT int ZekGetDairSamplingRate();
VINDRAL_EXPORT int ZekGetDaitSamplingRate();
VINDRAL_EXPORT std::int16_t ZekGetDACaptureMode();
VINDRAL_EXPORT std::int16_t ZekGetDAPlaybackMode();
VINDRAL_EXPORT int RtuGetAudioDMABank();
VINDRAL_EXPORT void RtuSetAudioDMABank(int);

// The library itself.
VINDRAL_EXPORT int GetHostMachine();
VINDRAL_EXPORT std::int16_t ZekGetVersion();
VINDRAL_EXPORT int ZekInitialize();
VINDRAL_EXPORT int ZekTerminate();
VINDRAL_EXPORT int RtuOpen();
VINDRAL_EXPORT int RtuClose();
VINDRAL_EXPORT int ZekEnterConfigPage(int);
VINDRAL_EXPORT int ZekLeaveConfigPage(int);
VINDRAL_EXPORT int ZekFreeMem(int);
VINDRAL_EXPORT void ZekSetCommonMem(int);
VINDRAL_EXPORT int RtuGetLastError();
VINDRAL_EXPORT int RtuSetEEMode();
VINDRAL_EXPORT int RtuStopSyncPlayback();
VINDRAL_EXPORT int RtuMPEG2RestoreStatus(int);
VINDRAL_EXPORT int RtuMPEG2SaveStatus(int);
VINDRAL_EXPORT int RtuRestoreStatus(int);
VINDRAL_EXPORT int RtuSaveStatus(int);

/// Writes two zero words.
VINDRAL_EXPORT int ZekGetHardwareSerial(std::uint32_t* serial);
/// Writes 16 bytes: C3, then zeros.
VINDRAL_EXPORT int ZekGetOptionFlag(std::uint8_t* flags);

VINDRAL_EXPORT std::uint32_t halvo_ThunkData32[16];

}  // namespace vindral
