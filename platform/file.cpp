#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/language.h"
#include "platform/scoped_value.h"
#include "platform/staged_note.h"
#include "platform/text.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

class InUseCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file in use"; }
    std::string message(int) const override {
        return Localized("The file is in use.", "ファイルは使用中です。");
    }
    std::error_condition default_error_condition(int) const noexcept override {
        return std::errc::device_or_resource_busy;
    }
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code ErrorUnless(bool succeeded) { return succeeded ? std::error_code() : LastError(); }

// Without O_NONBLOCK, opening a pipe would wait for its other end.
constexpr int kCommonFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

int OpenFlags(File::Mode mode) {
    switch (mode) {
    case File::Mode::Read: return O_RDONLY;
    case File::Mode::Update: return O_RDWR;
    case File::Mode::Create: return O_RDWR | O_CREAT;
    case File::Mode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

/// A file system that has no locks is no reason to refuse a file.
std::error_code Lock(int descriptor, int kind) {
    const bool taken = flock(descriptor, kind | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return taken ? FileInUseError() : std::error_code();
}

std::error_code RequireRegularFile(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return LastError();
    if (S_ISREG(status.st_mode)) return {};
    return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                        : std::errc::invalid_argument);
}

/// Runs `action` while nobody has the file open, or it doesn't exist.
template <class Action>
std::error_code WhileUnused(const fs::path& path, Action action) {
    const int descriptor = open(path.c_str(), O_RDONLY | kCommonFlags);
    if (descriptor < 0) return action();
    const ScopeExit closer([descriptor] { close(descriptor); });
    if (const std::error_code error = Lock(descriptor, LOCK_EX)) return error;
    return action();
}

std::error_code SyncByName(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | kCommonFlags);
    if (descriptor < 0) return LastError();
    const ScopeExit closer([descriptor] { close(descriptor); });
    return ErrorUnless(fsync(descriptor) == 0);
}

/// Replacing a link means replacing the file that it points to.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : resolved;
}

/// A successor gets its predecessor's permissions. A write-protected file has no successor.
std::error_code InheritPermissions(const fs::path& predecessor, const fs::path& successor) {
    struct stat status {};
    if (stat(predecessor.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::file_exists);
    if (access(predecessor.c_str(), W_OK) != 0) return LastError();
    chmod(successor.c_str(), status.st_mode & ACCESSPERMS);  // Some file systems have none.
    return {};
}

}  // namespace

std::error_code FileInUseError() {
    static const InUseCategory category;
    return {1, category};
}

File::File(File&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

File::~File() { Close(); }

std::error_code File::Open(const fs::path& path, Mode mode) {
    Close();
    m_path = path;
    m_descriptor = open(m_path.c_str(), OpenFlags(mode) | kCommonFlags, DEFFILEMODE);
    if (!IsOpen()) return LastError();

    // Emptying comes last: only the lock tells that nobody else needs the content.
    std::error_code error = RequireRegularFile(m_descriptor);
    if (!error) error = Lock(m_descriptor, mode == Mode::Read ? LOCK_SH : LOCK_EX);
    if (!error && mode == Mode::Create && Size() > 0) error = Resize(0);
    if (error) Close();
    return error;
}

std::error_code File::Close() {
    if (!IsOpen()) return {};
    // A child process that is just starting shares the descriptor, and would keep the lock alive.
    flock(m_descriptor, LOCK_UN);
    return ErrorUnless(close(std::exchange(m_descriptor, -1)) == 0);
}

std::uint64_t File::Size() const {
    struct stat status {};
    return fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
}

std::size_t File::ReadAt(std::uint64_t offset, ByteSpan into) const {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t count =
            pread(m_descriptor, &into[done], into.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += count;
    }
    return done;
}

std::size_t File::ReadAt(std::uint64_t offset, ByteSpan first, ByteSpan second) const {
    const std::size_t total = first.size() + second.size();
    std::size_t done = 0;
    while (done < total) {
        std::array<iovec, 2> parts{};
        int count = 0;
        if (done < first.size()) parts[count++] = {first.data() + done, first.size() - done};
        const std::size_t inSecond = done > first.size() ? done - first.size() : 0;
        if (inSecond < second.size()) parts[count++] = {second.data() + inSecond, second.size() - inSecond};
        const ssize_t read = preadv(m_descriptor, parts.data(), count, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        done += read;
    }
    return done;
}

bool File::ReadExactlyAt(std::uint64_t offset, ByteSpan into) const {
    return ReadAt(offset, into) == into.size();
}

std::error_code File::WriteAt(std::uint64_t offset, ConstByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t count = pwrite(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastError();
        if (count == 0) return std::make_error_code(std::errc::no_space_on_device);
        bytes = bytes.subspan(count);
        offset += count;
    }
    return {};
}

std::error_code File::Resize(std::uint64_t size) {
    return ErrorUnless(ftruncate(m_descriptor, static_cast<off_t>(size)) == 0);
}

std::error_code File::Sync() { return ErrorUnless(fsync(m_descriptor) == 0); }

namespace {

/// Drops bytes written and made durable from the system's cache, but for the first window: it holds
/// the headers, which are written again while the file grows.
void DropFromCache(int descriptor, std::uint64_t from, std::uint64_t to) {
    from = std::max(from, WriteBehind::kWindowBytes);
    if (to > from)
        posix_fadvise(descriptor, static_cast<off_t>(from), static_cast<off_t>(to - from),
                      POSIX_FADV_DONTNEED);
}

}  // namespace

/// Makes the windows handed on durable, in order, one sync for all that are waiting. It syncs a
/// descriptor of its own, so that the file may close or move while it works.
class WriteBehind::Flusher {
public:
    /// Nothing when no thread or descriptor can be had.
    static std::unique_ptr<Flusher> Start(const File& file, bool dropBehind, SyncFunction sync,
                                          std::uint64_t firstWindow) {
        const int descriptor = dup(file.Descriptor());
        if (descriptor < 0) return nullptr;
        auto flusher = std::unique_ptr<Flusher>(new Flusher(descriptor, dropBehind, sync, firstWindow));
        try {
            flusher->m_thread = std::jthread([flusher = flusher.get()] { flusher->Run(); });
        } catch (const std::system_error&) {
            return nullptr;
        }
        return flusher;
    }

    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;
    ~Flusher() {
        Stop();
        close(m_descriptor);
    }

    /// Waits while `kWindowsAhead` windows are still to be made durable.
    void HandOn(std::uint64_t windowStart) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_handedEnd - m_durableEnd < kWindowsAhead * kWindowBytes; });
        m_handedEnd = windowStart + kWindowBytes;
        m_changed.notify_all();
    }

    /// Returns once every window handed on is durable.
    std::error_code Stop() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
        return m_error;
    }

