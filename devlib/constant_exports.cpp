#include "devlib/constant_exports.h"

#include <algorithm>

#include "devlib/halvo32.h"

namespace vindral {

int GetBaseAddress() { return 0; }
int GetBasePhysical() { return 0; }
int GetDmaPhysical() { return 0; }
int GetRpsPhysical() { return 0; }
int ZekGetInterruptCounter() { return 0; }
int ZekGpioIn() { return 0; }
int VPReadReg(int) { return 0; }
int RtuGetPerformanceCounter(int) { return 0; }
int VPReadI2C(int, int) { return 0; }
int VPWriteI2C(int, int) { return 0; }
int VPReadIODebi(int, int, int) { return 0; }
int VPWriteIODebi(int, int, int) { return 0; }
void VPWriteReg(int, int) {}
int ZekGpioOut(int) { return 1; }

int ZekBeginPlayback() { return 0; }
int ZekBeginPlayback120x80() { return 0; }
int ZekStartPlayback() { return 0; }
int ZekGetPlaybackFrame() { return 0; }
int ZekGetPlaybackThumb() { return 0; }
int RtuBeginPlayback120x80() { return 0; }
int ZekBeginPlaybackEx(int) { return 0; }
std::uint8_t* ZekGetPlaybackFrameAddr(int) { return nullptr; }
std::uint8_t* ZekGetPlaybackThumbAddr(int) { return nullptr; }
void ZekSetPlaybackFrame(int) {}
void ZekSetPlaybackInitialFrame(int) {}
int ZekPausePlayback(int echoed) { return echoed; }

int ZekGetDvFormat() { return 0; }
int ZekCompressBegin() { return 0; }
int ZekCompressEnd() { return 0; }
int ZekDecompressBegin() { return 0; }
int ZekDecompressEnd() { return 0; }
int ZekCompressFrameYUVpIn(int) { return 0; }
int ZekCompressFrameYUVpOut(int) { return 0; }
int ZekCompressFrame(int, int) { return 0; }
int ZekCompressFrameYUV(int, int) { return 0; }
int ZekDecompressFrame(int, int) { return 0; }
int ZekDecompressFrameBottomUp(int, int) { return 0; }
int ZekDecompressBeginEx(int, int, int) { return 0; }

std::int16_t ZekGetConnectedDV() { return kInputChannelDv; }
std::int16_t ZekGetInputChannel() { return kInputChannelDv; }
int ZekSetConnectedDV(int) { return 1; }
int ZekDeckStatus() { return 0; }
int ZekGetAbsoluteTrackNo() { return 0; }
int ZekGetInputLock() { return 0; }
int ZekSetInputLock(int) { return 0; }
int ZekSyncRecUI(int) { return 0; }
int ZekCheckRecorderEnabled(int, int) { return 1; }
int ZekRemote2Cmd(int, int) { return 1; }
int ZekSetVideoMapping(int, int) { return 1; }
int ZekRemote2Mode(int echoed) { return echoed; }
int ZekSetInputQuality(int, int, int) { return 1; }
std::int16_t ZekGetInputQuality(int, int) { return 1; }
int ZekGetVideoMapping(int) { return 176; }
void ZekSetCapturedFrame(int) {}

int ZekGetAudioMix() { return 0; }
int ZekIsAudioMute() { return 0; }
int ZekAudioMute(int) { return 1; }
int ZekSetAudioMix(int) { return 1; }
int ZekSetDACaptureMode(int) { return 1; }
int ZekSetDAPlaybackMode(int) { return 1; }
int ZekSetDaitSamplingRate(int) { return 1; }
int ZekAudioMuteEx(int, int) { return 1; }
int ZekGetAudioLevel(int, int) { return 1; }
int ZekSetAudioMapping(int, int) { return 1; }
int ZekSetSamplingParams(int, int) { return 1; }
std::int16_t ZekGetAudioMapping(int) { return 128; }
int ZekGetDairSamplingRate() { return 48000; }
int ZekGetDaitSamplingRate() { return 48000; }
std::int16_t ZekGetDACaptureMode() { return 0; }
std::int16_t ZekGetDAPlaybackMode() { return 0; }
int RtuGetAudioDMABank() { return 1; }
void RtuSetAudioDMABank(int) {}

int GetHostMachine() { return 512; }
std::int16_t ZekGetVersion() { return 0x0101; }
int ZekInitialize() { return 1; }
int ZekTerminate() { return 1; }
int RtuOpen() { return 1; }
int RtuClose() { return 1; }
int ZekEnterConfigPage(int) { return 1; }
int ZekLeaveConfigPage(int) { return 1; }
int ZekFreeMem(int) { return 1; }
void ZekSetCommonMem(int) {}
int RtuGetLastError() { return 0; }
int RtuSetEEMode() { return 0; }
int RtuStopSyncPlayback() { return 0; }
int RtuMPEG2RestoreStatus(int) { return 0; }
int RtuMPEG2SaveStatus(int) { return 0; }
int RtuRestoreStatus(int) { return 0; }
int RtuSaveStatus(int) { return 0; }

int ZekGetHardwareSerial(std::uint32_t* serial) {
    std::fill_n(serial, 2, 0);
    return 1;
}

int ZekGetOptionFlag(std::uint8_t* flags) {
    std::fill_n(flags, 16, 0);
    flags[0] = 0xC3;
    return 1;
}

std::uint32_t halvo_ThunkData32[16] = {};

}  // namespace vindral
