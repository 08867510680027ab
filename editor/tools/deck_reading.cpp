#include "editor/tools/deck_reading.h"

#include "devlib/halvo32.h"
#include "editor/engine/capture/deck_driver.h"
#include "widgets/qt_conversions.h"

namespace vindral {

std::optional<int> ReadDeckTimecodeFrames(TimecodeFormat format) {
    const std::int32_t packed = ZekGetTimecodeNoWait();
    return packed >= 0 ? std::optional(ToFrameNumber(UnpackTimecode(packed), format)) : std::nullopt;
}

DeckReading DeckReading::now() {
    const DeckStatusBlock status = ReadDeckStatusBlock();
    const TimecodeFormat format = TapeTimecodeFormat();
    return {.state = status.state,
            .stable = status.isStable(),
            .position = ReadDeckTimecodeFrames(format),
            .format = format};
}

QString DeckReading::stateText() const {
    switch (state) {
    case DeckState::Unknown: break;
    case DeckState::NoTape: return tr("NO TAPE");
    case DeckState::Stop: return tr("STOP");
    case DeckState::FastForward: return tr("FAST FORWARD");
    case DeckState::Rewind: return tr("REWIND");
    case DeckState::Record: return tr("RECORD");
    case DeckState::RecordPause: return tr("RECORD PAUSE");
    case DeckState::Play:
    case DeckState::PlayX1: return tr("PLAY");
    case DeckState::PlayX1Reverse: return tr("REVERSE");
    case DeckState::PlayPause:
    case DeckState::ReversePause: return tr("PAUSE");
    case DeckState::SlowForward3:
    case DeckState::SlowForward6: return tr("SLOW");
    case DeckState::SlowReverse3:
    case DeckState::SlowReverse6: return tr("SLOW REVERSE");
    case DeckState::FastForward1:
    case DeckState::FastForward6:
    case DeckState::FastestForward: return tr("SEARCH");
    case DeckState::FastReverse1:
    case DeckState::FastReverse6:
    case DeckState::FastestReverse: return tr("SEARCH BACK");
    }
    return {};
}

QString DeckReading::timecodeText() const {
    return position ? ToQString(TimecodeText(*position, format)) : "--:--:--:--";
}

}  // namespace vindral
