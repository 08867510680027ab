#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/project/sections.h"
#include "editor/engine/project/snapshot.h"

// Projects (".qlt") and undo snapshots. docs/project-file.md describes the format.

namespace vindral::project {

ProjectSnapshot TakeSnapshot(EditModel& model, const Plugins& plugins);

/// Replaces the timeline. Sources that are open stay open; clips whose sources can't be opened are
/// left out. A damaged snapshot throws ArchiveError before anything is opened or changed.
void RestoreSnapshot(EditModel& model, const ProjectSnapshot& snapshot, const Plugins& plugins);

/// The file is sound, but not for this program as it is set up.
class UnsuitableProject : public ArchiveError {
public:
    enum class Reason { NewerVersion, OtherStandard };

    explicit UnsuitableProject(Reason why)
        : ArchiveError("the project does not suit this program"), reason(why) {}

    Reason reason;
};

/// The bytes of a project file, and back. Decoding throws ArchiveError.
Bytes EncodeProject(const ProjectSnapshot& snapshot, Standard standard);
ProjectSnapshot DecodeProject(ConstByteSpan file, Standard standard);

}  // namespace vindral::project
