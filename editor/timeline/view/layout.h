#pragma once

#include <QRect>
#include <vector>

#include "editor/timeline/item.h"
#include "editor/timeline/view/time_scale.h"

namespace vindral::timeline {

inline constexpr int kHeaderWidth = 132;
inline constexpr int kRulerHeight = 28;
/// Between the headers and frame 0.
inline constexpr int kLeadIn = 8;

/// The two runs of ten rows. Folded, they show the rows in use and one to spare.
enum class Section { None, Titles, ExAudio };

/// One horizontal band of the pane: a track, one roll of Main AV, or the heading of a section.
struct Lane {
    Track track;
    int roll = 0;
    Section heading = Section::None;
    int top = 0;  ///< Below the first lane's.
    int height = 0;
};

/// Where everything lies in the pane.
///
///     corner  | ruler
///     --------+------------------
///     headers | lanes, which scroll
class Layout {
public:
    TimeScale scale;
    int scrollY = 0;
    QSize size;

    /// Decides which lanes there are.
    void Arrange(const EditList& list);
    bool IsUnfolded(Section section) const { return section == Section::Titles ? m_allTitles : m_allAudio; }
    void ToggleSection(Section section);

    const std::vector<Lane>& Lanes() const { return m_lanes; }
    int LanesHeight() const { return m_lanes.back().top + m_lanes.back().height; }
    /// Null outside the lanes.
    const Lane* LaneAt(int y) const;
    /// The track must have a lane.
    const Lane& LaneOf(Track track, int roll = 0) const;
    const Lane& LaneOf(const EditList& list, Item item) const;

    QRect Ruler() const { return {kHeaderWidth, 0, size.width() - kHeaderWidth, kRulerHeight}; }
    QRect LanesArea() const {
        return {Ruler().bottomLeft() + QPoint(0, 1), QPoint(size.width() - 1, size.height() - 1)};
    }
    FrameRange VisibleFrames() const { return scale.framesIn(kHeaderWidth, size.width()); }

    QRect RectOf(const Lane& lane) const;
    QRect HeaderOf(const Lane& lane) const;
    /// Empty for a lane that has no switch.
    QRect SwitchOf(const Lane& lane) const;
    /// At least a pixel wide.
    QRect BoxOn(const Lane& lane, FrameRange range) const;
    /// From the ruler's foot to the bottom of the pane.
    QRect Column(FrameRange range) const;

    /// The items of the lane that meet the frames.
    static std::vector<Item> ItemsOn(const EditList& list, const Lane& lane, FrameRange frames);

private:
    void Add(Lane lane);

    std::vector<Lane> m_lanes;
    bool m_allTitles = false;
    bool m_allAudio = false;
};

/// The part of a clip's box that holds its level envelope.
struct SoundStrip {
    QRect rect;

    static SoundStrip of(const QRect& box, ClipRef clip);
    double y(int level) const;
};

}  // namespace vindral::timeline
