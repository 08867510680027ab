#pragma once

#include <stdexcept>
#include <string>

#include "platform/bytes.h"

namespace vindral {

/// The stream ended early or holds something impossible.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The little-endian stream that projects, undo snapshots and defaults files are made of.
///
/// An archive either stores into memory or loads from it; `ReadWholeFile` and `ReplaceFile` move
/// it to and from the disk. Every read is bounded and throws `ArchiveError` past the end.
class Archive {
public:
    static Archive Storing() { return Archive(true, {}); }
    /// The bytes must outlive the archive.
    static Archive Loading(ConstByteSpan bytes) { return Archive(false, bytes); }

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    /// The width is always spelled out: `Write<std::int32_t>(count)`.
    template <Storable T>
    void Write(std::type_identity_t<T> value) {
        StoreLe<T>(Grow(sizeof value), value);
    }
    void WriteBytes(ConstByteSpan bytes);
    /// A 32-bit count, then the bytes.
    void WriteCountedBytes(ConstByteSpan bytes) {
        Write<std::uint32_t>(static_cast<std::uint32_t>(bytes.size()));
        WriteBytes(bytes);
    }
    void WriteZeros(std::size_t count) { Grow(count); }
    /// In code page 932 when the text survives that, else in UTF-16.
    void WriteString(std::string_view text);

    const Bytes& Stored() const { return m_stored; }
    Bytes TakeStored() { return std::move(m_stored); }

    template <Storable T>
    T Read() {
        return LoadLe<T>(ReadBytes(sizeof(T)).data());
    }
    /// A view of the next bytes, so that a forged size fails before anything is allocated.
    ConstByteSpan ReadBytes(std::size_t count);
    ConstByteSpan ReadCountedBytes() { return ReadBytes(Read<std::uint32_t>()); }
    void Skip(std::size_t count) { ReadBytes(count); }
    std::string ReadString();
    /// A 32-bit count of records, refused when the rest of the stream can't hold that many.
    std::size_t ReadCount(std::size_t leastBytesEach);

    std::size_t Remaining() const { return m_unread.size(); }

    /// Stores or loads, so that one function can state a layout for both directions.
    template <Storable T>
    void Transfer(T& value) {
        TransferAs<T>(value);
    }
    void Transfer(std::string& text);

    /// The same for a value whose stored type differs, such as a `bool` in a 32-bit word.
    template <Storable Stored, class T>
    void TransferAs(T& value) {
        if (m_storing) {
            Write<Stored>(static_cast<Stored>(value));
        } else {
            value = static_cast<T>(Read<Stored>());
        }
    }

    /// Unused bytes: zeros when storing, skipped when loading.
    void TransferPadding(std::size_t count) { m_storing ? WriteZeros(count) : Skip(count); }

private:
    Archive(bool storing, ConstByteSpan unread) : m_storing(storing), m_unread(unread) {}

    std::uint8_t* Grow(std::size_t count);
    void WriteLength(std::size_t length);

    bool m_storing;
    Bytes m_stored;
    ConstByteSpan m_unread;
};

}  // namespace vindral
