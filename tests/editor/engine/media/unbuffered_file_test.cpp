#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <optional>
#include <thread>

#include "editor/engine/media/no_buffering_file.h"
#include "platform/scoped_value.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// How many bytes of the file the system's cache holds.
std::uint64_t CachedBytes(const fs::path& path) {
    File file;
    EXPECT_FALSE(file.Open(path, File::Mode::Read));
    const std::size_t size = file.Size();
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, file.Descriptor(), 0);
    EXPECT_NE(mapped, MAP_FAILED);
    const std::size_t page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((size + page - 1) / page);
    EXPECT_EQ(mincore(mapped, size, resident.data()), 0);
    munmap(mapped, size);
    return std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; }) * page;
}

class UnbufferedFile : public MediaTest {
protected:
    const fs::path m_path = m_folder / "capture.avi";
    const Bytes m_frame = Bytes(FrameBytes(Standard::Ntsc), 0x5A);
};

constexpr std::uint64_t kWindow = WriteBehind::kWindowBytes;

/// A disk whose syncs fail: only the second one, so that later ones that succeed can't hide it.
std::atomic<int> g_syncs = 0;
std::error_code SecondSyncFails(int descriptor) {
    const std::error_code error = WriteBehind::DataSync(descriptor);
    return ++g_syncs == 2 ? std::make_error_code(std::errc::io_error) : error;
}

/// A disk slower than the writer. Each sync first gives a writer that doesn't wait for it the time
/// to run far ahead, then checks that it is at most the windows it may have handed on, and the one
/// it writes, ahead of what the earlier syncs made durable.
std::atomic<bool> g_ranAhead = false;
std::uint64_t g_durableAtMost = 0;  // Only the syncing thread uses it.
std::error_code SlowDisk(int descriptor) {
    struct stat status {};
    fstat(descriptor, &status);
    const std::uint64_t handedAtMost = static_cast<std::uint64_t>(status.st_size) / kWindow * kWindow;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    fstat(descriptor, &status);
    const std::uint64_t limit =
        g_durableAtMost + (WriteBehind::kWindowsAhead + 1) * kWindow + FrameBytes(Standard::Ntsc);
    if (static_cast<std::uint64_t>(status.st_size) > limit) g_ranAhead = true;
    g_durableAtMost = handedAtMost;
    return WriteBehind::DataSync(descriptor);
}

/// A disk that fails the next so many writes with an error of its choice.
std::atomic<int> g_failuresLeft = 0;
std::errc g_failure = std::errc::io_error;
std::error_code FailingDisk(File& file, std::uint64_t offset, ConstByteSpan bytes) {
    if (g_failuresLeft > 0) {
        --g_failuresLeft;
        return std::make_error_code(g_failure);
    }
    return CNoBufferingFile::WriteAt(file, offset, bytes);
}

/// Frames that differ from each other, so that one misplaced or lost shows.
Bytes NumberedFrame(std::size_t size, int number) {
    Bytes frame(size);
    std::iota(frame.begin(), frame.end(), static_cast<unsigned char>(number));
    frame[0] = static_cast<unsigned char>(number >> 8);
    return frame;
}

TEST_F(UnbufferedFile, LongWriteLeavesTheCacheAsItGoes) {
    CNoBufferingFile file;
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    const std::uint64_t written = 12 * WriteBehind::kWindowBytes;
    while (file.GetPosition() < written) ASSERT_TRUE(file.Write(m_frame));
    // A header brought up to date lands far behind the writing, and changes nothing of that.
    file.Seek(0);
    ASSERT_TRUE(file.Write(std::span(m_frame).first(2048)));
    ASSERT_TRUE(file.Close());

    EXPECT_LE(CachedBytes(m_path), 3 * WriteBehind::kWindowBytes) << "of " << written << " written";
    EXPECT_GE(fs::file_size(m_path), written);
}

