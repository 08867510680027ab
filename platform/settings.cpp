#include "platform/settings.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cstdlib>
#include <variant>

namespace vindral {
namespace {

template <class Entries>
std::vector<std::string> NamesInFileOrder(Entries entries) {
    entries.sort(typename Entries::value_type::LoadOrder());
    std::vector<std::string> names;
    for (const auto& entry : entries) names.emplace_back(entry.pItem);
    return names;
}

std::int32_t ParseInt(const std::string& text) {
    const std::size_t digits = text.find_first_not_of("+-");
    const bool hex = digits != std::string::npos &&
                     (text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0);
    return static_cast<std::int32_t>(std::strtoull(text.c_str(), nullptr, hex ? 16 : 10));
}

}  // namespace

struct Settings::Parsed {
    template <class Function>
    auto With(Function function) {
        return std::visit(function, ini);
    }

    std::variant<CSimpleIniA, CSimpleIniCaseA> ini;
};

Settings::Settings(std::string_view text, Names names) : m_parsed(std::make_unique<Parsed>()) {
    if (names == Names::Exact) m_parsed->ini.emplace<CSimpleIniCaseA>();
    m_parsed->With([&](auto& ini) {
        ini.SetSpaces(false);
        if (!text.empty()) ini.LoadData(text.data(), text.size());
    });
}

Settings::~Settings() = default;

std::optional<std::string> Settings::Find(const std::string& section, const std::string& key) const {
    const char* value = m_parsed->With([&](auto& ini) { return ini.GetValue(section.c_str(), key.c_str()); });
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string Settings::GetString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    return Find(section, key).value_or(fallback);
}

std::int32_t Settings::GetInt(const std::string& section, const std::string& key,
                              std::int32_t fallback) const {
    const std::string text = GetString(section, key);
    return text.empty() ? fallback : ParseInt(text);
}

std::vector<std::string> Settings::Sections() const {
    return m_parsed->With([](auto& ini) {
        typename std::remove_reference_t<decltype(ini)>::TNamesDepend sections;
        ini.GetAllSections(sections);
        return NamesInFileOrder(std::move(sections));
    });
}

std::vector<std::string> Settings::Keys(const std::string& section) const {
    return m_parsed->With([&](auto& ini) {
        typename std::remove_reference_t<decltype(ini)>::TNamesDepend keys;
        ini.GetAllKeys(section.c_str(), keys);
        return NamesInFileOrder(std::move(keys));
    });
}

bool Settings::IsStorableName(std::string_view name) {
    using namespace std::string_view_literals;
    if (name.empty() || name.find_first_of("]=\r\n\0"sv) != std::string_view::npos) return false;
    return " \t[;#"sv.find(name.front()) == std::string_view::npos && name.back() != ' ' &&
           name.back() != '\t';
}

bool Settings::SetString(const std::string& section, const std::string& key, const std::string& value) {
    if (!IsStorableName(section) || !IsStorableName(key)) return false;
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    return m_parsed->With(
        [&](auto& ini) { return ini.SetValue(section.c_str(), key.c_str(), value.c_str()) >= 0; });
}

bool Settings::SetInt(const std::string& section, const std::string& key, std::int32_t value) {
    return SetString(section, key, std::to_string(value));
}

void Settings::RemoveKey(const std::string& section, const std::string& key) {
    m_parsed->With([&](auto& ini) { ini.Delete(section.c_str(), key.c_str()); });
}

void Settings::RemoveSection(const std::string& section) {
    m_parsed->With([&](auto& ini) { ini.Delete(section.c_str(), nullptr); });
}

std::string Settings::Text() const {
    std::string text;
    m_parsed->With([&](auto& ini) { ini.Save(text); });
    return text;
}

}  // namespace vindral
