#include "editor/engine/edit/clip_points.h"

#include <algorithm>

#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/media/media_source.h"

namespace vindral::edit {
namespace {

FrameRange Positions(int in, int out) {
    const std::int64_t length = std::int64_t{out} - in + 1;
    return {in, static_cast<int>(std::clamp<std::int64_t>(length, 1, kMaxTimelineFrames))};
}

/// Frames `in` to `out` of the source. An in point outside it means its start.
FrameRange PositionsIn(const Source& source, int in, int out) {
    return Positions(in < 0 || in >= source.frameCount ? 0 : in, out);
}

}  // namespace

Material GeneratedMaterial(const EditModel& model, SourceId source, int length) {
    if (length <= 0) length = FramesPerSecond(model.settings.standard);
    return {std::move(source), GENERATED_IN_POINT,
            GENERATED_IN_POINT + std::min(length, kMaxTimelineFrames) - 1};
}

std::optional<Clip> MakeClip(EditModel& model, const Material& material) {
    Clip clip;
    clip.source = model.sources.Acquire(material.source);
    if (!clip.source) return std::nullopt;

    const int out = material.out < 0 ? clip.source->frameCount - 1 : std::max(material.out, material.in);
    const FrameRange positions = PositionsIn(*clip.source, material.in, out);
    clip.in = positions.start;
    clip.length = positions.length;
    return clip;
}

std::optional<Trim> PlanTrim(const EditModel& model, const Clip& clip, int in, int out) {
    const Source& source = *clip.source;
    const int lastFrame = source.frameCount - 1;
    if (in == kSourceEnd && out == kSourceEnd) {
        if (source.id.isGenerated()) return Trim{{clip.in, clip.length}};
        return Trim{PositionsIn(source, 0, lastFrame), true};
    }
    if (out == kSourceEnd) out = std::max(lastFrame, in);
    if (in < 0 || out < in) return std::nullopt;
    // The limit stops a clip from growing past its source's end; one that reaches past it already
    // keeps what it has.
    if (model.modes.m_bLimitTrimToSource && clip.hasNormalSpeed()) {
        out = std::min(out, std::max(lastFrame, clip.out()));
    }
    // The positions of a slowed clip run on past its source, and its head may be cut at any of them.
    if (!clip.hasNormalSpeed() && in <= clip.out()) return Trim{Positions(in, out)};
    return Trim{PositionsIn(source, in, out)};
}

void ApplyTrim(const EditModel& model, Clip& clip, const Trim& trim) {
    clip.in = NearestSourceFrame(clip, trim.positions.start);
    clip.length = trim.positions.length;
    if (trim.resetsSpeed) clip.attr.baseLength = 0;
    if (trim.resetsSpeed || model.modes.m_bLimitTrimToSource) RecomputeClipSpeed(clip);
    std::erase_if(clip.attr.points,
                  [&](LevelPoint point) { return !trim.positions.contains(point.position); });
}

int NearestSourceFrame(const Clip& clip, std::int64_t frame) {
    return static_cast<int>(std::clamp<std::int64_t>(frame, 0, std::max(clip.source->frameCount - 1, 0)));
}

bool MainAvCanGrow(const EditList& list, int frames) {
    return frames <= kMaxTimelineFrames - list.MaterialStart(list.ClipCount(ROW_MAIN_AV));
}

}  // namespace vindral::edit
