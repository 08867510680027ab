#pragma once

#include <vector>

#include "editor/engine/edit/edit_list.h"

namespace vindral::timeline {

enum class ItemKind { None, Clip, Transition, Title, Group };

/// A row of items that follow each other: a row of clips or titles, the transitions, or the groups.
struct Track {
    ItemKind kind = ItemKind::None;
    int row = 0;  ///< The clip row or the title row.

    constexpr bool isMainAv() const { return kind == ItemKind::Clip && row == ROW_MAIN_AV; }
    constexpr bool isInsertAv() const { return kind == ItemKind::Clip && row == ROW_INSERT_AV; }
    constexpr bool isVideo() const { return isMainAv() || isInsertAv(); }
    constexpr bool isExAudio() const { return kind == ItemKind::Clip && row >= ROW_EX_AUDIO_BASE; }
    constexpr bool isTitleRow() const { return kind == ItemKind::Title; }
    constexpr bool operator==(const Track&) const = default;
};

constexpr Track ClipTrack(int row) { return {ItemKind::Clip, row}; }
constexpr Track TitleTrack(int row) { return {ItemKind::Title, row}; }

/// Names something that can be selected, by its index in the edit list. The default names nothing.
struct Item {
    ItemKind kind = ItemKind::None;
    int index = kNone;
    int clipRow = kNone;

    constexpr bool isSet() const { return kind != ItemKind::None; }
    /// Unset for anything but a clip.
    constexpr ClipRef clip() const { return kind == ItemKind::Clip ? ClipRef{clipRow, index} : ClipRef{}; }
    constexpr bool operator==(const Item&) const = default;
};

constexpr Item ClipItem(ClipRef clip) {
    return clip.isSet() ? Item{ItemKind::Clip, clip.col, clip.row} : Item{};
}
constexpr Item TransitionItem(int transition) { return {ItemKind::Transition, transition}; }
constexpr Item TitleItem(int title) { return {ItemKind::Title, title}; }
constexpr Item GroupItem(int group) { return {ItemKind::Group, group}; }

enum class Edge { Start, End };

/// The cut in front of the range's first frame, or behind its last.
constexpr int EdgeOf(FrameRange range, Edge edge) { return edge == Edge::Start ? range.start : range.end(); }

/// Empty when there is no such item.
FrameRange RangeOf(const EditList& list, Item item);
inline bool Exists(const EditList& list, Item item) { return !RangeOf(list, item).empty(); }
/// The item must exist.
Track TrackOf(const EditList& list, Item item);
/// The group that holds the item, if one does.
Item GroupOf(const EditList& list, Item item);
/// Whether its header has switched the track off or, for a title row, locked it.
bool IsSwitchedOff(const EditList& list, Track track);
/// Whether it lies on a locked title row.
bool IsLocked(const EditList& list, Item item);

/// The items of a track that meet a stretch of frames, in order.
std::vector<Item> ItemsIn(const EditList& list, Track track, FrameRange frames);

}  // namespace vindral::timeline
