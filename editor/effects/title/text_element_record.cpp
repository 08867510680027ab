#include "editor/effects/title/text_element_record.h"

#include "platform/archive.h"

namespace vindral {
namespace {

using Word = std::int32_t;

template <class... Fields>
void TransferWords(Archive& archive, Fields&... fields) {
    (archive.TransferAs<Word>(fields), ...);
}

/// Words for links between the records. The switches say all that they could, so they are zero.
void TransferLinks(Archive& archive, std::size_t count) { archive.TransferPadding(count * sizeof(Word)); }

void TransferReserved(Archive& archive, ByteSpan bytes) {
    for (std::uint8_t& byte : bytes) archive.Transfer(byte);
}

void Transfer(Archive& archive, Rgb& color) {
    std::uint32_t word = color.word();
    archive.Transfer(word);
    color = Rgb::fromWord(word);
}

/// The solid fill (8 bytes), then the gradient (132).
void Transfer(Archive& archive, RasterFill& fill) {
    archive.TransferPadding(sizeof(Word));
    Transfer(archive, fill.solid);

    RasterGradientFill& gradient = fill.gradient;
    TransferReserved(archive, gradient.reserved.leading);
    TransferWords(archive, gradient.colorCount);
    gradient.colorCount = std::clamp(gradient.colorCount, 1, kMaxGradientColors);
    for (Rgb& color : gradient.colors) Transfer(archive, color);
    TransferReserved(archive, gradient.reserved.middle);
    TransferWords(archive, gradient.direction.x, gradient.direction.y);
    TransferReserved(archive, gradient.reserved.trailing);
}

void Transfer(Archive& archive, RasterFaceLayer& face) {
    TransferWords(archive, face.opacity, face.fill.useGradient, face.embossOn);
    TransferLinks(archive, 2);
    Transfer(archive, face.fill);
    RasterEmboss& emboss = face.emboss;
    TransferWords(archive, emboss.type, emboss.filter, emboss.edge, emboss.lightX, emboss.lightY,
                  emboss.lightZ);
}

void Transfer(Archive& archive, RasterEdgeLayer& edge) {
    TransferWords(archive, edge.opacity, edge.on, edge.fill.useGradient);
    TransferLinks(archive, 1);
    TransferWords(archive, edge.hardWidth, edge.softWidth);
    Transfer(archive, edge.fill);
}

void Transfer(Archive& archive, RasterShadowLayer& shadow) {
    TransferWords(archive, shadow.opacity, shadow.on, shadow.fill.useGradient);
    TransferLinks(archive, 1);
    TransferWords(archive, shadow.type, shadow.hardWidth, shadow.softWidth, shadow.sourceHeight,
                  shadow.shadowHeight);
    TransferWords(archive, shadow.tilt.x, shadow.tilt.y, shadow.distance.x, shadow.distance.y);
    Transfer(archive, shadow.fill);
}

/// Holds the loaded values to the ranges that the title editor keeps. Those that size a mask, a loop or a
/// layer would otherwise let a file ask for any amount of drawing.
void KeepInRange(TextElementRecord& record) {
    constexpr int kMostPoints = 32767;
    record.font.size = std::clamp(record.font.size, 0, kMostPoints);
    record.alignment = static_cast<TextAlignment>(std::clamp(static_cast<int>(record.alignment), 0, 2));
    record.supersampling = std::clamp(record.supersampling, 1, kFineSupersampling);

    const auto percent = [](int& opacity) { opacity = std::clamp(opacity, 0, 100); };
    const auto atLeast = [](int& value, int least) { value = std::max(value, least); };
    RasterLayerSet& style = record.style;
    percent(style.face.opacity);
    percent(style.edge.opacity);
    percent(style.shadow.opacity);

    RasterEmboss& emboss = style.face.emboss;
    emboss.filter = std::clamp(emboss.filter, 1, kMaxEmbossSize);
    emboss.edge = std::clamp(emboss.edge, 1, kMaxEmbossSize);
    if (emboss.lightZ >= 0) emboss.lightZ = -1;

    style.edge.hardWidth = std::clamp(style.edge.hardWidth, 0, kMaxEdgeWidth);
    style.edge.softWidth = std::clamp(style.edge.softWidth, 0, kMaxEdgeWidth);

    RasterShadowLayer& shadow = style.shadow;
    atLeast(shadow.hardWidth, 0);
    atLeast(shadow.softWidth, 0);
    atLeast(shadow.sourceHeight, 1);
    atLeast(shadow.shadowHeight, 1);
    atLeast(shadow.tilt.y, 1);
}

}  // namespace

void TransferTextElement(Archive& archive, TextElementRecord& record) {
    archive.Transfer(record.text);
    TransferWords(archive, record.position.x, record.position.y);
    TransferWords(archive, record.box.left, record.box.top, record.box.right, record.box.bottom);
    TransferWords(archive, record.block.height, record.block.width, record.block.lineAdvance);

    archive.Transfer(record.font.faceName);
    TransferWords(archive, record.font.size, record.spareWord);
    archive.Transfer(record.font.characterSet);
    TransferWords(archive, record.font.weight, record.font.italic);
    TransferWords(archive, record.alignment, record.fillSquare, record.supersampling);

    TransferLinks(archive, 3);
    Transfer(archive, record.style.face);
    Transfer(archive, record.style.edge);
    Transfer(archive, record.style.shadow);
    if (archive.IsLoading()) KeepInRange(record);
}

}  // namespace vindral
