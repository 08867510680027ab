#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "dv/standard.h"
#include "dv/subcode.h"

namespace vindral {

/// What the engines have to say about a file.
enum class FileMessage {
    NotAnAviFile,
    UnusableAviFile,
    NotAWavFile,
    UnusableWavFile,
    ReferencedFileMissing,
    WriteFailed,
    DiskFull,
};

/// Why an AVI file was refused.
enum class AviRefusal {
    Unreadable,
    Empty,
    NotAvi,
    DamagedHeaders,
    OtherStandard,
    NotDv,
    NoFrames,
    BadReference,
};

/// The reason in the user's language, for a project of `standard`.
std::string RefusalText(AviRefusal refusal, Standard standard);

/// Shows the text, and under it the file's name unless that is empty.
void ShowFileMessage(std::string_view text, const std::filesystem::path& file);
void ShowFileMessage(FileMessage message, const std::filesystem::path& file = {});

/// Shows that an AVI file cannot be used, and why.
void ShowAviRefusal(AviRefusal refusal, Standard standard, const std::filesystem::path& file);

/// Tells that a file was cut short, and how many frames were found in it: once for the file as it
/// is, however often it is opened.
void ShowCutShortMessage(const std::filesystem::path& file, int framesFound);
/// The same for a file whose index disagrees with its frames, which were read without it.
void ShowDamagedIndexMessage(const std::filesystem::path& file, int framesFound);

/// What was found wrong with a file that was read all the same.
struct FileDamage {
    bool wasCutShort = false;
    bool headersWereDamaged = false;
    bool indexWasDamaged = false;
};
/// Tells in one message what was damaged, and how many frames were found: once for the file as it
/// is. Nothing when nothing was.
void ShowFileDamage(const std::filesystem::path& file, int framesFound, const FileDamage& damage);

/// Shows the system's text for the error in the same way; that the disk is full, in the user's
/// language.
void ShowLastErrorBox(std::error_code error, const std::filesystem::path& file = {});

/// Why a write failed, and of which file. No error when the system gave none.
struct WriteFailure {
    std::filesystem::path file;
    std::error_code error;
};

/// Whether the error says that the disk has no room, or none for this user.
bool IsDiskFull(std::error_code error);
/// The same, or that the file may grow no further.
bool IsOutOfRoom(std::error_code error);

/// Tells that the file could not be written, and why: that the disk is full, or the system's reason.
void ShowWriteFailure(const WriteFailure& failure);

/// Frames that were written with silence, since their sound could not be used: how many, and where
/// the first of them lies.
struct SilencedFrames {
    int count = 0;
    std::filesystem::path file;
    /// Its place in the file, and the time code that it carries, if any.
    int frame = 0;
    std::optional<RecordedTimecode> timecode;
    Standard standard = Standard::Ntsc;

    /// Adds those of a file that was written after these.
    SilencedFrames& operator+=(const SilencedFrames& later);
};

/// Tells that the DV data was invalid, and what was done about it; nothing when no frame was
/// silenced.
void ShowInvalidDvData(const SilencedFrames& frames);

}  // namespace vindral
