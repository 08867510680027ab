#pragma once

#include <QString>
#include <deque>

#include "editor/engine/project/snapshot.h"

namespace vindral::timeline {

/// The states that a project has been in, one of which is the present one.
class UndoHistory {
public:
    /// Forgets everything; `state` is the only one, and counts as saved.
    void Reset(ProjectSnapshot state);
    /// The edit `name` has led to `state`. What could be redone goes, and so does what lies more
    /// than `undoSteps` back.
    void Push(QString name, ProjectSnapshot state, int undoSteps);

    const ProjectSnapshot& Present() const { return m_steps[m_present].state; }
    bool CanUndo() const { return m_present > 0; }
    bool CanRedo() const { return m_present + 1 < m_steps.size(); }
    /// Empty when there is no such step.
    QString UndoName() const { return CanUndo() ? m_steps[m_present].name : QString(); }
    QString RedoName() const { return CanRedo() ? m_steps[m_present + 1].name : QString(); }

    /// These change which state is the present one. There must be a step to take.
    void Undo() { --m_present; }
    void Redo() { ++m_present; }

    void MarkSaved() { m_savedSerial = m_steps[m_present].serial; }
    bool IsModified() const { return m_savedSerial != m_steps[m_present].serial; }

private:
    struct Step {
        QString name;
        ProjectSnapshot state;
        int serial = 0;
    };

    std::deque<Step> m_steps = std::deque<Step>(1);
    std::size_t m_present = 0;
    int m_lastSerial = 0;
    int m_savedSerial = 0;
};

}  // namespace vindral::timeline
