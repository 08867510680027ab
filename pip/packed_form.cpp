#include "pip/packed_form.h"

#include <algorithm>
#include <bit>

#include "pip/model.h"

namespace vindral {

// The records are copied whole, to and from addresses of any alignment. These hold them to the stored layout.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(PipPackedParameter) == 8 && sizeof(PipSpeedPoint) == 24 && sizeof(PipSwitches) == 36);
static_assert(sizeof(PipKeyframe) == 456 && offsetof(PipKeyframe, rect) == 12 &&
              offsetof(PipKeyframe, edgeEnable) == 48);
static_assert(offsetof(PipKeyframe, shadowOffset) == 80 && offsetof(PipKeyframe, selected) == 116);
static_assert(offsetof(PipKeyframe, savedRect) == 128 && offsetof(PipKeyframe, follower) == 144);
static_assert(offsetof(PipKeyframe, segmentLength) == 152 && offsetof(PipKeyframe, timings) == 168);
static_assert(sizeof(PipLegacyParameter) == 156 && offsetof(PipLegacyParameter, fixAspect) == 36);
static_assert(offsetof(PipLegacyParameter, edgeEnable) == 76 &&
              offsetof(PipLegacyParameter, shadowColor) == 116);

namespace {

using Count = std::uint32_t;

/// Takes records off the front of a block, and never reads beyond it.
class BodyReader {
public:
    explicit BodyReader(ConstByteSpan body) : m_rest(body) {}

    template <typename Record>
    bool Read(Record& record) {
        return ReadBytes(&record, sizeof record);
    }

    template <typename Record>
    bool ReadList(std::vector<Record>& records) {
        Count count = 0;
        if (!Read(count) || count > m_rest.size() / sizeof(Record)) return false;
        records.resize(count);
        return ReadBytes(records.data(), count * sizeof(Record));
    }

private:
    bool ReadBytes(void* into, std::size_t size) {
        if (size > m_rest.size()) return false;
        std::ranges::copy(m_rest.first(size), static_cast<std::uint8_t*>(into));
        m_rest = m_rest.subspan(size);
        return true;
    }

    ConstByteSpan m_rest;
};

template <typename Record>
std::uint8_t* Append(std::uint8_t* out, std::span<const Record> records) {
    return std::copy_n(reinterpret_cast<const std::uint8_t*>(records.data()), records.size_bytes(), out);
}

template <typename Record>
std::uint8_t* AppendList(std::uint8_t* out, const std::vector<Record>& records) {
    const auto count = static_cast<Count>(records.size());
    return Append(Append(out, std::span(&count, 1)), std::span(records));
}

/// No edit gets anywhere near this limit, and sums of such coordinates still fit 32 bits.
bool IsPlausible(const Rect& rect) {
    constexpr int kLimit = 1 << 24;
    return Rect{-kLimit, -kLimit, kLimit, kLimit}.contains(rect.normalized());
}

PipKeyframe KeyframeOf(const PipLegacyParameter& record) {
    PipKeyframe keyframe = PipKeyframe::Default();
    keyframe.rect = record.rect;
    keyframe.fixAspect = record.fixAspect;
    keyframe.timing(PipProperty::TransparentRatio).distance = record.ratioDistance;
    keyframe.transparentRatio.set(record.transparentRatio);
    keyframe.edgeEnable.set(record.edgeEnable);
    keyframe.edgeWidth.set(record.edgeWidth);
    keyframe.edgeColor.set(record.edgeColor);
    keyframe.shadowEnable.set(record.shadowEnable);
    keyframe.shadowOffset.set(record.shadowOffset);
    keyframe.shadowTransparent.set(record.shadowTransparent);
    keyframe.shadowRatio.set(record.shadowRatio);
    keyframe.shadowColor.set(record.shadowColor);
    return keyframe;
}

PipEffectSetting SettingOf(const PipLegacyEffect& legacy) {
    return {legacy.enable, legacy.duration, legacy.chosen ? PipEffect{legacy.effect} : PipEffect::Dissolve};
}

/// The first version listed the two zooms of the out effect the other way round.
PipEffectSetting WithZoomsExchanged(PipEffectSetting setting) {
    if (setting.effect == PipEffect::ZoomAtCenter) {
        setting.effect = PipEffect::ZoomAtSafeArea;
    } else if (setting.effect == PipEffect::ZoomAtSafeArea) {
        setting.effect = PipEffect::ZoomAtCenter;
    }
    return setting;
}

}  // namespace

std::size_t CPipModel::GetPackedBodySize() const {
    return 2 * sizeof(Count) + std::span(m_keyframes).size_bytes() + std::span(m_speedPoints).size_bytes() +
           sizeof(PipSwitches);
}

void CPipModel::Pack(ByteSpan body) const {
    std::uint8_t* out = AppendList(body.data(), m_keyframes);
    out = AppendList(out, m_speedPoints);
    Append(out, std::span(&m_switches, 1));
}

bool CPipModel::Unpack(ConstByteSpan body) {
    std::vector<PipKeyframe> keyframes;
    std::vector<PipSpeedPoint> speedPoints;
    PipSwitches switches;
    BodyReader reader(body);
    if (!reader.ReadList(keyframes) || !reader.ReadList(speedPoints) || !reader.Read(switches) ||
        !std::ranges::all_of(keyframes, IsPlausible, &PipKeyframe::rect)) {
        return false;
    }
    FreeLists();
    m_keyframes = std::move(keyframes);
    m_speedPoints = std::move(speedPoints);
    m_switches = switches;
    return true;
}

bool CPipModel::ImportLegacy(const PipLegacyParameter& record) {
    if (record.kind != PipLegacyParameter::kInsetKind) return true;  // Sound, but with nothing for us in it.
    if (!IsPlausible(record.rect)) return false;
    FreeLists();
    m_keyframes.push_back(KeyframeOf(record));
    ResetSpeedCurve();
    m_switches = {.reverse = record.reverse,
                  .effectEnable = record.effectEnable,
                  .in = SettingOf(record.in),
                  .out = WithZoomsExchanged(SettingOf(record.out)),
                  .fastMode = record.quality == 0};
    return true;
}

}  // namespace vindral
