#pragma once

#include <cstdint>
#include <optional>

#include "dv/standard.h"

// How many frames a saved file can take, known before the first is written.
namespace vindral {

enum class SavedForm {
    OpenDml,
    Avi1,
    Reference,  ///< An AVI 1.0 file of records and sound, with the frames in data files beside it.
};

/// The most frames that the form holds; nothing when only the drive sets a limit.
std::optional<int> MaxSavedFrames(SavedForm form, Standard standard);

/// The frames that fit into so many free bytes, with 48 kHz sound, indexes and data files.
std::int64_t FramesThatFit(std::uint64_t freeBytes, SavedForm form, Standard standard);

}  // namespace vindral
