#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vindral {

/// A mounted file system: what the editor calls a drive.
struct Volume {
    std::filesystem::path root;  ///< The mount point.
    std::uint32_t serial = 0;    ///< Stays the same when the volume is mounted elsewhere.
    bool isFat = false;          ///< Its files end at 4 GB.
};

/// The volumes that can hold footage, in the order of mounting.
std::vector<Volume> MountedVolumes();

/// Makes `MountedVolumes` give these for as long as it lives, as a machine on which they are
/// mounted would; tests use it to show the program more volumes than their machine has.
class ScopedMountedVolumes {
public:
    explicit ScopedMountedVolumes(std::vector<Volume> volumes);
    ScopedMountedVolumes(const ScopedMountedVolumes&) = delete;
    ScopedMountedVolumes& operator=(const ScopedMountedVolumes&) = delete;
    ~ScopedMountedVolumes();

private:
    std::optional<std::vector<Volume>> m_previous;
};

/// The volume on which a file or folder lies, or would lie once it is made.
std::optional<Volume> VolumeOf(const std::filesystem::path& path);

/// The bytes that this user may still write on that volume; 0 when it can't be asked.
std::uint64_t FreeBytes(const std::filesystem::path& path);

}  // namespace vindral
