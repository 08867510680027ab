// What it costs that a file being written stays readable and goes to the disk as it is written.
//
// A capture and a save are written through `AviWriter`, with the provisional headers that keep an
// unfinished file readable and without them; a save replaces a file or makes a new one. Each figure
// is the ratio of the best of a few rounds, taken in turn within one run, so that the machine's load
// weighs on both sides alike. The time counts until the file is on the disk, as a user waits for it.
//
// The page cache that a ten-minute capture leaves is measured against the same bytes written with
// plain writes.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "bench/measure.h"
#include "editor/engine/media/avi_writer.h"
#include "platform/background_removal.h"
#include "platform/file.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

constexpr int kFrames = 1800;  // A minute of NTSC.
constexpr int kRounds = 5;

const test::TempFolder& Folder() {
    static const test::TempFolder folder;
    return folder;
}

/// Seconds until the file is written, closed and on the disk.
double Write(const fs::path& path, AviWriterOptions options) {
    options.globals.standard = Standard::Ntsc;
    // What the last save freed in the background would weigh on this one, which a user rarely starts so soon.
    FinishBackgroundRemovals();
    const Wall::time_point start = Wall::now();
    const std::unique_ptr<AviWriter> writer = AviWriter::Create(path, options);
    if (!writer) throw std::runtime_error("Can't write " + path.native());
    for (int frame = 0; frame < kFrames; ++frame) writer->WriteFrame(NoisyFrame());
    // A capture syncs its files once they are finished; a save that stages them syncs before renaming.
    if (!writer->Finish() || (!options.wholeOrNothing && SyncFile(path))) {
        throw std::runtime_error("Can't finish " + path.native());
    }
    return std::chrono::duration<double>(Wall::now() - start).count();
}

/// The same for a file where there was none, so that neither side of a figure pays for emptying or
/// freeing the file that the other wrote.
double WriteNew(const fs::path& path, const AviWriterOptions& options) {
    RemoveFile(path);
    return Write(path, options);
}

/// The best time of each side, over rounds that alternate between them.
std::pair<double, double> BestOfBoth(const std::function<double()>& first,
                                     const std::function<double()>& second) {
    std::pair best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int round = 0; round < kRounds; ++round) {
        best.first = std::min(best.first, first());
        best.second = std::min(best.second, second());
    }
    return best;
}

void ReportRatio(benchmark::State& state, std::pair<double, double> seconds, double aim) {
    state.counters["first_s"] = seconds.first;
    state.counters["second_s"] = seconds.second;
    Report(state, seconds.first / seconds.second, aim, "x");
}

void CaptureWithHeadersAgainstWithout(benchmark::State& state) {
    const fs::path path = Folder() / "capture.avi";
    for ([[maybe_unused]] const auto iteration : state) {
        ReportRatio(state,
                    BestOfBoth([&] { return WriteNew(path, {}); },
                               [&] { return WriteNew(path, {.keepHeadersCurrent = false}); }),
                    1.03);
    }
    RemoveFile(path);
}

void SaveWithHeadersAgainstWithout(benchmark::State& state) {
    const fs::path path = Folder() / "save.avi";
    const AviWriterOptions save{.isCapture = false, .wholeOrNothing = true};
    AviWriterOptions without = save;
    without.keepHeadersCurrent = false;
    for ([[maybe_unused]] const auto iteration : state) {
        ReportRatio(state,
                    BestOfBoth([&] { return WriteNew(path, save); }, [&] { return WriteNew(path, without); }),
                    1.03);
    }
    RemoveFile(path);
}

void SaveOverAFileAgainstANewOne(benchmark::State& state) {
    const fs::path path = Folder() / "over.avi";
    const AviWriterOptions save{.isCapture = false, .wholeOrNothing = true};
    Write(path, save);
    for ([[maybe_unused]] const auto iteration : state) {
        ReportRatio(state,
                    BestOfBoth([&] { return Write(path, save); },
                               [&] {
                                   RemoveFile(path);
                                   return Write(path, save);
                               }),
                    1.10);
    }
    RemoveFile(path);
}

/// How many bytes of the file the system's cache holds.
double CachedMebibytes(const fs::path& path) {
    File file;
    if (file.Open(path, File::Mode::Read)) return -1;
    const std::size_t size = file.Size();
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, file.Descriptor(), 0);
    if (mapped == MAP_FAILED) return -1;
    const std::size_t page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((size + page - 1) / page);
    mincore(mapped, size, resident.data());
    munmap(mapped, size);
    const auto pages = std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; });
    return static_cast<double>(pages * page) / (1 << 20);
}

void TenMinuteCaptureLeavesTheCache(benchmark::State& state) {
    constexpr int kTenMinutes = 10 * 60 * 30;
    const fs::path path = Folder() / "ten.avi";
    const fs::path plain = Folder() / "plain.avi";
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<AviWriter> writer = AviWriter::Create(path, {});
        for (int frame = 0; frame < kTenMinutes; ++frame) writer->WriteFrame(NoisyFrame());
        writer->Finish();

        // The same bytes, written as a program that leaves the cache to the system does.
        File file;
        if (file.Open(plain, File::Mode::Create)) throw std::runtime_error("Can't write " + plain.native());
        for (std::uint64_t at = 0; at < fs::file_size(path); at += NoisyFrame().size()) {
            if (file.WriteAt(at, NoisyFrame())) throw std::runtime_error("Can't write " + plain.native());
        }
        file.Close();
        state.counters["plain_MiB"] = CachedMebibytes(plain);
        state.counters["file_MiB"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
        Report(state, CachedMebibytes(path), 3 * WriteBehind::kWindowBytes / double{1 << 20}, "MiB cached");
    }
    RemoveFile(path);
    RemoveFile(plain);
}

BENCHMARK(CaptureWithHeadersAgainstWithout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithHeadersAgainstWithout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOverAFileAgainstANewOne)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMinuteCaptureLeavesTheCache)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindral::bench
