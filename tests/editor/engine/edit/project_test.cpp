#include <random>

#include "editor/effects/effect_param.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/link_sync.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/project/old_effect_names.h"
#include "editor/engine/project/stored_fields.h"
#include "graphics/key_block.h"
#include "tests/editor/engine/edit/timeline_fixture.h"
#include "tests/support/sandbox.h"

namespace vindral::test {
namespace {

using namespace project;
constexpr Standard kNtsc = Standard::Ntsc;

Bytes Words(std::initializer_list<std::uint32_t> words) {
    Archive archive = Archive::Storing();
    for (const std::uint32_t word : words) archive.Write<std::uint32_t>(word);
    return archive.TakeStored();
}

class Project : public TimelineFixture {
protected:
    void BuildRichTimeline() {
        videoFilters.LoadPlugins(nullptr);
        std::vector<std::string> filters;
        videoFilters.GetFilterNames(filters);
        for (const char* name : {"300a.avi", "300b.avi", "300c.avi", "300d.avi"}) {
            edit::AppendMainAvClip(model, Video(10, 50, name));
        }
        for (const int col : {0, 1, 2}) {
            Join(col, 5 + col);
            Clip& clip = list.At(MainAvClip(col));
            clip.fx.chromaKey = MakeKeyBlock(ChromaKeySettings{.keyRange = 50 + col});
            clip.fx.chromaKeyEnabled = clip.fx.pipEnabled = true;
            clip.fx.EnsureBlock(FxBlock::Pip);
            clip.attr.AddPoint(20, 30 + col);
            ASSERT_TRUE(clip.videoFilters.AddFilter(filters.at(0), videoFilters));
        }
        SplitSound(MainAvClip(1), 0);
        SplitSound(MainAvClip(2), 1);
        auto object = std::make_shared<CTitleObj>();
        object->AddTextObj().text = "café 日本";
        edit::InsertTitle(model, {5, 20, 3, {4, "Fade", {1, 2, 3}}, {}, object});
        edit::AddGroup(list, {0, list.GetMainAvLength()});
        list.Switches().m_exTrackOn[7] = false;
    }

    Bytes Save() { return EncodeProject(Snapshot(), kNtsc); }
    void Load(ConstByteSpan file) { Restore(DecodeProject(file, kNtsc)); }

    struct Record {
        std::uint32_t firstClip, offset, bClip;
        std::string effect;
    };
    void LoadRecords(const std::vector<Record>& records, int version) {
        Archive stored = Archive::Storing();
        stored.Write<std::uint32_t>(records.size());
        for (const Record& record : records) {
            stored.WriteBytes(Words({record.firstClip, record.offset, record.bClip}));
            stored.Write<std::uint16_t>(1);
            stored.WriteString(record.effect);
            stored.WriteBytes(Words({0, 24, 14, 672, 452, 4, 0xAABBCCDD}));  // Aspect, rectangle and block.
            stored.WriteString("");
        }
        Archive archive = Archive::Loading(stored.Stored());
        LoadTransitions(archive, list, effects, kNtsc, version);
        EXPECT_EQ(archive.Remaining(), 0u);
    }
};

TEST_F(Project, SavesAndLoadsToTheSameBytes) {
    BuildRichTimeline();
    edit::AppendMainAvClip(model,
                           edit::GeneratedMaterial(model, SourceId::generated("1.clr", Bytes(120000, 7)), 9));
    const Bytes file = Save();
    list = {};
    Load(file);
    EXPECT_TRUE(Save() == file);
    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 50}, {45, 50}, {89, 50}, {132, 50}, {182, 9}}));
    EXPECT_EQ(list.Titles().at(0).row, 3);
    EXPECT_EQ(list.Titles()[0].inEffect.params, (Bytes{1, 2, 3}));
    EXPECT_TRUE(Main(2).fx.hasPip());
    EXPECT_FALSE(list.IsRowOn(ExAudioRow(7)));
    EXPECT_EQ(*Main(4).source->id.frame, Bytes(120000, 7));
}

TEST_F(Project, UndoOpensNoSourceAgain) {
    BuildRichTimeline();
    const ProjectSnapshot before = Snapshot();
    const int openedBefore = opened;
    edit::TrimMainAvClip(model, 0, 10, 30);
    Restore(before);

    model.sources.ParkSources();
    list = {};
    Restore(before);
    model.sources.FreeParkedSources();
    EXPECT_EQ(opened, openedBefore);
}

