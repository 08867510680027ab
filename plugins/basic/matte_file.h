// The grey pictures that drive Alpha Wipe: uncompressed 8-bit BMP files in the folder "alpha".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"
#include "plugins/basic/geometry.h"

namespace vindral::basic {

struct Matte {
    Size size;
    Bytes grey;  ///< Line by line, from the top.

    /// The matte is stretched over the picture.
    float greyAt(Spot spot) const;
};

Bytes EncodeMatte(const Matte& matte);
/// Nothing for a file of another kind or a damaged one.
std::optional<Matte> DecodeMatte(ConstByteSpan file);

/// "alpha" in the program's folder.
std::filesystem::path MatteFolder();

/// Whether this is a bare "*.bmp" name, which cannot lead out of the folder.
bool IsMatteName(std::string_view name);

/// The names of the folder's mattes, sorted.
std::vector<std::string> InstalledMattes();

std::optional<Matte> ReadMatte(const std::string& name);

}  // namespace vindral::basic