TEST_F(UnbufferedFile, FileHoldsEveryByteAfterManyWindowsAndARestart) {
    for (const bool threads : {true, false}) {
        SCOPED_TRACE(threads ? "with a thread behind" : "with no thread to be had");
        std::optional<NoThreadsToBeHad> noThreads;
        if (!threads) noThreads.emplace();
        const std::size_t size = m_frame.size();
        const int frames = static_cast<int>(5 * kWindow / size);
        const int rewrittenFrom = frames / 3;

        CNoBufferingFile file;
        Bytes expected;
        ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
        for (int frame = 0; frame < frames; ++frame) {
            const Bytes bytes = NumberedFrame(size, frame);
            ASSERT_TRUE(file.Write(bytes));
            expected.insert(expected.end(), bytes.begin(), bytes.end());
        }
        ASSERT_TRUE(file.Close());

        // Opened again and written again from the middle on, past the end.
        ASSERT_TRUE(file.Open(m_path, File::Mode::Update));
        file.Seek(static_cast<std::int64_t>(rewrittenFrom * size));
        expected.resize(rewrittenFrom * size);
        for (int frame = rewrittenFrom; frame < 2 * frames; ++frame) {
            const Bytes bytes = NumberedFrame(size, frame + 7);
            ASSERT_TRUE(file.Write(bytes));
            expected.insert(expected.end(), bytes.begin(), bytes.end());
        }
        ASSERT_TRUE(file.Close());

        noThreads.reset();
        EXPECT_LE(CachedBytes(m_path), 3 * kWindow);
        EXPECT_TRUE(ReadBytes(m_path) == expected);
    }
}

TEST_F(UnbufferedFile, AFailedSyncBehindTheWriterIsToldByCloseAndNotAgain) {
    g_syncs = 0;
    CNoBufferingFile file;
    file.SetWriteBehind(WriteBehind(true, &SecondSyncFails));
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    while (file.GetPosition() < 6 * kWindow) ASSERT_TRUE(file.Write(m_frame));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.LastError(), std::errc::io_error);
    EXPECT_GE(g_syncs, 3);

    // The next file of the same writer has its own account.
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    while (file.GetPosition() < 2 * kWindow) ASSERT_TRUE(file.Write(m_frame));
    EXPECT_TRUE(file.Close());
}

TEST_F(UnbufferedFile, ADiskSlowerThanTheWriterHoldsItBack) {
    g_ranAhead = false;
    g_durableAtMost = 0;
    CNoBufferingFile file;
    file.SetWriteBehind(WriteBehind(true, &SlowDisk));
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    while (file.GetPosition() < 16 * kWindow) ASSERT_TRUE(file.Write(m_frame));
    ASSERT_TRUE(file.Close());
    EXPECT_FALSE(g_ranAhead);
}

// The caller tells of a failure: it knows the file by the name that the user gave.
TEST_F(UnbufferedFile, FailedWritesAreLeftToTheCallerToTell) {
    CNoBufferingFile file;
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    {
        const FileSizeLimit fullDisk(m_frame.size() * 3 / 2);
        EXPECT_TRUE(file.Write(m_frame));
        EXPECT_FALSE(file.Write(m_frame));
        EXPECT_FALSE(file.Write(m_frame));
    }
    EXPECT_EQ(file.GetPosition(), m_frame.size());
    EXPECT_EQ(file.LastError(), std::errc::file_too_large);
    ASSERT_TRUE(file.Close());

    // A file opened for reading refuses every write, however often it is tried.
    ASSERT_TRUE(file.Open(m_path, File::Mode::Read));
    EXPECT_FALSE(file.Write(m_frame));
    EXPECT_EQ(file.GetPosition(), 0);
    EXPECT_EQ(file.LastError(), std::errc::bad_file_descriptor);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(UnbufferedFile, AFailingWriteIsTriedAHundredTimesMoreAndAFullDiskOnce) {
    CNoBufferingFile::SetWriteFunction(&FailingDisk);
    const ScopeExit restore([] { CNoBufferingFile::SetWriteFunction(&CNoBufferingFile::WriteAt); });
    CNoBufferingFile file;
    ASSERT_TRUE(file.Open(m_path, File::Mode::Create));
    const Bytes second = NumberedFrame(m_frame.size(), 2);

    g_failure = std::errc::io_error;
    g_failuresLeft = 100;
    EXPECT_TRUE(file.Write(m_frame)) << "the last try succeeds";
    g_failuresLeft = 102;
    EXPECT_FALSE(file.Write(second));
    EXPECT_EQ(g_failuresLeft, 1) << "tries made: " << 102 - g_failuresLeft;
    EXPECT_EQ(file.LastError(), std::errc::io_error);

    g_failure = std::errc::no_space_on_device;
    g_failuresLeft = 2;
    EXPECT_FALSE(file.Write(second));
    EXPECT_EQ(g_failuresLeft, 1);
    EXPECT_EQ(file.LastError(), std::errc::no_space_on_device);
    g_failuresLeft = 0;
    EXPECT_TRUE(m_ui.Messages().empty());

    EXPECT_EQ(file.GetPosition(), m_frame.size());
    ASSERT_TRUE(file.Close());
    EXPECT_TRUE(ReadBytes(m_path) == m_frame);
}

}  // namespace
}  // namespace vindral::test
