#include "editor/timeline/undo_history.h"

namespace vindral::timeline {

void UndoHistory::Reset(ProjectSnapshot state) {
    *this = {};
    m_steps.front().state = std::move(state);
}

void UndoHistory::Push(QString name, ProjectSnapshot state, int undoSteps) {
    m_steps.resize(m_present + 1);
    m_steps.push_back({std::move(name), std::move(state), ++m_lastSerial});
    while (std::ssize(m_steps) - 1 > undoSteps) m_steps.pop_front();
    m_present = m_steps.size() - 1;
}

}  // namespace vindral::timeline
