#include "tests/editor/engine/playback/transport_fixture.h"

#include <algorithm>
#include <numeric>

#include "devlib/overlay_surface.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

constexpr int kFirstLuma = 20;
constexpr int kLumaLine = 10;

}  // namespace

std::filesystem::path MakeNumberedClip(const std::filesystem::path& file, int frames, Standard standard) {
    const std::string grey = "geq=cb=128:cr=128:lum=N+" + std::to_string(kFirstLuma);
    const std::string enlarge = "scale=flags=neighbor:w=720:h=" + std::to_string(Lines(standard));
    return MakeClip(file, {.standard = standard,
                           .frames = frames,
                           .picture = "color=black",
                           .filter = "crop=16:16," + grey + "," + enlarge});
}

int NumberOf(ConstPictureView picture) { return PixelAt(picture, 0, kLumaLine).y - kFirstLuma; }

std::vector<int> Counting(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<std::int16_t> SoundOfOutputFrame(int outputFrame) {
    int halfRingBytes = 0;
    int channels = 0;
    RtuGetAudioDMAInfo(&halfRingBytes, &channels);
    const int ringValues = halfRingBytes;
    std::int64_t at = channels * LockedSamplePosition(outputFrame, 48000, DeviceStandard());
    std::vector<std::int16_t> sound(channels * LockedFrameSamples(outputFrame, 48000, DeviceStandard()));
    for (std::int16_t& value : sound) value = RtuGetAudioDMAAddr()[at++ % ringValues];
    return sound;
}

int PeakOf(const std::vector<std::int16_t>& sound) { return *std::ranges::max_element(sound); }

TransportTest::TransportTest(Standard standard, double speed)
    : device({.standard = standard, .tape = folder / "tape.dv", .speed = speed}) {
    engine.LoadPlugins();
    engine.Modes().m_bStopPlayback = false;
    engine.SetMainWindow(window);
    std::uint8_t* surface = DDCreateOverlay([this](const OverlayBand& band) {
        const std::lock_guard lock(m_mutex);
        const int number = band.pixels[kLumaLine * band.pitch] - kFirstLuma;
        if (number >= 0 && (m_previewed.empty() || m_previewed.back() != number))
            m_previewed.push_back(number);
    });
    const Rect screen{0, 0, 360, 240};
    ZekStartOverlay(0, surface, 0, 0, &screen);
}

TransportTest::~TransportTest() {
    engine.EndOutput();
    DDDestroyOverlay();
}

void TransportTest::AppendNumberedClip(int frames) {
    ASSERT_TRUE(engine.AppendMainAvClip(MakeNumberedClip(folder / "numbered.avi", frames, DeviceStandard())));
}

int TransportTest::PlayToEnd() {
    EXPECT_TRUE(Start(AVIJOB_PLAY));
    return window->WaitFor(ID_ENGINE_PLAY_DONE).value_or(-1);
}

void TransportTest::WatchQueue() {
    m_watched = engine.GetNextOutputFrame();
    window->eachRound = [this] {
        for (; m_watched < engine.GetNextOutputFrame(); ++m_watched) {
            const PictureView slot{RtuGetPlaybackFrameAddr(m_watched), DeviceStandard()};
            queued.push_back(NumberOf(slot));
            if (keepPictures) Copy(slot, pictures.emplace_back(slot.standard));
        }
    };
}

std::vector<int> TransportTest::Previewed() const {
    const std::lock_guard lock(m_mutex);
    return m_previewed;
}

bool TransportTest::WaitForPreview(int number) const {
    return Eventually([&] {
        const std::vector<int> shown = Previewed();
        return !shown.empty() && shown.back() == number;
    });
}

}  // namespace vindral::test
