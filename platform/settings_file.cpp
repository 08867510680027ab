#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "platform/file.h"
#include "platform/places.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\uFEFF";
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

/// A file that was edited by hand is likely to be UTF-8 without the mark.
std::string Decode(std::string_view stored) {
    if (stored.starts_with(kByteOrderMark)) return std::string(stored.substr(kByteOrderMark.size()));
    return IsValidUtf8(stored) ? std::string(stored) : FromCodePage932(stored);
}

std::string Encode(std::string_view text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        if (c != '\r') lines += c;
    }
    const std::optional<std::string> narrow = ToCodePage932(lines);
    return narrow && Decode(*narrow) == lines ? *narrow : std::string(kByteOrderMark) + lines;
}

/// Tells whether a file has changed. All zero for a missing one.
struct FileStamp {
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

class ParsedFiles {
public:
    /// Never destroyed: libraries save their settings while the process ends.
    static ParsedFiles& Instance() {
        static auto* instance = new ParsedFiles;
        return *instance;
    }

    std::shared_ptr<const Settings> Get(const fs::path& path, Settings::Names names) {
        const std::scoped_lock lock(m_mutex);
        const FileStamp stamp = StampOf(path);
        Entry& entry = m_entries[path.native()];
        if (!entry.settings || entry.stamp != stamp || entry.names != names) {
            Bytes stored;
            if (ReadWholeFile(path, stored, kLargestFile)) stored.clear();
            entry = {stamp, names, std::make_shared<Settings>(Decode(AsText(stored)), names)};
        }
        return entry.settings;
    }

    /// Two writes within one tick of the file system's clock can have the same stamp.
    void Forget(const fs::path& path) {
        const std::scoped_lock lock(m_mutex);
        m_entries.erase(path.native());
    }

private:
    struct Entry {
        FileStamp stamp;
        Settings::Names names{};
        std::shared_ptr<const Settings> settings;
    };

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

/// Keeps other threads and processes from updating the settings files of a folder meanwhile.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_descriptor >= 0) flock(m_descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_descriptor >= 0) close(m_descriptor);
    }

private:
    int m_descriptor;
};

}  // namespace

SettingsFile::SettingsFile(const fs::path& path, Settings::Names names)
    : m_path(path.has_parent_path() ? path : ConfigFolder() / path), m_names(names) {}

std::shared_ptr<const Settings> SettingsFile::Read() const {
    return ParsedFiles::Instance().Get(m_path, m_names);
}

std::error_code SettingsFile::Update(const std::function<void(Settings&)>& change) const {
    const FolderLock lock(m_path.parent_path());
    Bytes stored;
    const std::error_code unread = ReadWholeFile(m_path, stored, kLargestFile);
    if (unread && unread != std::errc::no_such_file_or_directory) return unread;

    Settings settings(Decode(AsText(stored)), m_names);
    change(settings);
    const std::string updated = Encode(settings.Text());
    if (!unread && updated == AsText(stored)) return {};

    const std::error_code error = ReplaceFile(m_path, AsBytes(updated));
    ParsedFiles::Instance().Forget(m_path);
    return error;
}

std::int32_t SettingsFile::GetInt(const std::string& section, const std::string& key,
                                  std::int32_t fallback) const {
    return Read()->GetInt(section, key, fallback);
}

std::string SettingsFile::GetString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    return Read()->GetString(section, key, fallback);
}

std::error_code SettingsFile::SetInt(const std::string& section, const std::string& key,
                                     std::int32_t value) const {
    return SetString(section, key, std::to_string(value));
}

std::error_code SettingsFile::SetString(const std::string& section, const std::string& key,
                                        const std::string& value) const {
    bool storable = true;
    const std::error_code error =
        Update([&](Settings& settings) { storable = settings.SetString(section, key, value); });
    return storable ? error : std::make_error_code(std::errc::invalid_argument);
}

SettingsFile SharedSettings() { return SettingsFile("ostrevane.ini"); }

SettingsFile ApplicationProfile() { return SettingsFile("Vindral.ini"); }

}  // namespace vindral
