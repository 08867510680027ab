#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "dv/standard.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/reference_format.h"

namespace vindral {

class StagedFiles;

/// Stores the frames of a reference AVI in numbered data files beside it.
class DataFileWriter {
public:
    /// With `staging` the files are written there; the references name the places that they will take.
    DataFileWriter(const std::filesystem::path& avi, Standard standard, StagedFiles* staging);

    /// An error when the name is too long for a record, or an earlier data file of that name is in use.
    std::error_code CheckName() const;
    /// Makes the first data file.
    std::error_code Create();
    /// Stores a frame and says where. Nothing when that fails.
    std::optional<DvAviReference> Add(ConstByteSpan frame);
    /// Every ten seconds, moves on to another temporary drive when the present one is nearly full.
    /// The AVI file's own drive must also keep `aviReserve` bytes free.
    void NextCaptureDrive(std::uint64_t aviReserve);

    /// Cuts and deletes data files until they hold the first `frames` frames.
    bool KeepFrames(std::size_t frames);
    /// Closes the last file, and deletes it when it is empty.
    bool Finish();
    int FileCount() const { return static_cast<int>(m_files.size()); }
    /// The last data file, when a write to it failed.
    std::optional<WriteFailure> Failure() const;
    std::vector<std::filesystem::path> Names() const;

private:
    struct DataFile {
        std::filesystem::path name;
        std::filesystem::path storedAs;  ///< The same, unless it is staged.
        std::uint32_t frames = 0;
    };

    void DeleteEmptyDataFiles();
    std::error_code StartFile(const std::filesystem::path& name);
    bool StartFileBeside(const std::filesystem::path& other);

    std::filesystem::path m_avi;
    Standard m_standard;
    std::uint32_t m_stride;
    StagedFiles* m_staging;
    int m_number = 0;
    std::vector<DataFile> m_files;
    CNoBufferingFile m_file;  ///< The last of them.
};

/// Deletes the data files of `avi`, from number `first` up to one that is missing. Those in use stay.
void DeleteDataFiles(const std::filesystem::path& avi, int first = 0);

}  // namespace vindral
