#include "tests/support/movie.h"

#include <algorithm>
#include <cmath>

#include "dv/dif.h"
#include "dv/vaux.h"
#include "platform/text.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

constexpr int kFirstCountedLuma = 20;
constexpr int kLumaPerCount = 5;

}  // namespace

Movie::Movie(const std::filesystem::path& file, Standard standard) : m_standard(standard) {
    const std::string input = "-i " + Quoted(file);
    m_planes =
        Ffmpeg(input + " -map 0:v -fps_mode passthrough -sws_flags neighbor -pix_fmt yuv444p -f rawvideo -");

    const Bytes sound = Ffmpeg(input + " -map 0:a:0 -f s16le -");
    for (std::size_t at = 0; at + 4 <= sound.size(); at += 4)
        m_left.push_back(LoadLe<std::int16_t>(&sound[at]));

    const Bytes stored = Ffmpeg(input + " -map 0:v -c copy -f rawvideo -");
    for (std::size_t at = 0; at + FrameBytes(standard) <= stored.size(); at += FrameBytes(standard)) {
        m_frames.emplace_back(stored.begin() + at, stored.begin() + at + FrameBytes(standard));
    }
}

int Movie::FrameCount() const { return static_cast<int>(m_planes.size() / (3 * PlaneBytes())); }

Yuv Movie::Pixel(int frame, Point at) const {
    const std::size_t luma = 3 * PlaneBytes() * frame + at.y * kFrameWidth + at.x;
    return {m_planes.at(luma), m_planes.at(luma + PlaneBytes()), m_planes.at(luma + 2 * PlaneBytes())};
}

double Movie::ShareOf(int frame, Yuv colour) const {
    double count = 0;
    for (int y = 0; y < Lines(m_standard); ++y) {
        for (int x = 0; x < kFrameWidth; ++x) count += IsNear(Pixel(frame, {x, y}), colour);
    }
    return count / static_cast<double>(PlaneBytes());
}

std::vector<int> Movie::CountedFrames() const {
    std::vector<int> counts;
    for (int frame = 0; frame < FrameCount(); ++frame) {
        const int luma = Pixel(frame, {100, 100}).y;
        counts.push_back((luma - kFirstCountedLuma + kLumaPerCount / 2) / kLumaPerCount);
    }
    return counts;
}

double Movie::Pitch() const {
    // The thresholds keep noise around zero from counting.
    constexpr int kThreshold = 200;
    int periods = 0;
    bool high = false;
    for (const std::int16_t sample : m_left) {
        if (!high && sample > kThreshold) ++periods;
        high = high ? sample > -kThreshold : sample > kThreshold;
    }
    return periods * 48000.0 / static_cast<double>(m_left.size());
}

std::filesystem::path MakeCountingClip(const std::filesystem::path& file, int frames, Standard standard) {
    const std::string filter = Format("scale=16:16,geq=lum=%d+%d*N:cb=128:cr=128,scale=%d:%d",
                                      kFirstCountedLuma, kLumaPerCount, kFrameWidth, Lines(standard));
    return MakeClip(file,
                    {.standard = standard, .frames = frames, .picture = "color=black", .filter = filter});
}

bool IsNear(Yuv a, Yuv b) {
    constexpr int kTolerance = 6;
    return std::max({std::abs(a.y - b.y), std::abs(a.u - b.u), std::abs(a.v - b.v)}) <= kTolerance;
}

bool HaveSamePicture(ConstByteSpan a, ConstByteSpan b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (int sequence = 0; sequence < static_cast<int>(a.size() / kDifSequenceBytes); ++sequence) {
        for (int block = 0; block < kVideoBlocks; ++block) {
            const std::size_t at = VideoBlockOffset(sequence, block);
            if (!std::ranges::equal(a.subspan(at, kDifBlockBytes), b.subspan(at, kDifBlockBytes)))
                return false;
        }
    }
    return true;
}

ControlPackAspects CountControlPackAspects(ConstByteSpan frame, Standard standard) {
    ControlPackAspects aspects;
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kVauxBlocks; ++block) {
            for (int index = 0; index < kPacksPerVauxBlock; ++index) {
                const Pack pack = ReadPack(frame, VauxPackOffset(sequence, block, index));
                if (pack.id != PackId::VideoControl) continue;
                ++(IsWideControlPack(pack, standard) ? aspects.wide : aspects.narrow);
            }
        }
    }
    return aspects;
}

}  // namespace vindral::test
