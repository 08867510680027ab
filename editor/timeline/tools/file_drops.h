#pragma once

#include <QObject>

class QDropEvent;

namespace vindral::timeline {

class Document;
class TimelineView;
struct Placement;

/// Takes files that are dragged onto a view, and shows beforehand where they would go.
class FileDrops : public QObject {
    Q_OBJECT

public:
    FileDrops(Document& document, TimelineView& view);

signals:
    void ProjectDropped(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Placement PlaceOf(const QDropEvent& event) const;
    void Hover(QDropEvent& event);
    void Drop(QDropEvent& event);

    Document& m_document;
    TimelineView& m_view;
};

}  // namespace vindral::timeline
