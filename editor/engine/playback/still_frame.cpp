#include "editor/engine/playback/still_frame.h"

#include <algorithm>
#include <cstdlib>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/playback/transport.h"

namespace vindral {
namespace {

/// An output that has stopped moving is begun anew.
bool MakeRoom(Transport& transport) {
    if (!transport.BeginOutput()) return false;
    if (transport.output.Next() != 0) transport.output.Run();
    if (transport.output.WaitUntilQueuedAtMost(OutputQueue::Capacity())) return true;
    transport.output.End();
    return transport.BeginOutput();
}

/// False when the output has failed or has stopped moving.
bool HasRoomOnRunningOutput(Transport& transport) {
    if (!transport.output.IsUsable() || !transport.BeginOutput()) return false;
    transport.output.Run();
    return transport.output.WaitUntilQueuedAtMost(OutputQueue::Capacity());
}

void Send(Transport& transport, int frame, const std::optional<Timecode>& source = {}) {
    transport.output.RecordOutputFrame(frame, transport.Modes().m_nBeginTimecode, source);
    transport.output.Publish();
    transport.output.Run();
    transport.output.SetState(OutputState::Held);
}

ShuttleSound::Motion SoundMotionAt(int speed, bool mixed) {
    const ShuttlePace pace = PaceOfShuttleSpeed(speed);
    return {.frames = std::max(std::abs(pace.step), 1),
            .passes = pace.hold + 1,
            .backwards = speed < 0,
            .snatches = speed == 0 ? !mixed : std::abs(speed) > kShuttleIndexX16};
}

/// Writes the next output frame's sound, and returns its levels.
PeakLevels FeedFrameAudio(Transport& transport, const FrameSlot& slot, const Motion& motion) {
    OutputQueue& output = transport.output;
    const bool heardAlready = transport.head.cachedFrame.exchange(slot.frame) == slot.frame;
    const bool standing = motion.kind == Motion::Kind::Jump ? heardAlready : motion.speed == 0;
    if (standing || transport.engine.IsMuted() || slot.frame >= transport.Length()) {
        output.WriteSilence(output.Next());
        return {};
    }

    const bool mixed = transport.Modes().m_bScrubAudio;
    const SampleSpan block = transport.buffers->shuttleSound.Make(slot, SoundMotionAt(motion.speed, mixed),
                                                                  mixed, motion.repeated);
    if (motion.afterCut) FadeAudioBlock(block, Fade::In);
    output.WriteSound(output.Next(), block);
    return GetPeakLevels(block);
}

ComposeOptions OptionsFor(const Transport& transport, const Motion& motion) {
    if (motion.kind != Motion::Kind::Shuttle) {
        return {.oneField = Transport::PauseField(), .osd = transport.Osd(OsdState::Transport::Jog)};
    }
    ComposeOptions options{.swapFields = motion.swapFields,
                           .osd = transport.Osd(OsdState::Transport::Shuttle),
                           .namesASide = std::abs(motion.speed) == kShuttleIndexX1};
    if (motion.field == ShuttleField::Earlier) options.oneField = FieldChoice::Earlier;
    if (motion.field == ShuttleField::Later) options.oneField = FieldChoice::Later;
    return options;
}

void ComposeNext(Transport& transport, int frame, const Motion& motion) {
    PlaybackBuffers& buffers = *transport.buffers;
    FrameSlot& slot = buffers.stillSlot;
    ReadFrameSources(transport.composition, frame, slot);
    slot.peaks = FeedFrameAudio(transport, slot, motion);

    const PictureView picture = transport.output.PictureOf(transport.output.Next());
    buffers.stillDv = buffers.compositor.ComposeFrame(slot, picture, OptionsFor(transport, motion)).sourceDv;

    // At normal speed the queue is long, and the scopes keep to what is showing.
    const bool normalSpeed =
        motion.kind == Motion::Kind::Shuttle && std::abs(motion.speed) == kShuttleIndexX1;
    const bool keepsToOutput = normalSpeed || transport.Modes().m_bGrabbingFrame;
    transport.ProbeScope(keepsToOutput ? transport.output.PictureOf(RtuGetPlaybackFrame()) : picture);
}

void CopySuppliedPicture(Transport& transport) {
    OutputQueue& output = transport.output;
    Copy(*transport.suppliedPicture, output.PictureOf(output.Next()));
    transport.suppliedPicture.reset();
    output.WriteSilence(output.Next());
}

bool FillNext(Transport& transport, int frame, const Motion& motion) {
    if (!MakeRoom(transport)) return false;
    if (transport.suppliedPicture) {
        CopySuppliedPicture(transport);
    } else {
        ComposeNext(transport, frame, motion);
    }
    return true;
}

}  // namespace

bool QueueStillFrame(Transport& transport, int frame, const Motion& motion) {
    frame = std::max(frame, 0);
    if (!FillNext(transport, frame, motion)) return false;
    const ByteSpan dv = transport.output.SetDvFrame(transport.buffers->stillDv);
    if (!dv.empty()) transport.engine.StampVauxControl(dv);
    Send(transport, frame, transport.buffers->stillSlot.sourceTimecode());
    return true;
}

bool ShowFrameAt(Transport& transport, int frame, bool hold) {
    if (!(hold ? FillNext(transport, frame, {}) : QueueStillFrame(transport, frame))) return false;
    PostTo(transport.mainWindow, ID_ENGINE_FRAME, frame);
    return true;
}

void MirrorFrame(Transport& transport, int frame, ConstPictureView picture, ConstByteSpan dv,
                 int mostQueued) {
    OutputQueue& output = transport.output;
    if (!output.IsUsable() || !output.WaitUntilQueuedAtMost(std::min(mostQueued, OutputQueue::Capacity())))
        return;
    Copy(picture, output.PictureOf(output.Next()));
    output.SetDvFrame(dv);
    output.WriteSilence(output.Next());
    Send(transport, frame);
}

void ScrubClip(Transport& transport, ClipRef ref) {
    OutputQueue& output = transport.output;
    const int frame = transport.head.position;
    const Clip* clip = transport.composition.model.list.FindClip(ref);
    if (output.Next() == 0 || !clip || !clip->range().contains(frame)) return;
    if (!HasRoomOnRunningOutput(transport)) {
        // A new output has no picture to repeat: it starts with the frame at the play head.
        transport.EndOutput();
        ShowFrameAt(transport, frame);
        return;
    }

    FrameAudioBuffer buffer{};
    const SampleSpan block =
        SampleSpan(buffer).first(std::size_t{2} * output.Ring().FrameSamples(output.Next()));
    transport.buffers->mixer.MixClip({ref, clip, clip->positionAt(frame)}, block);
    output.WriteSound(output.Next(), block);
    output.RepeatPicture();
    const PlaybackSlotTrailer& before = SlotTrailer(output.PictureOf(output.Next() - 1));
    Send(transport, before.timelineFrame, UnpackTimecode(before.sourceTimecode));
}

}  // namespace vindral
