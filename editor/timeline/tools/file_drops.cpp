#include "editor/timeline/tools/file_drops.h"

#include <QDropEvent>
#include <QMimeData>

#include "editor/engine/media/file_names.h"
#include "editor/timeline/edits/adding.h"
#include "editor/timeline/edits/room.h"
#include "editor/timeline/view/timeline_view.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

std::vector<std::filesystem::path> FilesOf(const QDropEvent& event) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile()) files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

bool IsProject(const std::filesystem::path& file) { return HasEnding(file, ".qlt"); }

/// Never as a move, after which a file manager would delete the footage.
void AcceptAsCopy(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

}  // namespace

FileDrops::FileDrops(Document& document, TimelineView& view) : m_document(document), m_view(view) {
    view.viewport()->setAcceptDrops(true);
    view.viewport()->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: Hover(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragLeave: m_view.SetFeedback({}); return true;
    case QEvent::Drop: Drop(*static_cast<QDropEvent*>(event)); return true;
    default: return false;
    }
}

Placement FileDrops::PlaceOf(const QDropEvent& event) const {
    const Layout& layout = m_view.GetLayout();
    const QPoint point = event.position().toPoint();
    const Lane* lane = layout.LaneAt(point.y());
    const Track track = lane ? lane->track : Track{};
    const int frame = m_document.List().GetTimelineLength() == 0 ? 0 : layout.scale.cutNear(point.x());
    return {track.kind == ItemKind::Transition ? ClipTrack(ROW_MAIN_AV) : track, frame};
}

void FileDrops::Hover(QDropEvent& event) {
    const auto files = FilesOf(event);
    if (files.empty() || m_document.IsLocked()) return event.ignore();
    AcceptAsCopy(event);
    if (IsProject(files.front())) return;

    const EditList& list = m_document.List();
    const Placement place = PlaceOf(event);
    if (IsSoundFile(files.front()) || place.track.isInsertAv() || place.track.isExAudio()) {
        m_view.SetFeedback({.guide = place.frame,
                            .label = m_document.PositionText(place.frame),
                            .pointer = event.position().toPoint()});
    } else {
        const int before =
            place.track.isMainAv() ? NearestInsertionPoint(list, place.frame) : list.ClipCount(ROW_MAIN_AV);
        m_view.SetFeedback({.insertion = list.GetMainAvClipStart(before)});
    }
}

void FileDrops::Drop(QDropEvent& event) {
    m_view.SetFeedback({});
    const auto files = FilesOf(event);
    if (files.empty() || m_document.IsLocked()) return event.ignore();
    AcceptAsCopy(event);
    // Later, so that the program they came from does not wait for a message to be dismissed.
    QTimer::singleShot(0, this, [this, files, place = PlaceOf(event)] {
        if (IsProject(files.front())) {
            emit ProjectDropped(PathText(files.front()));
        } else {
            m_document.AddFiles(files, place);
        }
    });
}

}  // namespace vindral::timeline
