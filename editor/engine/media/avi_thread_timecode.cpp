#include "devlib/halvo32.h"
#include "dv/burn_text.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {
namespace {

TapePosition PositionOf(const std::optional<RecordedTimecode>& recorded, Standard standard) {
    return recorded ? TapePosition{recorded->frameNumber(standard), *recorded} : TapePosition();
}

TimecodeFormat CountingFor(Standard standard) { return {standard, ZekGetAdjustment(ADJ_DROP_FRAME) != 0}; }

std::optional<RecordedTimecode> AskDeck(Standard standard) {
    std::int16_t hours = -1;
    std::int16_t minutes = -1;
    std::int16_t seconds = -1;
    std::int16_t frames = -1;
    ZekGetTimecodePtr(&hours, &minutes, &seconds, &frames);
    if (hours < 0 || minutes < 0 || seconds < 0 || frames < 0) return std::nullopt;
    return RecordedTimecode{{hours, minutes, seconds, frames}, CountingFor(standard).drops()};
}

}  // namespace

Timecode CAVIThread::FrameToTimecodeEx(int frame, TimecodeFormat format) {
    Timecode timecode = ToTimecode(frame, format);
    timecode.hours %= 24;
    return timecode;
}

Timecode CAVIThread::FrameToTimecode(int frame) const {
    return FrameToTimecodeEx(frame, CountingFor(GetStandard()));
}

int CAVIThread::TimecodeToFrame(Timecode timecode) const {
    return TimecodeToFrameEx(timecode, CountingFor(GetStandard()));
}

void CAVIThread::ReadClipTimecode(int frame) {
    m_clipTimecode = {};
    Bytes bytes(FrameBytes(GetStandard()));
    if (!ReadFramePart(frame, 0, bytes)) return;
    const TapePosition position = GetFrameTimecode(bytes);
    if (position.frame >= 0) m_clipTimecode = {position.frame, position.recorded.dropFrame};
    m_clipTimecode.binaryGroup = GetBinaryGroup(bytes);
}

TapePosition CAVIThread::GetFrameTimecode(ConstByteSpan frame) const {
    return PositionOf(ReadFrameTimecode(frame, GetStandard()), GetStandard());
}

TapePosition CAVIThread::GetFrameTimecode() const {
    const std::optional<RecordedTimecode> seen = ReadDeckStatusBlock().timecode(GetStandard());
    return PositionOf(seen ? seen : AskDeck(GetStandard()), GetStandard());
}

int CAVIThread::GetDeckFrame() const {
    return PositionOf(ReadDeckStatusBlock().timecode(GetStandard()), GetStandard()).frame;
}

std::uint32_t CAVIThread::GetBinaryGroup(ConstByteSpan frame) {
    return ReadBinaryGroup(frame).value_or(kNoPackData);
}

std::uint32_t CAVIThread::GetBinaryGroup() {
    return ReadDeckStatusBlock().binaryGroup().value_or(kNoPackData);
}

bool CAVIThread::IsFrameWide() const { return ReadDeckStatusBlock().isWide(GetStandard()); }

void CAVIThread::StampTimecodePacks(ByteSpan frame, std::uint32_t bcdTimecode,
                                    std::uint32_t binaryGroup) const {
    vindral::StampTimecodePacks(frame, GetStandard(), bcdTimecode, binaryGroup);
}

void CAVIThread::StampVauxControl(ByteSpan frame) const {
    if (m_stillField) vindral::StampVauxControl(frame, GetStandard(), *m_stillField);
}

bool CAVIThread::ScanFrameWide(ConstByteSpan frame) const {
    return vindral::ScanFrameWide(frame, GetStandard());
}

void CAVIThread::SetFrameWide(ByteSpan frame) const { vindral::SetFrameWide(frame, GetStandard()); }

void CAVIThread::DrawTimecodeText(int column, int row, std::string_view text, ByteSpan frame) const {
    vindral::DrawTimecodeText(frame, GetStandard(), column, row, text);
}

}  // namespace vindral
