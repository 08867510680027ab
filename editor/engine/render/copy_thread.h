#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "dv/frame_range.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/render/buffer_release.h"
#include "editor/engine/render/save_options.h"

namespace vindral {

class RenderSession;
class SaveSource;
struct RenderFrame;

/// Saves a range of the timeline, or of one file, as a DV AVI file (`AVIJOB_RENDER`) or a reference
/// AVI (`AVIJOB_RENDER_REFERENCE`), on a thread of its own.
///
/// A frame that no effect touches, and whose sound nothing changes, is saved as its source's bytes.
/// A source frame that can't be read is saved blank, and the user is told which frames are. The
/// job leaves the whole file or the earlier one of its name, tells the user of a failure, and ends
/// with `ID_ENGINE_DONE`. `Stop`,
/// `RequestStop` and Esc in the owner window cancel it. `GetCurrentFrame` is the next frame to be
/// written.
class CCopyThread final : public CAVIThread {
public:
    enum class Outcome { Saved, Cancelled, Failed };

    CCopyThread();
    ~CCopyThread() override;

    /// `last` is included. The name means nothing for the timeline.
    void SetSource(const std::filesystem::path& name, int first, int last);
    void SetOptions(const SaveOptions& options) { m_options = options; }

    /// Stops the edit engine's playback first; false while that engine captures or renders.
    bool Start(AviJob job, const std::filesystem::path& target, std::uint32_t ignored,
               WindowHandle owner) override;
    void Stop() override;
    void UpdateStatusText() override;

    /// Of the job that ended last.
    Outcome GetOutcome() const { return m_outcome; }
    bool HasWriteFailed() const { return m_outcome == Outcome::Failed; }

private:
    void InitInstance() override;
    void EnsureSource();
    Outcome RenderFromFile();
    Outcome RenderRealtime();
    Outcome Save(SaveSource& source);
    Outcome WriteFrames(SaveSource& source, AviWriter& writer);
    /// In turn, on the job's thread.
    Outcome CopyFrames(SaveSource& source, AviWriter& writer);
    /// Gives the frame its sound and writes it; an outcome when the job ends with it.
    std::optional<Outcome> WriteFrame(SaveSource& source, AviWriter& writer, RenderFrame& frame);
    void BlankIfLost(RenderFrame& frame);

    std::filesystem::path m_sourceName;
    std::filesystem::path m_target;
    FrameRange m_frames;
    SaveOptions m_options;
    std::unique_ptr<RenderSession> m_session;
    std::unique_ptr<CAVIThread> m_file;  ///< The source, unless that is the timeline.
    std::atomic<Outcome> m_outcome = Outcome::Cancelled;
    std::vector<FrameRange> m_blankFrames;  ///< Of the job under way, in timeline or source frames.
    /// Frees the frames' buffers while the file is finished, and after the job has ended.
    BufferRelease m_release;
};

}  // namespace vindral
