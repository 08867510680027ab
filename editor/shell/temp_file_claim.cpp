#include "editor/shell/temp_file_claim.h"

#include <tuple>

#include "editor/engine/media/staged_files.h"
#include "editor/engine/media/temp_files.h"
#include "platform/places.h"

namespace vindral {

TempFileClaim::TempFileClaim() {
    const std::filesystem::path lock = CacheFolder() / "editors.lock";
    // A cache that can't be written is no reason not to run.
    std::ignore = File().Open(lock, File::Mode::CreateNew);
    std::ignore = m_lock.Open(lock, File::Mode::Read);
    // What a save left when it died belongs to no running program, so it goes even beside another editor.
    RemoveAbandonedStagedFiles();
}

TempFileClaim::~TempFileClaim() {
    m_lock.Close();
    // Renders that a saved project names have another extension, and stay.
    if (!IsFileInUse(m_lock.Path())) DeleteOldTempFiles("tmp");
}

}  // namespace vindral
