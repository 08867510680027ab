#pragma once

#include <filesystem>
#include <functional>

#include "dv/frame_range.h"
#include "editor/engine/render/render_progress.h"

class QString;
class QWidget;

// The long commands that have no dialog of their own. Each is modal, shows its progress, can be
// cancelled, tells the user of a failure, and gives true when it has done all its work.
namespace vindral {

class CMltAvi;
class Exporter;

/// Has the plug-in write the range of the timeline to the file.
bool ExportTimeline(QWidget* parent, CMltAvi& engine, FrameRange range, const Exporter& exporter,
                    const std::filesystem::path& file);

/// Renders ahead every stretch in the range that has an effect.
bool PreRenderSegments(QWidget* parent, CMltAvi& engine, FrameRange range);

/// Renders ahead the transitions alone. False too when none was left to render.
bool PreRenderTransitions(QWidget* parent, CMltAvi& engine);

/// Renders ahead that transition alone, again when it was rendered before.
bool PreRenderTransition(QWidget* parent, CMltAvi& engine, int transition);

/// Runs `work` under a progress window with this text, and returns its result.
bool RunWithProgress(QWidget* parent, const QString& text,
                     const std::function<bool(const RenderProgress&)>& work);

/// Keeps such a window up until the engine's job has ended, and shows how far its play head is
/// through `range`, if one is given. False when the user cancels; the job is then still running.
bool WatchJob(QWidget* parent, const QString& text, const CMltAvi& engine, FrameRange range = {});

}  // namespace vindral
