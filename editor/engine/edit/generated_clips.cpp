#include "editor/engine/edit/generated_clips.h"

#include <charconv>

#include "dv/codec.h"
#include "dv/vaux.h"
#include "graphics/image_file.h"
#include "platform/file.h"
#include "platform/text.h"

namespace vindral {
namespace {

constexpr char kPlainColour = '1';
constexpr char kColourWithTone = '5';

SourceId Encode(std::string name, ConstPictureView picture, GeneratedFormat format) {
    const ConstByteSpan black = BlackDvFrame(format.standard);
    Bytes frame(black.begin(), black.end());
    SoftCodecEncodeDV(picture, frame);
    if (format.wide) SetFrameWide(frame, format.standard);
    return SourceId::generated(std::move(name), std::move(frame));
}

/// The largest size in frame pixels at which the image keeps its shape on the screen.
Size FittedSize(const ArgbImage& image, GeneratedFormat format) {
    const Size frame{kFrameWidth, Lines(format.standard)};
    if (image.width() == frame.width && image.height() == frame.height) return frame;
    const Size screen = DisplaySize(format.standard, format.wide);
    const double stretch = (1.0 * image.width() / image.height()) / (1.0 * screen.width / screen.height);
    if (stretch > 1) return {frame.width, std::max(1, static_cast<int>(frame.height / stretch + 0.5))};
    return {std::max(1, static_cast<int>(frame.width * stretch + 0.5)), frame.height};
}

void DrawCentred(const ArgbImage& image, RgbView onBlack) {
    const int left = (kFrameWidth - image.width()) / 2;
    const int top = (onBlack.lines() - image.height()) / 2;
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* out = onBlack.line(top + y) + left * Bgr24::kBytesPerPixel;
        for (const ArgbPixel pixel : image.row(y)) {
            for (const int channel : {pixel.b, pixel.g, pixel.r})
                *out++ = ClampToByte(channel * pixel.alpha / 255);
        }
    }
}

}  // namespace

std::string ColorClipName::text() const {
    return Format("%c%02X%02X%02X.clr", tone ? kColourWithTone : kPlainColour, colour.r, colour.g, colour.b);
}

std::optional<ColorClipName> ColorClipName::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint32_t rgb = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    const Rgb reversed = Rgb::fromWord(rgb);
    const ColorClipName name{{reversed.b, reversed.g, reversed.r}, text.front() == kColourWithTone};
    return EqualsIgnoringCase(name.text(), text) ? std::optional(name) : std::nullopt;
}

SourceId MakeColourSource(const ColorClipName& colour, GeneratedFormat format) {
    Picture picture(format.standard);
    Fill(picture, ToYuv(colour.colour).pair());
    return Encode(colour.text(), picture, format);
}

std::optional<SourceId> MakeStillSource(const std::filesystem::path& image, GeneratedFormat format) {
    const std::optional<ArgbImage> loaded = IMG_Load(image);
    if (!loaded || loaded->empty()) return std::nullopt;
    const Size size = FittedSize(*loaded, format);

    RgbPicture rgb(format.standard);
    DrawCentred(IMG_StretchARGB(*loaded, size.width, size.height), rgb);
    Picture picture(format.standard);
    ConvertToYuy2(rgb, picture);
    return Encode(SourceId::avi(image).name, picture, format);
}

std::optional<SourceId> MakeRawDvSource(std::string name, const std::filesystem::path& file,
                                        Standard standard) {
    File raw;
    Bytes frame(FrameBytes(standard));
    if (raw.Open(file, File::Mode::Read) || !raw.ReadExactlyAt(0, frame)) return std::nullopt;
    return SourceId::generated(std::move(name), std::move(frame));
}

}  // namespace vindral
