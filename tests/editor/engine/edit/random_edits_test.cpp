#include <map>
#include <random>

#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/crossfade.h"
#include "editor/engine/edit/group_move.h"
#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/level_edits.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/edit/transition_edits.h"
#include "tests/editor/engine/edit/timeline_fixture.h"

namespace vindral::test {
namespace {

using namespace edit;

/// Checks the transitions and the derived starts against their definitions, the slow way.
void CheckMainAv(const EditList& list) {
    const std::span<const Clip> clips = list.Clips(ROW_MAIN_AV);
    const auto lengthOf = [&](int from, int to) {
        int sum = 0;
        for (int col = from; col < to; ++col) sum += clips[col].length;
        return sum;
    };
    int previousFirst = -1;
    int freeFrom = 0;
    for (const Transition& t : list.Transitions()) {
        ASSERT_TRUE(previousFirst < t.firstClip && t.firstClip < t.bClip && t.bClip < std::ssize(clips));
        ASSERT_TRUE(t.offset >= 0 && t.offset < clips[t.firstClip].length);
        ASSERT_EQ(t.duration, lengthOf(t.firstClip, t.bClip) - t.offset);
        ASSERT_LE(t.duration, lengthOf(t.bClip, std::ssize(clips)));
        ASSERT_EQ(t.start, clips[t.firstClip].start + t.offset);
        ASSERT_GE(t.start, freeFrom);
        previousFirst = t.firstClip;
        freeFrom = t.range().end();
    }
    for (int col = 0; col < std::ssize(clips); ++col) {
        int overlap = 0;
        for (const Transition& t : list.Transitions()) overlap += t.bClip <= col ? t.duration : 0;
        ASSERT_EQ(clips[col].start, lengthOf(0, col) - overlap);
    }
}

/// Every clip that is linked carries a tag in its channel word, which its partners share.
void CheckClipsAndLinks(const EditList& list) {
    int end = 0;
    for (int row = 0; row < kClipRows; ++row) {
        for (int col = 0; col < list.ClipCount(row); ++col) {
            const Clip& clip = list.At({row, col});
            ASSERT_TRUE(clip.length >= 1 && clip.start >= 0 && clip.in >= 0);
            end = std::max(end, clip.range().end());
            for (const ClipRef link : clip.attr.links) {
                if (!link.isSet()) continue;
                ASSERT_TRUE(list.FindClip(link));
                ASSERT_THAT(list.At(link).attr.links, testing::Contains(ClipRef{row, col}));
                ASSERT_EQ(list.At(link).attr.channelWord, clip.attr.channelWord);
            }
        }
    }
    for (const Title& title : list.Titles()) end = std::max(end, title.range().end());
    ASSERT_EQ(list.GetTimelineLength(), end);
}

/// A number that differs whenever the frame's picture under its titles would.
std::size_t VideoAt(const EditList& list, int frame) {
    std::size_t hash = 0;
    const auto mix = [&](int value) { hash = hash * 1000003 + value + 1; };
    const auto mixClip = [&](const std::optional<ClipHit>& hit) {
        mix(hit ? MapClipFrameToSource(*hit->clip, hit->position).frame : kNone);
    };
    if (const auto transition = list.FindTransitionAt(frame)) {
        const FrameRange range = list.Transitions()[*transition].range();
        mixClip(list.MapTransitionFrame(*transition, TransitionSide::A, frame - range.start));
        mix(range.length);
    }
    mixClip(frame < list.GetMainAvLength() ? list.MapMainAvFrame(frame) : std::nullopt);
    mixClip(list.MapInsertAvFrame(frame));
    return hash;
}

/// The same with its titles.
std::size_t PictureAt(const EditList& list, int frame) {
    std::size_t hash = VideoAt(list, frame);
    for (const Title& title : list.Titles()) {
        if (title.range().contains(frame)) hash += (title.row + 1) * 7919 + frame - title.start;
    }
    return hash;
}

class RandomEdits : public TimelineFixture, public testing::WithParamInterface<int> {
protected:
    struct Step {
        const char* name;
        std::function<bool()> run;
    };

    int Pick(int least, int most) {
        return std::uniform_int_distribution(least, std::max(least, most))(m_random);
    }
    /// Now and then one that does not exist.
    int AnyIndex(std::size_t count) { return Pick(0, 30) == 0 ? -1 : Pick(0, static_cast<int>(count)); }
    int AnyMainClip() { return AnyIndex(list.ClipCount(ROW_MAIN_AV)); }
    int AnyTransition() { return AnyIndex(list.Transitions().size()); }
    int AnyFrame() { return Pick(0, list.GetMainAvLength() + 20); }
    ClipRef AnyClip() {
        const int row = Pick(0, 3);
        return {row, AnyIndex(list.ClipCount(row))};
    }

