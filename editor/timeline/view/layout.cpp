#include "editor/timeline/view/layout.h"

#include <algorithm>

namespace vindral::timeline {
namespace {

constexpr int kGroupLane = 18;
constexpr int kVideoLane = 58;
constexpr int kTransitionLane = 20;
constexpr int kHeadingLane = 20;
constexpr int kTitleLane = 26;
constexpr int kAudioLane = 40;

constexpr int kBoxMargin = 2;
constexpr int kSwitchSize = 22;
constexpr int kVideoSoundStrip = 17;
constexpr int kLevelMargin = 2;

int TitleRowsInUse(const EditList& list) {
    int rows = 0;
    for (const Title& title : list.Titles()) rows = std::max(rows, title.row + 1);
    return rows;
}

int AudioTracksInUse(const EditList& list) {
    int tracks = MAX_EX_AUDIO_TRACKS;
    while (tracks > 0 && list.ClipCount(ExAudioRow(tracks - 1)) == 0) --tracks;
    return tracks;
}

}  // namespace

void Layout::Arrange(const EditList& list) {
    m_lanes.clear();
    if (!list.Groups().empty()) Add({.track = {ItemKind::Group}, .height = kGroupLane});
    Add({.track = ClipTrack(ROW_MAIN_AV), .roll = 0, .height = kVideoLane});
    Add({.track = {ItemKind::Transition}, .height = kTransitionLane});
    Add({.track = ClipTrack(ROW_MAIN_AV), .roll = 1, .height = kVideoLane});
    Add({.track = ClipTrack(ROW_INSERT_AV), .height = kVideoLane});

    Add({.heading = Section::Titles, .height = kHeadingLane});
    const int titleRows = m_allTitles ? kTitleRows : std::min(TitleRowsInUse(list) + 1, kTitleRows);
    for (int row = 0; row < titleRows; ++row) Add({.track = TitleTrack(row), .height = kTitleLane});

    Add({.heading = Section::ExAudio, .height = kHeadingLane});
    const int tracks =
        m_allAudio ? MAX_EX_AUDIO_TRACKS : std::min(AudioTracksInUse(list) + 1, MAX_EX_AUDIO_TRACKS);
    for (int track = 0; track < tracks; ++track)
        Add({.track = ClipTrack(ExAudioRow(track)), .height = kAudioLane});
}

void Layout::Add(Lane lane) {
    lane.top = m_lanes.empty() ? 0 : LanesHeight();
    m_lanes.push_back(lane);
}

void Layout::ToggleSection(Section section) {
    bool& all = section == Section::Titles ? m_allTitles : m_allAudio;
    all = !all;
}

const Lane* Layout::LaneAt(int y) const {
    if (y < kRulerHeight) return nullptr;
    const auto lane =
        std::ranges::find_if(m_lanes, [&](const Lane& each) { return y <= RectOf(each).bottom(); });
    return lane == m_lanes.end() ? nullptr : &*lane;
}

const Lane& Layout::LaneOf(Track track, int roll) const {
    const auto lane = std::ranges::find_if(
        m_lanes, [&](const Lane& each) { return each.track == track && each.roll == roll; });
    return lane == m_lanes.end() ? m_lanes.front() : *lane;
}

const Lane& Layout::LaneOf(const EditList& list, Item item) const {
    return LaneOf(TrackOf(list, item), item.clip().isMainAv() ? list.At(item.clip()).roll : 0);
}

QRect Layout::RectOf(const Lane& lane) const {
    return {kHeaderWidth, kRulerHeight + lane.top - scrollY, size.width() - kHeaderWidth, lane.height};
}

QRect Layout::HeaderOf(const Lane& lane) const { return {0, RectOf(lane).top(), kHeaderWidth, lane.height}; }

QRect Layout::SwitchOf(const Lane& lane) const {
    if (!lane.track.isInsertAv() && !lane.track.isTitleRow() && !lane.track.isExAudio()) return {};
    const QRect header = HeaderOf(lane);
    return {header.right() - kSwitchSize - 5, header.top() + (header.height() - kSwitchSize) / 2, kSwitchSize,
            kSwitchSize};
}

QRect Layout::BoxOn(const Lane& lane, FrameRange range) const {
    const QRect column = Column(range);
    return {column.left(), RectOf(lane).top() + kBoxMargin, column.width(), lane.height - 2 * kBoxMargin - 1};
}

QRect Layout::Column(FrameRange range) const {
    const int left = scale.x(range.start);
    return {left, kRulerHeight, std::max(scale.x(range.end()) - left, 1), size.height() - kRulerHeight};
}

std::vector<Item> Layout::ItemsOn(const EditList& list, const Lane& lane, FrameRange frames) {
    std::vector<Item> items = ItemsIn(list, lane.track, frames);
    if (lane.track.isMainAv())
        std::erase_if(items, [&](Item item) { return list.At(item.clip()).roll != lane.roll; });
    return items;
}

SoundStrip SoundStrip::of(const QRect& box, ClipRef clip) {
    return {clip.isVideo() ? box.adjusted(0, box.height() - kVideoSoundStrip, 0, 0) : box};
}

double SoundStrip::y(int level) const {
    const double span = rect.height() - 2 * kLevelMargin;
    return rect.top() + kLevelMargin + span * (kMaxLevel - level) / kMaxLevel;
}

}  // namespace vindral::timeline
