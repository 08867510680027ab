#pragma once

#include <atomic>
#include <map>
#include <string>

#include "devlib/adjustments.h"

namespace vindral {

/// The library's part of the shared settings file. Any thread may read and change the values.
struct DeviceSettings {
    using Value = std::atomic<int>;

    Value savedStandard = 0;  ///< For the next load.
    Value dropFrame = 1;
    Value pauseField = 0;
    Value trackPitch = 0;
    Value wideScreen = 0;
    Value audioVariant = 0;
    Value measureUnlockedAudio = 0;
    Value capture32To48 = 0;
    Value samplingRate = 48000;
    Value samplingBits = 16;
    Value syncRecordDelay = 7;
    Value syncRecordFlying = -7;
    Value syncRecordTiming = 0;
    Value syncRecordTransferWait = 192;
    Value codecRange = 0;
    Value overlaySize = kOverlayHalfSize;
    Value frameSkip = 0;
    Value deckFollowsInput = 1;
    Value dvOut = kDvOutOn;
    Value slotsAreEncoded = 0;

    /// False when "OutputModeEx" could not be taken.
    bool Load();
    /// Leaves a stored value alone unless it was changed here: another program may have set it since.
    bool Save();
    void SaveCodecRange() const;

    /// These take only the values that mean something, and say whether they did.
    bool SetDvOut(int value);
    bool SetSlotsAreEncoded(int value);

private:
    std::map<std::string, int> m_unchanged;  ///< By key: the values at the last load or save.
};

/// How many output slots the settings file asks for, within what the library allows.
int ReadSlotCount();

}  // namespace vindral
