#include "platform/archive.h"

#include "platform/text.h"

namespace vindral {
namespace {

// A string's length is a byte, a 16-bit word or a 32-bit word; all ones says that a wider one
// follows. One more 16-bit value announces UTF-16, after which the length starts over.
constexpr std::uint8_t kWordFollows = 0xFF;
constexpr std::uint16_t kLongFollows = 0xFFFF;
constexpr std::uint16_t kUtf16Follows = 0xFFFE;

struct StringHeader {
    std::size_t length = 0;
    bool utf16 = false;
};

StringHeader ReadStringHeader(Archive& archive, bool utf16 = false) {
    const auto byte = archive.Read<std::uint8_t>();
    if (byte != kWordFollows) return {byte, utf16};
    const auto word = archive.Read<std::uint16_t>();
    if (word == kLongFollows) return {archive.Read<std::uint32_t>(), utf16};
    if (word != kUtf16Follows) return {word, utf16};
    if (utf16) throw ArchiveError("A text has no length.");
    return ReadStringHeader(archive, true);
}

}  // namespace

std::uint8_t* Archive::Grow(std::size_t count) {
    m_stored.resize(m_stored.size() + count);
    return m_stored.data() + m_stored.size() - count;
}

void Archive::WriteBytes(ConstByteSpan bytes) { m_stored.insert(m_stored.end(), bytes.begin(), bytes.end()); }

void Archive::WriteLength(std::size_t length) {
    if (length < kWordFollows) return Write<std::uint8_t>(length);
    Write<std::uint8_t>(kWordFollows);
    if (length < kUtf16Follows) return Write<std::uint16_t>(length);
    Write<std::uint16_t>(kLongFollows);
    Write<std::uint32_t>(length);
}

void Archive::WriteString(std::string_view text) {
    if (const auto narrow = ToCodePage932(text)) {
        WriteLength(narrow->size());
        WriteBytes(AsBytes(*narrow));
        return;
    }
    const std::u16string units = ToUtf16(text);
    Write<std::uint8_t>(kWordFollows);
    Write<std::uint16_t>(kUtf16Follows);
    WriteLength(units.size());
    for (const char16_t unit : units) Write<std::uint16_t>(unit);
}

ConstByteSpan Archive::ReadBytes(std::size_t count) {
    if (count > m_unread.size()) throw ArchiveError("The data ends too early.");
    const ConstByteSpan bytes = m_unread.first(count);
    m_unread = m_unread.subspan(count);
    return bytes;
}

std::string Archive::ReadString() {
    const StringHeader header = ReadStringHeader(*this);
    if (!header.utf16) return FromCodePage932(AsText(ReadBytes(header.length)));

    const ConstByteSpan bytes = ReadBytes(header.length * sizeof(char16_t));
    std::u16string units(header.length, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = LoadLe<std::uint16_t>(&bytes[2 * i]);
    return FromUtf16(units);
}

std::size_t Archive::ReadCount(std::size_t leastBytesEach) {
    const std::size_t count = Read<std::uint32_t>();
    if (count * leastBytesEach > Remaining()) throw ArchiveError("A list is longer than the data.");
    return count;
}

void Archive::Transfer(std::string& text) {
    if (m_storing) {
        WriteString(text);
    } else {
        text = ReadString();
    }
}

}  // namespace vindral
