#include "graphics/keyer.h"

#include "chromakey/keyloom.h"

namespace vindral {
namespace {

/// Uneven lighting of a backdrop, up to this many steps of luma, does not count against the key.
constexpr int kLumaTolerance = 32;

std::array<std::uint8_t, 256> LumaRamp(const LuminanceKeySettings& settings) {
    std::array<std::uint8_t, 256> ramp{};
    for (int luma = 0; luma < std::ssize(ramp); ++luma) {
        const int stepsOutside = std::max({settings.low - luma, luma - settings.high, 0});
        ramp[luma] = ClampToByte(255 - 255 * stepsOutside / (settings.softness + 1));
    }
    return ramp;
}

ChromaKeyParam ChromaParam(const ChromaKeySettings& settings) {
    const int lumaScale = kKeyUnitLevel / settings.lumaRange / settings.lumaRange;
    const int lumaTolerance = std::min(kLumaTolerance, settings.lumaRange / 2);
    return {.wAlphaOffset = static_cast<std::uint16_t>(settings.alphaOffset),
            .nKeyRange = settings.keyRange,
            .wLumaDeadZone = static_cast<std::uint16_t>(lumaTolerance * lumaTolerance * lumaScale),
            .nLumaRange = settings.lumaRange,
            .nCancelRange = settings.cancelRange,
            .wCancelStrength = static_cast<std::uint16_t>(settings.cancelStrength),
            .byKeyY = settings.color.y,
            .byKeyU = settings.color.u,
            .byKeyV = settings.color.v};
}

/// The table key with every colour keyed alike, so that only the luma decides.
ChromaKeyParam LuminanceParam(const std::uint8_t* transparencyByLuma) {
    static const auto kEveryColor = [] {
        std::array<std::uint8_t, 256 * 256> table{};
        table.fill(255);
        return table;
    }();
    return {.nCancelRange = 1,
            .wCancelStrength = 0,
            .pChromaTable = kEveryColor.data(),
            .pLumaTable = transparencyByLuma};
}

}  // namespace

Keyer::Keyer(KeyKind kind, ConstByteSpan block, const KeyInsets& insets) : m_kind(kind), m_insets(insets) {
    if (kind == KeyKind::Chroma) {
        m_chroma = ReadChromaKeyBlock(block);
    } else {
        m_transparencyByLuma = LumaRamp(ReadLuminanceKeyBlock(block));
    }
}

void Keyer::RenderField(PictureView target, ConstPictureView foreground, Field field) const {
    Rect area = target.bounds();
    if (m_insets != KeyInsets{}) area = area.intersected(field == Field::Even ? m_insets.even : m_insets.odd);
    if (area.empty()) return;

    KeyFrameInfo frames{.pSrcBits = foreground.data,
                        .nBytesPerPixel = Yuy2::kBytesPerPixel,
                        .nPitch = kPicturePitch,
                        .nFieldSelect = static_cast<std::uint32_t>(FirstLine(field)),
                        .pDstBits = target.data,
                        .rcArea = {area.left + area.left % 2, area.top, area.right - 1, area.bottom - 1}};
    ChromaKeyParam param =
        m_kind == KeyKind::Chroma ? ChromaParam(m_chroma) : LuminanceParam(m_transparencyByLuma.data());
    // 525-line DV has one chroma sample in four pixels; 625-line DV and scaled insets have one in two.
    const bool fullChroma = IsPal(target.standard) || m_insets != KeyInsets{};
    ChromaKeyRender(&frames, &param, fullChroma, kKeyUnitLevel);
}

}  // namespace vindral
