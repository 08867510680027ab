#include "devlib/device.h"

#include "deck/sample_tape.h"
#include "deck/tape_file.h"

namespace vindral {
namespace {

Standard SavedStandard(const DeviceSettings& settings) { return StandardFor(settings.savedStandard != 0); }

}  // namespace

Device::Device(const Clock& clock, const DeviceSettings& settings)
    : m_deck(clock, std::make_unique<SampleTape>(SavedStandard(settings))),
      core{clock, settings, m_deck, SavedStandard(settings)} {}

bool Device::Open() {
    const std::scoped_lock lock(m_mutex);
    if (m_openCount == 0 && !core.overlay.SetupOverlay(core.settings.overlaySize)) return false;
    ++m_openCount;
    return true;
}

void Device::Close() {
    input.EndInput();
    const std::scoped_lock lock(m_mutex);
    if (m_openCount > 0 && --m_openCount == 0) core.overlay.FreeOverlayBuffer();
}

bool Device::BeginPlayback() {
    if (playback.state() != DriverState::Idle) return false;
    input.EndInput();
    return playback.Begin();
}

DriverState Device::State() const {
    const DriverState state = playback.state();
    return state != DriverState::Idle ? state : ring.state();
}

std::error_code Device::InsertTape(const std::filesystem::path& file) {
    std::unique_ptr<Tape> tape;
    if (file.empty()) {
        tape = std::make_unique<SampleTape>(core.standard);
    } else {
        auto tapeFile = std::make_unique<TapeFile>();
        if (const std::error_code error = tapeFile->Open(file)) return error;
        tape = std::move(tapeFile);
    }
    if (!tape->Suits(core.standard)) return MakeError(TapeError::OtherStandard);

    const std::scoped_lock lock(m_mutex);
    if (const std::error_code error = m_deck.InsertTape(std::move(tape))) return error;
    m_tapeFile = file;
    core.status.ForgetFrames();
    return {};
}

TapeInfo Device::DescribeTape() const {
    const std::scoped_lock lock(m_mutex);
    return {.file = m_tapeFile, .frames = m_deck.TapeFrames(), .writable = m_deck.IsTapeWritable()};
}

}  // namespace vindral
