#include "tests/editor/engine/edit/timeline_fixture.h"

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/edit/transition_edits.h"

namespace vindral::test {
namespace {

template <class Items>
FrameRanges RangesOf(const Items& items) {
    FrameRanges ranges;
    for (const auto& item : items) ranges.push_back(item.range());
    return ranges;
}

}  // namespace

void SegmentList::InvalidateRenders(FrameRange range) {
    std::erase_if(segments, [&](const Segment& segment) { return segment.range.overlaps(range); });
}

void SegmentList::ShiftRenderSegments(int from, int delta) {
    for (Segment& segment : segments) {
        if (segment.range.start >= from) segment.range.start += delta;
    }
    std::erase_if(segments, [](const Segment& segment) { return segment.range.start < 0; });
}

FrameRanges SegmentList::Ranges() const {
    FrameRanges ranges;
    for (const Segment& segment : segments) ranges.push_back(segment.range);
    return ranges;
}

TimelineFixture::TimelineFixture() : model({}, [this](const SourceId& id) { return Open(id); }) {
    model.renders = &renders;
}

std::shared_ptr<Source> TimelineFixture::Open(const SourceId& id) {
    if (missing.contains(id.name)) return nullptr;
    ++opened;
    auto source = std::make_shared<Source>();
    source->id = id;
    source->frameCount = id.isGenerated() ? kGeneratedFrameCount : std::max(std::atoi(id.name.c_str()), 1);
    return source;
}

edit::Material TimelineFixture::Video(int in, int length, const std::string& name) {
    return {{SourceType::Avi, name}, in, in + length - 1};
}

edit::Material TimelineFixture::Sound(int in, int length, const std::string& name) {
    return {{SourceType::Wav, name}, in, in + length - 1};
}

void TimelineFixture::Append(std::initializer_list<int> lengths) {
    for (const int length : lengths) ASSERT_TRUE(edit::AppendMainAvClip(model, Video(200, length)));
}

ClipRef TimelineFixture::Place(int row, FrameRange range, int in) {
    const auto material = row == ROW_INSERT_AV ? Video(in, range.length) : Sound(in, range.length);
    return {row, edit::PlaceClip(model, row, material, range.start)};
}

ClipRef TimelineFixture::SplitSound(ClipRef video, int track) {
    const ClipRef sound = Place(ExAudioRow(track), list.At(video).range(), list.At(video).in);
    const ClipRef first = list.At(video).attr.links[0];
    first.isSet() ? edit::LinkAudio(list, video, first, sound) : edit::LinkAudio(list, video, sound);
    return sound;
}

int TimelineFixture::AddTitle(int row, FrameRange range) {
    const int index = edit::InsertTitle(model, {range.start, range.length, row});
    return edit::RepositionTitle(list, index);
}

int TimelineFixture::Join(int clip, int duration) { return edit::AddTransition(model, {clip, duration}); }

FrameRanges TimelineFixture::Ranges(int row) const { return RangesOf(list.Clips(row)); }

FrameRanges TimelineFixture::TitleRanges() const { return RangesOf(list.Titles()); }

}  // namespace vindral::test