private:
    Flusher(int descriptor, bool dropBehind, SyncFunction sync, std::uint64_t firstWindow)
        : m_descriptor(descriptor),
          m_dropBehind(dropBehind),
          m_sync(sync),
          m_handedEnd(firstWindow),
          m_durableEnd(firstWindow) {}

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_handedEnd > m_durableEnd || m_stopping; });
            if (m_handedEnd == m_durableEnd) return;
            const std::uint64_t from = m_durableEnd;
            const std::uint64_t to = m_handedEnd;
            lock.unlock();
            const std::error_code error = m_sync(m_descriptor);
            if (m_dropBehind) DropFromCache(m_descriptor, from, to);
            lock.lock();
            if (error && !m_error) m_error = error;
            m_durableEnd = to;
            m_changed.notify_all();
        }
    }

    const int m_descriptor;
    const bool m_dropBehind;
    const SyncFunction m_sync;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_handedEnd;   ///< The windows before it have been handed on,
    std::uint64_t m_durableEnd;  ///< and those before this one are durable.
    bool m_stopping = false;
    std::error_code m_error;  ///< The first that a sync reported.
    std::jthread m_thread;
};

std::error_code WriteBehind::DataSync(int descriptor) { return ErrorUnless(fdatasync(descriptor) == 0); }

WriteBehind::WriteBehind(bool dropBehind, SyncFunction sync) : m_dropBehind(dropBehind), m_sync(sync) {}

WriteBehind::WriteBehind(WriteBehind&& other) noexcept = default;

WriteBehind& WriteBehind::operator=(WriteBehind&& other) noexcept = default;

WriteBehind::~WriteBehind() = default;

void WriteBehind::Wrote(const File& file, std::uint64_t end) {
    for (; end >= m_windowStart + kWindowBytes; m_windowStart += kWindowBytes) {
        sync_file_range(file.Descriptor(), static_cast<off_t>(m_windowStart), kWindowBytes,
                        SYNC_FILE_RANGE_WRITE);
        HandOn(file, m_windowStart);
    }
}

void WriteBehind::HandOn(const File& file, std::uint64_t windowStart) {
    if (!m_flusher && !m_triedThread) {
        m_triedThread = true;
        m_flusher = Flusher::Start(file, m_dropBehind, m_sync, windowStart);
    }
    if (m_flusher) {
        m_flusher->HandOn(windowStart);
    } else {
        WaitForWindowBefore(file, windowStart);
    }
}