TEST_F(Project, AMissingFileCostsOnlyItsOwnClip) {
    BuildRichTimeline();
    const Bytes file = Save();
    list = {};
    missing = {"300b.avi"};
    Load(file);

    EXPECT_EQ(Ranges(ROW_MAIN_AV), (FrameRanges{{0, 50}, {50, 50}, {93, 50}}));
    EXPECT_EQ(ReadChromaKeyBlock(Main(1).fx.chromaKey).keyRange, 52);
    EXPECT_EQ(Main(1).videoFilters.Count(), 1);
    EXPECT_EQ(Main(1).attr.points.at(0).level, 32);
    EXPECT_FALSE(list.At(ExAudioClip(0, 0)).attr.links[0].isSet());
    EXPECT_EQ(list.At(ExAudioClip(1, 0)).attr.links[0], MainAvClip(1));
    EXPECT_TRUE(edit::ValidateTimeline(model, false).valid);
}

TEST_F(Project, ATruncatedFileLeavesTheTimelineAsItWas) {
    BuildRichTimeline();
    const Bytes file = Save();
    for (std::size_t size = 0; size < file.size(); size += 3) {
        ASSERT_THROW(Load(ConstByteSpan(file).first(size)), ArchiveError) << size;
    }
    EXPECT_THROW(DecodeProject(file, Standard::Pal), UnsuitableProject);
    EXPECT_TRUE(Save() == file);
}

TEST_F(Project, AForgedFileIsRefusedOrSound) {
    BuildRichTimeline();
    const Bytes file = Save();
    std::mt19937 random(1);
    int refused = 0;
    for (std::size_t at = 0; at + 4 <= file.size(); ++at) {
        Bytes forged = file;
        StoreLe<std::uint32_t>(&forged[at],
                               std::array<std::uint32_t, 4>{0, 2, 0x7FFFFFFF, 0xFFFFFFFF}[random() % 4]);
        try {
            Load(forged);
        } catch (const ArchiveError&) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(list.TransitionsAreConsistent()) << at;
        while (edit::DeleteMainAvClip(model, 0)) {
        }
    }
    EXPECT_GT(refused, 200);
}

TEST_F(Project, TransitionsThatDoNotFitAreDropped) {
    Append({50, 50, 50, 50, 5});
    LoadRecords(
        {{0, 40, 5}, {1, 0, 1}, {0, 50, 1}, {0, 20, 1}, {1, 29, 2}, {1, 30, 2}, {0, 45, 1}, {3, 44, 4}},
        CEffectParam::kVersionWithWipe - 1);
    ASSERT_EQ(list.Transitions().size(), 2u);
    EXPECT_EQ(list.Transitions()[0].range(), (FrameRange{20, 30}));
    EXPECT_EQ(list.Transitions()[1].range(), (FrameRange{50, 20}));
    EXPECT_EQ(list.Transitions()[1].shownSide, TransitionSide::A);
}

TEST_F(Project, OldEffectsGetTheirPresentNames) {
    effects.LoadPlugins();
    Append({50, 50, 50, 50, 50});
    LoadRecords({{0, 45, 1, "Stripe/Reveal"}, {1, 45, 2, "Page"}, {2, 45, 3, "Push"}}, 623);
    LoadRecords({{3, 45, 4, "Circle"}}, 624);
    std::vector<std::string> names;
    for (const Transition& transition : list.Transitions()) names.push_back(transition.effect->name());
    EXPECT_THAT(names, testing::ElementsAre("Basic - Stripe", "Basic - Dissolve", "Push", "Circle"));
    EXPECT_EQ(std::ssize(list.Transitions()[0].effect->block()), effects.GetParamSize("Basic - Stripe"));
    EXPECT_EQ(PresentEffectName("プッシュ", true), "Basic - ﾌﾞﾗｲﾝﾄﾞ･ﾌﾟｯｼｭ");
}

TEST_F(Project, AnOldBlockThatDoesNotFitGivesWayToTheEffectsOwn) {
    effects.LoadPlugins();
    Append({50, 50});
    const std::string stripe = "Basic - Stripe";
    const Bytes own = effects.GetParam(stripe);
    Bytes played = own;
    constexpr std::size_t kAngle = 8;               // The first setting, behind the block's header.
    StoreLe<std::int32_t>(&played.at(kAngle), 45);  // As the transition played last had it.
    ASSERT_TRUE(effects.SetParam(stripe, played) && effects.GetParam(stripe) == played);
    LoadRecords({{0, 45, 1, "Stripe/Reveal"}}, 623);
    EXPECT_EQ(list.Transitions().at(0).effect->block(), own);
}

TEST_F(Project, OldSlowMotionBecomesHalfSpeed) {
    Append({50, 50});
    Join(0, 10);
    const ClipRef insert = Place(ROW_INSERT_AV, {0, 40});
    Place(ROW_INSERT_AV, {60, 10});
    for (const ClipRef ref : {MainAvClip(0), insert}) list.At(ref).fx.legacySlowMotion = true;
    Load(Save());
    EXPECT_EQ(Main(0).attr, (CAviAudioLevel{.firstLevel = 0, .lastLevel = 0, .speed = 50, .baseLength = 50}));
    EXPECT_EQ(list.Transitions().at(0).range(), (FrameRange{90, 10}));
    EXPECT_EQ(Ranges(ROW_INSERT_AV), (FrameRanges{{0, 60}, {60, 10}})) << "it stops at the next";
    EXPECT_EQ(list.At(insert).attr.speed, 67);
}

