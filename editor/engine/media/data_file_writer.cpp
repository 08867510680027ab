#include "editor/engine/media/data_file_writer.h"

#include <algorithm>
#include <limits>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/drive_list.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/staged_files.h"
#include "editor/engine/media/temp_files.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr int kSecondsBetweenChecks = 10;
constexpr int kSecondsOfRoom = 15;

/// The roots of the temporary drives, starting with `first` when it is one of them.
std::vector<fs::path> TempDrivesFrom(const fs::path& first) {
    std::vector<fs::path> roots = TempFolders();
    std::ranges::transform(roots, roots.begin(), GetDriveRoot);
    std::ranges::rotate(roots, std::ranges::find(roots, first));
    return roots;
}

}  // namespace

DataFileWriter::DataFileWriter(const fs::path& avi, Standard standard, StagedFiles* staging)
    : m_standard(standard), m_stride(FrameBytes(standard) + kChunkHeaderBytes), m_staging(staging) {
    std::error_code ignored;
    m_avi = fs::absolute(avi, ignored);
}

std::error_code DataFileWriter::CheckName() const {
    if (m_avi.native().size() > kMaxReferenceName) return std::make_error_code(std::errc::filename_too_long);
    return IsFileInUse(DataFileName(m_avi, 0)) ? FileInUseError() : std::error_code();
}

std::error_code DataFileWriter::Create() { return StartFile(DataFileName(m_avi, 0)); }

std::error_code DataFileWriter::StartFile(const fs::path& name) {
    if (name.native().size() > kMaxReferenceName) return std::make_error_code(std::errc::filename_too_long);
    fs::path storedAs = name;
    if (m_staging) {
        if (const std::error_code error = m_staging->Add(name, storedAs)) return error;
    }
    CNoBufferingFile next;
    if (!next.Open(storedAs, File::Mode::Create)) return next.LastError();
    if (!Finish()) return m_file.LastError();
    m_file = std::move(next);
    m_files.push_back({name, storedAs});
    return {};
}

bool DataFileWriter::StartFileBeside(const fs::path& other) {
    for (int number = m_number + 1; number < kMaxDataFiles; ++number) {
        const fs::path name = DataFileName(other, number);
        if (!m_staging && FileExists(name)) continue;
        if (StartFile(name)) return false;
        m_number = number;
        return true;
    }
    return false;
}

std::optional<DvAviReference> DataFileWriter::Add(ConstByteSpan frame) {
    // Records hold 32-bit positions.
    const std::uint32_t framesPerFile = std::numeric_limits<std::uint32_t>::max() / m_stride - 1;
    if (m_files.empty()) return std::nullopt;
    if (m_files.back().frames == framesPerFile && !StartFileBeside(m_files.back().name)) return std::nullopt;

    DataFile& last = m_files.back();
    const DvAviReference reference{last.name, last.frames * m_stride, last.frames};
    m_file.Seek(reference.position);
    if (!WriteChunk(m_file, avi::kVideoChunk, frame)) return std::nullopt;
    ++last.frames;
    return reference;
}

void DataFileWriter::NextCaptureDrive(std::uint64_t aviReserve) {
    const int fps = FramesPerSecond(m_standard);
    if (m_files.empty() || m_files.back().frames % (fps * kSecondsBetweenChecks) != 0) return;
    if (TempFolders().size() < 2) return;

    const fs::path current = m_files.back().name;
    const fs::path currentDrive = GetDriveRoot(current);
    const std::uint64_t room = std::uint64_t{m_stride + kChunkHeaderBytes} * fps * kSecondsOfRoom;
    for (const fs::path& drive : TempDrivesFrom(currentDrive)) {
        if (!HasFreeSpace(drive, room + (drive == GetDriveRoot(m_avi) ? aviReserve : 0))) continue;
        if (drive == currentDrive || StartFileBeside(OnDrive(drive, current))) return;
    }
}

bool DataFileWriter::KeepFrames(std::size_t frames) {
    std::size_t kept = 0;
    for (; kept < m_files.size() && (frames > 0 || kept == 0); ++kept) {
        m_files[kept].frames = std::min<std::size_t>(m_files[kept].frames, frames);
        frames -= m_files[kept].frames;
    }
    if (kept == 0) return true;
    if (kept < m_files.size()) {
        m_file.Close();
        for (const DataFile& dropped : std::span(m_files).subspan(kept)) RemoveFile(dropped.storedAs);
        m_files.resize(kept);
    }
    if (!m_file.IsOpen() && !m_file.Open(m_files.back().storedAs, File::Mode::Update)) return false;
    return m_file.SetLength(std::uint64_t{m_files.back().frames} * m_stride);
}

bool DataFileWriter::Finish() {
    const bool closed = m_file.Close();
    DeleteEmptyDataFiles();
    return closed;
}

// Only the last can be empty: starting another file deletes it first.
void DataFileWriter::DeleteEmptyDataFiles() {
    if (!m_files.empty() && m_files.back().frames == 0) {
        RemoveFile(m_files.back().storedAs);
        m_files.pop_back();
    }
}

std::optional<WriteFailure> DataFileWriter::Failure() const {
    if (!m_file.LastError()) return std::nullopt;
    const auto file = std::ranges::find(m_files, m_file.GetFileName(), &DataFile::storedAs);
    return WriteFailure{file != m_files.end() ? file->name : m_file.GetFileName(), m_file.LastError()};
}

std::vector<fs::path> DataFileWriter::Names() const {
    std::vector<fs::path> names;
    for (const DataFile& file : m_files) names.push_back(file.name);
    return names;
}

void DeleteDataFiles(const fs::path& avi, int first) {
    for (int number = first; number < kMaxDataFiles && FileExists(DataFileName(avi, number)); ++number) {
        RemoveFile(DataFileName(avi, number));
    }
}

}  // namespace vindral
