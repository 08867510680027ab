#include "platform/staged_note.h"

#include "platform/file.h"
#include "platform/places.h"

namespace vindral {

namespace fs = std::filesystem;

fs::path StagedNotesFolder() { return CacheFolder() / "staged"; }

fs::path StagedNoteOf(const fs::path& staged) { return StagedNotesFolder() / staged.filename(); }

void NoteStagedFile(const fs::path& staged) {
    std::error_code ignored;
    fs::create_directories(StagedNotesFolder(), ignored);
    File note;
    if (!note.Open(StagedNoteOf(staged), File::Mode::Create)) (void)note.WriteAt(0, AsBytes(staged.native()));
}

std::error_code RemoveStagedFile(const fs::path& staged) {
    std::error_code error = RemoveFile(staged);
    if (!error) error = RemoveFile(StagedNoteOf(staged));
    return error;
}

}  // namespace vindral
