#include "editor/effects/effect_param.h"

#include <algorithm>

#include "platform/archive.h"
#include "wipe/traq.h"

namespace vindral {
namespace {

/// Up to this file version the page peel's block had another layout.
constexpr int kLastVersionOfOldPagePeel = 624;

/// A pixel's height over its width.
struct PixelAspect {
    int numerator;
    int denominator;

    bool operator==(const PixelAspect&) const = default;
};

constexpr PixelAspect AspectOf(Standard standard, bool wide = false) {
    if (IsPal(standard)) return wide ? PixelAspect{45, 64} : PixelAspect{15, 16};
    return wide ? PixelAspect{27, 32} : PixelAspect{9, 8};
}

void SetAspect(EffectFrameContext& context, PixelAspect aspect) {
    context.aspectNumerator = aspect.numerator;
    context.aspectDenominator = aspect.denominator;
}

bool IsPagePeel(std::string_view name) {
    return name.ends_with(" - Page･Peel") || name.ends_with(" - ﾍﾟｰｼﾞ･ﾋﾟｰﾙ");
}

/// All that a wipe record can have stored: its fixed fields and every selection.
void TransferWipeFields(Archive& archive, WipeSetupRecord& wipe) {
    for (std::int32_t* word :
         {&wipe.tag, &wipe.kind, &wipe.wipeNumber, &wipe.listIndex, &wipe.hostField, &wipe.duration,
          &wipe.custom, &wipe.is25Frames, &wipe.dropFrame, &wipe.listCount}) {
        archive.Transfer(*word);
    }
    for (WipeName* name : {&wipe.name, &wipe.nameCopy}) {
        for (char& byte : name->bytes) archive.Transfer(byte);
    }
    for (std::int32_t& selection : wipe.selections) archive.Transfer(selection);
}

Bytes WipeFieldsOf(WipeSetupRecord wipe) {
    Archive fields = Archive::Storing();
    TransferWipeFields(fields, wipe);
    return fields.TakeStored();
}

/// The default record with `stored` laid over its start. The callback and the pattern block are
/// beyond the reach of a file.
WipeSetupRecord WipeFrom(ConstByteSpan stored) {
    WipeSetupRecord wipe;
    TRAQ_SetParameterDefault(&wipe);
    Bytes bytes = WipeFieldsOf(wipe);
    std::copy_n(stored.begin(), std::min(stored.size(), bytes.size()), bytes.begin());
    Archive fields = Archive::Loading(bytes);
    TransferWipeFields(fields, wipe);

    wipe.listCount = std::clamp(wipe.listCount, 0, kMaxWipeLists);
    wipe.listIndex = std::max(wipe.listIndex, 0);
    wipe.name.bytes.back() = wipe.nameCopy.bytes.back() = '\0';
    return wipe;
}

}  // namespace

CEffectParam::CEffectParam() { TRAQ_SetParameterDefault(&m_wipe); }

void CEffectParam::Init(std::string name, bool isPal, int durationFrames, int /*frameWidth*/,
                        int /*frameHeight*/, int x, int y, int width, int height) {
    SetName(std::move(name));
    SetAspect(m_context, AspectOf(StandardFor(isPal)));
    m_context.duration = durationFrames;
    m_context.reserved = 0;
    SetRect(x, y, width, height);
    SetPreviewCallback(nullptr, nullptr);
}

void CEffectParam::SetRect(int x, int y, int width, int height) {
    m_context.x = x;
    m_context.y = y;
    m_context.width = width;
    m_context.height = height;
}

void CEffectParam::SetPreviewCallback(QWidget* owner, EffectPreviewCallback callback) {
    m_context.owner = owner;
    m_context.previewCallback = callback;
}

void CEffectParam::SerializeVersioned(Archive& archive, int version) {
    archive.IsStoring() ? Store(archive) : Load(archive, version);
}

void CEffectParam::Store(Archive& archive) const {
    const PixelAspect aspect{m_context.aspectNumerator, m_context.aspectDenominator};
    archive.WriteString(m_name);
    archive.Write<std::int32_t>(aspect == AspectOf(Standard::Pal));
    for (const int value : {m_context.x, m_context.y, m_context.width, m_context.height}) {
        archive.Write<std::int32_t>(value);
    }
    archive.WriteCountedBytes(m_block);
    archive.WriteCountedBytes(ConstByteSpan(WipeFieldsOf(m_wipe)).first(TRAQ_GetParameterSize(&m_wipe)));
}

void CEffectParam::Load(Archive& archive, int version) {
    m_name = archive.ReadString();
    SetAspect(m_context, AspectOf(StandardFor(archive.Read<std::int32_t>() != 0)));
    for (int* value : {&m_context.x, &m_context.y, &m_context.width, &m_context.height}) {
        *value = archive.Read<std::int32_t>();
    }
    const ConstByteSpan block = archive.ReadCountedBytes();
    m_block.assign(block.begin(), block.end());
    if (version <= kLastVersionOfOldPagePeel && IsPagePeel(m_name)) std::ranges::fill(m_block, 0);

    if (version >= kVersionWithWipe) {
        m_wipe = WipeFrom(archive.ReadCountedBytes());
    } else {
        m_wipe.kind = m_wipe.wipeNumber = kNoWipe;
        m_wipe.custom = 1;
    }
}

void SetFrameFormat(EffectFrameContext& context, Standard standard, bool wide) {
    SetAspect(context, AspectOf(standard, wide));
    context.displayWidth = DisplaySize(standard, wide).width;
    context.displayHeight = DisplaySize(standard, wide).height;
    context.frameWidth = kFrameWidth;
    context.frameHeight = Lines(standard);
    context.rateNumerator = ExactFrameRate(standard).frames;
    context.rateDenominator = ExactFrameRate(standard).seconds;
}

}  // namespace vindral
