#include "deck/sample_tape.h"

#include <cmath>
#include <numbers>

#include "deck/sample_pictures.h"
#include "dv/codec.h"
#include "dv/frame_audio.h"
#include "dv/frame_stamp.h"
#include "dv/subcode.h"
#include "dv/vaux.h"

namespace vindral {
namespace {

constexpr int kSceneSeconds = 20;
constexpr int kSampleRate = 48000;

struct Scene {
    void (*paint)(PictureView picture, double seconds);
    double toneHertz;
    Timecode firstTimecode;
    RecordingTime shotAt;
};

constexpr Scene kScenes[] = {
    {PaintHills, 440, {0, 0, 0, 0}, {2001, 5, 12, 10, 15, 0}},
    {PaintBouncingBall, 554, {0, 0, kSceneSeconds, 0}, {2001, 5, 12, 14, 40, 10}},
    {PaintSunset, 660, {0, 0, 50, 0}, {2001, 5, 13, 19, 5, 30}},
};

int SceneFrames(Standard standard) { return kSceneSeconds * FramesPerSecond(standard); }

/// A soft tone that wanders between left and right.
void MakeTone(std::vector<std::int16_t>& sound, double hertz, int frame, Standard standard) {
    constexpr double kAmplitude = 4000;
    constexpr double kTurn = 2 * std::numbers::pi;
    const std::int64_t first = LockedSamplePosition(frame, kSampleRate, standard);
    sound.clear();
    for (int i = 0; i < LockedFrameSamples(frame, kSampleRate, standard); ++i) {
        const double seconds = static_cast<double>(first + i) / kSampleRate;
        const double value = kAmplitude * std::sin(kTurn * hertz * seconds);
        const double pan = 0.5 + 0.4 * std::sin(kTurn * seconds / 4);
        sound.push_back(static_cast<std::int16_t>(value * (1 - pan)));
        sound.push_back(static_cast<std::int16_t>(value * pan));
    }
}

}  // namespace

int SampleTape::FrameCount() const { return std::ssize(kScenes) * SceneFrames(m_picture.standard()); }

bool SampleTape::Read(int number, ByteSpan frame) {
    if (number < 0 || number >= FrameCount()) return false;
    const Standard standard = m_picture.standard();
    const Scene& scene = kScenes[number / SceneFrames(standard)];
    const int inScene = number % SceneFrames(standard);
    const double seconds = static_cast<double>(inScene) / FramesPerSecond(standard);

    scene.paint(m_picture, seconds);
    if (!SoftCodecEncodeDV(m_picture, frame)) return false;

    MakeTone(m_sound, scene.toneHertz, number, standard);
    InsertDvAudio(frame, standard, {.rate = kSampleRate}, m_sound);

    const TimecodeFormat format{standard, true};
    const int timecodeFrame = ToFrameNumber(scene.firstTimecode, format) + inScene;
    StampDvFrame(frame, standard, FrameToBcdTimecode(timecodeFrame, format), false);

    RecordingTime now = scene.shotAt;
    now.second += static_cast<int>(seconds);  // No scene runs into the next minute.
    StampRecordingTime(frame, standard, now);
    return true;
}

}  // namespace vindral
