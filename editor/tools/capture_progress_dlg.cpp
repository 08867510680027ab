#include "editor/tools/capture_progress_dlg.h"

#include <QFormLayout>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editor/engine/media/file_names.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

/// The earliest of times for a file that is missing.
fs::file_time_type LastWritten(const fs::path& file) {
    std::error_code missing;
    return fs::last_write_time(file, missing);
}

}  // namespace

CCaptureProgressDlg::CCaptureProgressDlg(const CaptureList& list, const CaptureOptions& options,
                                         QWidget* parent)
    : CaptureJobDialog(parent),
      m_isSeamless(std::ranges::all_of(list, &CaptureEntry::isSeamless)),
      m_progress(new QProgressBar) {
    setWindowTitle(list.front().isSeamless() ? tr("Seamless Capture") : tr("Batch Capture"));
    for (const CaptureEntry& entry : list) m_lines.push_back({entry, LastWritten(entry.file)});
    options.applyTo(m_engine);
    Form().addRow(tr("Progress:"), m_progress);
    ShowLine(0, 0);

    AddPauseButton()->setEnabled(m_isSeamless);
    connect(AddButton("skip", tr("S&kip")), &QPushButton::clicked, this,
            [this] { m_engine.SkipCaptureEntry(m_shownLine); });
    connect(AddButton("stop", tr("&Stop")), &QPushButton::clicked, this,
            [this] { m_engine.FinishBatchCapture(); });
}

bool CCaptureProgressDlg::StartJob(WindowHandle owner) {
    m_engine.ClearCaptureEntries();
    for (const Line& line : m_lines) {
        const CaptureEntry& entry = line.entry;
        const auto outOrDuration = entry.isSeamless() ? entry.frames : entry.in + entry.frames - 1;
        if (!m_engine.AddCaptureEntry(entry.file, entry.in, static_cast<int>(outOrDuration))) return false;
    }
    const DeckState state = DeckReading::now().state;
    if (m_isSeamless && (state == DeckState::Stop || state == DeckState::RecordPause))
        m_engine.SetStartPaused();
    return m_engine.Start(AVIJOB_DECK_CAPTURE, {}, 0, std::move(owner));
}

void CCaptureProgressDlg::Follow(const DeckReading& deck) {
    const int index = m_engine.GetCaptureEntryIndex();
    const int written = m_engine.GetFramesWritten();
    Line& line = m_lines[index];
    line.mostWritten = std::max(line.mostWritten, written);
    ShowLine(index, line.mostWritten);
    if (!HasTapeRunOut(deck)) return;

    // A deck also stops while it is being cued, and later lines may lie further back on the tape.
    if (line.entry.isSeamless()) {
        m_engine.FinishBatchCapture();
    } else if (written > 0) {
        m_engine.SkipCaptureEntry(index);
    }
}

void CCaptureProgressDlg::ShowLine(int index, int framesWritten) {
    m_shownLine = index;
    const CaptureEntry& entry = m_lines[index].entry;
    ShowFile(tr("%1 of %2: %3").arg(index + 1).arg(m_lines.size()).arg(PathText(entry.file.filename())));
    ShowWritten(framesWritten);
    m_progress->setMaximum(static_cast<int>(entry.frames));
    m_progress->setValue(framesWritten);
}

std::vector<fs::path> CCaptureProgressDlg::CapturedFiles() const {
    std::vector<fs::path> files;
    for (const Line& line : m_lines) {
        const fs::path& file = line.entry.file;
        if (LastWritten(file) != line.writtenBefore && FileExists(file)) files.push_back(file);
    }
    return files;
}

}  // namespace vindral
