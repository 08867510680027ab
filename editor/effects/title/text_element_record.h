#pragma once

#include <cstdint>
#include <string>

#include "graphics/raster/style.h"
#include "platform/geometry.h"

namespace vindral {

class Archive;

inline constexpr int kBoldWeight = 700;
inline constexpr int kNormalSupersampling = 4;
inline constexpr int kFineSupersampling = 16;

struct TitleFont {
    std::string faceName = "Arial";  ///< a leading "@" selects vertical writing
    int size = 40;                   ///< points, at 96 pixels to the inch
    std::uint8_t characterSet = 0;   ///< 128 and above for East Asian faces
    int weight = 0;                  ///< 0 or `kBoldWeight`
    bool italic = false;

    bool isVertical() const { return faceName.starts_with('@'); }
    bool operator==(const TitleFont&) const = default;
};

/// In vertical writing, left is the top and right the bottom.
enum class TextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };

/// The size of an element as last rendered, in frame pixels.
struct BlockSize {
    int height = 0;
    int width = 0;        ///< always even
    int lineAdvance = 0;  ///< the height of a line, or the width of a column
    bool operator==(const BlockSize&) const = default;
};

/// Everything that is stored of a title element, text or image.
struct TextElementRecord {
    std::string text;        ///< lines that end in CR LF or LF; for an image element the path of its file
    Point position{72, 50};  ///< of the top left corner, in frame pixels
    Rect box{};              ///< where the element was last drawn on the canvas
    BlockSize block{};
    TitleFont font{};
    std::uint32_t spareWord = 0;
    TextAlignment alignment = TextAlignment::Left;
    bool fillSquare = false;  ///< the text's rectangle is drawn in place of its letters
    int supersampling = kNormalSupersampling;
    RasterLayerSet style{};

    bool operator==(const TextElementRecord&) const = default;
};

/// The stored form has two strings and this many bytes.
inline constexpr std::size_t kTextElementFixedBytes = 617;

/// Stores or loads the record. Throws `ArchiveError`.
void TransferTextElement(Archive& archive, TextElementRecord& record);

}  // namespace vindral
