#include "devlib/halvo32.h"
#include "editor/engine/compose/osd_texts.h"
#include "platform/settings.h"
#include "tests/editor/engine/compose/timeline_fixture.h"

namespace vindral::test {
namespace {

std::string TextOf(osd::TextId id) { return osd::StyleOf(id).text; }

std::string TextOf(const osd::TimecodeRow& row) {
    std::string text;
    for (const osd::TextId id : row) text += TextOf(id);
    return text;
}

/// The least rectangle around the pixels of one field that differ.
Rect Difference(const Picture& a, const Picture& b, Field field = Field::Even) {
    Rect rect;
    for (int y = FirstLine(field); y < a.view().lines(); y += 2) {
        for (int x = 0; x < kFrameWidth; ++x) {
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) rect = rect.united(Rect::at({x, y}, {1, 1}));
        }
    }
    return rect;
}

TEST(OsdTexts, TimeCodesWrapAtADayAndImpossibleOnesAreHyphens) {
    EXPECT_EQ(TextOf(osd::TimelineTimecodeRow(90000, {Standard::Pal, true})), "01:00:00:00");
    EXPECT_EQ(TextOf(osd::TimelineTimecodeRow(2160013, {Standard::Pal})), "00:00:00:13");
    EXPECT_EQ(TextOf(osd::TimelineTimecodeRow(1800, {Standard::Ntsc, true})), "00:01:00;02");
    EXPECT_EQ(TextOf(osd::SourceTimecodeRow(Timecode{23, 45, 16, 27}, Standard::Ntsc)), "23:45:16:27");
    EXPECT_EQ(TextOf(osd::SourceTimecodeRow(Timecode{23, 45, 16, 27}, Standard::Pal)), "--:--:--:--");
    EXPECT_EQ(TextOf(osd::SourceTimecodeRow(std::nullopt, Standard::Pal)), "--:--:--:--");
}

TEST(OsdTexts, SpeedsAndLevelsFindTheirTexts) {
    const std::map<int, std::string> speeds = {
        {-11, "REV"},    {-10, "Shtl -x32"}, {-9, "Shtl -x16"}, {-1, "Shtl -1/20"}, {0, "Shtl Still"},
        {4, "Shtl 1/2"}, {5, "Shtl x1"},     {10, "Shtl x32"},  {11, "FF"},         {12, "Shtl Still"}};
    for (const auto& [speed, text] : speeds) EXPECT_EQ(TextOf(osd::ShuttleText(speed)), text);

    const std::map<std::uint16_t, std::size_t> hyphens = {{48, 1},    {49, 2},     {3196, 12}, {3798, 12},
                                                          {4514, 13}, {32767, 32}, {32768, 32}};
    for (const auto& [peak, count] : hyphens) EXPECT_EQ(TextOf(osd::LevelBar(peak)), std::string(count, '-'));
}

using OsdTest = TimelineTest;

TEST_F(OsdTest, TheSourceTimeCodeIsThatOfTheUppermostClip) {
    const auto first = Footage({.frames = 10, .timecode = "01:00:00:00"});
    const auto second = Footage({.frames = 10, .timecode = "02:00:00:00"});
    const auto third = Footage({.frames = 10, .timecode = "03:00:00:00"});
    const auto timecodeAt = [this](int frame) {
        ReadFrameSources(Shared(), frame, m_slot);
        return m_slot.sourceTimecode();
    };
    for (const bool fromSubcode : {false, true}) {
        SharedSettings().SetInt("Vindral", "ShowOrgTC", fromSubcode);
        Restart(Standard::Ntsc);
        Engine().AppendMainAvClip(first, 2, 9);
        Engine().AppendMainAvClip(second);
        Engine().AddTransition({.clip = 0, .length = 4});
        Engine().AppendInsertAvClip(third, 7, 7, 6);
        AppendColour(kRed, 1);

        EXPECT_EQ(timecodeAt(1), (Timecode{1, 0, 0, 3}));
        EXPECT_EQ(timecodeAt(5), (Timecode{2, 0, 0, 1}));
        EXPECT_EQ(timecodeAt(6), (Timecode{3, 0, 0, 7}));
        EXPECT_EQ(timecodeAt(14), std::nullopt);
    }
}

TEST_F(OsdTest, IsDrawnOnceItsTextsAreBuilt) {
    AppendColour(kGrey, 10);
    const Picture plain = Compose(0);
    EXPECT_TRUE(Compose(0, {.osd = OsdState{}}) == plain);
    EXPECT_FALSE(Shared().osd.HasTexts());
    Engine().BuildOsdTexts();
    EXPECT_TRUE(Shared().osd.HasTexts()) << "before the first frame that shows them";

    const Picture row = Compose(0, {.osd = OsdState{.levelMeter = false}});
    const Rect rowRect = Difference(plain, row);
    EXPECT_NEAR(rowRect.left, 150 + 50, 6);
    EXPECT_NEAR(rowRect.top, 390 + 5, 10);
    EXPECT_FALSE(m_composed.untouched);
    EXPECT_TRUE(Compose(3, {.osd = OsdState{.levelMeter = false}}) ==
                Compose(0, {.osd = OsdState{.beginTimecode = 3, .levelMeter = false}}));
    EXPECT_GT(Difference(row, Compose(0, {.osd = OsdState{}})).top, 390 + 30);
    EXPECT_FALSE(Difference(Picture(Standard::Ntsc), Compose(10, {.osd = OsdState{}})).empty());

    // In a whole frame the even lines say "even" and the odd ones "odd".
    const OsdState named{.fieldName = true};
    const Picture both = Compose(0, {.osd = named});
    const Picture odd = Compose(0, {.oneField = FieldChoice::Earlier, .osd = named});
    const Picture even = Compose(0, {.oneField = FieldChoice::Later, .osd = named});
    EXPECT_TRUE(Difference(both, odd, Field::Odd).empty());
    EXPECT_TRUE(Difference(both, even, Field::Even).empty());
    EXPECT_GT(Difference(odd, even).left, rowRect.right);
}

// An export switches the display off until it ends. Switched on again meanwhile, it shows in the
// export's pictures as playback shows it, but for the level meter.
TEST_F(OsdTest, AnExportShowsItOnlyWhenSwitchedOnAgainAndWithoutTheLevels) {
    AppendColour(kGrey, 10);
    Engine().BuildOsdTexts();
    EditModes& modes = Engine().Modes();
    modes.m_bDrawLapTimecode = true;
    modes.m_bDrawField = true;

    ASSERT_TRUE(Engine().StartExportFeed(48000, 0, 10, true));
    EXPECT_FALSE(modes.m_bDrawLapTimecode);
    Picture taken(Standard::Ntsc);
    ASSERT_TRUE(Engine().GetExportFrame(taken));
    EXPECT_TRUE(taken == Compose(0));

    modes.m_bDrawLapTimecode = true;
    // The feed has drawn the next frame already.
    for (int frame = 1; frame <= 2; ++frame) ASSERT_TRUE(Engine().GetExportFrame(taken));
    Engine().StopExportFeed();
    EXPECT_TRUE(modes.m_bDrawLapTimecode) << "as it was before the export";
    modes.m_bDrawLapTimecode = false;

    const OsdState playing{.transport = OsdState::Transport::Play,
                           .dropFrame = DeviceTimecodeFormat().drops(),
                           .fieldName = true};
    OsdState withoutLevels = playing;
    withoutLevels.levelMeter = false;
    EXPECT_TRUE(taken == Compose(2, {.osd = withoutLevels}));
    EXPECT_FALSE(taken == Compose(2, {.osd = playing}));
}

}  // namespace
}  // namespace vindral::test
