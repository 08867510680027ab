#include "editor/effects/default_transition.h"
#include "editor/effects/title/title_obj.h"
#include "editor/timeline/document.h"
#include "editor/timeline/edit_defaults.h"
#include "editor/timeline/edits/adding.h"
#include "editor/timeline/edits/linked_sound.h"
#include "editor/timeline/edits/moving.h"
#include "editor/timeline/edits/removing.h"
#include "editor/timeline/edits/separating.h"
#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/edits/trimming.h"
#include "platform/places.h"
#include "platform/scoped_value.h"
#include "platform/settings.h"
#include "tests/editor/timeline/timeline_fixture.h"

namespace vindral::test {
namespace {

using namespace timeline;

constexpr int kAudio1 = ExAudioRow(0);
constexpr int kAudio2 = ExAudioRow(1);

class Edits : public TimelineFixture {
protected:
    Edits() {
        AppendThreeClips(engine);
        document.Reset();
    }

    /// Runs one of the edits as the pane does.
    template <class Edit, class... Arguments>
    bool Do(Edit edit, Arguments... arguments) {
        return document.Apply("Edit", [&] { return edit(engine, arguments...); });
    }

    static Item Main(int clip) { return ClipItem(MainAvClip(clip)); }
    Ranges On(int row) const { return RangesOn(list, row); }

    /// The source frame and the level of each Main AV frame.
    std::vector<std::pair<int, int>> Playback() const {
        std::vector<std::pair<int, int>> frames;
        for (int frame = 0; frame < list.GetMainAvLength(); ++frame) {
            const ClipHit hit = *list.MapMainAvFrame(frame);
            frames.emplace_back(MapClipFrameToSource(*hit.clip, hit.position).frame,
                                hit.clip->levelAt(hit.position));
        }
        return frames;
    }

    bool AllSoundIsInSync() const {
        for (const int row : {ROW_MAIN_AV, ROW_INSERT_AV}) {
            for (int col = 0; col < list.ClipCount(row); ++col) {
                if (IsOutOfSync(engine, {row, col})) return false;
            }
        }
        return true;
    }

