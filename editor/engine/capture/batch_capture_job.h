#pragma once

#include <vector>

#include "editor/engine/capture/capture_output.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/capture/lag_threshold.h"
#include "editor/engine/capture/ring_reader.h"

namespace vindral {

/// Records a list of clips, each into one file and without scene cuts. The deck is cued for an entry
/// that has an IN; a seamless one begins with the frame after the last that was taken.
class BatchCaptureJob {
public:
    BatchCaptureJob(CAVIThread& engine, RingProgress& progress, CaptureBatch& batch);

    /// With `reportTotal` it ends by saying how much was captured.
    void RunBatchCapture(bool reportTotal);

private:
    /// What follows an entry.
    enum class Then { NextEntry, EndJob };

    std::vector<int> WritableEntries() const;
    void PrepareDeck(const CaptureEntry& first) const;
    Then CaptureEntryAt(int index, bool isLast);
    bool StartRing(const CaptureEntry& entry) const;
    Then Record(const CaptureEntry& entry, bool mayEndEarly);
    Then After(RingEvent event, const CaptureEntry& entry);
    bool IsButtonPressed() const {
        return m_batch.skippedEntry == m_batch.currentEntry || m_batch.finishRequested;
    }

    CAVIThread& m_engine;
    CaptureBatch& m_batch;
    DeckDriver m_deck;
    RingReader m_ring;
    CaptureOutput m_output;
    LagThreshold m_lagThreshold;
    int m_totalFrames = 0;
    bool m_overran = false;
    bool m_writeFailed = false;
};

}  // namespace vindral
