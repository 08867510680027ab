#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "dv/picture.h"
#include "graphics/image.h"

namespace vindral {

/// Decodes an image file of any format that Qt reads, turned upright as the camera noted.
std::optional<ArgbImage> IMG_Load(const std::filesystem::path& path);

/// Writes an opaque image in the format that the extension names. A file that is there is replaced safely.
[[nodiscard]] std::error_code IMG_Save_RGB(const std::filesystem::path& path, const ArgbImage& image);
/// The same for a frame, resampled to `size`: `DisplaySize` gives square pixels.
[[nodiscard]] std::error_code IMG_Save_RGB(const std::filesystem::path& path, ConstRgbView picture,
                                           Size size);

enum class ImageAccess { Load, Save };

/// The extensions of the formats, in lower case and without the dot.
std::vector<std::string> IMG_GetExtensionList(ImageAccess access);

}  // namespace vindral
