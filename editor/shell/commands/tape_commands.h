#pragma once

#include <filesystem>

#include "dv/frame_range.h"
#include "editor/shell/commands/command_group.h"

class QLabel;

namespace vindral {

class CCutdeckView;
class CMainFrame;
class DeckCommands;

/// Chooses the file that the deck has for a tape, and records the timeline onto it.
class TapeCommands : public CommandGroup {
    Q_OBJECT

public:
    TapeCommands(CMainFrame& frame, DeckCommands& deck);

    void OnNotification(Notification id, int value) override;

private:
    void AddRecording(QMenu& menu);
    void AddChoosing(QMenu& menu);

    void InsertRememberedTape();
    /// An empty path is the sample tape.
    bool Insert(const std::filesystem::path& file);
    bool InsertBlankTape();
    void ShowTape();

    void Record(bool marked);
    bool IsTapeFreeToRecord();
    bool RenderMissingEffects(FrameRange range);
    void CueRecordPause();
    void PlayOntoTape(FrameRange range, bool marked);

    CMainFrame& m_frame;
    CCutdeckView& m_view;
    DeckCommands& m_deck;
    QLabel* m_label;
    bool m_deviceFailed = false;  ///< During the present recording.
};

}  // namespace vindral
