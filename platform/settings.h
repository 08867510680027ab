#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace vindral {

/// The content of a settings file: sections of `key=value` lines, and their comments.
class Settings {
public:
    enum class Names { IgnoreCase, Exact };

    explicit Settings(std::string_view text = {}, Names names = Names::IgnoreCase);
    ~Settings();

    std::optional<std::string> Find(const std::string& section, const std::string& key) const;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = {}) const;
    /// Decimal or 0x hex, wrapped to 32 bits: 0xFFFFFFF9 is -7. Text that is no number gives 0.
    std::int32_t GetInt(const std::string& section, const std::string& key, std::int32_t fallback) const;

    /// In the file's order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(const std::string& section) const;

    /// Whether a section or key of this name would read back the same.
    static bool IsStorableName(std::string_view name);

    /// False, with nothing changed, for a name that isn't storable or a value of several lines.
    bool SetString(const std::string& section, const std::string& key, const std::string& value);
    bool SetInt(const std::string& section, const std::string& key, std::int32_t value);
    void RemoveKey(const std::string& section, const std::string& key);
    void RemoveSection(const std::string& section);

    std::string Text() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> m_parsed;
};

/// A settings file, which threads, libraries and processes may share.
///
/// It is stored in code page 932 with CR LF, or in UTF-8 behind a byte order mark when its text
/// needs that. Reading is cheap: the process parses a file again only when it has changed.
class SettingsFile {
public:
    /// A bare file name lies in `ConfigFolder()`.
    explicit SettingsFile(const std::filesystem::path& path,
                          Settings::Names names = Settings::Names::IgnoreCase);

    /// The present content; empty when the file is missing or unreadable.
    std::shared_ptr<const Settings> Read() const;
    /// Reads, changes and safely replaces the file, as one step. Keeps what `change` doesn't touch.
    [[nodiscard]] std::error_code Update(const std::function<void(Settings&)>& change) const;

    std::int32_t GetInt(const std::string& section, const std::string& key, std::int32_t fallback) const;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = {}) const;
    std::error_code SetInt(const std::string& section, const std::string& key, std::int32_t value) const;
    std::error_code SetString(const std::string& section, const std::string& key,
                              const std::string& value) const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    Settings::Names m_names;
};

/// "ostrevane.ini": what the program and its libraries share.
SettingsFile SharedSettings();

/// "Vindral.ini": the program's own choices, most of them in section `kConfigSection`.
SettingsFile ApplicationProfile();
inline constexpr const char* kConfigSection = "Config";

}  // namespace vindral
