#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "dv/standard.h"
#include "editor/engine/media/avi_parser.h"
#include "editor/engine/media/drive_list.h"
#include "editor/engine/media/no_buffering_file.h"

namespace vindral {

/// Where a frame's chunk really lies.
struct FrameLocation {
    static constexpr int kInAvi = -1;

    std::uint64_t position = 0;
    int piece = kInAvi;
};

/// A piece that ends before some of the frames that lie in it, and how many of those are whole.
struct ShortPiece {
    std::filesystem::path file;
    int wholeFrames = 0;
};

/// Every frame of an AVI file, and the other files ("pieces") that hold some of them, open.
struct FrameMap {
    std::vector<FrameLocation> frames;
    std::vector<CNoBufferingFile> pieces;
    /// The map ends at the last frame that a piece holds whole; those before it that it doesn't
    /// hold read as frames that can't be read.
    std::vector<ShortPiece> shortPieces;
    /// The runs, the file's index of where its frames lie in their sources, are damaged: they
    /// leave frames out, list too many, name a place past their file's end or can't be read.
    bool runsWereDamaged = false;
};

/// Follows the references of an AVI file, if it has any. A frame whose record is damaged, or names
/// a file that can't be opened, stays in its place as one that can't be read; a file that several
/// records name and that can't be opened is told, by the name that the records store. Where the
/// reference runs can't be followed, the records are read, and runs that are damaged are marked so.
/// Nothing when every record is damaged, or, after that message, when no record's file can be
/// opened.
std::optional<FrameMap> ResolveReferences(const CNoBufferingFile& avi, const AviContents& contents,
                                          Standard standard);

/// Finds a referenced file that may have been moved or renamed along with `avi`. When it is
/// nowhere, the result is the last place that was tried.
std::filesystem::path RelinkReferencedFile(const std::string& storedName, const std::filesystem::path& avi,
                                           const CDriveList& drives);

}  // namespace vindral
