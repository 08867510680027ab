#include "editor/timeline/commands/commands.h"
#include "editor/timeline/index_search.h"
#include "editor/timeline/view/timeline_view.h"

namespace vindral::timeline {

void Commands::DefineMarksMenu() {
    using enum TimelineCommand;
    const Marks& marks = m_document.GetMarks();
    const auto hasFrames = [this] { return m_list.GetTimelineLength() > 0; };
    const auto hasFrame = [this] { return Frame() < m_list.GetTimelineLength(); };

    Define(MarkIn, {tr("Mark IN"), "I", Glyph::MarkIn}, hasFrame,
           [this, &marks] { m_document.SetMarks(marks.withIn(Frame())); });
    Define(MarkOut, {tr("Mark OUT"), "O", Glyph::MarkOut}, hasFrame,
           [this, &marks] { m_document.SetMarks(marks.withOut(Frame())); });
    Define(
        MarkSelection, {tr("Mark the Selection"), "X"}, [this] { return CurrentItem().isSet(); },
        [this] { m_document.SetMarks(Marks::around(RangeOf(m_list, CurrentItem()))); });
    Define(
        ClearMarks, {tr("Clear Marks"), "Shift+X"}, [&marks] { return marks != Marks{}; },
        [this] { m_document.SetMarks({}); });

    Define(
        GoToIn, {tr("Go to IN"), "Shift+I"}, [&marks] { return marks.in.has_value(); },
        [this, &marks] { GoTo(*marks.in); });
    Define(
        GoToOut, {tr("Go to OUT"), "Shift+O"}, [&marks] { return marks.out.has_value(); },
        [this, &marks] { GoTo(*marks.out); });
    Define(PreviousEditPoint, {tr("Previous Edit Point"), "Up"}, hasFrames, [this] { GoToEditPoint(-1); });
    Define(NextEditPoint, {tr("Next Edit Point"), "Down"}, hasFrames, [this] { GoToEditPoint(1); });
    Define(PreviousIndex, {tr("Previous Shot in the Clip"), "Alt+Home"}, hasFrames,
           [this] { GoTo(FindIndex(m_list, Frame(), -1)); });
    Define(NextIndex, {tr("Next Shot in the Clip"), "Alt+End"}, hasFrames,
           [this] { GoTo(FindIndex(m_list, Frame(), 1)); });
}

void Commands::GoTo(int frame) {
    m_document.Transport().JumpToFrame(frame);
    m_view.EnsureFrameVisible(m_document.PlayHead());
}

void Commands::GoToEditPoint(int direction) {
    m_document.Transport().GoToEditPoint(direction);
    m_view.EnsureFrameVisible(m_document.PlayHead());
}

}  // namespace vindral::timeline
