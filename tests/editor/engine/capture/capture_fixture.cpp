#include "tests/editor/engine/capture/capture_fixture.h"

#include <fstream>
#include <numeric>

#include "platform/settings.h"

namespace vindral::test {
namespace {

/// Frames that the monitor passes over after each that it shows: one a second of the tape.
constexpr int kMonitorSkip = 29;

}  // namespace

Numbers Span(int first, int last) {
    Numbers numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Numbers operator+(Numbers left, const Numbers& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

void DamageAudioPacks(Bytes& frame, Standard standard) {
    constexpr std::size_t kPc4 = 4;
    constexpr std::uint8_t kNoSuchRate = 0x38;
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence)
        frame[AauxPackOffset(sequence, MainPack::Source) + kPc4] |= kNoSuchRate;
}

void CaptureTest::EnlargeRing() {
    constexpr int kSlotsFor500Frames = 80;
    ASSERT_FALSE(SharedSettings().SetInt("HalvoRTUK\\Parameters", "AllocDMA", kSlotsFor500Frames));
}

void CaptureTest::LoadTape(const Numbers& numbers, const FrameEdit& edit, Standard standard) {
    std::ofstream tape(m_folder / "tape.dv", std::ios::binary);
    for (const int number : numbers) {
        Bytes frame = NumberedFrame(number, standard);
        if (edit) edit(number, frame);
        tape << AsText(frame);
    }
    tape.close();
    m_device.emplace(DeviceSetup{.standard = standard, .tape = m_folder / "tape.dv"});
    ZekSetAdjustment(ADJ_SYNC_VTR_MODE, 0);
    // The files are what is looked at, not the monitor, and decoding every frame for it would take a
    // sanitized build most of its time.
    ZekSetAdjustment(ADJ_FRAME_SKIP, kMonitorSkip);
    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
    ASSERT_TRUE(RunDeck(DECK_CMD_STOP, DeckState::Stop));
}

void CaptureTest::StartCapture(CAVIThread& engine, const std::string& name) {
    ASSERT_TRUE(engine.Start(AVIJOB_CAPTURE, m_folder / name, 0, m_owner));
    ASSERT_TRUE(Eventually([] { return ZekGetDriverState() == DriverState::Capturing; }));
    ASSERT_TRUE(Eventually([] { return ZekDeckControl(DECK_CMD_PLAY); }));
}

void CaptureTest::CaptureWholeTape(CAVIThread& engine, const std::string& name) {
    StartCapture(engine, name);
    StopAtTapeEnd(engine);
}

void CaptureTest::StopAtTapeEnd(CAVIThread& engine) {
    const WatchedProgress written([&] { return engine.GetFramesWritten(); });
    const auto caughtUp = [&] {
        return ReadDeckStatusBlock().isStableIn(DeckState::Stop) &&
               engine.GetCapturedCount() == ZekGetCapturedFrame() && engine.GetCaptureLag() == 0;
    };
    EXPECT_TRUE(Eventually([&] { return !engine.IsBusy() || caughtUp(); }));
    engine.RequestStop();
    WaitForEnd(engine);
}

void CaptureTest::RunDeckCapture(CAVIThread& engine, const std::string& name) {
    ASSERT_TRUE(engine.Start(AVIJOB_DECK_CAPTURE, m_folder / name, 0, m_owner));
    WaitForEnd(engine);
}

// The device's frames and the deck's time code are watched while it lives; a job that has them all
// still gets on as it writes them.
void CaptureTest::WaitForEnd(CAVIThread& engine) {
    const WatchedProgress written([&] { return engine.GetFramesWritten(); });
    EXPECT_TRUE(m_owner->WaitFor(ID_ENGINE_DONE));
    engine.StopAndWait();
    EXPECT_EQ(ZekGetDriverState(), DriverState::Idle) << "the device is left capturing";
}

Bytes CaptureTest::FramesIn(const std::string& name) const {
    return Ffmpeg("-i " + Quoted(m_folder / name) + " -map 0:v -c copy -f rawvideo -");
}

Bytes CaptureTest::SoundIn(const std::vector<std::string>& names) const {
    std::string inputs;
    for (const std::string& name : names) inputs += "-i " + Quoted(m_folder / name) + ' ';
    return Ffmpeg(inputs + "-filter_complex concat=v=0:a=1:n=" + std::to_string(names.size()) +
                  " -f s16le -");
}

Numbers CaptureTest::NumbersIn(const std::string& name) const {
    WriteBytes(m_folder / "frames.dv", FramesIn(name));
    return TimecodeFramesOn(m_folder / "frames.dv", DeviceStandard());
}

}  // namespace vindral::test
