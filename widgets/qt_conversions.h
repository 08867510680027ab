#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <filesystem>

#include "dv/picture.h"
#include "platform/geometry.h"

// Between the project's value types and Qt's.

namespace vindral {

inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
inline QString PathText(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }
inline std::filesystem::path ToPath(const QString& text) { return QFile::encodeName(text).toStdString(); }

inline QColor ToQColor(Rgb color) { return {color.r, color.g, color.b}; }
inline Rgb ToRgb(const QColor& color) {
    return {ClampToByte(color.red()), ClampToByte(color.green()), ClampToByte(color.blue())};
}

inline QRect ToQRect(const Rect& rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }
inline Rect ToRect(const QRect& rect) {
    return Rect::at({rect.x(), rect.y()}, {rect.width(), rect.height()});
}

/// An image over the picture's own memory: it shows later changes and must not outlive it.
inline QImage AsQImage(ConstRgbView picture) {
    return {picture.data, kFrameWidth, picture.lines(), kRgbPitch, QImage::Format_BGR888};
}

}  // namespace vindral
