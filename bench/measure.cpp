#include "bench/measure.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "dv/av_handles.h"
#include "dv/codec.h"
#include "platform/text.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

/// The best of several rounds: whatever else the machine does can only add to a round.
double MeasureDecodeUnit() {
    const AvHandle<AVCodecContext> context(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_DVVIDEO)));
    const AvHandle<AVPacket> packet(av_packet_alloc());
    const AvHandle<AVFrame> planes(av_frame_alloc());
    context->thread_count = 1;
    avcodec_open2(context.get(), nullptr, nullptr);
    av_new_packet(packet.get(), static_cast<int>(NoisyFrame().size()));
    std::ranges::copy(NoisyFrame(), packet->data);

    constexpr int kRounds = 5;
    constexpr int kFramesPerRound = 60;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        const double start = ProcessorSeconds();
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            avcodec_send_packet(context.get(), packet.get());
            avcodec_receive_frame(context.get(), planes.get());
        }
        best = std::min(best, (ProcessorSeconds() - start) / kFramesPerRound);
    }
    return best;
}

}  // namespace

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double DecodeUnit() {
    static const double unit = MeasureDecodeUnit();
    return unit;
}

ConstByteSpan NoisyFrame() {
    static const Bytes frame = [] {
        const test::TempFolder folder;
        return test::ReadBytes(
            test::MakeClip(folder / "noisy.dv", {.frames = 1, .filter = "noise=alls=12:allf=t"}));
    }();
    return frame;
}

const Picture& NoisyPicture() {
    static const Picture picture = [] {
        Picture decoded(Standard::Ntsc);
        SoftCodecDecodeDV(NoisyFrame(), decoded);
        return decoded;
    }();
    return picture;
}

void MeasureInD(benchmark::State& state, double aim, const std::function<void()>& work) {
    const double unit = DecodeUnit();
    const double start = ProcessorSeconds();
    for ([[maybe_unused]] const auto iteration : state) {
        work();
        benchmark::ClobberMemory();
    }
    Report(state, (ProcessorSeconds() - start) / static_cast<double>(state.iterations()) / unit, aim, "D");
}

void Report(benchmark::State& state, double figure, double aim, const char* unit) {
    state.SetLabel(Format("%.3g %s (aim %g)%s", figure, unit, aim, figure > aim ? " MISSED" : ""));
}

}  // namespace vindral::bench
