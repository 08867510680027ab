#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/tools/capture_job_dlg.h"
#include "editor/tools/capture_list.h"
#include "editor/tools/capture_options.h"

namespace vindral {

/// Captures a batch or seamless list, which must not be empty, on an edit engine of its own.
class CCaptureProgressDlg : public CaptureJobDialog {
    Q_OBJECT

public:
    CCaptureProgressDlg(const CaptureList& list, const CaptureOptions& options, QWidget* parent = nullptr);

    std::vector<std::filesystem::path> CapturedFiles() const override;

private:
    struct Line {
        CaptureEntry entry;
        /// Tells a file that was captured from an older one that the job did not get to.
        std::filesystem::file_time_type writtenBefore;
        /// The engine's count is back at 0 once the file is closed.
        int mostWritten = 0;
    };

    CAVIThread& Engine() override { return m_engine; }
    bool StartJob(WindowHandle owner) override;
    void Follow(const DeckReading& deck) override;

    void ShowLine(int index, int framesWritten);

    std::vector<Line> m_lines;
    /// Skip skips the entry that the user sees, even when the job has just taken the next.
    int m_shownLine = 0;
    const bool m_isSeamless;
    QProgressBar* m_progress;
    CMltAvi m_engine;
};

}  // namespace vindral
