#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/source_pool.h"

namespace vindral::project {

/// Gives the clips of a loaded list their open sources. A clip whose source can't be opened is left
/// out, with its links and transitions, and with the groups and title renders that this spoils.
/// Returns the first frame whose picture is not the stored one, if there is any.
std::optional<int> BindSources(EditList& list, SourcePool& pool);

}  // namespace vindral::project
