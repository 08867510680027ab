#pragma once

#include <filesystem>

#include "dv/frame_range.h"
#include "editor/engine/edit/clip_ref.h"
#include "editor/shell/commands/command_group.h"

namespace vindral {

class CCutdeckView;
class CMainFrame;
class CMltAvi;
struct SaveOptions;

/// What makes files of the timeline: renders, DV AVI and reference AVI files, exports and still images.
class OutputCommands : public CommandGroup {
    Q_OBJECT

public:
    explicit OutputCommands(CMainFrame& frame);

private:
    void AddSaving(QMenu& menu);
    void AddRendering(QMenu& menu);

    FrameRange WholeTimeline() const;
    std::filesystem::path Suggestion(const QString& ending) const;
    /// Stops playback for `work`, and afterwards puts the play head and the output back.
    void RunLongCommand(const std::function<void()>& work);
    /// The same for work on the renders, which the project holds too.
    void ChangeRenders(const QString& name, const std::function<void()>& work);

    void SaveTimeline(FrameRange range);
    void SaveClip(ClipRef ref);
    void SaveAvi(const std::filesystem::path& source, FrameRange range, const SaveOptions& options);
    void Export(FrameRange range);
    void GrabFrame();

    CMainFrame& m_frame;
    CCutdeckView& m_view;
    CMltAvi& m_engine;
};

}  // namespace vindral
