#include "editor/engine/media/temp_files.h"

#include <sys/stat.h>

#include <mutex>

#include "editor/engine/media/drive_list.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/riff.h"
#include "editor/engine/media/staged_files.h"
#include "platform/file.h"
#include "platform/places.h"
#include "platform/settings.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNamePrefix = "Vindral";
constexpr const char* kSection = "Vindral";
constexpr const char* kLowCounterKey = "TmpFileNumber1";
constexpr const char* kHighCounterKey = "TmpFileNumber2";

constexpr std::uint64_t kBlockBytes = 65536;
constexpr std::uint64_t kMarginBytes = 2056;
constexpr std::uint64_t kSceneFileBytesPerFrame = 1896720;

std::mutex g_foldersMutex;
std::vector<fs::path> g_folders;

bool HasRoom(const fs::path& folder, std::uint64_t bytes) {
    return GetDiskFreeBytes(folder) / kBlockBytes * kBlockBytes >= bytes + kMarginBytes;
}

bool IsWritable(const fs::path& folder) {
    EnsureFolder(folder);
    const fs::path probe = folder / "WRTDMY.$$$";
    const std::error_code error = File().Open(probe, File::Mode::Create);
    RemoveFile(probe);
    return !error || error == FileInUseError();
}

std::optional<fs::path> ChooseFolder(std::uint64_t bytes, bool orDefault) {
    std::vector<fs::path> folders = TempFolders();
    if (orDefault || folders.empty()) folders.push_back(DefaultTempFolder());
    for (const fs::path& folder : folders) {
        if (HasRoom(folder, bytes) && IsWritable(folder)) return folder;
    }
    return std::nullopt;
}

fs::path TakeNextName(const fs::path& folder, Settings& settings) {
    std::uint32_t low = settings.GetInt(kSection, kLowCounterKey, 0);
    std::uint32_t high = settings.GetInt(kSection, kHighCounterKey, 0);
    fs::path name;
    do {
        if (++low == 0) ++high;
        name = folder / Format("%s%x%x.tmp", kNamePrefix, high, low);
    } while (FileExists(name) || FileExists(CompanionName(name, "dvf")));
    settings.SetInt(kSection, kLowCounterKey, static_cast<std::int32_t>(low));
    settings.SetInt(kSection, kHighCounterKey, static_cast<std::int32_t>(high));
    return name;
}

fs::path NextName(const fs::path& folder) {
    fs::path name;
    if (SharedSettings().Update([&](Settings& settings) { name = TakeNextName(folder, settings); })) {
        // The counter can't be kept, but the name is still one that no file has.
        Settings unsaved;
        name = TakeNextName(folder, unsaved);
    }
    return name;
}

}  // namespace

std::vector<fs::path> TempFolders() {
    const std::lock_guard lock(g_foldersMutex);
    return g_folders;
}

void SetTempFolders(std::vector<fs::path> folders) {
    const std::lock_guard lock(g_foldersMutex);
    g_folders = std::move(folders);
}

fs::path DefaultTempFolder() { return CacheFolder() / kTempFolderName; }

std::optional<fs::path> AllocTempFile(Standard standard, std::int64_t frames) {
    const std::uint64_t bytes = frames * (FrameBytes(standard) + kChunkHeaderBytes);
    std::optional<fs::path> folder = ChooseFolder(bytes, false);
    if (!folder) {
        DeleteOldTempFiles("tmp");
        folder = ChooseFolder(bytes, true);
    }
    if (!folder) {
        ShowFileMessage(FileMessage::DiskFull);
        return std::nullopt;
    }
    return NextName(*folder);
}

void DeleteTempFilesIn(const fs::path& folder, std::string_view extension) {
    const std::string ending = "." + std::string(extension);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path name = entry->path().filename();
        std::error_code ignored;
        if (name.native().starts_with(kNamePrefix) && HasEnding(name, ending) &&
            !entry->is_directory(ignored)) {
            RemoveFile(entry->path());
        }
    }
}

void DeleteOldTempFiles(std::string_view extension) {
    for (const fs::path& folder : TempFolders()) DeleteTempFilesIn(folder, extension);
    DeleteTempFilesIn(DefaultTempFolder(), extension);
    // A save that was cut short left its files beside its target.
    RemoveAbandonedStagedFiles();
}

void EnsureFolder(const fs::path& folder) { mkdir(folder.c_str(), S_IRWXU); }

bool HasRoomForNextSceneFile(Standard standard, const fs::path& file) {
    return HasFreeSpace(file, FramesPerSecond(standard) * kSceneFileBytesPerFrame);
}

}  // namespace vindral
