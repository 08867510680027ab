#include "editor/engine/playback/play_run.h"

#include <algorithm>

#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/playback/transport.h"

namespace vindral {
namespace {

FrameRange PlayRangeOf(const Transport& transport) {
    const EditModel& model = transport.composition.model;
    if (transport.Length() == 0) return {};

    // The engine keeps the marks in order; an OUT of -1 lies beyond every frame.
    if (const InOutRange marks = transport.engine.GetInOutRange(); marks.isSet) {
        return FrameRange::between(marks.in, marks.out < 0 ? transport.Length() : marks.out + 1);
    }
    const bool mainAvOnly = model.settings.taikan && transport.head.position < model.list.GetMainAvLength();
    return {0, mainAvOnly ? model.list.GetMainAvLength() : transport.Length()};
}

}  // namespace

PlayRun PreparePlayback(const Transport& transport) {
    const FrameRange range = PlayRangeOf(transport);
    const int position = transport.head.position;
    // The deck is told the length of the whole range, so a recording starts with it.
    const bool fromStart = transport.engine.IsSyncRecord() || (transport.m_bLoop && position >= range.last());
    return {range, fromStart ? range.start : std::max(position, range.start)};
}

}  // namespace vindral
