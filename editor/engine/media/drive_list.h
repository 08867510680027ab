#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/volume.h"

namespace vindral {

/// The drives that are mounted when it is made, in order.
class CDriveList {
public:
    explicit CDriveList(std::vector<Volume> volumes = MountedVolumes()) : m_volumes(std::move(volumes)) {}

    const std::vector<Volume>& Drives() const { return m_volumes; }
    /// Empty when no drive has this serial number.
    std::filesystem::path GetRootBySerial(std::uint32_t serial) const;

private:
    std::vector<Volume> m_volumes;
};

/// The mount point of the drive on which the path lies; empty for an empty path.
std::filesystem::path GetDriveRoot(const std::filesystem::path& path);
/// The same folders and name on the drive mounted at `root`.
std::filesystem::path OnDrive(const std::filesystem::path& root, const std::filesystem::path& path);

/// These ask about the drive on which `path` lies. One that can't be asked has no room.
inline std::uint64_t GetDiskFreeBytes(const std::filesystem::path& path) { return FreeBytes(path); }
inline bool HasFreeSpace(const std::filesystem::path& path, std::uint64_t bytes) {
    return GetDiskFreeBytes(path) >= bytes;
}

}  // namespace vindral
