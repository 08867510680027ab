#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "dv/frame_range.h"
#include "editor/engine/edit/clip_ref.h"
#include "editor/timeline/timeline_command.h"
#include "platform/notification.h"

class QAction;
class QMenu;

namespace vindral {

class CMltAvi;

/// The timeline pane. It owns the project's edit engine, shows its edit list and changes it.
///
/// This is a face over the parts in this folder. Dialogs for effects are not here: the pane asks
/// for them by signal, and they report back through Edit or CommitEdit.
class CTimelineWnd : public QWidget {
    Q_OBJECT

public:
    /// The device must be open, since the engine takes its video standard from it.
    explicit CTimelineWnd(QWidget* parent = nullptr);
    ~CTimelineWnd() override;

    CMltAvi& Engine() const;

    // ---- Commands

    /// Has its text, shortcut and tool tip, and keeps its enabled and checked states up to date.
    /// The checkable ones remember their state in the profile. The keys taken are Ctrl+Z,
    /// Ctrl+Shift+Z, Ctrl+Y, Del, Shift+Del, Ctrl+G, Ctrl+Shift+G, Ctrl+I, Ctrl+D, Ctrl+T, Ctrl+R,
    /// Ctrl+L, Ctrl+0, Ctrl and plus or minus, plus, minus, C, R, N, T, I, O, X, Shift+I, Shift+O,
    /// Shift+X, the two square brackets, Up, Down, Alt+Home, Alt+End and Alt+K.
    QAction* Action(TimelineCommand command) const;
    /// Appends a group of commands to a menu, with separators between them.
    void FillMenu(QMenu& menu, TimelineMenu group) const;

    /// While any lock is held the pane only shows: its commands are disabled, and the mouse neither
    /// edits nor scrubs. The transport operations below still work. Calls nest.
    void LockView();
    void UnlockView();
    /// The same for one tool that needs the user to find frames: the ruler still scrubs.
    void LockEdits();
    void UnlockEdits();
    /// By either kind of lock.
    bool IsViewLocked() const;
    bool IsPlayHeadLocked() const;
    /// The output is taken by something else, such as the deck. Editing goes on, but the pane
    /// neither plays nor shows frames.
    void SetHardwareBusy(bool busy);
    bool IsHardwareBusy() const;
    /// A capture or a render is running.
    bool IsDriverBusy() const;

    // ---- The project

    /// Appends AVI files and images to Main AV, and puts WAV files on Ex Audio at the play head, as
    /// one undo step. Tells the user about each file that can't be added; returns how many were.
    int AddFiles(std::span<const std::filesystem::path> files);
    /// Puts a WAV file at that place, or on the next track that has room there. One undo step.
    bool AddSound(const std::filesystem::path& file, int track, int start);

    /// Stops playback, runs `change` on the engine and makes the result an undo step. When `change`
    /// gives false or leaves an invalid timeline, all it did is taken back and the result is false.
    /// `name` completes "Undo ...". `change` may run a modal dialog.
    bool Edit(const QString& name, const std::function<bool()>& change);
    /// The same in two halves, for a dialog that changes the engine while it is open: one of these
    /// follows when it closes. DiscardEdit goes back to the last undo step.
    bool CommitEdit(const QString& name);
    void DiscardEdit();
    /// Repaints and updates the commands, after the engine or its modes were changed from outside.
    void Refresh();

    /// After the engine was cleared or has loaded a project: forgets the undo history, the marks
    /// and the selection, fits the zoom, shows the current frame, and counts as unmodified.
    void ResetForProject();
    /// Undoing back to the state that was saved makes it false again.
    bool IsModified() const;
    void MarkSaved();

    /// From the IN mark to the OUT mark, both included. A missing mark is that end of the timeline;
    /// with neither there is no range.
    std::optional<FrameRange> MarkedRange() const;
    void SetMarkedRange(std::optional<FrameRange> range);
    /// The selected clip, or else the one whose picture is at the play head. Unset when none.
    ClipRef CurrentClip() const;
    void SelectTitle(int title);

    // ---- Transport

    /// The window that the engine's jobs notify.
    void SetJobOwner(WindowHandle owner);
    /// Plays from the play head, or from the start when it stands at the end; while playing, it
    /// toggles the pause. With `marked`, plays the marked range. False when nothing was started.
    bool StartPlayback(bool loop = false, bool marked = false);
    /// Returns at once when nothing plays. With `reposition`, shows the frame it stopped at.
    void StopPlaybackAndWait(bool reposition = true);
    void ToggleShuttle();
    /// Stops playback and shows the frame, limited to the timeline. Unless `quiet`, scrolls to it.
    void JumpToFrame(int frame, bool quiet = false);
    /// The same for one who may call on every mouse move: at most one picture a frame period is shown.
    void JumpToFramePaced(int frame);
    /// One frame forward or back, by the sign, with its sound.
    void Step(int direction);
    /// Stops playback and shows the clip's first frame, and scrolls to it.
    void GoToMainAvClip(int clip);
    void EnsureFrameVisible(int frame);
    /// Moves the play head to where the engine is. Due on every tick and when a job has ended;
    /// costs nothing while the position stands. With `stopped`, after playback broke off, scrolls there.
    void UpdateStripDuringPlayback(bool stopped = false);
    /// The frame at which the play head is drawn.
    int PlayHead() const;

    // ---- For the effect dialogs

    void NotifyFilterDialogPosition(int frame) { emit FilterDialogPosition(frame); }
    void RequestFullPreviewSize() { emit FullPreviewSizeRequested(); }

signals:
    /// The edit list has changed, by an edit, an undo or a redo.
    void TimelineChanged();
    void ModifiedChanged(bool modified);
    void PositionChanged(int frame);
    void MarksChanged();
    /// A line for the status bar: why an edit was refused.
    void StatusMessage(const QString& text);
    /// A project file was dropped on the pane.
    void ProjectDropped(const QString& file);

    // Requests for dialogs. Playback has been stopped.
    void EditTransitionRequested(int transition);
    /// The range is free on that row.
    void AddTitleRequested(int row, vindral::FrameRange range);
    void EditTitleRequested(int title);
    void TitleMotionRequested(int title);
    void VideoFiltersRequested(vindral::ClipRef clip);
    void AudioFiltersRequested(vindral::ClipRef clip);
    void PictureInPictureRequested(vindral::ClipRef clip);
    /// For an Insert AV clip.
    void KeyRequested(vindral::ClipRef clip);
    void SaveClipRequested(vindral::ClipRef clip);
    /// Renders ahead that transition alone, whether or not it was rendered before.
    void RenderTransitionRequested(int transition);

    void FilterDialogPosition(int frame);
    void FullPreviewSizeRequested();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace vindral
