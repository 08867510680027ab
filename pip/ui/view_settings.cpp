#include "pip/ui/view_settings.h"

#include <tuple>

#include "pip/preset_store.h"

namespace vindral {

ViewSettings::ViewSettings(std::string section, std::initializer_list<Option> options)
    : m_section(std::move(section)), m_options(options) {
    const auto profile = PipProfile().Read();
    for (const Option& option : m_options)
        option.value = profile->GetInt(m_section, option.key, option.value) != 0;
}

ViewSettings::~ViewSettings() {
    // Not worth a message when it fails: the view starts from its defaults the next time.
    std::ignore = PipProfile().Update([this](Settings& profile) {
        for (const Option& option : m_options) profile.SetInt(m_section, option.key, option.value);
    });
}

}  // namespace vindral
