// The 97 patterns that the library knows.
#pragma once

#include <span>
#include <string_view>

#include "plugins/basic/effect_settings.h"
#include "wipe/wipe_record.h"

namespace vindral {

/// One of the basic effects with settings that make a standard wipe.
struct WipePattern {
    int number = 0;
    basic::EffectSettings settings;

    /// The name of the effect that renders it, in the system's language.
    std::string_view name() const;
    int kind() const;
    Bytes block() const;
};

/// In the order of their numbers.
std::span<const WipePattern> BuiltInPatterns();

/// Null when no built-in pattern has that number.
const WipePattern* FindBuiltInPattern(int number);

}  // namespace vindral
