#include "platform/text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace vindral {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

class Converter {
public:
    Converter(const char* from, const char* to) : m_handle(iconv_open(to, from)) {
        if (reinterpret_cast<std::intptr_t>(m_handle) == -1)
            throw std::runtime_error("Code page 932 is missing.");
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(m_handle); }

    /// Converts up to the first character that has no equal, and takes what it converted off `text`.
    std::string ConvertFrom(std::string_view& text) const {
        constexpr std::size_t kMostGrowth = 3;
        std::string result(text.size() * kMostGrowth, '\0');
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = result.size();
        iconv(m_handle, &in, &inLeft, &out, &outLeft);
        text.remove_prefix(text.size() - inLeft);
        result.resize(result.size() - outLeft);
        return result;
    }

private:
    iconv_t m_handle;
};

/// Takes one character off the front; nothing, and nothing taken, where there is no valid one.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 0 || length > text.size() || lead > 0xF4) return std::nullopt;

    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, kSupplementaryPlanes};
    const bool surrogate = kHighSurrogates <= code && code < kSurrogatesEnd;
    if (code < kLeastOfLength[length] || code > kLastCodePoint || surrogate) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= kSupplementaryPlanes);
    text += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::optional<std::string> ToCodePage932(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string_view rest = text;
    std::string stored = Converter("UTF-8", "CP932").ConvertFrom(rest);
    if (!rest.empty() || FromCodePage932(stored) != text) return std::nullopt;
    return stored;
}

std::string FromCodePage932(std::string_view stored) {
    if (IsAscii(stored)) return std::string(stored);
    // In pieces, so that a long run of stray bytes costs no more than good text.
    constexpr std::size_t kPieceBytes = 256;
    const Converter converter("CP932", "UTF-8");
    std::string text;
    while (!stored.empty()) {
        std::string_view rest = stored.substr(0, kPieceBytes);
        const std::size_t offered = rest.size();
        text += converter.ConvertFrom(rest);
        if (rest.size() == offered) text += kReplacementCharacter;
        stored.remove_prefix(std::max<std::size_t>(offered - rest.size(), 1));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const std::optional<char32_t> code = TakeUtf8(text);
        if (!code) {
            units += static_cast<char16_t>(kLowSurrogates + static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else if (*code < kSupplementaryPlanes) {
            units += static_cast<char16_t>(*code);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((*code - kSupplementaryPlanes) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (*code & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    const auto isHigh = [](char32_t unit) { return kHighSurrogates <= unit && unit < kLowSurrogates; };
    const auto isLow = [](char32_t unit) { return kLowSurrogates <= unit && unit < kSurrogatesEnd; };
    const auto isStrayByte = [](char32_t unit) {
        return kLowSurrogates + 0x80 <= unit && unit <= kLowSurrogates + 0xFF;
    };

    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
            AppendUtf8(text, kSupplementaryPlanes + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
        } else if (isStrayByte(unit)) {
            text += static_cast<char>(unit - kLowSurrogates);
        } else if (isHigh(unit) || isLow(unit)) {
            text += kReplacementCharacter;
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeUtf8(text)) return false;
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace vindral
