#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "editor/engine/edit/clip.h"
#include "editor/engine/edit/title.h"
#include "editor/engine/edit/transition.h"

namespace vindral {

/// The header buttons of the tracks. They are stored with the project and restored by undo.
struct TrackSwitches {
    /// A track that is off is neither seen, nor heard, nor moved by ripples.
    bool m_bInsertAvOn = true;
    std::array<bool, MAX_EX_AUDIO_TRACKS> m_exTrackOn{true, true, true, true, true,
                                                      true, true, true, true, true};
    /// Ripples leave a locked row alone.
    std::array<bool, kTitleRows> m_titleRowLocked{};
};

/// The clips that the user is dragging. They may be out of order, and frame lookups skip them.
struct DraggedClips {
    int m_insDragClip = kNone;
    std::array<int, MAX_EX_AUDIO_TRACKS> m_exDragClip{kNone, kNone, kNone, kNone, kNone,
                                                      kNone, kNone, kNone, kNone, kNone};
};

/// What a track holds at a timeline frame.
struct ClipHit {
    ClipRef ref;
    const Clip* clip = nullptr;
    int position = 0;  ///< Not yet mapped through the clip's speed.
};

/// The timeline as data: clips on twelve rows, transitions, titles and groups.
///
/// Main AV clips follow each other without gaps. The clips of every other row are in order of
/// start and do not overlap. Queries keep no state, so any number of threads may ask at once while
/// nobody edits; a clip or a transition is found by binary search.
class EditList {
public:
    // The data

    /// Empty for a row that does not exist.
    std::span<const Clip> Clips(int row) const;
    int ClipCount(int row) const { return static_cast<int>(Clips(row).size()); }
    /// Null when there is no such clip.
    const Clip* FindClip(ClipRef ref) const;
    Clip* FindClip(ClipRef ref);
    /// The clip must exist.
    const Clip& At(ClipRef ref) const { return m_rows.at(ref.row).at(ref.col); }
    Clip& At(ClipRef ref) { return m_rows.at(ref.row).at(ref.col); }
    /// For editors; the row must exist.
    std::vector<Clip>& Row(int row) { return m_rows.at(row); }

    /// In order of their cuts; they do not overlap.
    const std::vector<Transition>& Transitions() const { return m_transitions; }
    std::vector<Transition>& Transitions() { return m_transitions; }
    /// The titles of all rows, in order of start.
    const std::vector<Title>& Titles() const { return m_titles; }
    std::vector<Title>& Titles() { return m_titles; }
    /// Ranges that move and are deleted as one block, in order of start.
    const std::vector<FrameRange>& Groups() const { return m_groups; }
    std::vector<FrameRange>& Groups() { return m_groups; }

    const TrackSwitches& Switches() const { return m_switches; }
    TrackSwitches& Switches() { return m_switches; }
    const DraggedClips& Dragged() const { return m_dragged; }
    DraggedClips& Dragged() { return m_dragged; }
    bool IsRowOn(int row) const;

    /// Derives the starts and lanes of the Main AV clips, the places of the transitions and the
    /// timeline length. Due after every change of a Main AV length or of a transition.
    void Relayout();
    /// Derives the timeline length alone.
    void UpdateTimelineLength();

    // Lengths

    /// One more than the last frame that any clip or title uses.
    int GetTimelineLength() const { return m_length; }
    int GetMainAvLength() const { return m_mainLength; }
    /// Also takes the clip count, for which it gives the track's end; 0 for any other index.
    int GetMainAvClipStart(int clip) const;

    /// Where the clip would start without any transition. Also takes the clip count.
    int MaterialStart(int clip) const { return m_materialStart.at(clip); }

    // Clips by frame

    /// Inside a transition this gives the B side, or with `shownClip` the transition's shown side.
    /// A frame past the timeline's end counts as its last one.
    std::optional<ClipHit> MapMainAvFrame(int frame, bool shownClip = false) const;
    /// Nothing while the track is off, and never the dragged clip.
    std::optional<ClipHit> MapInsertAvFrame(int frame) const { return MapFrame(ROW_INSERT_AV, frame); }
    std::optional<ClipHit> MapExAudioFrame(int track, int frame) const {
        return MapFrame(ExAudioRow(track), frame);
    }
    /// The same for any row; on Main AV the shown side, and nothing past the track's end.
    std::optional<ClipHit> MapFrame(int row, int frame) const;
    /// The Insert AV clip at the frame, otherwise the Main AV clip shown there.
    std::optional<ClipHit> MapPictureFrame(int frame) const;
    /// What one side of a transition shows `index` frames into it; nothing outside it.
    std::optional<ClipHit> MapTransitionFrame(int transition, TransitionSide side, int index) const;

    // Transitions

    bool HasTransition(int transition) const;
    std::optional<int> FindTransitionAt(int frame) const;
    std::optional<int> FindTransitionOfBClip(int clip) const;
    std::optional<int> FindTransitionOfASideClip(int clip) const;
    /// The last clip that the transition's B side reaches.
    int LastClipOfTransition(int transition) const;
    int SumTransitionDurationsBefore(int clip) const;
    /// Whether no transition takes frames from both sides of the cut in front of `clip`.
    bool IsPlainCut(int clip) const;
    /// Whether every transition names its clips, fits them and stays clear of the others.
    bool TransitionsAreConsistent() const;

    // Titles and groups

    bool HasTitle(int title) const { return title >= 0 && title < std::ssize(m_titles); }
    std::optional<int> FindTitleAt(int frame) const;
    std::optional<int> FindTitleOnRowAt(int frame, int row) const;
    std::optional<int> FindGroupAt(int frame) const;

private:
    void PlaceTransition(Transition& transition, int start) const;
    std::optional<ClipHit> MainAvHit(int materialFrame) const;
    std::optional<ClipHit> PlacedHit(int row, int frame) const;
    int TransitionsStartedBy(int frame) const;
    int TransitionsUpToClip(int clip) const;

    std::array<std::vector<Clip>, kClipRows> m_rows;
    std::vector<Transition> m_transitions;
    std::vector<Title> m_titles;
    std::vector<FrameRange> m_groups;
    TrackSwitches m_switches;
    DraggedClips m_dragged;

    /// Prefix sums of the Main AV lengths: where each clip would start without any transition,
    /// and then the total. Frames counted this way are called material frames.
    std::vector<int> m_materialStart{0};
    int m_mainLength = 0;
    int m_length = 0;
};

}  // namespace vindral
