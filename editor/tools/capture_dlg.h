#pragma once

#include "editor/engine/media/avi_thread.h"
#include "editor/tools/capture_job_dlg.h"
#include "editor/tools/capture_options.h"

namespace vindral {

/// Captures from where the tape stands until it is stopped or runs out, a file for each scene.
class CCaptureDlg : public CaptureJobDialog {
    Q_OBJECT

public:
    CCaptureDlg(std::filesystem::path file, const CaptureOptions& options, QWidget* parent = nullptr);

    std::vector<std::filesystem::path> CapturedFiles() const override;

private:
    CAVIThread& Engine() override { return m_engine; }
    bool StartJob(WindowHandle owner) override;
    std::optional<int> DeckPosition(const DeckReading& deck) const;
    void Follow(const DeckReading& deck) override;

    void AddLimitRow();

    std::filesystem::path m_file;
    bool m_playIsDue = false;  ///< The job does not drive the deck, and that is not playing yet.
    bool m_isCueing = false;
    CAVIThread m_engine;
};

}  // namespace vindral
