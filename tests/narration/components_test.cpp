#include <gtest/gtest.h>

#include <QImage>

#include "narration/fader_law.h"
#include "narration/riff_wave_file.h"
#include "narration/sample_block.h"
#include "narration/ui/level_meter.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

TEST(SampleBlock, PeaksLightSegmentsAndMonoRoundsTowardZero) {
    const std::pair<int, int> peaks[] = {{48, 0}, {49, 1}, {32766, 31}, {32767, 32}};
    for (const auto& [peak, segments] : peaks) EXPECT_EQ(SegmentsForPeak(peak), segments) << peak;

    std::array<std::int16_t, 6> samples = {-3, 0, -32768, 49, 20, 31};
    const ByteSpan block(reinterpret_cast<std::uint8_t*>(samples.data()), sizeof samples);
    EXPECT_EQ(MeasurePeaks(block).left, 32);
    EXPECT_EQ(MeasurePeaks(block).right, 1);
    MixToMono(block);
    EXPECT_EQ(samples, (std::array<std::int16_t, 6>{-1, -1, -16359, -16359, 25, 25}));
}

TEST(FaderLaw, VolumeKeepsTheBalanceAndBalanceTheVolume) {
    const ChannelVolumes leaning = {40000, 20000};
    const double ratio = BalanceRatio(leaning).value();
    EXPECT_EQ(FaderPosition(FaderType::Balance, leaning, ratio), 16);
    EXPECT_EQ(VolumesForPosition(FaderType::Balance, 48, leaning, ratio), (ChannelVolumes{20057, 40000}));
    EXPECT_EQ(VolumesForPosition(FaderType::Main, 64, leaning, ratio), (ChannelVolumes{65472, 32736}));
    EXPECT_EQ(FaderPosition(FaderType::Main, {65535}, 0), 64);
}

class WaveFile : public testing::Test {
protected:
    const test::TempFolder folder;
    const std::filesystem::path path = folder / "take.wav";
    const WaveFormat format = WaveFormat::of({44100});
    const Bytes samples = Bytes(400, 7);
    CRiffWaveFile file;
};

TEST_F(WaveFile, IsPlayableWhileRecordingAndAfterAFullDisk) {
    ASSERT_EQ(file.Open(path, format, CRiffWaveFile::Mode::Write), S_OK);
    ASSERT_EQ(file.Write(samples), S_OK);
    EXPECT_EQ(test::Ffmpeg("-i " + test::Quoted(path) + " -f s16le -"), samples);
    {
        const test::FileSizeLimit fullDisk(500);
        EXPECT_EQ(file.Write(samples), E_FAIL);
        EXPECT_EQ(file.Close(), S_OK);
    }
    EXPECT_EQ(file.Write(samples), CO_E_NOTINITIALIZED);

    const Bytes stored = test::ReadBytes(path);
    ASSERT_EQ(stored.size(), 456U);
    EXPECT_EQ(LoadLe<std::uint32_t>(&stored[4]), 448U);
    EXPECT_EQ(LoadLe<std::uint32_t>(&stored[44]), 0U);
    EXPECT_EQ(LoadLe<std::uint32_t>(&stored[52]), 400U);
}

TEST_F(WaveFile, ReadsOtherFormatsBackAndRefusesAShortOne) {
    WaveFormat compressed = format;
    compressed.tag = 2;
    compressed.extra = {1, 2, 3};
    ASSERT_EQ(file.Open(path, compressed, CRiffWaveFile::Mode::Write), S_OK);
    ASSERT_EQ(file.Write(Bytes{9, 9, 9}), S_OK);
    ASSERT_EQ(file.Open(path, {}, CRiffWaveFile::Mode::Read), S_OK);
    EXPECT_EQ(file.Format(), compressed);
    EXPECT_EQ(file.DataSize(), 3U);
    EXPECT_EQ(file_size(path), file.DataOffset() + 4);

    Bytes forged = test::ReadBytes(path);
    forged[16] = 14;
    test::WriteBytes(path, forged);
    EXPECT_EQ(file.Open(path, {}, CRiffWaveFile::Mode::Read), E_FAIL);
    EXPECT_FALSE(file.Format());
}

TEST(LevelMeter, LightsItsZonesAndDecaysASegmentATick) {
    const CLevelMeter::Style style;
    CLevelMeter meter(Qt::Horizontal, style);
    meter.SetRange(1, 32);
    meter.resize(320, 10);
    const auto segment = [&](int index) { return meter.grab().toImage().pixelColor(10 * index + 5, 5); };
    EXPECT_EQ(segment(24), style.red);

    EXPECT_FALSE(meter.SetValues(std::array{20}, -1));
    EXPECT_TRUE(meter.SetValues(std::array{21, 5}));
    meter.DecayStep();
    EXPECT_EQ(segment(15), style.green);
    EXPECT_EQ(segment(16), style.yellow);
    EXPECT_EQ(segment(19), style.yellow);
    EXPECT_EQ(segment(20), style.background);
}

}  // namespace
}  // namespace vindral
