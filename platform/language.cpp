#include "platform/language.h"

#include <cstdlib>

namespace vindral {

bool IsJapaneseLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        return locale.substr(0, locale.find_first_of("_.@")) == "ja";
    }
    return false;
}

std::string Localized(std::string_view english, std::string_view japanese) {
    return std::string(IsJapaneseLocale() ? japanese : english);
}

std::string JapaneseMessage(std::string_view japanese, std::string_view meaning) {
    std::string message(japanese);
    if (!IsJapaneseLocale()) message.append("\n").append(meaning);
    return message;
}

}  // namespace vindral