    bool TrimSomething() {
        const ClipRef ref = AnyClip();
        const Clip* clip = list.FindClip(ref);
        return clip && TrimClip(model, ref, clip->in + Pick(-9, 9) * Pick(0, 1),
                                clip->out() + Pick(-25, 9) * Pick(0, 1));
    }

    bool LinkSomething() {
        const ClipRef video{Pick(0, 1), AnyMainClip()};
        if (!list.FindClip(video) || HasAudioLink(list, video)) return false;
        for (int track = Pick(0, 1); track < 2; ++track) SplitSound(video, track);
        list.At(video).attr.channelWord = ++m_tag;
        for (const ClipRef sound : GetClipLinks(list, video)) {
            if (sound.isSet()) list.At(sound).attr.channelWord = m_tag;
        }
        return true;
    }

    bool ChangeModes() {
        modes.m_bRipple = Pick(0, 3) != 0;
        modes.m_nRippleType = static_cast<RippleType>(Pick(0, 1));
        modes.m_bHoldTotalFrames = Pick(0, 1);
        modes.m_nHoldType = static_cast<HoldType>(Pick(0, 2));
        modes.m_bDeleteLinkedAudio = Pick(0, 3) != 0;
        modes.m_bKeepOriginalInOut = Pick(0, 1);
        list.Switches().m_titleRowLocked[0] = Pick(0, 1);
        return true;
    }

    bool Reload() {
        const Bytes file = project::EncodeProject(Snapshot(), Standard::Ntsc);
        Restore(project::DecodeProject(file, Standard::Ntsc));
        EXPECT_TRUE(project::EncodeProject(Snapshot(), Standard::Ntsc) == file);
        return true;
    }

    std::vector<Step> Steps() {
        const auto video = [this] { return Video(Pick(0, 60), Pick(1, 40), "100.avi"); };
        const auto speed = [this] { return std::array{100, 100, 50, 200, -100, 0, 300}[Pick(0, 6)]; };
        return {
            {"append", [=, this] { return AppendMainAvClip(model, video()); }},
            {"insert", [=, this] { return InsertMainAvClip(model, AnyMainClip(), video()); }},
            {"delete", [this] { return DeleteMainAvClip(model, AnyMainClip()); }},
            {"move",
             [this] {
                 return MoveMainAvClip(model, AnyMainClip(), AnyMainClip(), Pick(0, 1), Pick(0, 20)) != kNone;
             }},
            {"trim", [this] { return TrimSomething(); }},
            {"place",
             [this] {
                 return Place(Pick(1, 3), {AnyFrame(), Pick(1, 15)}).col != kNone;
             }},
            {"remove", [this] { return DeletePlacedClip(model, AnyClip()); }},
            {"join", [this] { return Join(AnyMainClip(), Pick(0, 25)) != kNone; }},
            {"join at",
             [this] {
                 return AddTransition(model, {.clip = AnyMainClip(), .offset = Pick(-30, 30)}) != kNone;
             }},
            {"duration", [this] { return SetTransitionDuration(model, AnyTransition(), Pick(0, 60)); }},
            {"offset", [this] { return SetTransitionOffset(model, AnyTransition(), Pick(0, 30)); }},
            {"unjoin", [this] { return DeleteTransition(model, AnyTransition()); }},
            {"fade", [this] { return SetTransitionAudioFade(list, AnyTransition(), {}), true; }},
            {"level", [this] { return SetLevelAt(list, ROW_MAIN_AV, AnyFrame(), Pick(0, 200)) != kNone; }},
            {"speed", [=, this] { return SetClipSpeed(model, AnyClip(), speed()); }},
            {"speed for length",
             [=, this] {
                 return SetClipSpeedForLength(model, AnyClip(), speed(), SpeedLinks::Both, Pick(1, 30));
             }},
            {"link", [this] { return LinkSomething(); }},
            {"drop links", [this] { return DropLinkedClips(model, AnyClip()), true; }},
            {"title",
             [this] {
                 return AddTitle(Pick(0, 1), {AnyFrame(), Pick(1, 15)}) != kNone;
             }},
            {"untitle", [this] { return DeleteTitle(model, AnyIndex(list.Titles().size())); }},
            {"group",
             [this] {
                 return AddGroup(list,
                                 WidenToGroupRange(list, {AnyFrame(), Pick(1, 30)}).value_or(FrameRange{})),
                        true;
             }},
            {"ungroup", [this] { return RemoveGroup(list, AnyIndex(list.Groups().size())), true; }},
            {"move group",
             [this] { return MoveGroup(model, 0, AnyFrame()).outcome == GroupMove::Outcome::Moved; }},
            {"modes", [this] { return ChangeModes(); }},
            {"reload", [this] { return Reload(); }},
        };
    }

