#pragma once

#include <QCoreApplication>

#include "editor/timeline/document.h"

namespace vindral::timeline {

/// What the pane calls things.
class ItemTexts {
    Q_DECLARE_TR_FUNCTIONS(ItemTexts)

public:
    static QString Name(const EditList& list, Item item);
    /// Empty for a track that is labelled otherwise.
    static QString Name(Track track);
    /// Rich text: the name, the times and whatever else is of note.
    static QString ToolTip(const Document& document, Item item);
    static QString SwitchToolTip(Track track);

private:
    static QString ClipName(const Clip& clip);
    static QStringList ClipNotes(const Document& document, ClipRef clip);
};

}  // namespace vindral::timeline
