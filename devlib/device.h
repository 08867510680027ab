#pragma once

#include "deck/virtual_deck.h"
#include "devlib/frame_timer.h"
#include "devlib/input_stream.h"
#include "devlib/playback.h"

namespace vindral {

/// Everything that exists between load and unload, and the few operations that concern more than
/// one part. Each part is declared after those that it uses, so that it goes before them.
class Device {
public:
    /// The settings, already loaded, must outlive it.
    Device(const Clock& clock, const DeviceSettings& settings);

    bool Open();
    void Close();

    bool BeginPlayback();
    DriverState State() const;
    bool Resync() { return input.Resync() || playback.ResyncOutput(); }

    std::error_code InsertTape(const std::filesystem::path& file);
    TapeInfo DescribeTape() const;

private:
    VirtualDeck m_deck;
    mutable std::mutex m_mutex;
    int m_openCount = 0;
    std::filesystem::path m_tapeFile;

public:
    DeviceCore core;
    CaptureRing ring{core.memory, core.standard};
    InputStream input{core, ring};
    Playback playback{core};
    FrameTimer timer{core.clock, core.standard, [this] { playback.FeedOutputFrames(); }};
};

}  // namespace vindral
