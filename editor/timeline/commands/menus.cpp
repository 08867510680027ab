#include "editor/timeline/commands/menus.h"

#include <QMenu>

#include "editor/timeline/commands/commands.h"

namespace vindral::timeline {
namespace {

using Command = TimelineCommand;

MenuPlan ClipMenu(ClipRef clip) {
    using enum TimelineCommand;
    MenuPlan plan{{Separate, Delete},
                  {ChangeColour, Speed, Duration},
                  {VideoFilters, AudioFilters, PictureInPicture, Key},
                  {SplitSound, SplitChannels, Unlink, Resync, MuteClip, ResetLevels},
                  {MarkSelection, Group, Ungroup, SaveClip},
                  {ClipProperties}};
    if (clip.isMainAv()) {
        plan.front().push_back(DeleteLeavingSpace);
        plan.insert(plan.begin() + 2, {AddTransition, PasteTransition, FadeIn, FadeOut});
    }
    return plan;
}

MenuPlan EmptyLaneMenu(Track track) {
    using enum TimelineCommand;
    if (track.isTitleRow()) return {{AddTitle}};
    if (track.isExAudio()) return {{AddFiles}};
    if (track.kind == ItemKind::Transition)
        return {{AddTransition, StartTransitionHere, EndTransitionHere, PasteTransition},
                {AddAllTransitions}};
    return {{AddFiles, AddColourClip}};
}

}  // namespace

MenuPlan PlanOf(TimelineMenu menu) {
    using enum TimelineCommand;
    switch (menu) {
    case TimelineMenu::Edit:
        return {{Undo, Redo},
                {Separate, Delete, DeleteLeavingSpace},
                {Group, Ungroup},
                {Ripple, FixTotalFrames, Snap}};
    case TimelineMenu::Clip:
        return {{AddFiles, AddColourClip},
                {ChangeColour, Speed, Duration},
                {SplitSound, SplitChannels, Unlink, Resync},
                {MuteClip, ResetLevels},
                {SaveClip, ClipProperties}};
    case TimelineMenu::Effects:
        return {{AddTransition, StartTransitionHere, EndTransitionHere, AddAllTransitions, EditTransition},
                {CopyTransition, PasteTransition, RenderTransition},
                {FadeIn, FadeOut},
                {AddTitle, EditTitle, EditTitleMotion},
                {VideoFilters, AudioFilters, PictureInPicture, Key}};
    case TimelineMenu::Marks:
        return {{MarkIn, MarkOut, MarkSelection, ClearMarks},
                {GoToIn, GoToOut},
                {PreviousEditPoint, NextEditPoint, PreviousIndex, NextIndex}};
    case TimelineMenu::View: return {{ZoomIn, ZoomOut, ZoomToFit}, {ShowThumbnails}};
    }
    return {};
}

MenuPlan ContextMenuFor(const Hit& hit) {
    using enum TimelineCommand;
    if (hit.zone == Zone::Ruler || hit.zone == Zone::Mark)
        return {{MarkIn, MarkOut, ClearMarks}, {ZoomIn, ZoomOut, ZoomToFit}};
    switch (hit.item.kind) {
    case ItemKind::Clip: return ClipMenu(hit.item.clip());
    case ItemKind::Transition:
        return {{EditTransition, Duration}, {CopyTransition, PasteTransition}, {RenderTransition}, {Delete}};
    case ItemKind::Title: return {{EditTitle, EditTitleMotion, Duration}, {Delete}};
    case ItemKind::Group: return {{Ungroup, MarkSelection}, {Delete, DeleteLeavingSpace}};
    case ItemKind::None: break;
    }
    return EmptyLaneMenu(hit.lane.track);
}

std::optional<TimelineCommand> DoubleClickCommandFor(const EditList& list, const Hit& hit) {
    const Track track = hit.lane.track;
    if (track.isTitleRow()) return hit.item.isSet() ? Command::EditTitle : Command::AddTitle;
    if (track.kind == ItemKind::Transition)
        return hit.item.isSet() ? Command::EditTransition : Command::AddTransition;
    if (const Clip* clip = list.FindClip(hit.item.clip())) {
        if (clip->source->id.isColourClip()) return Command::ChangeColour;
        return track.isVideo() ? Command::VideoFilters : Command::AudioFilters;
    }
    return list.GetTimelineLength() == 0 ? std::optional(Command::AddFiles) : std::nullopt;
}

void FillMenu(QMenu& menu, const Commands& commands, const MenuPlan& plan, DisabledCommands disabled) {
    for (const auto& run : plan) {
        if (&run != &plan.front()) menu.addSeparator();
        for (const TimelineCommand command : run) {
            QAction* action = commands.Action(command);
            if (action->isEnabled() || disabled == DisabledCommands::Shown) menu.addAction(action);
        }
    }
}

}  // namespace vindral::timeline
