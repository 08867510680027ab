#include "editor/shell/commands/source_watch.h"

#include <QApplication>

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/generated_clips.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/event_pump.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral {
namespace {

/// Has the clips that show the image read it again. False when it is no image any more.
bool ReloadStill(CMltAvi& engine, const std::string& image) {
    const std::optional<SourceId> still = MakeStillSource(image, {engine.GetStandard(), IsWideEditMode()});
    if (!still) return false;
    for (int col = 0; const Clip* clip = engine.GetClip(MainAvClip(col)); ++col) {
        if (clip->source->id.name == image) engine.ReplaceMainAvClipSource(col, *still, clip->length);
    }
    for (int col = 0; const Clip* clip = engine.GetClip(InsertAvClip(col)); ++col) {
        if (clip->source->id.name == image) engine.ReplaceInsertAvClipSource(col, *still, clip->length);
    }
    return true;
}

}  // namespace

SourceWatch::SourceWatch(CCutdeckView& view) : m_view(view), m_engine(view.Engine()) {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_inBackground = state != Qt::ApplicationActive; });
}

void SourceWatch::OnNotification(Notification id, int) {
    if (id != ID_ENGINE_TICK || m_inBackground == m_hasLetGo || !IsIdle()) return;
    m_hasLetGo = m_inBackground;
    m_hasLetGo ? LetGo() : TakeUp();
}

bool SourceWatch::IsIdle() const {
    // Under a dialog or an export the engine reads as idle, though its sources are in use.
    return !m_engine.IsBusy() && m_view.TakesCommands() && !QApplication::activeModalWidget() &&
           !EventPump::IsRunning() && QApplication::mouseButtons() == Qt::NoButton;
}

void SourceWatch::LetGo() {
    m_engine.StoreSourceFileTimes();
    m_engine.CloseSourceFiles();
}

void SourceWatch::TakeUp() {
    bool changed = m_engine.ReopenSourceFiles();
    changed |= ReloadChangedStills();
    if (changed) m_view.Timeline().CommitEdit(tr("Reload changed files"));
    if (m_engine.CheckTitleBitmapsChanged(true) || changed) m_view.ShowCurrentFrame();
}

bool SourceWatch::ReloadChangedStills() {
    std::vector<std::string> images;
    const auto sources = std::ssize(m_engine.Model().sources.OpenSources());
    for (int index = 0; index < sources; ++index) {
        if (auto image = m_engine.IsSourceFileChanged(index)) images.push_back(std::move(*image));
    }
    bool reloaded = false;
    for (const std::string& image : images) reloaded |= ReloadStill(m_engine, image);
    return reloaded;
}

}  // namespace vindral
