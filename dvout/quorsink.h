#pragma once

#include "dvout/interfaces.h"
#include "platform/attributes.h"

// The DV output filter: a source with one pin, "Output", that streams frames from a store of 32.
//
// A host creates it through DllGetClassObject, sets the standard, fills the store, connects the pin
// and runs the filter.

namespace vindral {

inline constexpr Guid kDvOutFilterClass{
    0x8DFF1D21, 0x5EC3, 0x45A1, {0x98, 0x83, 0x87, 0x06, 0x03, 0x7E, 0xB3, 0xD6}};

inline constexpr Guid MEDIATYPE_Interleaved{
    FourCc("iavs"), 0, 0x0010, {0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71}};
inline constexpr Guid MEDIASUBTYPE_dvsd{FourCc("dvsd"), 0, 0x0010, MEDIATYPE_Interleaved.data4};
inline constexpr Guid FORMAT_DvInfo{
    0x05589F84, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};

class IDvOutControl : public IUnknown {
public:
    static constexpr Guid kId{0xE9DB970A, 0xAC5F, 0x4C66, {0xB8, 0x88, 0xFC, 0x62, 0xF5, 0x72, 0xD8, 0x73}};

    enum VideoStandard { k525 = 1, k625 = 2 };
    enum Mode { kNormal = 0, kSyncRecordArmed = 1 };

    /// One that runs on the streaming thread holds the pin's lock: it must not call this interface.
    using Callback = void (*)();

    /// The store's slot `index` & 31; null until the standard has been set.
    virtual StatusCode GetFrameBuffer(int index, void** frame) = 0;
    /// 0 during a sync record's preroll.
    virtual StatusCode GetCurrentFrame(int* frame) = 0;
    /// Delivery advances up to frame `count` - 1 and then repeats it without sound. 0 sets no end.
    virtual StatusCode SetLastFrame(int count) = 0;
    /// Also returns to normal delivery.
    virtual StatusCode SetCurrentFrame(int frame) = 0;
    virtual StatusCode SetMode(int mode) = 0;

    /// Holds the current frame for a preroll and a lead, then delivers, and calls back on the way.
    /// The callbacks are shared by all filters of the process. Returns 1.
    ///
    ///     pfnStop   pfnPrerollEnd   pfnDeliveryStart   pfnStartPoint   pfnStop
    ///        |  6 s       |  length - 4    |   startDelay     |  tail + 2   |
    virtual int StartSyncRec(int startDelay, int length, int tail, Callback pfnPrerollEnd, Callback pfnStop,
                             Callback pfnDeliveryStart, Callback pfnStartPoint) = 0;
    /// Calls `pfnStop`. Returns 1.
    virtual int StopSyncRec() = 0;

    virtual StatusCode SetVideoStandard(int standard) = 0;

protected:
    ~IDvOutControl() = default;
};

VINDRAL_EXPORT StatusCode DllGetClassObject(const Guid* classId, const Guid* interfaceId, void** result);
/// S_OK once no object and no lock is left, else S_FALSE.
VINDRAL_EXPORT StatusCode DllCanUnloadNow();
/// Enters the filter in "filters.ini" of the settings folder, where hosts look for it, or takes it out.
VINDRAL_EXPORT StatusCode DllRegisterServer();
VINDRAL_EXPORT StatusCode DllUnregisterServer();

}  // namespace vindral
