#pragma once

#include "platform/file.h"

namespace vindral {

enum class SeekOrigin { Start, Current };

/// The file of every engine: locked as a `File` is, with a 64-bit position of its own. It keeps no
/// buffer, so a write that succeeds has reached the system and the file ends where the writing did.
/// What is written goes on to the disk close behind the writer and then leaves the system's cache,
/// so that a long capture or save neither fills the memory nor makes its final sync wait long.
class CNoBufferingFile {
public:
    /// Starts at position 0.
    bool Open(const std::filesystem::path& path, File::Mode mode);
    /// For tests, whose disks fail or are slow at will.
    void SetWriteBehind(WriteBehind writeBehind) { m_writeBehind = std::move(writeBehind); }
    /// Writes bytes at an offset, as `File::WriteAt` does.
    using WriteFunction = std::error_code (*)(File& file, std::uint64_t offset, ConstByteSpan bytes);
    static std::error_code WriteAt(File& file, std::uint64_t offset, ConstByteSpan bytes) {
        return file.WriteAt(offset, bytes);
    }
    /// For tests, whose disks fail at will: every file writes through it from its next write on.
    static void SetWriteFunction(WriteFunction write);
    /// False when the file system reports a failed write only now, or the disk failed one that went
    /// on behind the writer. The position stays.
    bool Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    /// The name last given to `Open`; it outlasts `Close`.
    const std::filesystem::path& GetFileName() const { return m_name; }
    /// Why the last `Open`, `Write`, `SetLength` or `Close` that failed did so.
    std::error_code LastError() const { return m_error; }

    /// The number of bytes read: fewer than asked at the end of the file or after an error.
    std::size_t Read(ByteSpan into);
    /// The same without the position, so that several threads may read at once.
    std::size_t ReadAt(std::uint64_t position, ByteSpan into) const { return m_file.ReadAt(position, into); }
    /// Bytes from `position` into `first` and then `second`, in one read.
    std::size_t ReadAt(std::uint64_t position, ByteSpan first, ByteSpan second) const {
        return m_file.ReadAt(position, first, second);
    }
    /// A write that fails leaves the position where it was. A full disk or file fails at once; any
    /// other failure is tried again. Either is the caller's to tell, under the name that the user
    /// knows the file by, with `LastError`.
    bool Write(ConstByteSpan bytes);

    /// The new position, or 0 for a closed file or a place before its start.
    std::uint64_t Seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::Start);
    std::uint64_t GetPosition() const { return m_position; }
    std::uint64_t GetLength() const { return m_file.Size(); }
    bool SetLength(std::uint64_t length) { return Check(m_file.Resize(length)); }

private:
    bool Check(std::error_code error);
    std::error_code WriteWithRetries(ConstByteSpan bytes);

    File m_file;
    WriteBehind m_writeBehind;
    std::filesystem::path m_name;
    std::uint64_t m_position = 0;
    std::error_code m_error;
};

}  // namespace vindral
