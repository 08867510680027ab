#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <span>

#include "dv/timecode.h"
#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edit_defaults.h"
#include "editor/timeline/edits/outcome.h"
#include "editor/timeline/transport.h"
#include "editor/timeline/undo_history.h"

namespace vindral::timeline {

struct Placement;

/// The IN and OUT marks; both frames belong to the marked range.
struct Marks {
    std::optional<int> in;
    std::optional<int> out;

    static Marks around(FrameRange range) { return {range.start, range.last()}; }
    /// A mark that is set beyond the other one takes that away.
    Marks withIn(int frame) const { return {frame, out && *out >= frame ? out : std::nullopt}; }
    Marks withOut(int frame) const { return {in && *in <= frame ? in : std::nullopt, frame}; }
    bool operator==(const Marks&) const = default;
};

/// What the pane's view, tools and commands share: the engine, the selection, the marks and the
/// undo history. Every edit goes through here, and so is either whole and undoable, or not at all.
class Document : public QObject {
    Q_OBJECT

public:
    Document();

    CMltAvi& Engine() { return m_engine; }
    const CMltAvi& Engine() const { return m_engine; }
    const EditList& List() const { return m_engine.List(); }
    TimelineTransport& Transport() { return m_transport; }
    int PlayHead() const { return m_transport.PlayHead(); }
    EditDefaults Defaults() const { return EditDefaults::read(m_engine.GetStandard()); }

    /// Stops playback, runs the edit and commits it. When it is refused, takes it back and says why.
    bool Apply(const QString& name, const std::function<Outcome()>& edit);
    /// Makes an undo step of whatever has changed since the last one, or takes that back if invalid.
    bool Commit(const QString& name);
    void Discard();
    /// One undo step for all the files; returns how many were added.
    int AddFiles(std::span<const std::filesystem::path> files, const Placement& place);

    const UndoHistory& History() const { return m_history; }
    void Undo();
    void Redo();
    void MarkSaved();
    /// The engine holds another project now.
    void Reset();

    Item Selection() const { return m_selection; }
    void Select(Item item);
    /// The selected clip, or else the one whose picture is at the frame.
    ClipRef ClipFor(int frame) const;

    const Marks& GetMarks() const { return m_marks; }
    void SetMarks(const Marks& marks);
    /// Limited to the timeline.
    std::optional<FrameRange> MarkedRange() const;

    void Lock(bool lock);
    /// A lighter lock, under which the user may still move the play head.
    void LockEdits(bool lock);
    bool IsLocked() const { return IsPlayHeadLocked() || m_editsLocked; }
    bool IsPlayHeadLocked() const { return m_locks > 0; }
    bool Snaps() const { return m_snaps; }
    bool& SnapMode() { return m_snaps; }

    /// A timeline frame as the ruler labels it.
    QString PositionText(int frame) const;
    static QString LengthText(int frames);

signals:
    /// The edit list, by an undo step or by taking one back.
    void Edited();
    /// Anything that is drawn, or that a command depends on, apart from the play head.
    void Changed();
    void MarksChanged();
    void ModifiedChanged(bool modified);
    void Message(const QString& text);

private:
    bool CommitOrRestore(const QString& name, const ProjectSnapshot& before, Outcome outcome);
    void RestorePresent();
    void AnnounceEdit();
    void AnnounceModified();

    CMltAvi m_engine;
    TimelineTransport m_transport{m_engine};
    UndoHistory m_history;
    Item m_selection;
    Marks m_marks;
    int m_locks = 0;
    bool m_editsLocked = false;
    bool m_snaps = true;
    bool m_announcedModified = false;
};

}  // namespace vindral::timeline