    /// Renders every stretch between two edges of the picture tracks.
    void RenderEverything() {
        std::set<int> edges;
        const auto addEdges = [&](const auto& items) {
            for (const auto& item : items) edges.insert({item.range().start, item.range().end()});
        };
        addEdges(list.Clips(ROW_MAIN_AV));
        addEdges(list.Clips(ROW_INSERT_AV));
        addEdges(list.Transitions());
        addEdges(list.Titles());
        renders.segments.clear();
        for (auto edge = edges.begin(); edge != edges.end() && std::next(edge) != edges.end(); ++edge) {
            const auto range = FrameRange::between(*edge, *std::next(edge));
            renders.segments.push_back({range, Pictures(range)});
        }
        RenderTitles();
    }

    /// Gives every title a render of what lies under it, as a loaded project may; but with no name,
    /// which a snapshot would store.
    void RenderTitles() {
        m_titlePictures.clear();
        for (Title& title : list.Titles()) {
            if (!title.object) title.object = std::make_shared<CTitleObj>();
            title.render.rendered = true;
            m_titlePictures[title.object.get()] = VideoUnder(title.range());
        }
    }

    std::vector<std::size_t> VideoUnder(FrameRange range) const {
        std::vector<std::size_t> pictures;
        for (int frame = range.start; frame < range.end(); ++frame) pictures.push_back(VideoAt(list, frame));
        return pictures;
    }

    /// A title's render is read where the title is alone, from the frame as far into it.
    void CheckTitleRenders() const {
        for (const Title& title : list.Titles()) {
            if (!title.render.rendered) continue;
            const std::vector<std::size_t>& rendered = m_titlePictures.at(title.object.get());
            for (int index = 0; index < std::min<int>(title.length, std::ssize(rendered)); ++index) {
                const int frame = title.start + index;
                if (TitlesAt(frame) == 1) {
                    ASSERT_EQ(VideoAt(list, frame), rendered[index]) << "a stale title render at " << frame;
                }
            }
        }
    }

    int TitlesAt(int frame) const {
        return static_cast<int>(std::ranges::count_if(
            list.Titles(), [&](const Title& title) { return title.range().contains(frame); }));
    }

    std::vector<std::size_t> Pictures(FrameRange range) const {
        return {PictureAt(list, range.start), PictureAt(list, range.last())};
    }

    /// What the timeline window checks before it accepts an edit.
    bool PlacedClipsAreInOrder() const {
        for (int row = ROW_INSERT_AV; row < kClipRows; ++row) {
            for (int col = 1; col < list.ClipCount(row); ++col) {
                if (list.At({row, col - 1}).range().end() > list.At({row, col}).start) return false;
            }
        }
        return true;
    }

private:
    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
    int m_tag = 0;
    std::map<const CTitleObj*, std::vector<std::size_t>> m_titlePictures;
};

TEST_P(RandomEdits, KeepEveryInvariant) {
    const std::vector<Step> steps = Steps();
    Append({30, 8, 25, 40, 3, 20});
    for (int round = 0; round < 4000; ++round) {
        const ProjectSnapshot before = Snapshot();
        RenderEverything();
        const Step& step = steps[Pick(0, std::ssize(steps) - 1)];
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << step.name);

        const bool done = step.run();
        ASSERT_TRUE(done || Snapshot() == before) << "a refused edit changed something";
        ASSERT_NO_FATAL_FAILURE(CheckMainAv(list));
        ASSERT_NO_FATAL_FAILURE(CheckClipsAndLinks(list));

        if (!PlacedClipsAreInOrder() || list.ClipCount(ROW_MAIN_AV) > 14 || Pick(0, 20) == 0) {
            Restore(before);
            ASSERT_TRUE(Snapshot() == before) << "undo did not restore the timeline";
        }
        for (const SegmentList::Segment& segment : renders.segments) {
            ASSERT_EQ(Pictures(segment.range), segment.pictures)
                << "a stale render at " << segment.range.start;
        }
        ASSERT_NO_FATAL_FAILURE(CheckTitleRenders());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(0, 32));

}  // namespace
}  // namespace vindral::test
