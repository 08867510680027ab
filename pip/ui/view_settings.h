#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vindral {

/// Keeps a control's on/off options in a section of the library's profile: it reads them when it is made,
/// with their present values as the defaults, and writes them when it goes.
class ViewSettings {
public:
    struct Option {
        const char* key;
        bool& value;
    };

    ViewSettings(std::string section, std::initializer_list<Option> options);
    ViewSettings(const ViewSettings&) = delete;
    ViewSettings& operator=(const ViewSettings&) = delete;
    ~ViewSettings();

private:
    std::string m_section;
    std::vector<Option> m_options;
};

}  // namespace vindral
