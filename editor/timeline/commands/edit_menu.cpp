#include "editor/timeline/commands/commands.h"
#include "editor/timeline/edits/removing.h"
#include "editor/timeline/edits/separating.h"

namespace vindral::timeline {

void Commands::DefineEditMenu() {
    using enum TimelineCommand;
    const auto hasSelection = [this] { return m_document.Selection().isSet(); };

    Define(
        Undo, {tr("&Undo"), "Ctrl+Z"}, [this] { return m_document.History().CanUndo(); },
        [this] { m_document.Undo(); });
    Define(
        Redo, {tr("&Redo"), "Ctrl+Shift+Z; Ctrl+Y"}, [this] { return m_document.History().CanRedo(); },
        [this] { m_document.Redo(); });
    DefineEdit(
        Separate, {tr("Separate"), "C", Glyph::Scissors}, [this] { return ClipToSeparate().isSet(); },
        [this] { return timeline::Separate(m_engine, ClipToSeparate(), Frame()); });
    DefineEdit(Delete, {tr("Delete"), "Del", Glyph::Bin}, hasSelection,
               [this] { return Remove(m_engine, m_document.Selection()); });
    DefineEdit(DeleteLeavingSpace, {tr("Delete Without Ripple"), "Shift+Del"}, hasSelection,
               [this] { return Remove(m_engine, m_document.Selection(), true); });

    DefineEdit(
        Group, {tr("Group"), "Ctrl+G"},
        [this] { return m_document.MarkedRange() || (CurrentItem().isSet() && CurrentGroup() == kNone); },
        [this] { return MakeGroup(); });
    DefineEdit(
        Ungroup, {tr("Ungroup"), "Ctrl+Shift+G"}, [this] { return CurrentGroup() != kNone; },
        [this] {
            m_engine.RemoveGroup(CurrentGroup());
            return Outcome();
        });

    DefineSwitch(Ripple, {tr("Ripple the Other Tracks"), "R", Glyph::Ripple}, "RippleEdit",
                 m_engine.Modes().m_bRipple);
    DefineSwitch(FixTotalFrames, {tr("Fix total frames"), {}, Glyph::FixedLength}, "HoldTotalFrames",
                 m_engine.Modes().m_bHoldTotalFrames);
    DefineSwitch(Snap, {tr("Snap to Edit Points"), "N", Glyph::Magnet}, "Snap", m_document.SnapMode());
}

/// Of the marked range, or else of the current item.
Outcome Commands::MakeGroup() {
    const auto range =
        m_engine.WidenToGroupRange(m_document.MarkedRange().value_or(RangeOf(m_list, CurrentItem())));
    if (!range) return Refusal::CannotGroup;
    m_engine.AddGroup(*range);
    m_document.SetMarks({});
    return GroupItem(m_engine.GetGroupIndexAt(range->start));
}

}  // namespace vindral::timeline
