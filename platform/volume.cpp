#include "platform/volume.h"

#include <linux/magic.h>
#include <mntent.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/scoped_value.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

std::mutex g_givenMutex;
std::optional<std::vector<Volume>> g_given;

fs::path NearestExisting(const fs::path& path) {
    std::error_code error;
    fs::path existing = fs::weakly_canonical(fs::absolute(path, error), error);
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
    return existing;
}

std::optional<dev_t> DeviceOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status.st_dev) : std::nullopt;
}

/// FNV-1a.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619;
    return hash;
}

/// From the file system's UUID where the system lists one: on FAT and NTFS its id is only the
/// device number, which changes with the socket that the disk is plugged into.
std::uint32_t SerialOf(const fs::path& root, const struct statfs& about) {
    const std::optional<dev_t> device = DeviceOf(root);
    std::error_code error;
    for (fs::directory_iterator disk("/dev/disk/by-uuid", error), end; !error && disk != end;
         disk.increment(error)) {
        struct stat status {};
        if (stat(disk->path().c_str(), &status) == 0 && status.st_rdev == device) {
            return Hash(disk->path().filename().native());
        }
    }
    const auto id = static_cast<std::uint32_t>(about.f_fsid.__val[0] ^ about.f_fsid.__val[1]);
    return id != 0 ? id : Hash(root.native());
}

/// Nothing for a file system that holds no data.
std::optional<Volume> Describe(const fs::path& root) {
    struct statfs about {};
    if (statfs(root.c_str(), &about) != 0 || about.f_blocks == 0) return std::nullopt;
    return Volume{root, SerialOf(root, about), about.f_type == MSDOS_SUPER_MAGIC};
}

bool BelongsToTheSystem(const mntent& mount) {
    const std::string_view root = mount.mnt_dir;
    const std::string_view type = mount.mnt_type;
    if (root == "/" || root.starts_with("/run/media/")) return false;
    constexpr std::array<std::string_view, 6> kSystemFolders = {"/proc", "/sys",  "/dev",
                                                                "/run",  "/boot", "/snap"};
    const auto holdsRoot = [&](std::string_view folder) {
        return root.starts_with(folder) && (root.size() == folder.size() || root[folder.size()] == '/');
    };
    return type == "autofs" || std::ranges::any_of(kSystemFolders, holdsRoot);
}

}  // namespace

std::vector<Volume> MountedVolumes() {
    {
        const std::scoped_lock lock(g_givenMutex);
        if (g_given) return *g_given;
    }
    std::vector<Volume> volumes;
    FILE* table = setmntent("/proc/self/mounts", "re");
    if (!table) return volumes;
    const ScopeExit closer([table] { endmntent(table); });

    mntent mount{};
    std::array<char, 8192> strings{};
    while (getmntent_r(table, &mount, strings.data(), strings.size())) {
        std::error_code error;
        if (BelongsToTheSystem(mount) || !fs::is_directory(mount.mnt_dir, error)) continue;
        if (std::ranges::count(volumes, fs::path(mount.mnt_dir), &Volume::root) > 0) continue;
        if (const std::optional<Volume> volume = Describe(mount.mnt_dir)) volumes.push_back(*volume);
    }
    return volumes;
}

ScopedMountedVolumes::ScopedMountedVolumes(std::vector<Volume> volumes) {
    const std::scoped_lock lock(g_givenMutex);
    m_previous = std::exchange(g_given, std::move(volumes));
}

ScopedMountedVolumes::~ScopedMountedVolumes() {
    const std::scoped_lock lock(g_givenMutex);
    g_given = std::move(m_previous);
}

std::optional<Volume> VolumeOf(const fs::path& path) {
    fs::path root = NearestExisting(path);
    const std::optional<dev_t> device = DeviceOf(root);
    while (root.has_relative_path() && DeviceOf(root.parent_path()) == device) root = root.parent_path();
    return Describe(root);
}

std::uint64_t FreeBytes(const fs::path& path) {
    std::error_code error;
    const fs::space_info space = fs::space(NearestExisting(path), error);
    return error ? 0 : space.available;
}

}  // namespace vindral
