#include "tests/device_support/test_device.h"

#include <fstream>
#include <numeric>
#include <stdexcept>

#include "dv/codec.h"
#include "dv/frame_audio.h"
#include "dv/frame_stamp.h"
#include "platform/settings.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

TestDevice::TestDevice(const DeviceSetup& setup) {
    if (const auto error = SharedSettings().SetInt("Prelvox", "VideoStandard", IsPal(setup.standard)))
        throw std::system_error(error);
    Clock::Process().SetSpeed(setup.speed);
    LoadDeviceLibrary(Clock::Process());
    if (const auto error = InsertTapeFile(setup.tape)) throw std::system_error(error);
    if (!VPOpen()) throw std::runtime_error("the device does not open");
    SetCallbackWindowHandle(m_window);
    // A capture gets on while frames come, and a cue while the tape moves under the heads.
    m_captured.emplace([] { return ZekGetCapturedFrame(); });
    m_wound.emplace([] {
        DeckStateRecord record;
        ZekDeckState(&record);
        return record.timecode;
    });
}

TestDevice::~TestDevice() {
    m_wound.reset();
    m_captured.reset();
    UnloadDeviceLibrary();
    Clock::Process().SetSpeed(1);
}

bool RunDeck(DeckCommand command, DeckState expected) {
    return Eventually([&] { return ZekDeckControl(command); }) &&
           Eventually([&] { return ReadDeckStatusBlock().isStableIn(expected); });
}

Bytes NumberedFrame(int timecodeFrame, Standard standard) {
    const ConstByteSpan black = BlackDvFrame(standard);
    Bytes frame(black.begin(), black.end());
    std::vector<std::int16_t> sound(2 * LockedFrameSamples(timecodeFrame, 48000, standard));
    std::iota(sound.begin(), sound.end(), static_cast<std::int16_t>(timecodeFrame % 20000));
    InsertDvAudio(frame, standard, {}, sound);
    StampDvFrame(frame, standard, FrameToBcdTimecode(timecodeFrame, {standard, false}), false);
    return frame;
}

std::filesystem::path MakeNumberedTape(const std::filesystem::path& file, int frames, int firstTimecode,
                                       Standard standard) {
    std::ofstream out(file, std::ios::binary);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    for (int i = 0; i < frames; ++i) out << AsText(NumberedFrame(firstTimecode + i, standard));
    return file;
}

int TimecodeFrameOf(ConstByteSpan frame) {
    const Standard standard = ReadFrameStandard(frame);
    const auto timecode = ReadFrameTimecode(frame, standard);
    return timecode ? timecode->frameNumber(standard) : -1;
}

std::vector<int> TimecodeFramesOn(const std::filesystem::path& tape, Standard standard) {
    const Bytes bytes = ReadBytes(tape);
    std::vector<int> numbers;
    for (ConstByteSpan rest = bytes; rest.size() >= FrameBytes(standard);
         rest = rest.subspan(FrameBytes(standard)))
        numbers.push_back(TimecodeFrameOf(rest));
    return numbers;
}

}  // namespace vindral::test
