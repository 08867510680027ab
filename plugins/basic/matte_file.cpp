#include "plugins/basic/matte_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/places.h"
#include "platform/text.h"

namespace vindral::basic {
namespace {

constexpr std::uint16_t kSignature = 'B' | 'M' << 8;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntries = 256;
constexpr std::uint32_t kPaletteEntrySize = 4;
constexpr std::uint16_t kBitsPerPixel = 8;
constexpr int kLargestSide = 4096;
constexpr std::size_t kLargestFile = std::size_t{2} * kLargestSide * kLargestSide;

/// The two headers at the start of a BMP file.
struct BitmapHeader {
    std::uint16_t signature = kSignature;
    std::uint32_t fileSize = 0;
    std::uint32_t pixelsOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * kPaletteEntrySize;
    std::uint32_t infoSize = kInfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;  ///< Negative when the top line comes first.
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = kBitsPerPixel;
    std::uint32_t compression = 0;
    std::uint32_t colours = 0;  ///< 0 for a full palette.

    void Transfer(Archive& archive) {
        archive.Transfer(signature);
        archive.Transfer(fileSize);
        archive.TransferPadding(4);
        archive.Transfer(pixelsOffset);
        archive.Transfer(infoSize);
        archive.Transfer(width);
        archive.Transfer(height);
        archive.Transfer(planes);
        archive.Transfer(bitsPerPixel);
        archive.Transfer(compression);
        archive.TransferPadding(12);  // Size of the pixels, and resolution.
        archive.Transfer(colours);
        archive.TransferPadding(4);
    }

    bool isMatte() const {
        return signature == kSignature && infoSize >= kInfoHeaderSize && bitsPerPixel == kBitsPerPixel &&
               compression == 0 && colours <= kPaletteEntries && width > 0 && width <= kLargestSide &&
               height != 0 && height >= -kLargestSide && height <= kLargestSide;
    }

    /// Lines are padded to whole 32-bit words.
    int linePadding() const { return (4 - width % 4) % 4; }
};

using Palette = std::array<std::uint8_t, kPaletteEntries>;

Palette ReadGreys(Archive& archive, std::uint32_t colours) {
    Palette greys{};
    for (std::uint32_t index = 0; index < (colours == 0 ? kPaletteEntries : colours); ++index) {
        const ConstByteSpan entry = archive.ReadBytes(kPaletteEntrySize);
        greys[index] = static_cast<std::uint8_t>((entry[0] + entry[1] + entry[2]) / 3);
    }
    return greys;
}

Matte ReadPixels(Archive archive, const BitmapHeader& header, const Palette& greys) {
    archive.Skip(header.pixelsOffset);
    const Size size{header.width, std::abs(header.height)};
    Matte matte{size, Bytes(static_cast<std::size_t>(size.width) * size.height)};
    for (int stored = 0; stored < size.height; ++stored) {
        const int line = header.height < 0 ? stored : size.height - 1 - stored;
        std::ranges::transform(archive.ReadBytes(size.width), matte.grey.begin() + line * size.width,
                               [&](std::uint8_t index) { return greys[index]; });
        archive.Skip(header.linePadding());
    }
    return matte;
}

}  // namespace

float Matte::greyAt(Spot spot) const {
    return grey[CellAt(spot.y, size.height) * size.width + CellAt(spot.x, size.width)];
}

Bytes EncodeMatte(const Matte& matte) {
    BitmapHeader header{.width = matte.size.width, .height = matte.size.height};
    header.fileSize = header.pixelsOffset + (header.width + header.linePadding()) * header.height;
    Archive archive = Archive::Storing();
    header.Transfer(archive);
    for (std::uint32_t grey = 0; grey < kPaletteEntries; ++grey) {
        archive.Write<std::uint32_t>(grey | grey << 8 | grey << 16);
    }
    for (int line = header.height - 1; line >= 0; --line) {
        archive.WriteBytes(ConstByteSpan(matte.grey).subspan(line * header.width, header.width));
        archive.WriteZeros(header.linePadding());
    }
    return archive.TakeStored();
}

std::optional<Matte> DecodeMatte(ConstByteSpan file) {
    try {
        Archive archive = Archive::Loading(file);
        BitmapHeader header;
        header.Transfer(archive);
        if (!header.isMatte()) return std::nullopt;
        archive.Skip(header.infoSize - kInfoHeaderSize);
        return ReadPixels(Archive::Loading(file), header, ReadGreys(archive, header.colours));
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

std::filesystem::path MatteFolder() { return ProgramFolder() / "alpha"; }

bool IsMatteName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos &&
           EqualsIgnoringCase(std::filesystem::path(name).extension().native(), ".bmp");
}

std::vector<std::string> InstalledMattes() {
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(MatteFolder(), noFolder)) {
        std::string name = entry.path().filename();
        // A block can only name a matte in code page 932.
        if (IsMatteName(name) && ToCodePage932(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<Matte> ReadMatte(const std::string& name) {
    Bytes file;
    if (!IsMatteName(name) || ReadWholeFile(MatteFolder() / name, file, kLargestFile)) return std::nullopt;
    return DecodeMatte(file);
}

}  // namespace vindral::basic
