#include "editor/tools/capture_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>

#include "devlib/halvo32.h"
#include "editor/effects/ui/duration_field.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/capture/tape_distance.h"
#include "widgets/qt_conversions.h"

namespace vindral {

namespace fs = std::filesystem;

CCaptureDlg::CCaptureDlg(fs::path file, const CaptureOptions& options, QWidget* parent)
    : CaptureJobDialog(parent), m_file(std::move(file)) {
    setWindowTitle(tr("Capture"));
    options.applyTo(m_engine);
    ShowFile(PathText(m_file));
    ShowWritten(0);
    AddLimitRow();
    AddPauseButton();

    QPushButton* stop = AddButton("stop", tr("&Stop"));
    connect(stop, &QPushButton::clicked, this, [this] { m_engine.RequestStop(); });
    stop->setFocus();
}

void CCaptureDlg::AddLimitRow() {
    const TimecodeFormat format = DeviceTimecodeFormat();
    auto* isLimited = new QCheckBox(tr("Stop &at:"));
    isLimited->setObjectName("isLimited");
    isLimited->setToolTip(tr("Ends the capture when a clip has reached this length."));
    auto* limit = new DurationField(format, ToFrameNumber({.minutes = 10}, format), 1, FramesPerDay(format));
    limit->setObjectName("limit");
    Form().addRow(isLimited, limit);

    // Not while it is typed: half a time code is a short one.
    const auto apply = [=, this] {
        m_engine.SetFrameLimit(isLimited->isChecked() ? limit->Frames() : CAVIThread::kNoFrameLimit);
    };
    connect(isLimited, &QCheckBox::toggled, this, apply);
    connect(limit, &Stepper::editingFinished, this, apply);
    connect(limit, &Stepper::Stepped, this, apply);
}

// The time code that came with the deck's status is that of the frame it stands on; without one the
// deck is asked.
std::optional<int> CCaptureDlg::DeckPosition(const DeckReading& deck) const {
    const int frame = m_engine.GetDeckFrame();
    return frame != kUnknownPosition ? std::optional(frame) : deck.position;
}

bool CCaptureDlg::StartJob(WindowHandle owner) {
    const DeckReading deck = DeckReading::now();
    const std::optional<int> position = deck.isPaused() ? DeckPosition(deck) : std::nullopt;
    m_isCueing = position.has_value();
    m_playIsDue = !m_isCueing && deck.state != DeckState::Play;
    if (m_playIsDue) DeckDriver(m_engine).StopIfPaused();
    m_engine.ClearDeckCaptureList();
    if (m_isCueing) m_engine.AddDeckCaptureRange(*position, TapeRange::kOpenEnd);
    return m_engine.Start(m_isCueing ? AVIJOB_DECK_CAPTURE : AVIJOB_CAPTURE, m_file, 0, std::move(owner));
}

void CCaptureDlg::Follow(const DeckReading& deck) {
    const int written = m_engine.GetFramesWritten();
    ShowWritten(written);
    if (written > 0) m_isCueing = false;

    if (m_playIsDue) {
        // Only once the ring takes frames, so that the first is not lost.
        if (ZekGetDriverState() == DriverState::Capturing) m_playIsDue = !ZekDeckControl(DECK_CMD_PLAY);
    } else if (!m_isCueing && HasTapeRunOut(deck)) {
        m_engine.RequestStop();
    }
}

std::vector<fs::path> CCaptureDlg::CapturedFiles() const {
    if (!m_engine.IsOpen()) return {};
    std::vector<fs::path> files = m_engine.GetCapturedFiles();
    files.insert(files.begin(), m_file);
    return files;
}

}  // namespace vindral
