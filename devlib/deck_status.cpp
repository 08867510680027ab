#include "devlib/deck_status.h"

namespace vindral {
namespace {

/// Reads the packs whose places are `offsetOf(0)`, `offsetOf(1)` and so on.
template <class OffsetOf>
void ReadPacks(std::span<Pack> packs, ConstByteSpan frame, OffsetOf offsetOf) {
    for (int i = 0; i < std::ssize(packs); ++i) packs[i] = ReadPack(frame, offsetOf(i));
}

void CopyPacks(DeckStatusBlock& block, ConstByteSpan frame, Standard standard) {
    const int half = DifSequences(standard) / 2;
    ReadPacks(block.subcode, frame, [](int i) { return SubcodePackOffset(0, 0, 3 + i); });
    ReadPacks(block.secondHalfSubcode, frame, [half](int i) { return SubcodePackOffset(half, 0, 4 + i); });
    ReadPacks(block.vaux, frame, [](int i) { return VauxPackOffset(0, 2, 9 + i); });
    ReadPacks(std::span(block.laterVaux).first(half - 1), frame,
              [](int i) { return VauxPackOffset(2 + 2 * i, 2, 14); });
    ReadPacks(block.aaux, frame, [](int i) { return AauxPackOffset(0, 3 + i); });
    ReadPacks(block.earlyAaux, frame, [](int i) { return AauxPackOffset(0, i); });
}

}  // namespace

DeckStatusBlock DeckStatus::Snapshot() const {
    const std::scoped_lock lock(m_mutex);
    return m_block;
}

DeckStateRecord DeckStatus::Remembered() const {
    const std::scoped_lock lock(m_mutex);
    return m_remembered;
}

DeckState DeckStatus::State() const {
    const std::scoped_lock lock(m_mutex);
    return m_block.state;
}

void DeckStatus::Reset() {
    const std::scoped_lock lock(m_mutex);
    Clear();
}

void DeckStatus::ForgetFrames() {
    const std::scoped_lock lock(m_mutex);
    const DeckStatusBlock before = m_block;
    Clear();
    m_block.state = before.state;
    m_block.flags = before.flags;
}

void DeckStatus::Clear() {
    m_block = {};
    m_remembered = {};
    m_refreshCountdown = kRefreshWithoutTimecode;
}

void DeckStatus::ParseFramePacks(ConstByteSpan frame) {
    const std::scoped_lock lock(m_mutex);
    if (const auto bcd = ReadConfirmedBcdTimecode(frame)) {
        const Pack group = ReadPack(frame, SubcodePackOffset(0, 0, 4));
        m_remembered.timecode = *bcd;
        m_remembered.binaryGroup = group.id == PackId::BinaryGroup ? group.data() : 0;
    }
    const bool hasTimecode = ReadPack(frame, SubcodePackOffset(0, 0, 3)).data() != kNoPackData;
    if (!hasTimecode && --m_refreshCountdown > 0) return;
    m_refreshCountdown = kRefreshWithoutTimecode;
    CopyPacks(m_block, frame, m_standard);
}

void DeckStatus::SetTimecode(std::optional<std::uint32_t> bcd) {
    const std::scoped_lock lock(m_mutex);
    // The deck answers digits only; the flags stay as the frames gave them.
    const std::uint32_t flags = m_remembered.timecode & ~kBcdTimecodeDigits;
    m_remembered.timecode = bcd ? flags | (*bcd & kBcdTimecodeDigits) : kNoPackData;
}

bool DeckStatus::SetState(DeckState state, bool stable) {
    const std::scoped_lock lock(m_mutex);
    const bool wasStable = m_block.isStable();
    m_block.state = state;
    m_block.flags = DeckStatusBlock::kValid | (stable ? DeckStatusBlock::kStable : 0);
    m_stateChanged.notify_all();
    return stable && !wasStable;
}

void DeckStatus::MarkUnstable() {
    const std::scoped_lock lock(m_mutex);
    m_block.flags = DeckStatusBlock::kValid;
}

bool DeckStatus::WaitUntilStable(std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_stateChanged.wait_for(lock, limit, [this] { return m_block.isStable(); });
}

}  // namespace vindral
