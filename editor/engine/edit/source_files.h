#pragma once

#include "editor/engine/edit/edit_model.h"

// Sources and the files behind them, which other programs may change while ours is in the background.

namespace vindral::edit {

/// The source pool's opener: opens the source to be read at the project's rate, or says why not.
std::shared_ptr<Source> OpenSource(const SourceId& id);

/// The rate of the source's sound; 0 when it has none or its file is closed.
int GetSourceAudioRate(const Source& source);

/// Lets go of every AVI file. True when one was open.
bool CloseSourceFiles(const SourcePool& sources);
/// Takes the files again. The clips of one that changed are refitted, those of one that is gone are
/// deleted; true when either happened.
bool ReopenSourceFiles(EditModel& model);
/// Deletes the source's clips, or makes each the whole source, as far as it has room.
void RefitClipsOfSource(EditModel& model, const Source& source, bool remove);

/// Gives one clip another generated source and length. Clips that shared the old one keep it.
bool ReplaceClipSource(EditModel& model, ClipRef clip, const SourceId& generated, int length);

}  // namespace vindral::edit
