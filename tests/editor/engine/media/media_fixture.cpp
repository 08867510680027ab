#include "tests/editor/engine/media/media_fixture.h"

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"

namespace vindral::test {

namespace fs = std::filesystem;

MediaTest::MediaTest() {
    LoadDeviceLibrary();
    ProjectAudioRate().makeCurrent();
}

MediaTest::~MediaTest() { UnloadDeviceLibrary(); }

void MediaTest::UseStandard(Standard standard) {
    ZekSetAdjustment(ADJ_VIDEO_STANDARD, static_cast<int>(standard));
    LoadDeviceLibrary();
}

Frames MediaTest::MakeFrames(const ClipRecipe& recipe) {
    return FramesByFfmpeg(MakeClip(m_folder / "frames.dv", recipe), recipe.standard);
}

fs::path MakeTwoSoundAvi(const fs::path& file, int frames, int toneChunkSamples) {
    const fs::path raw =
        MakeClip(fs::path(file).replace_extension(".dv"), {.frames = frames, .sound = kStereoSound});
    Ffmpeg("-f dv -i " + Quoted(raw) +
           " -f lavfi -i 'sine=frequency=300:sample_rate=48000:samples_per_frame=" +
           std::to_string(toneChunkSamples) +
           "' -map 0:v -map 0:a -map 1:a -c:v copy "
           "-c:a pcm_s16le -ac 2 -shortest " +
           Quoted(file));
    return file;
}

std::unique_ptr<AviWriter> MediaTest::StartWriting(const std::string& name, std::span<const Bytes> frames,
                                                   const AviWriterOptions& options) {
    std::unique_ptr<AviWriter> writer = AviWriter::Create(m_folder / name, options);
    if (!writer) throw std::runtime_error("Can't create " + name);
    for (const Bytes& frame : frames) EXPECT_EQ(writer->WriteFrame(frame), WriteResult::Written);
    return writer;
}

fs::path MediaTest::WriteAvi(const std::string& name, std::span<const Bytes> frames,
                             const AviWriterOptions& options) {
    EXPECT_TRUE(StartWriting(name, frames, options)->Finish());
    return m_folder / name;
}

void MediaTest::ExpectHolds(const fs::path& avi, std::span<const Bytes> frames) {
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(avi));
    ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
    EXPECT_TRUE(std::ranges::equal(FramesOf(engine), frames));
    EXPECT_TRUE(std::ranges::equal(FramesByFfmpeg(avi, engine.GetStandard()), frames));
    const Samples sound = SoundIn(frames);
    EXPECT_EQ(engine.GetSourceInfo().audioSamples, SampleCount(sound));
    EXPECT_TRUE(SoundByFfmpeg(avi) == sound);
}

Frames FramesByFfmpeg(const fs::path& file, Standard standard) {
    const Bytes stream = Ffmpeg("-i " + Quoted(file) + " -map 0:v -c copy -f rawvideo -");
    Frames frames;
    for (std::size_t at = 0; at + FrameBytes(standard) <= stream.size(); at += FrameBytes(standard)) {
        frames.emplace_back(stream.begin() + at, stream.begin() + at + FrameBytes(standard));
    }
    return frames;
}

Samples SoundByFfmpeg(const fs::path& file) {
    const Bytes stream = Ffmpeg("-i " + Quoted(file) + " -map 0:a:0 -f s16le -");
    Samples samples(stream.size() / 2);
    std::ranges::copy(stream, StoredForm(samples).begin());
    return samples;
}

Frames FramesOf(const CAVIThread& engine) {
    Frames frames(engine.GetFrameCount(), Bytes(FrameBytes(engine.GetStandard())));
    for (int i = 0; i < engine.GetFrameCount(); ++i) EXPECT_TRUE(engine.ReadFrameDirect(i, frames[i])) << i;
    return frames;
}

Samples SoundOf(CAVIThread& engine) {
    Samples sound;
    for (int frame = 0; frame < engine.GetFrameCount(); ++frame) {
        Samples block(2 * engine.GetSamplesPerFrame(frame));
        engine.GetFrameAudio(frame, block);
        sound.insert(sound.end(), block.begin(), block.end());
    }
    return sound;
}

Samples SoundIn(std::span<const Bytes> frames) {
    Samples sound;
    SampleHold hold;
    FrameAudioBuffer buffer;
    for (const Bytes& frame : frames) {
        const int count = ExtractDvAudio(frame, buffer, hold).samples;
        sound.insert(sound.end(), buffer.begin(), buffer.begin() + 2 * count);
    }
    return sound;
}

std::size_t FindCode(ConstByteSpan bytes, std::string_view code, std::size_t from) {
    const std::size_t at = AsText(bytes).find(code, from);
    if (at == std::string_view::npos) throw std::runtime_error("No " + std::string(code));
    return at;
}

}  // namespace vindral::test
