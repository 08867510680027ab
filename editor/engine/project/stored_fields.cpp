#include "editor/engine/project/stored_fields.h"

#include <array>

#include "editor/engine/edit/clip_ref.h"
#include "platform/file.h"

namespace vindral::project {
namespace {

bool HasRenderName(const std::filesystem::path& file) {
    constexpr std::string_view kPrefix = "Vindral";
    const std::string stem = file.stem();
    return (file.extension() == ".tmp" || file.extension() == ".dvf") && stem.starts_with(kPrefix) &&
           stem.size() > kPrefix.size() &&
           stem.find_first_not_of("0123456789abcdefABCDEF", kPrefix.size()) == std::string::npos;
}

}  // namespace

int ReadWithin(Archive& archive, int least, int most) {
    const auto value = archive.Read<std::int32_t>();
    if (value < least || value > most) throw ArchiveError("a number is out of range");
    return value;
}

int ReadFrames(Archive& archive) { return ReadWithin(archive, 0, kMaxTimelineFrames); }

int ReadLength(Archive& archive) { return ReadWithin(archive, 1, kMaxTimelineFrames); }

bool IsRenderFile(const std::filesystem::path& file, Standard standard) {
    File render;
    std::array<std::uint8_t, 8> header{};
    if (!HasRenderName(file) || render.Open(file, File::Mode::Read) || !render.ReadExactlyAt(0, header))
        return false;
    return LoadLe<std::uint32_t>(&header[0]) == FourCc("00db") &&
           LoadLe<std::uint32_t>(&header[4]) == FrameBytes(standard);
}

KeptRender ReadRenderName(Archive& archive, Standard standard) {
    std::filesystem::path name = archive.ReadString();
    if (name.empty() || !IsRenderFile(name, standard)) return {};
    return {std::move(name), true};
}

}  // namespace vindral::project
