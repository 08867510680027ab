#pragma once

#include <filesystem>

#include "editor/shell/commands/command_group.h"

namespace vindral {

class CMainFrame;
class CTimelineWnd;

/// Records narration while the timeline plays, and puts it on an Ex Audio track.
class VoiceOverCommand : public CommandGroup {
    Q_OBJECT

public:
    explicit VoiceOverCommand(CMainFrame& frame);

    void OnNotification(Notification id, int value) override;

private:
    enum class Stage { Closed, Waiting, Starting, Recording };

    void Run();
    void StartTake();
    void Keep(const std::filesystem::path& file, int result);

    CMainFrame& m_frame;
    CTimelineWnd& m_timeline;
    Stage m_stage = Stage::Closed;
    int m_trackNumber = 1;  ///< Of the last take, as the user counts.
    int m_start = 0;        ///< The timeline frame at which it belongs.
};

}  // namespace vindral