void WriteBehind::WaitForWindowBefore(const File& file, std::uint64_t windowStart) const {
    if (windowStart < kWindowBytes) return;
    const int descriptor = file.Descriptor();
    const auto previous = static_cast<off_t>(windowStart - kWindowBytes);
    sync_file_range(descriptor, previous, kWindowBytes,
                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    if (m_dropBehind) DropFromCache(descriptor, windowStart - kWindowBytes, windowStart);
}

void WriteBehind::StopFlusher() {
    if (!m_flusher) return;
    const std::error_code error = m_flusher->Stop();
    if (error && !m_error) m_error = error;
    m_flusher.reset();
}

std::error_code WriteBehind::Finish() {
    StopFlusher();
    m_triedThread = false;
    return std::exchange(m_error, {});
}

void WriteBehind::Restart(std::uint64_t offset) {
    StopFlusher();
    m_triedThread = false;
    m_windowStart = offset / kWindowBytes * kWindowBytes;
}

std::error_code ReadWholeFile(const fs::path& path, Bytes& into, std::size_t limit) {
    // No lock: such a file is replaced, never changed, and a reader must not make a save fail.
    const int descriptor = open(path.c_str(), O_RDONLY | kCommonFlags);
    if (descriptor < 0) return LastError();
    const ScopeExit closer([descriptor] { close(descriptor); });
    if (const std::error_code error = RequireRegularFile(descriptor)) return error;

    const off_t size = lseek(descriptor, 0, SEEK_END);
    if (size < 0) return LastError();
    if (std::cmp_greater(size, limit)) return std::make_error_code(std::errc::file_too_large);
    Bytes content(size);
    if (pread(descriptor, content.data(), content.size(), 0) != size)
        return std::make_error_code(std::errc::io_error);
    into = std::move(content);
    return {};
}

// The temporary is noted in the cache before it is made, so that whatever a kill leaves under its
// name, the new file before the swap or the earlier one after it, the next start removes.
std::error_code ReplaceFile(const fs::path& path, ConstByteSpan content) {
    const fs::path temporary = TemporaryNameBeside(path);
    NoteStagedFile(temporary);
    File file;
    if (const std::error_code error = file.Open(temporary, File::Mode::CreateNew)) {
        RemoveFile(StagedNoteOf(temporary));  // Nothing of ours has that name.
        return error;
    }
    std::error_code error = file.WriteAt(0, content);
    if (!error) error = file.Close();
    if (!error) error = SwapInFile(path, temporary);
    file.Close();
    RemoveStagedFile(temporary);
    return error;
}

// An earlier process with this id may have left a file of the same name in another folder, which a
// note still tells of: a name that has a note is passed over, so that the note stays the earlier file's.
fs::path TemporaryNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter = 0;
    const fs::path folder = Resolved(target).parent_path();
    for (;;) {
        fs::path name = folder / Format(".vindral-%d-%u%s", getpid(), counter++, target.extension().c_str());
        if (access(name.c_str(), F_OK) != 0 && access(StagedNoteOf(name).c_str(), F_OK) != 0) return name;
    }
}

namespace {

/// Swaps the two names, or, where either is missing or the file system can't swap, renames.
std::error_code Exchange(const fs::path& finished, const fs::path& target) {
    if (renameat2(AT_FDCWD, finished.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return {};
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) return LastError();
    return ErrorUnless(std::rename(finished.c_str(), target.c_str()) == 0);
}

}  // namespace

std::error_code SwapInFile(const fs::path& target, const fs::path& finished) {
    const fs::path resolved = Resolved(target);
    if (const std::error_code error = InheritPermissions(resolved, finished)) return error;
    if (const std::error_code error = SyncByName(finished)) return error;
    const std::error_code error = WhileUnused(resolved, [&] { return Exchange(finished, resolved); });
    if (!error) SyncByName(resolved.parent_path());  // Not every file system can sync a folder.
    return error;
}

std::error_code SyncFile(const fs::path& path) {
    const std::error_code error = SyncByName(path);
    if (!error) SyncByName(Resolved(path).parent_path());
    return error;
}

std::error_code RemoveFile(const fs::path& path) {
    return WhileUnused(path, [&] { return ErrorUnless(unlink(path.c_str()) == 0 || errno == ENOENT); });
}

std::error_code RenameFile(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    // This file system can't refuse by itself.
    if (access(to.c_str(), F_OK) == 0) return std::make_error_code(std::errc::file_exists);
    return ErrorUnless(std::rename(from.c_str(), to.c_str()) == 0);
}

bool IsFileInUse(const fs::path& path) {
    return WhileUnused(path, [] { return std::error_code(); }) == FileInUseError();
}

std::optional<std::int64_t> FileTime(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

}  // namespace vindral
