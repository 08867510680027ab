#include "editor/shell/cutdeck_doc.h"

#include "editor/engine/media/file_names.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/file_choice.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/file.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {

namespace fs = std::filesystem;

bool CCutdeckDoc::IsProjectName(const fs::path& file) { return HasEnding(file, kExtension); }

CCutdeckDoc::CCutdeckDoc(CTimelineWnd& timeline) : m_timeline(timeline) {
    connect(&timeline, &CTimelineWnd::ModifiedChanged, this, &CCutdeckDoc::Changed);
}

QString CCutdeckDoc::Title() const { return m_path.empty() ? tr("Untitled") : PathText(m_path.stem()); }

fs::path CCutdeckDoc::Folder() const { return m_path.empty() ? LastChosenFolder() : m_path.parent_path(); }

bool CCutdeckDoc::IsModified() const { return m_timeline.IsModified(); }

bool CCutdeckDoc::New() {
    m_timeline.StopPlaybackAndWait(false);
    if (!m_timeline.Engine().ClearTimeline()) return false;
    m_timeline.ResetForProject();
    SetPath({});
    return true;
}

bool CCutdeckDoc::Open(const fs::path& file) {
    m_timeline.StopPlaybackAndWait();
    const WaitCursor wait;
    if (!m_timeline.Engine().LoadProject(file)) return false;
    m_timeline.ResetForProject();
    SetPath(file);
    return true;
}

bool CCutdeckDoc::Save(const fs::path& file) {
    m_timeline.StopPlaybackAndWait();
    if (!MayWriteOver(file)) return false;
    CMltAvi& engine = m_timeline.Engine();
    // What the project is about to name must outlast the cleaning of temporary files.
    engine.KeepTempSourceFiles();
    engine.KeepRenderFiles();
    if (!engine.SaveProject(file)) return false;
    m_timeline.MarkSaved();
    SetPath(file);
    return true;
}

/// Another editor may have saved the same project since this one read or wrote it.
bool CCutdeckDoc::MayWriteOver(const fs::path& file) const {
    std::error_code ignored;
    if (m_path.empty() || !fs::equivalent(file, m_path, ignored) || FileTime(file) == m_fileTime) return true;
    return Ui().AskYesNo(tr("This project has been saved by another program since it was opened here.\n"
                            "Save over it, and lose what was saved there?")
                             .toStdString(),
                         {});
}

void CCutdeckDoc::SetPath(const fs::path& file) {
    std::error_code ignored;
    m_path = file.empty() ? file : fs::absolute(file, ignored).lexically_normal();
    m_fileTime = m_path.empty() ? std::nullopt : FileTime(m_path);
    emit Changed();
}

}  // namespace vindral
