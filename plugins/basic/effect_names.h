// The names under which projects and the wipe catalogue refer to the basic effects.
#pragma once

#include <array>
#include <string_view>

#include "platform/language.h"
#include "plugins/basic/effect_settings.h"

namespace vindral::basic {

/// An effect answers to both of its names, so that a project opens in either language.
struct EffectName {
    std::string_view english;
    std::string_view japanese;

    /// The name in the system's language.
    std::string_view listed() const { return IsJapaneseLocale() ? japanese : english; }
    /// The name in the other language.
    std::string_view alias() const { return IsJapaneseLocale() ? english : japanese; }
};

/// By effect index.
constexpr std::array<EffectName, kEffectCount> kEffectNames{{
    {"Basic - Dissolve", "Basic - ﾃﾞｨｿﾞﾙﾌﾞ"},
    {"Basic - Stripe", "Basic - ｽﾄﾗｲﾌﾟ"},
    {"Basic - Box", "Basic - ﾎﾞｯｸｽ"},
    {"Basic - Circle", "Basic - ｻｰｸﾙ"},
    {"Basic - Clock", "Basic - ｸﾛｯｸ"},
    {"Basic - Block", "Basic - ﾌﾞﾛｯｸ"},
    {"Basic - Slide", "Basic - ｽﾗｲﾄﾞ"},
    {"Basic - Stretch (Under Scan)", "Basic - ｽﾄﾚｯﾁ（ｱﾝﾀﾞｰｽｷｬﾝ）"},
    {"Basic - Alpha Wipe", "Basic - ｱﾙﾌｧ･ﾜｲﾌﾟ"},
}};

constexpr EffectName kDissolveName = kEffectNames[0];

}  // namespace vindral::basic
