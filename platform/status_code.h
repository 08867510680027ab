#pragma once

#include <cstdint>

namespace vindral {

/// The results of the voice-over library's wave file and of the output filter. Failures are negative.
enum StatusCode : std::int32_t {
    S_OK = 0,
    S_FALSE = 1,
    E_NOINTERFACE = static_cast<std::int32_t>(0x80004002),
    E_POINTER = static_cast<std::int32_t>(0x80004003),
    E_FAIL = static_cast<std::int32_t>(0x80004005),
    E_UNEXPECTED = static_cast<std::int32_t>(0x8000FFFF),
    E_OUTOFMEMORY = static_cast<std::int32_t>(0x8007000E),
    E_INVALIDARG = static_cast<std::int32_t>(0x80070057),
    CO_E_NOTINITIALIZED = static_cast<std::int32_t>(0x800401F0),
    CLASS_E_CLASSNOTAVAILABLE = static_cast<std::int32_t>(0x80040111),
};

constexpr bool Failed(StatusCode status) { return status < 0; }

}  // namespace vindral
