#pragma once

#include <filesystem>

#include "dv/standard.h"
#include "editor/engine/edit/kept_render.h"
#include "platform/archive.h"

// Fields that several sections have, and that must not be believed as they come.

namespace vindral::project {

/// A 32-bit number; one outside the bounds, which are included, is an ArchiveError.
int ReadWithin(Archive& archive, int least, int most);
/// A start or a duration.
int ReadFrames(Archive& archive);
/// The same, but at least 1.
int ReadLength(Archive& archive);

/// Whether this is a render file of ours: it is called "Vindral<hex>.tmp" or ".dvf" and starts with
/// a frame's chunk header. Render files get renamed and deleted, so a project may name no other.
bool IsRenderFile(const std::filesystem::path& file, Standard standard);
/// A name that is no render file gives no render.
KeptRender ReadRenderName(Archive& archive, Standard standard);

}  // namespace vindral::project
