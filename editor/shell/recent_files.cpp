#include "editor/shell/recent_files.h"

#include "platform/settings.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "Recent File List";

std::string KeyOf(int index) { return "File" + std::to_string(index + 1); }

void Store(const std::vector<fs::path>& files) {
    // A list that can't be written is not worth a message.
    std::ignore = ApplicationProfile().Update([&](Settings& profile) {
        profile.RemoveSection(kSection);
        for (int index = 0; index < std::min<int>(files.size(), kMostRecentFiles); ++index) {
            profile.SetString(kSection, KeyOf(index), files[index]);
        }
    });
}

std::vector<fs::path> RecentFilesWithout(const fs::path& file) {
    std::vector<fs::path> files = RecentFiles();
    std::erase(files, file);
    return files;
}

}  // namespace

std::vector<fs::path> RecentFiles() {
    const auto profile = ApplicationProfile().Read();
    std::vector<fs::path> files;
    for (int index = 0; index < kMostRecentFiles; ++index) {
        if (fs::path file = profile->GetString(kSection, KeyOf(index)); !file.empty()) files.push_back(file);
    }
    return files;
}

void AddRecentFile(const fs::path& file) {
    std::vector<fs::path> files = RecentFilesWithout(file);
    files.insert(files.begin(), file);
    Store(files);
}

void RemoveRecentFile(const fs::path& file) { Store(RecentFilesWithout(file)); }

}  // namespace vindral
