#include "editor/effects/title/text_obj.h"

#include <algorithm>
#include <array>

#include "platform/archive.h"

namespace vindral {
namespace {

constexpr std::array<Point, 8> kGradientDirections{
    {{0, -10}, {10, -10}, {10, 0}, {10, 10}, {0, 10}, {-10, 10}, {-10, 0}, {-10, -10}}};

std::string WithCrLf(std::string_view text) {
    std::string converted;
    for (const char character : text) {
        if (character == '\n' && !converted.ends_with('\r')) converted += '\r';
        converted += character;
    }
    return converted;
}

}  // namespace

std::unique_ptr<CTextObj> CTextObj::Clone() const { return std::unique_ptr<CTextObj>(new CTextObj(*this)); }

void CTextObj::SetDefaults() {
    static_cast<TextElementRecord&>(*this) = {.text = text, .box = box, .block = block};
}

void CTextObj::CopyFrom(const CTextObj& other) {
    const BlockSize measured = block;
    static_cast<TextElementRecord&>(*this) = other;
    block = measured;
}

void CTextObj::Serialize(Archive& archive) {
    TextElementRecord record = *this;
    if (!IsImage()) record.text = WithCrLf(text);
    TransferTextElement(archive, record);
    if (archive.IsLoading()) static_cast<TextElementRecord&>(*this) = std::move(record);
}

Point CTextObj::DirectionToVector(int direction) {
    const bool isKnown = 0 <= direction && direction < std::ssize(kGradientDirections);
    return kGradientDirections[static_cast<std::size_t>(isKnown ? direction : 0)];
}

int CTextObj::VectorToDirection(Point vector) {
    const auto* found = std::ranges::find(kGradientDirections, vector);
    return found == kGradientDirections.end() ? 0 : static_cast<int>(found - kGradientDirections.begin());
}

Rect CTextObj::BoxOfSize(int width, int height) const {
    constexpr int kFarthest = 1 << 24;
    return Rect{0, 0, width, height}.moved(std::clamp(position.x, -kFarthest, kFarthest),
                                           std::clamp(position.y, -kFarthest, kFarthest));
}

}  // namespace vindral
