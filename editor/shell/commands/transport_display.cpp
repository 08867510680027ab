#include "editor/shell/commands/transport_display.h"

#include "devlib/halvo32.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/shell/transport_bar.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/language.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

QString TimeText(int frame) { return ToQString(TimecodeText(frame, DeviceTimecodeFormat())); }

}  // namespace

TransportDisplay::TransportDisplay(CCutdeckView& view)
    : m_view(view), m_timeline(view.Timeline()), m_engine(view.Engine()) {
    connect(&m_timeline, &CTimelineWnd::PositionChanged, this, [this](int frame) {
        m_shownFrame = frame;
        Update();
    });
}

void TransportDisplay::OnNotification(Notification id, int value) {
    switch (id) {
    case ID_ENGINE_TICK: return OnTick();
    case ID_ENGINE_FRAME: m_shownFrame = value; break;
    case ID_ENGINE_PLAY_DONE:
    case ID_ENGINE_SHUTTLE_DONE:
        // Not `value`: the command that ended the job may have moved the play head since.
        m_timeline.UpdateStripDuringPlayback();
        m_shownFrame = m_timeline.PlayHead();
        break;
    case ID_ENGINE_UNDERRUN:
        ShowMessage(JapaneseMessage("処理が間に合わないため再生を停止します",
                                    "Playback stops, because its frames are not ready in time."));
        break;
    case ID_ENGINE_DEVICE_ERROR:
        // Any other value is a failed recording, which the tape's commands report.
        if (value == 0) {
            ShowMessage(JapaneseMessage("ＰＣＩバスの負荷が大きいので再生が間に合いません",
                                        "Playback can't keep up, because the PCI bus is too busy."));
        }
        m_timeline.UpdateStripDuringPlayback(true);
        break;
    default: break;
    }
}

void TransportDisplay::OnTick() {
    m_engine.UpdateStatusText();
    m_timeline.UpdateStripDuringPlayback();
    m_timeline.NotifyFilterDialogPosition(m_timeline.PlayHead());
}

void TransportDisplay::Update() {
    TransportBar& bar = m_view.Bar();
    bar.ShowTime(TimeText(m_shownFrame + m_engine.Modes().m_nBeginTimecode));
    bar.ShowLength(TimeText(m_engine.GetTimelineLength()));
    const std::string status = m_engine.IsBusy() ? m_engine.GetStatusText() : std::string();
    bar.ShowStatus(status.empty() ? "STOP" : ToQString(status));
}

}  // namespace vindral
