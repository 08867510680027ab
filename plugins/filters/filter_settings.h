// The parameter blocks of the filters that ship, and the entries that both answer alike.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plugins/api/filter_api.h"

namespace vindral::filters {

/// Stored packed, as one byte.
struct MonochromeSettings {
    static constexpr int kFullStrength = 100;

    int strength = kFullStrength;  ///< The percentage of the colour that is taken away.
};

/// Stored as it is, so a file can put any number here.
struct GainSettings {
    static constexpr int kLeastDecibels = -40;
    static constexpr int kMostDecibels = 20;

    std::int32_t decibels = 0;
};

/// The entries of a filter whose parameter block is a `Settings`.
template <class Table, class Settings>
constexpr Table TableFor() {
    Table table;
    table.GetParamSize = [] { return static_cast<int>(sizeof(Settings)); };
    table.InitParam = [](void* param) {
        *static_cast<Settings*>(param) = {};
        return 1;
    };
    return table;
}

inline void CopyText(const char* text, char* buffer, int size) { std::snprintf(buffer, size, "%s", text); }

}  // namespace vindral::filters
