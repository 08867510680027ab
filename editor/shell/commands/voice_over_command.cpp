#include "editor/shell/commands/voice_over_command.h"

#include <QMenu>
#include <QToolBar>

#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/timeline_wnd.h"
#include "narration/murmel.h"
#include "platform/file.h"
#include "platform/text.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kTakeHeaderBytes = 56;

/// The dialog empties the file that it is given, so it gets one that was made just now.
std::optional<fs::path> MakeTakeFile(const fs::path& folder) {
    for (int number = 1;; ++number) {
        const fs::path file = folder / Format("Voice%03d.wav", number);
        const std::error_code error = File().Open(file, File::Mode::CreateNew);
        if (!error) return file;
        if (error != std::errc::file_exists) {
            ShowLastErrorBox(error, file);
            return std::nullopt;
        }
    }
}

bool HasSound(const fs::path& take) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(take, error);
    return !error && size > kTakeHeaderBytes;
}

}  // namespace

VoiceOverCommand::VoiceOverCommand(CMainFrame& frame) : m_frame(frame), m_timeline(frame.View().Timeline()) {
    Menus& menus = frame.GetMenus();
    menus.clip.addSeparator();
    menus.toolBar.addAction(Add(menus.clip, {.name = "voiceOver",
                                             .text = tr("&Voice over"),
                                             .icon = Icon::Microphone,
                                             .enabled = [&frame] { return frame.View().CanPlay(); },
                                             .run = [this] { Run(); }}));
}

void VoiceOverCommand::OnNotification(Notification id, int) {
    if (m_stage == Stage::Waiting && id == WM_RECORDING_ARMED) {
        StartTake();
    } else if (m_stage == Stage::Recording && !m_timeline.Engine().IsBusy()) {
        MrmRecEnd();
    }
}

void VoiceOverCommand::Run() {
    m_timeline.StopPlaybackAndWait();
    const std::optional<fs::path> file = MakeTakeFile(m_frame.Document().Folder());
    if (!file) return;

    MrmSetMaxAudioTrack(MAX_EX_AUDIO_TRACKS);
    const MrmOwner owner{&m_frame, m_frame.Handle()};
    m_stage = Stage::Waiting;
    const int result = MrmDoModal(file->c_str(), m_trackNumber, &owner);
    m_stage = Stage::Closed;
    m_timeline.StopPlaybackAndWait();
    Keep(*file, result);
}

void VoiceOverCommand::StartTake() {
    m_stage = Stage::Starting;
    if (m_timeline.PlayHead() >= m_timeline.Engine().GetTimelineLength() - 1) m_timeline.JumpToFrame(0);
    m_trackNumber = MrmGetAudioTrack();
    m_start = std::max(m_timeline.PlayHead() + MrmGetInOffset(), 0);
    if (m_timeline.StartPlayback()) MrmRecStart();
    m_stage = Stage::Recording;
}

void VoiceOverCommand::Keep(const fs::path& file, int result) {
    if (result == kMrmCancelled || !HasSound(file)) {
        RemoveFile(file);
    } else if (result == kMrmRecorded && m_timeline.AddSound(file, m_trackNumber - 1, m_start)) {
        m_frame.ShowStatus(tr("Recorded %1").arg(PathText(file)));
    } else {
        ShowFileMessage(tr("The recording is not on the timeline, but its file was kept.").toStdString(),
                        file);
    }
}

}  // namespace vindral
