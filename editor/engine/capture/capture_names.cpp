#include "editor/engine/capture/capture_names.h"

#include "editor/engine/media/file_names.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {

namespace fs = std::filesystem;

std::vector<fs::path> FilesACaptureReplaces(const fs::path& avi, bool companionWav) {
    std::vector<fs::path> files;
    if (FileExists(avi)) files.push_back(avi);
    if (companionWav && FileExists(CompanionName(avi, "wav"))) files.push_back(CompanionName(avi, "wav"));
    // The writer deletes them up to the first that is missing.
    for (int number = 0; number < kMaxDataFiles && FileExists(DataFileName(avi, number)); ++number) {
        files.push_back(DataFileName(avi, number));
    }
    return files;
}

bool IsFreeForCapture(const fs::path& avi) { return FilesACaptureReplaces(avi, true).empty(); }

fs::path SceneFileName(const fs::path& first, int number) {
    for (;; ++number) {
        const std::string name =
            first.stem().native() + "_" + std::to_string(number) + first.extension().native();
        fs::path file = first.parent_path() / name;
        if (IsFreeForCapture(file)) return file;
    }
}

}  // namespace vindral
