#include "editor/engine/media/drive_list.h"

#include <algorithm>

namespace vindral {

namespace fs = std::filesystem;

fs::path CDriveList::GetRootBySerial(std::uint32_t serial) const {
    const auto drive = std::ranges::find(m_volumes, serial, &Volume::serial);
    return drive == m_volumes.end() ? fs::path() : drive->root;
}

fs::path GetDriveRoot(const fs::path& path) {
    const std::optional<Volume> volume = path.empty() ? std::nullopt : VolumeOf(path);
    return volume ? volume->root : fs::path();
}

fs::path OnDrive(const fs::path& root, const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    const fs::path onItsDrive = resolved.lexically_relative(GetDriveRoot(path));
    return (root / (onItsDrive.empty() ? path.relative_path() : onItsDrive)).lexically_normal();
}

}  // namespace vindral
