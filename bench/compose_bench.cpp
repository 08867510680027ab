#include "bench/measure.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/mlt_avi.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

constexpr int kFrames = 60;

/// Three noisy NTSC clips and a WAV file at 44.1 kHz, made once.
struct Material {
    Material() {
        for (const char* name : {"a.avi", "b.avi", "c.avi"}) {
            test::MakeClip(folder / name, {.frames = kFrames + 1, .filter = "noise=alls=12:allf=t"});
        }
        test::Ffmpeg("-f lavfi -i sine=r=44100 -t 3 -ac 2 " + test::Quoted(folder / "sound.wav"));
    }

    test::TempFolder folder;
};

std::filesystem::path MaterialFile(const char* name) {
    static const Material material;
    return material.folder / name;
}

/// A timeline that is built up layer by layer, and gone through frame by frame.
class Timeline {
public:
    Timeline() {
        m_engine.LoadPlugins();
        m_engine.AppendMainAvClip(MaterialFile("a.avi"));
    }

    void AddDissolve() {
        m_engine.AppendMainAvClip(MaterialFile("b.avi"));
        m_engine.AddTransition({.clip = 0, .length = kFrames});
    }

    void AddKeyedClip(bool inset) {
        m_engine.AppendInsertAvClip(MaterialFile("c.avi"), 0, kSourceEnd, 0);
        CClipFxParam& fx = m_engine.GetClip(InsertAvClip(0))->fx;
        fx.chromaKeyEnabled = fx.EnsureBlock(FxBlock::ChromaKey) > 0;
        fx.pipEnabled = inset && fx.EnsureBlock(FxBlock::Pip) > 0;
    }

    void AddTitle() {
        auto title = std::make_shared<CTitleObj>();
        title->AddTextObj().text = "A title of two lines,\nacross most of the frame";
        m_engine.InsertTitle({0, kFrames + 1}, {}, {}, std::move(title));
    }

    void AddAudioTracks() {
        for (int track = 0; track < MAX_EX_AUDIO_TRACKS; ++track) {
            m_engine.AppendExAudioClip(track, MaterialFile("sound.wav"), track, track + kFrames, 0);
            m_engine.SetExAudioEdgeLevels(track, 0, 20, 5);
        }
    }

    void Advance() { m_frame = m_frame % kFrames + 1; }
    void Mix() { m_mixer.MixAudioAt(m_frame, m_sound); }
    void Compose() {
        ReadFrameSources(m_engine.Composing(), m_frame, m_slot);
        m_compositor.ComposeFrame(m_slot, m_picture);
    }

private:
    CMltAvi m_engine;
    Compositor m_compositor{m_engine.Composing()};
    AudioMixer m_mixer{m_engine.Composing()};
    FrameSlot m_slot;
    Picture m_picture{Standard::Ntsc};
    FrameAudioBuffer m_sound{};
    int m_frame = 0;
};

/// Each frame is read from its files, composed and mixed.
void MeasureFrames(benchmark::State& state, double aim, Timeline& timeline) {
    MeasureInD(state, aim, [&] {
        timeline.Advance();
        timeline.Compose();
        timeline.Mix();
    });
}

void ComposeCut(benchmark::State& state) {
    Timeline timeline;
    MeasureFrames(state, 1.5, timeline);
}
BENCHMARK(ComposeCut);

void ComposeDissolve(benchmark::State& state) {
    Timeline timeline;
    timeline.AddDissolve();
    MeasureFrames(state, 3, timeline);
}
BENCHMARK(ComposeDissolve);

void ComposeChromaKey(benchmark::State& state) {
    Timeline timeline;
    timeline.AddKeyedClip(false);
    MeasureFrames(state, 4, timeline);
}
BENCHMARK(ComposeChromaKey);

/// A dissolve under a keyed inset and a title, with ten audio tracks.
void ComposeEverything(benchmark::State& state) {
    Timeline timeline;
    timeline.AddDissolve();
    timeline.AddKeyedClip(true);
    timeline.AddTitle();
    timeline.AddAudioTracks();
    MeasureFrames(state, 6, timeline);
}
BENCHMARK(ComposeEverything);

void MixTenResampledTracks(benchmark::State& state) {
    Timeline timeline;
    timeline.AddAudioTracks();
    MeasureInD(state, 0.5, [&] {
        timeline.Advance();
        timeline.Mix();
    });
}
BENCHMARK(MixTenResampledTracks);

}  // namespace
}  // namespace vindral::bench