TEST_F(Project, AdoptsOnlyItsOwnRenderFiles) {
    const TempFolder folder;
    const Bytes header = Words({FourCc("00db"), 120000});
    const auto adopts = [&](const char* name, const Bytes& content) {
        WriteBytes(folder / name, content);
        return IsRenderFile(folder / name, kNtsc);
    };
    EXPECT_TRUE(adopts("Vindral1aF.tmp", header));
    EXPECT_TRUE(adopts("Vindral2.dvf", header));
    EXPECT_FALSE(adopts("Vindral3.avi", header));
    EXPECT_FALSE(adopts("VindralNotes.tmp", header));
    EXPECT_FALSE(adopts("Vindral4.tmp", Words({FourCc("00db"), 144000})));
    EXPECT_FALSE(adopts("Vindral5.tmp", Words({FourCc("01dc"), 120000})));

    Append({50, 50, 50});
    Join(0, 10);
    Join(1, 10);
    list.Transitions()[0].render = {folder / "Vindral2.dvf", true};
    list.Transitions()[1].render = {folder / "Vindral3.avi", true};
    Load(Save());
    EXPECT_TRUE(list.Transitions()[0].render.rendered);
    EXPECT_EQ(list.Transitions()[1].render.name, "");
}

TEST_F(Project, FilterListsKeepTheirOrderAndWhatIsNotInstalled) {
    videoFilters.LoadPlugins(nullptr);
    audioFilters.LoadPlugins(nullptr);
    std::vector<std::string> names;
    videoFilters.GetFilterNames(names);
    audioFilters.GetFilterNames(names);
    CClipFilterParam filters;
    ASSERT_TRUE(filters.AddFilter(names.front(), videoFilters) &&
                filters.AddFilter(names.back(), audioFilters));
    EXPECT_FALSE(filters.AddFilter("No such filter", videoFilters) || filters.MoveFilterUp(0) ||
                 filters.MoveFilterDown(1));
    EXPECT_TRUE(filters.MoveFilterUp(1));
    EXPECT_FALSE(filters.CopyFilter(0, CClipFilterParam()));

    CClipFilterParam copy;
    copy.CopyPacked(filters);
    EXPECT_EQ(copy.GetFilterName(0), names.back());
    Archive stored = Archive::Storing();
    ASSERT_TRUE(copy.SerializeFilters(stored, videoFilters));

    // To the video driver the audio filter in front is one that is not installed: it stays, through
    // a copy too, so that the project keeps it for when it is installed again.
    Archive archive = Archive::Loading(stored.Stored());
    CClipFilterParam loaded;
    EXPECT_FALSE(loaded.SerializeFilters(archive, videoFilters));
    EXPECT_EQ(archive.Remaining(), 0u);
    CClipFilterParam kept;
    kept.Copy(loaded);
    EXPECT_EQ(kept.Count(), 2);
    EXPECT_EQ(kept.GetFilterName(0), names.back());
    EXPECT_EQ(kept.GetFilterName(1), names.front());
    Archive storedAgain = Archive::Storing();
    EXPECT_FALSE(kept.SerializeFilters(storedAgain, videoFilters));
    EXPECT_EQ(storedAgain.Stored(), stored.Stored());
}

TEST(ClipFxParamRecord, ASwitchWithoutABlockIsStoredAsOff) {
    CClipFxParam fx;
    fx.pipEnabled = fx.chromaKeyEnabled = fx.luminanceKeyEnabled = fx.videoBackground = true;
    Archive archive = Archive::Storing();
    fx.Store(archive);
    EXPECT_EQ(archive.Stored(), Words({0, 0, 0, 0, 0x7322D022, 1}));
}

TEST(ClipFxParamRecord, SizesAreNotBelieved) {
    CClipFxParam fx;
    const auto load = [&](const Bytes& bytes) {
        Archive archive = Archive::Loading(bytes);
        fx.Load(archive);
        return archive.Remaining();
    };
    EXPECT_THROW(load(Words({1, 0, 0, 0, 0, 0, 3, 0})), ArchiveError);
    EXPECT_THROW(load(Words({1, 0, 0, 0, 0, 0, 0x7FFFFFFF, 0})), ArchiveError);
    EXPECT_THROW(load(Words({0, 0, 1, 0, 0, 0, 5, 0})), ArchiveError);

    Bytes longKey = Words({0, 1, 0, 0, 0, 0, 1, 4000});
    longKey.resize(longKey.size() + 4000 + 9);
    EXPECT_EQ(load(longKey), 9u);
    EXPECT_EQ(fx.chromaKey.size(), KeyBlockSize(KeyKind::Chroma));
}

}  // namespace
}  // namespace vindral::test
