#include "graphics/image_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "graphics/qt_image.h"
#include "platform/file.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr int kJpegQuality = 95;

std::error_code Save(const std::filesystem::path& path, const QImage& image) {
    const QByteArray format = QByteArray(path.extension().c_str()).mid(1).toLower();
    if (!QImageWriter::supportedImageFormats().contains(format))
        return std::make_error_code(std::errc::not_supported);

    QBuffer encoded;
    QImageWriter writer(&encoded, format);
    if (format == "jpg" || format == "jpeg") writer.setQuality(kJpegQuality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    return ReplaceFile(path, AsBytes({encoded.data().constData(), static_cast<std::size_t>(encoded.size())}));
}

}  // namespace

std::optional<ArgbImage> IMG_Load(const std::filesystem::path& path) {
    // Paths come from project files: reading a pipe or a device would never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;

    QImageReader reader(PathText(std::filesystem::absolute(path, error)));
    reader.setAutoTransform(true);
    ArgbImage image = FromQImage(reader.read());
    if (image.empty()) return std::nullopt;
    return image;
}

std::error_code IMG_Save_RGB(const std::filesystem::path& path, const ArgbImage& image) {
    return Save(path, ViewAsQImage(image));
}

std::error_code IMG_Save_RGB(const std::filesystem::path& path, ConstRgbView picture, Size size) {
    return Save(path, AsQImage(picture).scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
}

std::vector<std::string> IMG_GetExtensionList(ImageAccess access) {
    const QList<QByteArray> formats = access == ImageAccess::Load ? QImageReader::supportedImageFormats()
                                                                  : QImageWriter::supportedImageFormats();
    std::vector<std::string> extensions;
    for (const QByteArray& format : formats) extensions.push_back(format.toStdString());
    return extensions;
}

}  // namespace vindral
