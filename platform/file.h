#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/bytes.h"

// Files that can't be lost by accident. An open File holds a lock, and nothing here truncates,
// replaces or deletes a file on which this or another process holds one.

namespace vindral {

/// The error of an operation that was refused because the file is open elsewhere.
std::error_code FileInUseError();

/// An open, locked regular file. Reads and writes name their offset, so threads may share it.
class File {
public:
    enum class Mode {
        Read,       ///< Shared with other readers; refused while the file is being written.
        Update,     ///< Reads and writes an existing file, alone.
        Create,     ///< The same, but makes the file or empties it.
        CreateNew,  ///< The same, but refuses a file that exists.
    };

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    [[nodiscard]] std::error_code Open(const std::filesystem::path& path, Mode mode);
    /// A file system may report a failed write only now.
    std::error_code Close();
    bool IsOpen() const { return m_descriptor >= 0; }
    const std::filesystem::path& Path() const { return m_path; }

    std::uint64_t Size() const;
    /// The number of bytes read: fewer than asked at the end of the file or after an error.
    [[nodiscard]] std::size_t ReadAt(std::uint64_t offset, ByteSpan into) const;
    /// The same into two buffers, the bytes from `offset` filling `first` and then `second`, in one
    /// system call where the system gives them all at once.
    [[nodiscard]] std::size_t ReadAt(std::uint64_t offset, ByteSpan first, ByteSpan second) const;
    [[nodiscard]] bool ReadExactlyAt(std::uint64_t offset, ByteSpan into) const;
    /// Writes all the bytes, or says why not.
    [[nodiscard]] std::error_code WriteAt(std::uint64_t offset, ConstByteSpan bytes);
    [[nodiscard]] std::error_code Resize(std::uint64_t size);
    /// Returns when what was written is on the disk.
    [[nodiscard]] std::error_code Sync();

    /// For system calls that this class doesn't wrap.
    int Descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
    std::filesystem::path m_path;
};

/// Keeps a long, sequential write close behind on the disk. Every `kWindowBytes` it starts the disk on
/// the window just written and hands it to a thread of its own, which makes it durable and, with
/// `dropBehind`, then drops it from the system's cache, unless it is the first: that one holds the
/// headers, which are written again while the file grows. The writer runs at most `kWindowsAhead`
/// windows ahead of what is durable, so that a disk slower than the writer holds it back, a final
/// `Sync` waits only for the last window, and a capture of an hour does not push everything else out
/// of memory. Where no thread can be had, the writer itself waits for the disk to take the window
/// before, and only `Sync` makes the bytes durable.
///
/// A background sync that fails is kept for `Finish`, which the owner calls before it closes the
/// file: the system tells of a failed write only once, and here that is the thread.
class WriteBehind {
public:
    static constexpr std::uint64_t kWindowBytes = std::uint64_t{8} << 20;
    static constexpr int kWindowsAhead = 2;

    /// Makes what was written to the descriptor durable. Tests give one that fails as a disk would.
    using SyncFunction = std::error_code (*)(int descriptor);
    static std::error_code DataSync(int descriptor);

    explicit WriteBehind(bool dropBehind = true, SyncFunction sync = &DataSync);
    WriteBehind(WriteBehind&& other) noexcept;
    WriteBehind& operator=(WriteBehind&& other) noexcept;
    /// Waits for the windows handed on; an error that it has not reported is lost.
    ~WriteBehind();

    /// After `file` took bytes up to `end`. What lands before the window being written (a header
    /// that is brought up to date, frames written again) is left to the final sync.
    void Wrote(const File& file, std::uint64_t end);
    /// Returns when the windows handed on are durable, and stops the thread. The first error of a
    /// background sync since the last `Finish`, if any.
    [[nodiscard]] std::error_code Finish();
    /// For a file that is written again from `offset` on, or a new one (0). Waits for the windows
    /// handed on; what they failed, `Finish` still tells.
    void Restart(std::uint64_t offset = 0);

private:
    class Flusher;

    void HandOn(const File& file, std::uint64_t windowStart);
    void WaitForWindowBefore(const File& file, std::uint64_t windowStart) const;
    void StopFlusher();

    bool m_dropBehind;
    SyncFunction m_sync;
    std::uint64_t m_windowStart = 0;  ///< Everything before it has been given to the disk.
    std::unique_ptr<Flusher> m_flusher;
    /// Since the last restart or finish: a thread that can't be had is asked for once a file.
    bool m_triedThread = false;
    std::error_code m_error;  ///< Of a background sync whose thread has stopped.
};

/// Reads a file that is small enough to hold in memory; a larger one than `limit` is an error.
[[nodiscard]] std::error_code ReadWholeFile(const std::filesystem::path& path, Bytes& into,
                                            std::size_t limit = std::size_t{256} << 20);

/// Gives the file this content. Whatever happens, the old file or the new one is there, whole.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ConstByteSpan content);

/// An unused name beside `target`, with its extension, under which to write its successor.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);
/// Puts a finished, closed file on the disk and then, in one step, in the place of `target`, and
/// syncs the folder. The file that was there, if any, then has `finished`'s name until the caller
/// removes it: freeing a large file takes a while, and nobody need wait for it. Where the file
/// system can't swap two names, the earlier file is freed at once.
[[nodiscard]] std::error_code SwapInFile(const std::filesystem::path& target,
                                         const std::filesystem::path& finished);

/// Returns when a closed file is on the disk, and its name too. It takes no lock.
[[nodiscard]] std::error_code SyncFile(const std::filesystem::path& path);

/// Deletes a file that is not in use. A missing file is no error.
std::error_code RemoveFile(const std::filesystem::path& path);

/// Renames within a volume, and never over an existing file.
[[nodiscard]] std::error_code RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

bool IsFileInUse(const std::filesystem::path& path);

/// When the file was last written, in nanoseconds since 1970; nothing when it is missing.
std::optional<std::int64_t> FileTime(const std::filesystem::path& path);

}  // namespace vindral
