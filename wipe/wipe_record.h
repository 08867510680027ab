// The records that pass between the wipe library and its host.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/text.h"

namespace vindral {

constexpr std::int32_t kWipeRecordTag = 10000;
/// As a kind or a wipe number: none, or a custom setting.
constexpr std::int32_t kNoWipe = -1;
/// The number of lists whose selection a record remembers.
constexpr int kMaxWipeLists = 50;

/// An effect's name as wipe records store it: zero-terminated, in code page 932.
struct WipeName {
    std::array<char, 260> bytes{};

    /// Empty for a text that the code page cannot hold.
    static WipeName FromText(std::string_view utf8) {
        WipeName name;
        ToCodePage932(utf8).value_or("").copy(name.bytes.data(), name.bytes.size() - 1);
        return name;
    }

    /// The name in UTF-8.
    std::string text() const {
        return FromCodePage932(std::string_view(bytes.begin(), std::ranges::find(bytes, '\0')));
    }

    bool operator==(const WipeName&) const = default;
};

/// What the "Standard Wipe" dialog asks of its host, with the callback's arguments `a` and `b`.
/// "Custom Setting" sends them in the order 2, 5, 1, 3, 4.
enum WipeCallbackOp : int {
    WIPE_CB_RUN_EDITOR = 1,    ///< b: the pattern's `WipeName`, or an empty one. 1 when accepted.
    WIPE_CB_SET_DURATION = 2,  ///< a: frames.
    WIPE_CB_GET_DURATION = 3,  ///< Answers frames.
    WIPE_CB_GET_NAME = 4,      ///< b: a `WipeName` that receives the custom effect's name.
    WIPE_CB_SET_PATTERN = 5,   ///< a: the address of the block's bytes, to copy; b: their count.
};

using WipeHostCallback = int (*)(int op, std::intptr_t a, void* b);

/// A transition's choice in the "Standard Wipe" dialog. Projects store the fields up to the first
/// `listCount` selections. Copies are shallow: only `TRAQ_DelelteMemroy` frees `patternBlock`.
struct WipeSetupRecord {
    std::int32_t tag = 0;
    std::int32_t kind = 0;
    std::int32_t wipeNumber = 0;
    std::int32_t listIndex = 0;  ///< 0 is the built-in list.
    std::int32_t hostField = 0;  ///< The host's own; it keeps the transition's index here.
    std::int32_t duration = 0;   ///< In frames.
    std::int32_t custom = 0;     ///< 1 when the host's own dialog supplied the setting.
    std::int32_t is25Frames = 0;
    std::int32_t dropFrame = 0;
    std::int32_t listCount = 0;
    WipeName name;
    WipeName nameCopy;
    std::array<std::int32_t, kMaxWipeLists> selections{};  ///< The wipe number chosen in each list.
    std::int32_t reserved = 0;
    WipeHostCallback callback = nullptr;  ///< Without one there is no "Custom Setting".
    const Bytes* patternBlock = nullptr;  ///< The parameter block for the pattern's effect.

    /// Sets both copies of the name.
    void SetName(std::string_view utf8) { name = nameCopy = WipeName::FromText(utf8); }

    /// The chosen pattern's block; empty when there is none.
    ConstByteSpan pattern() const { return patternBlock ? *patternBlock : ConstByteSpan(); }
};

/// The stored bytes that come before the selections.
constexpr int kWipeRecordFixedBytes = 560;

/// A pattern of the built-in list, looked up by its number without a dialog.
struct WipeDataParam {
    std::int32_t tag = 0;
    std::int32_t kind = 0;
    std::int32_t wipeNumber = 0;  ///< The key of the lookup.
    std::int32_t blockSize = 0;
    WipeName name;
    const Bytes* patternBlock = nullptr;  ///< Freed by `TRAQ_TR_DelelteMemroy`.
};

}  // namespace vindral