    Document document;
    CMltAvi& engine = document.Engine();
    const EditList& list = document.List();
    EditDefaults defaults{.transitionFrames = 10};
};

TEST_F(Edits, TrimsStopAtTheSourceAndCarryLinkedSoundAndLaterTracks) {
    ASSERT_TRUE(Do(SplitSound, MainAvClip(0), SoundSplit::Stereo));
    ASSERT_TRUE(Do(SplitSound, MainAvClip(1), SoundSplit::Stereo));
    EXPECT_EQ(list.At(MainAvClip(0)).levelAt(20), 0);

    ASSERT_TRUE(Do(MoveEdge, Main(0), Edge::Start, -25));
    EXPECT_EQ(On(ROW_MAIN_AV), (Ranges{{0, 50}, {50, 40}, {90, 40}}));
    EXPECT_EQ(On(kAudio1), (Ranges{{0, 50}, {50, 40}}));
    EXPECT_FALSE(Do(MoveEdge, Main(0), Edge::Start, -1));

    ASSERT_TRUE(Do(MoveEdge, Main(1), Edge::End, 1000));
    EXPECT_EQ(list.At(MainAvClip(1)).out(), 99);
    ASSERT_TRUE(Do(MoveEdge, Main(0), Edge::End, -1000));
    EXPECT_EQ(On(kAudio1), (Ranges{{0, 1}, {1, 70}}));
    EXPECT_TRUE(AllSoundIsInSync());
}

TEST_F(Edits, ACrossfadeStaysOnItsTransitionThroughATrim) {
    ASSERT_TRUE(Do(AddTransitionNear, 1, 41, defaults));
    ASSERT_TRUE(Do(MoveEdge, Main(1), Edge::Start, 15));
    ASSERT_TRUE(Do(MoveEdge, Main(0), Edge::End, 5));

    EXPECT_EQ(engine.GetTransitionRange(0), (FrameRange{35, 10}));
    EXPECT_THAT(list.At(MainAvClip(0)).attr.points, testing::ElementsAre(LevelPoint{45, 100}));
    EXPECT_THAT(list.At(MainAvClip(1)).attr.points, testing::ElementsAre(LevelPoint{55, 100}));
    EXPECT_EQ(list.At(MainAvClip(1)).attr.firstLevel, 0);
}

TEST_F(Edits, SeparatingChangesNothingThatIsSeenOrHeard) {
    for (const int speed : {100, 200, -100, -200, 0}) {
        SCOPED_TRACE(speed);
        engine.SetClipSpeed(MainAvClip(1), speed);
        engine.SetAllLevels(MainAvClip(1), 60);
        ASSERT_TRUE(AddAllTransitions(engine, {.transitionFrames = 4}));
        const auto before = Playback();
        const FrameRange outgoing = engine.GetTransitionRange(1);

        ASSERT_TRUE(Separate(engine, MainAvClip(1), 46));
        EXPECT_EQ(list.ClipCount(ROW_MAIN_AV), 4);
        EXPECT_EQ(Playback(), before);
        EXPECT_EQ(engine.GetTransitionRange(1), outgoing);
        EXPECT_EQ(Separate(engine, MainAvClip(1), 38).refusal, Refusal::InsideTransition);
        document.Discard();
    }
}

TEST_F(Edits, EachHalfOfASeparatedClipKeepsItsOwnSound) {
    ASSERT_TRUE(Do(SplitSound, MainAvClip(1), SoundSplit::Channels));
    ASSERT_TRUE(Do(Separate, MainAvClip(1), 50));
    EXPECT_EQ(engine.GetClipLinks(MainAvClip(2)), std::pair(ClipRef{kAudio1, 1}, ClipRef{kAudio2, 1}));

    ASSERT_TRUE(Do(Remove, Main(1), false));
    EXPECT_EQ(On(kAudio1), (Ranges{{40, 30}}));
    EXPECT_EQ(On(kAudio2), (Ranges{{40, 30}}));
    EXPECT_TRUE(AllSoundIsInSync());
}

TEST_F(Edits, AClipMovesBetweenTheVideoTracksWithItsSound) {
    ASSERT_TRUE(Do(SplitSound, MainAvClip(0), SoundSplit::Stereo));
    ASSERT_TRUE(Do(MoveTo, Main(0), ClipTrack(ROW_INSERT_AV), 25));
    EXPECT_EQ(On(ROW_MAIN_AV), (Ranges{{0, 40}, {40, 40}}));
    EXPECT_EQ(On(kAudio1), (Ranges{{25, 40}}));

    ASSERT_TRUE(Do(MoveInFrontOf, ClipItem(InsertAvClip(0)), 1));
    EXPECT_EQ(list.At(MainAvClip(1)).in, 10);
    EXPECT_EQ(On(kAudio1), (Ranges{{40, 40}}));

    ASSERT_TRUE(Do(MoveInFrontOf, Main(1), 3));
    EXPECT_EQ(On(kAudio1), (Ranges{{80, 40}}));
    EXPECT_TRUE(IsLinked(list, MainAvClip(2)) && AllSoundIsInSync());
}

TEST_F(Edits, SoundThatWasMovedAwayIsResynced) {
    ASSERT_TRUE(Do(SplitSound, MainAvClip(0), SoundSplit::Stereo));
    for (const int start : {5, 70}) {
        ASSERT_TRUE(
            Do(MoveTo, ClipItem(engine.GetClipLinks(MainAvClip(0)).first), ClipTrack(kAudio2), start));
        EXPECT_FALSE(AllSoundIsInSync());
        ASSERT_TRUE(Do(Resync, MainAvClip(0)));
        EXPECT_TRUE(AllSoundIsInSync());
    }
    ASSERT_TRUE(Do(Unlink, ClipRef{kAudio2, 0}));
    EXPECT_FALSE(IsLinked(list, MainAvClip(0)));
}

TEST_F(Edits, SoundIsInSyncWhenInStepAndLessThanAMinuteFromItsVideoClip) {
    // A minute and a bit of tone, to be laid under the first clip (source frames 10 to 49).
    const std::filesystem::path tone = folder / "long.wav";
    Ffmpeg("-f lavfi -i sine=duration=62:sample_rate=48000 -ac 2 " + Quoted(tone));
    const int minute = 60 * 30;
    struct Case {
        const char* what;
        int start, in, length;
        bool inSync;
    };
    for (const Case& c : {Case{"as long", 0, 10, 40, true}, Case{"head trimmed", 5, 15, 35, true},
                          Case{"slid", 5, 10, 35, false}, Case{"a minute longer", 0, 10, 40 + minute, false},
                          Case{"a frame under a minute longer", 0, 10, 39 + minute, true}}) {
        SCOPED_TRACE(c.what);
        const int col = engine.PlaceClip(kAudio1, SourceId::wav(tone), c.in, c.in + c.length - 1, c.start);
        ASSERT_TRUE(engine.LinkAudio(MainAvClip(0), {kAudio1, col}));
        EXPECT_EQ(IsOutOfSync(engine, MainAvClip(0)), !c.inSync);
        EXPECT_EQ(IsOutOfSync(engine, {kAudio1, col}), !c.inSync);
        document.Discard();
    }

    // The sound of a clip at another speed stays in step, but beside a transition it counts as out of sync.
    ASSERT_TRUE(Do(SplitSound, MainAvClip(1), SoundSplit::Stereo));
    ASSERT_TRUE(Do(ChangeSpeed, MainAvClip(1), 50, false));
    EXPECT_TRUE(AllSoundIsInSync());
    ASSERT_TRUE(Do(AddTransitionNear, 1, 41, defaults));
    EXPECT_FALSE(AllSoundIsInSync());
}

TEST_F(Edits, ATrimStopsWhereTheSoundInSyncRunsOutOfFrames) {
    // The sound starts 5 frames before its clip (source frame 30), from source frame 25, so the
    // clip can grow by 25 frames at most where its own source would allow 30.
    const int col = engine.PlaceClip(kAudio1, SourceId::wav(footage), 25, 69, 35);
    ASSERT_TRUE(engine.LinkAudio(MainAvClip(1), {kAudio1, col}));
    ASSERT_FALSE(IsOutOfSync(engine, MainAvClip(1)));
    EXPECT_EQ(LimitsOfEdge(engine, Main(1), Edge::Start).clamp(-1000), -25);
    ASSERT_TRUE(Do(MoveEdge, Main(1), Edge::Start, -1000));
    EXPECT_EQ(list.At(MainAvClip(1)).in, 5);
    EXPECT_FALSE(IsOutOfSync(engine, MainAvClip(1)));
}

TEST_F(Edits, ATransitionIsCopiedWithItsEffectAndPastedOntoAnotherOrACut) {
    const std::vector<std::string> effects = engine.ListEffectNames();
    const auto wipe =
        std::ranges::find_if(effects, [](const std::string& name) { return name != DissolveEffectName(); });
    ASSERT_NE(wipe, effects.end());

    // The user's default transition is the wipe, and the clipboard does not take it.
    CEffectParam stored;
    const int lines = Lines(engine.GetStandard());
    stored.Init(*wipe, false, 10, kFrameWidth, lines, 0, 0, kFrameWidth, lines);
    stored.SetParamBlock(engine.EffectDriver().GetParam(*wipe));
    ASSERT_FALSE(SaveDefaultTransition(stored));
    const ScopeExit noDefault([] { std::filesystem::remove(ConfigFolder() / "RtTrDef.dat"); });
    ASSERT_EQ(LoadDefaultTransition(engine.EffectDriver(), {}).name(), *wipe);

    // Before the first copy the clipboard holds a dissolve.
    TransitionClipboard clipboard;
    ASSERT_TRUE(Do(PasteTransitionNear, 0, 38, clipboard, defaults));
    ASSERT_EQ(engine.GetTransitionRange(0), (FrameRange{30, 10}));
    EXPECT_EQ(engine.GetTransitionEffectName(0), DissolveEffectName());

    ASSERT_TRUE(engine.SetTransitionEffect(0, *wipe) && engine.SetTransitionDuration(0, 6));
    CopyTransition(engine, 0, clipboard);
    ASSERT_TRUE(Do(PasteTransitionNear, 2, 70, clipboard, defaults));
    EXPECT_EQ(engine.GetTransitionEffectName(1), *wipe);
    EXPECT_EQ(engine.GetTransitionDuration(1), 6);

    // Onto a transition, only the effect changes.
    ASSERT_TRUE(Do(PasteTransition, 1, TransitionClipboard{}));
    EXPECT_EQ(engine.GetTransitionEffectName(1), DissolveEffectName());
    EXPECT_EQ(engine.GetTransitionDuration(1), 6);
    document.Undo();
    EXPECT_EQ(engine.GetTransitionEffectName(1), *wipe);
}

TEST_F(Edits, FadesComeAndGoWithoutMovingAnything) {
    ASSERT_TRUE(Do(SplitSound, MainAvClip(1), SoundSplit::Stereo));
    const ProjectSnapshot before = engine.TakeSnapshot();
    for (const Edge edge : {Edge::Start, Edge::End})
        ASSERT_TRUE(Do(AddFade, edge == Edge::Start ? 1 : 2, edge, defaults));
    EXPECT_EQ(On(ROW_MAIN_AV), (Ranges{{0, 40}, {40, 10}, {40, 40}, {70, 10}, {80, 40}}));
    EXPECT_TRUE(AllSoundIsInSync());
    EXPECT_FALSE(Do(AddFade, 2, Edge::Start, defaults));

    ASSERT_TRUE(Do(Remove, TransitionItem(1), false));
    ASSERT_TRUE(Do(Remove, Main(1), false));
    EXPECT_TRUE(engine.TakeSnapshot() == before);
}

TEST_F(Edits, WithFixedTotalFramesTransitionsLieWhereAskedAndNothingMoves) {
    engine.Modes().m_bHoldTotalFrames = true;
    engine.PlaceClip(ROW_INSERT_AV, SourceId::avi(footage), 0, 9, 100);
    ASSERT_TRUE(Do(StartTransitionAt, 34, defaults));
    ASSERT_TRUE(Do(EndTransitionAt, 87, defaults));
    EXPECT_EQ(engine.GetTransitionRange(0), (FrameRange{34, 6}));
    EXPECT_EQ(engine.GetTransitionRange(1), (FrameRange{80, 8}));

    ASSERT_TRUE(Do(MoveEdge, TransitionItem(0), Edge::End, 3));
    ASSERT_TRUE(Do(MoveEdge, TransitionItem(0), Edge::Start, -2));
    EXPECT_EQ(engine.GetTransitionRange(0), (FrameRange{32, 11}));
    ASSERT_TRUE(Do(Remove, TransitionItem(1), false));
    EXPECT_EQ(list.GetMainAvLength(), 120);
    EXPECT_EQ(On(ROW_INSERT_AV), (Ranges{{100, 10}}));
}

TEST_F(Edits, GroupsAndLockedRowsHoldTheirItems) {
    for (const int start : {0, 50}) engine.InsertTitle({start, 20}, {}, {}, std::make_shared<CTitleObj>());
    engine.AddGroup({40, 40});
    EXPECT_EQ(Remove(engine, Main(1)).refusal, Refusal::InGroup);
    EXPECT_FALSE(Do(MoveTo, TitleItem(0), TitleTrack(1), 30)) << "across the group's edge";
    EXPECT_EQ(engine.GetTitleRow(0), 0);

    ASSERT_TRUE(Do(MoveInFrontOf, GroupItem(0), 3));
    EXPECT_EQ(engine.GetTitleRange(1), (FrameRange{90, 20}));
    ASSERT_TRUE(Do(MoveEdge, TitleItem(0), Edge::End, 15));
    EXPECT_EQ(engine.GetTitleRange(0), (FrameRange{0, 35}));
    engine.Switches().m_titleRowLocked[0] = true;
    EXPECT_EQ(Remove(engine, TitleItem(0)).refusal, Refusal::RowLocked);
}

TEST_F(Edits, BadFilesAreNamedAndTheOthersAreAddedAsOneStep) {
    Ffmpeg("-f lavfi -i sine=duration=1:sample_rate=48000 -ac 2 " + Quoted(folder / "tone.wav"));
    Ffmpeg("-f lavfi -i color=blue -frames:v 1 " + Quoted(folder / "still.png"));
    for (const char* name : {"broken.avi", "notes.txt"}) WriteBytes(folder / name, Bytes(500, 'x'));
    const std::vector files{footage,
                            folder / "broken.avi",
                            folder / "tone.wav",
                            folder / "tone.wav",
                            folder / "gone.avi",
                            folder / "notes.txt",
                            folder / "still.png"};

    EXPECT_EQ(document.AddFiles(files, {ClipTrack(ROW_MAIN_AV), 45}), 4);
    EXPECT_EQ(On(ROW_MAIN_AV), (Ranges{{0, 40}, {40, 100}, {140, 150}, {290, 40}, {330, 40}}));
    EXPECT_EQ(list.ClipCount(kAudio2), 1);
    for (const char* name : {"broken.avi", "gone.avi", "notes.txt"}) EXPECT_TRUE(ui.Showed(name)) << name;

    document.Undo();
    EXPECT_EQ(list.GetTimelineLength(), 120);
    EXPECT_FALSE(document.History().CanUndo());
}

// Which clips a save stops at is shown with the save; here, that the pane asks that rule.
TEST_F(Edits, AClipOfTheOtherAspectIsToldOfOnceAsItGoesIn) {
    const std::filesystem::path wide = MakeClip(folder / "wide.avi", {.frames = 10, .wide = true});
    const auto aspectMessages = [&](const char* file) {
        return std::ranges::count_if(ui.Messages(), [&](const std::string& text) {
            return text.find("changes between 4:3 and 16:9") != std::string::npos &&
                   text.find(file) != std::string::npos;
        });
    };
    ASSERT_EQ(document.AddFiles(std::vector{footage}, {ClipTrack(ROW_MAIN_AV), 120}), 1);
    ASSERT_EQ(document.AddFiles(std::vector{wide, wide}, {ClipTrack(ROW_INSERT_AV), 10}), 2);
    EXPECT_EQ(aspectMessages("wide.avi"), 1);

    // A 16:9 project's save marks every frame 16:9, and takes a 4:3 clip.
    engine.SetWideEditMode(true);
    const ScopeExit narrowAgain([&] { engine.SetWideEditMode(false); });
    ASSERT_EQ(document.AddFiles(std::vector{footage}, {ClipTrack(ROW_MAIN_AV), 0}), 1);
    EXPECT_EQ(aspectMessages(footage.filename().c_str()), 0);
}

TEST_F(Edits, TheRippleSettingSaysWhetherWhatRunsAcrossADeletedClipMoves) {
    const ScopeExit byDefault([] {
        EXPECT_FALSE(
            ApplicationProfile().Update([](Settings& s) { s.RemoveKey(kConfigSection, "RippleType"); }));
    });
    for (const auto& [setting, start] : {std::pair{0, 75}, std::pair{1, 35}}) {
        ASSERT_FALSE(ApplicationProfile().SetInt(kConfigSection, "RippleType", setting));
        Document edited;  // Reads the setting.
        CMltAvi& ripplingEngine = edited.Engine();
        AppendThreeClips(ripplingEngine);
        ripplingEngine.PlaceClip(ROW_INSERT_AV, SourceId::avi(footage), 0, 9, 75);
        edited.Reset();
        ASSERT_TRUE(edited.Apply("Delete", [&] { return Remove(ripplingEngine, Main(1)); }));
        EXPECT_EQ(RangesOn(edited.List(), ROW_INSERT_AV), (Ranges{{start, 10}})) << "setting " << setting;
    }
}

TEST(EditDefaultsTest, TakeTheTransitionLengthThatAnEarlierVersionStoredOnce) {
    EXPECT_EQ(EditDefaults::read(Standard::Pal).transitionFrames, 25);
    ASSERT_FALSE(ApplicationProfile().SetInt(kConfigSection, "TransitionFrames", 12));
    EXPECT_EQ(EditDefaults::read(Standard::Ntsc).transitionFrames, 12);
    const auto profile = ApplicationProfile().Read();
    EXPECT_EQ(profile->GetInt("EditInit", "TransitionDuration", 0), 12);
    EXPECT_FALSE(profile->Find(kConfigSection, "TransitionFrames"));

    EditDefaults{.transitionFrames = 7}.write();
    EXPECT_EQ(EditDefaults::read(Standard::Ntsc).transitionFrames, 7);
}

TEST_F(Edits, UndoKeepsTheLastStepsAndKnowsTheSavedState) {
    EditDefaults{.undoSteps = 2}.write();
    const UndoHistory& history = document.History();
    ASSERT_TRUE(Do(MoveEdge, Main(0), Edge::End, 0));
    EXPECT_FALSE(history.IsModified()) << "an edit that changes nothing is no step";

    for (int step = 0; step < 3; ++step) Do(MoveEdge, Main(0), Edge::End, -1);
    document.MarkSaved();
    for (int step = 0; step < 3; ++step) document.Undo();
    EXPECT_EQ(list.GetTimelineLength(), 119);
    EXPECT_TRUE(history.IsModified());
    document.Redo();
    document.Redo();
    EXPECT_FALSE(history.IsModified());

    document.Undo();
    Do(MoveEdge, Main(0), Edge::End, -5);
    EXPECT_TRUE(history.IsModified());
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace vindral::test
