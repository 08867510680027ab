#include "editor/effects/ui/title/title_draft.h"

#include <gmock/gmock.h>

#include "editor/effects/title/title_defaults.h"
#include "editor/effects/ui/title/title_options.h"

namespace vindral {
namespace {

using testing::ElementsAre;

TitleDraft DraftOf(std::initializer_list<const char*> texts) {
    CTitleObj title;
    for (const char* text : texts) title.AddTextObj().text = text;
    return TitleDraft(title, {}, true);
}

std::vector<std::string> TextsOf(TitleDraft& draft) {
    std::vector<std::string> texts;
    for (const auto& element : draft.Title().elements()) texts.push_back(element->text);
    return texts;
}

TEST(TitleDraft, DeletingSelectsTheNeighbourAndLeavesOneEmptyTextInTheLastStyle) {
    TitleDraft draft = DraftOf({"a", "b", "c", "d"});
    draft.DeleteElement();
    EXPECT_EQ(draft.Current().text, "b");

    draft.SelectElement(draft.Title().element(2), false);
    draft.DeleteElement();
    EXPECT_EQ(draft.Current().text, "c");

    draft.DeleteElement();
    draft.Current().font.size = 77;
    draft.DeleteElement();
    EXPECT_THAT(TextsOf(draft), ElementsAre(""));
    EXPECT_EQ(draft.Current().font.size, 77);
    EXPECT_TRUE(draft.IsEditing());
    EXPECT_EQ(draft.Finished(kNormalSupersampling).elementCount(), 0);
}

TEST(TitleDraft, AnEmptyTextGoesWhenItIsLeftUnlessItIsTheLast) {
    TitleDraft draft = DraftOf({"a"});
    draft.NewTextElement();
    draft.NewTextElement();
    draft.CopyElement();
    EXPECT_THAT(TextsOf(draft), ElementsAre("a", ""));

    draft.SetTextEditMode(false);
    EXPECT_THAT(TextsOf(draft), ElementsAre("a"));
    EXPECT_FALSE(draft.IsEditing());

    draft.SetTextEditMode(true);
    draft.SetText("");
    draft.SetTextEditMode(false);
    EXPECT_THAT(TextsOf(draft), ElementsAre(""));
    EXPECT_TRUE(draft.IsEditing());
}

TEST(TitleDraft, TheOrderDecidesWhichElementIsPicked) {
    TitleDraft draft = DraftOf({"back", "front"});
    const Point inBoth{75, 55};
    EXPECT_EQ(draft.ElementAt(inBoth)->text, "front");
    draft.MoveElementFront();
    draft.MoveElementFront();
    EXPECT_EQ(draft.ElementAt(inBoth)->text, "back");
    EXPECT_FALSE(draft.SelectAdjacentElement(false));
    EXPECT_TRUE(draft.SelectAdjacentElement(true));
    EXPECT_EQ(draft.Current().text, "front");
}

TEST(TitleDraft, VerticalWritingKeepsItsRightEdge) {
    TitleDraft draft = DraftOf({"一"});
    draft.Current().font.faceName = "@Arial";
    draft.Measure();
    const Rect before = draft.Current().box;
    draft.SetText("一\n二\n三");
    EXPECT_EQ(draft.Current().box.right, before.right);
    EXPECT_LT(draft.Current().position.x, before.left);
}

TEST(NewTitle, TakesTheLastStyleOrElseTheLastTextColour) {
    RememberTextColor({1, 2, 3});
    EXPECT_EQ(MakeNewTitle(4).element(0).style.face.fill.solid, (Rgb{1, 2, 3}));

    CTextObj last;
    last.text = "old words";
    last.font.size = 64;
    SaveDefaultText(last);
    const CTitleObj title = MakeNewTitle(4);
    EXPECT_EQ(title.row(), 4);
    EXPECT_EQ(title.element(0).font.size, 64);
    EXPECT_EQ(title.element(0).text, "");
}

}  // namespace
}  // namespace vindral
