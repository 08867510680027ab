#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vindral {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

/// A number that has a stored form. `bool` has none: say how wide its word is.
template <class T>
concept Storable = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

static_assert(std::endian::native == std::endian::little, "LoadLe and StoreLe need a byte swap here");

/// Reads a little-endian number at any alignment.
template <Storable T>
T LoadLe(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

/// Writes a little-endian number at any alignment. The width is always spelled out.
template <Storable T>
void StoreLe(std::uint8_t* at, std::type_identity_t<T> value) {
    std::memcpy(at, &value, sizeof value);
}

/// The four characters as the 32-bit word that they are in a file.
constexpr std::uint32_t FourCc(const char (&code)[5]) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<std::uint8_t>(code[i]);
    return word;
}

/// Copies all of `from` to the start of `to`. For whole frames: `std::ranges::copy` from constant
/// bytes goes one byte at a time.
inline void CopyBytes(ConstByteSpan from, ByteSpan to) { std::memcpy(to.data(), from.data(), from.size()); }

inline ConstByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ConstByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace vindral
