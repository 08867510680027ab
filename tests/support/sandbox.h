#pragma once

#include <pthread.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace vindral::test {

/// A new, empty folder that goes, with all in it, when this object does.
class TempFolder {
public:
    TempFolder();
    /// Named `prefix` and six characters that make it new.
    explicit TempFolder(std::string_view prefix);
    /// The folder `path`, made here: it must not stand yet.
    static std::unique_ptr<TempFolder> At(const std::filesystem::path& path);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    struct MadeAt {};
    TempFolder(MadeAt, std::filesystem::path path) : m_path(std::move(path)) {}

    std::filesystem::path m_path;
};

/// Keeps the process and its children from the user's settings, sound server, display, language
/// and temporary folder. Every test program runs in one.
class Sandbox {
public:
    Sandbox();

    /// Deletes all settings, presets and temporary files. Done before each test.
    void Clear() const;
    /// Whether this process runs in one, as the programs that a test starts do.
    static bool Surrounds();
    /// Names the sandbox's home, for the programs that a test starts.
    static constexpr const char* kHomeVariable = "VINDRAL_TEST_SANDBOX";

private:
    TempFolder m_home;
};

/// Sets a variable of the environment, such as LC_ALL, until the end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();

private:
    std::string m_name;
    const char* m_previous;
};

/// While it lives no file can grow past `bytes`: writes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();

private:
    std::uint64_t m_previous;
};

/// While it lives, the system has no new thread to give: each would need a stack larger than the address
/// space. Threads that run already go on.
class NoThreadsToBeHad {
public:
    NoThreadsToBeHad();
    NoThreadsToBeHad(const NoThreadsToBeHad&) = delete;
    NoThreadsToBeHad& operator=(const NoThreadsToBeHad&) = delete;
    ~NoThreadsToBeHad();

private:
    pthread_attr_t m_saved;
};

/// A volume of this size of its own, at `folder`, while it lives: its writes fail as they do on a
/// really full disk. Not every system lets a test mount one.
class SmallVolume {
public:
    SmallVolume(std::filesystem::path folder, std::uint64_t bytes);
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;
    ~SmallVolume();

    bool IsMounted() const { return m_isMounted; }
    /// Takes the room that is left with a file of this name.
    void Fill(const std::string& name) const;
    /// Makes the volume read-only, or writable again. As on a disk that the system made read-only,
    /// nobody, the superuser included, can then write, make, rename or remove a file on it. Says
    /// whether it could.
    [[nodiscard]] bool SetReadOnly(bool readOnly) const;

private:
    std::filesystem::path m_folder;
    bool m_isMounted = false;
};

/// The size of a file that another process or thread may be making, replacing or removing at this
/// moment; 0 while there is none. Never throws, so that a test can watch such a file.
std::uintmax_t SizeNow(const std::filesystem::path& file);

/// These two take no lock, and throw when they fail.
Bytes ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, ConstByteSpan bytes);

}  // namespace vindral::test
