#pragma once

#include <cstdint>

#include "platform/attributes.h"
#include "platform/geometry.h"

// VESK, the picture-in-picture library.
//
// Frames are YUY2, 720 pixels wide. Lengths and positions count fields, twice the clip's frames.
// `videoStandard` is 0 for 525 lines and 1 for 625 lines, and holds for all later calls too.
// Several threads may render, or ask for rectangles, with one record while nobody changes it.

namespace vindral {

class CPipModel;
class SetupHost;

/// One effect. The host owns the record and zeroes it before the first call; the library owns the model.
struct PipParameter {
    std::int32_t size = 0;
    std::int32_t version = 0;
    CPipModel* model = nullptr;
    std::int32_t initialised = 0;
};

/// Describes a preview picture that is B, G, R with the top row first and rows padded to four bytes.
struct PipBitmapHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// What the setup dialogs return.
inline constexpr int kPipSetupOk = 1;
inline constexpr int kPipSetupCancel = 2;

/// For `VESK_GetParameter`.
inline constexpr int kPipParameterReverse = 0;

/// Reads the video standard that the settings hold, for all later calls that take none. The program that
/// loads the library calls it once, before any other; until then the standard is 525 lines.
VINDRAL_EXPORT void VESK_InitInstance();

// The record.

/// `sizeof(PipParameter)`.
VINDRAL_EXPORT int VESK_GetParameterSize();
/// Makes the model when there is none, and applies the default preset. An existing model keeps its keyframes.
VINDRAL_EXPORT int VESK_InitParameter(PipParameter* parameter);
VINDRAL_EXPORT int VESK_SetParameterDefault(PipParameter* parameter);
/// A deep copy. `destination` need not be initialised.
VINDRAL_EXPORT int VESK_CopyParameter(PipParameter* destination, const PipParameter* source);
/// Frees the model, if there is one. The record can be initialised again.
VINDRAL_EXPORT int VESK_DeleteParameter(PipParameter* parameter);
/// With `kPipParameterReverse`, whether the two pictures change places; otherwise 0.
VINDRAL_EXPORT int VESK_GetParameter(const PipParameter* parameter, int which);

// The stored form: a block whose first little-endian word is its whole size.

VINDRAL_EXPORT int VESK_CalcPackedParameterSize(const PipParameter* parameter);
VINDRAL_EXPORT int VESK_PackParameter(void* block, const PipParameter* parameter);
/// Initialises the record, then reads `block`, which must be as long as its first word says (and at least
/// that word). Answers 1, as every entry point does: a damaged block leaves the record initialised.
VINDRAL_EXPORT int VESK_UnpackParameter(PipParameter* parameter, const void* block);

// Rendering. Each call draws one field (`fieldParity` 0 is the even lines) of the inset from `frameB` into
// `frameA`, or from `frameA` into `frameB` when the effect is reversed. The results mean nothing.

/// What the editor uses: an inset larger than the safe area is shrunk to it.
VINDRAL_EXPORT int VESK_Rendering8(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                                   int lengthFields, int positionFields, int fieldParity, int videoStandard);
/// In the standard of the last call.
VINDRAL_EXPORT int VESK_Rendering3(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                                   int lengthFields, int positionFields, int fieldParity);
/// With every opacity scaled by `opacityScale` / 256.
VINDRAL_EXPORT int VESK_Rendering4(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                                   int lengthFields, int positionFields, int opacityScale, int fieldParity,
                                   int videoStandard);
/// Fully opaque.
VINDRAL_EXPORT int VESK_Rendering5(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                                   int lengthFields, int positionFields, int fieldParity, int videoStandard);
/// For masks: edge and shadow have all bits set.
VINDRAL_EXPORT int VESK_Rendering6(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                                   int lengthFields, int positionFields, int fieldParity, int videoStandard);

/// The whole pixel pairs and lines that the inset covers at exactly `positionFields`: the even lines of frame
/// p are drawn at field 2p + 1. With `underscan`, where the source's whole frame would lie instead of its
/// safe area. The result means nothing.
VINDRAL_EXPORT int VESK_GetInsertRect2(Rect* rect, const PipParameter* parameter, int underscan,
                                       int lengthFields, int positionFields);
VINDRAL_EXPORT int VESK_GetInsertRect3(Rect* rect, const PipParameter* parameter, int underscan,
                                       int lengthFields, int positionFields);
/// The same without underscan, for the inset as `VESK_Rendering8` shrinks it. 0 for a record without a model.
VINDRAL_EXPORT int VESK_GetDrawnRect(Rect* rect, const PipParameter* parameter, int lengthFields,
                                     int positionFields);

// The modal setup dialog, on the windows' thread. It edits the record in place, also when it is cancelled,
// and tells `parent` of every change. The host and the preview pictures may be null; the host may rewrite the
// pictures in `SetupHost::PreviewChanged`. `wideAspect` other than 0 shows them as 16:9.

/// What the editor uses. The pictures are whole frames: B, G, R with the top row first.
VINDRAL_EXPORT int VESK_SetupDoModal8(SetupHost* parent, PipParameter* parameter,
                                      const std::uint8_t* rgbFrameA, const std::uint8_t* rgbFrameB,
                                      int wideAspect, int videoStandard);
/// In the standard of the last call.
VINDRAL_EXPORT int VESK_SetupDoModal3(SetupHost* parent, PipParameter* parameter,
                                      const std::uint8_t* rgbFrameA, const std::uint8_t* rgbFrameB,
                                      int wideAspect);
/// These four take the standard from the height in `headerA`.
VINDRAL_EXPORT int VESK_SetupDoModal4(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                                      const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                                      const PipBitmapHeader* headerB);
VINDRAL_EXPORT int VESK_SetupDoModal5(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                                      const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                                      const PipBitmapHeader* headerB, int wideAspect);
VINDRAL_EXPORT int VESK_SetupDoModal6(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                                      const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                                      const PipBitmapHeader* headerB, int wideAspect, int hideReverse);
/// `notify` is told of changes too, and plays the clip in the parent's place.
VINDRAL_EXPORT int VESK_SetupDoModal7(SetupHost* parent, SetupHost* notify, PipParameter* parameter,
                                      const std::uint8_t* frameA, const PipBitmapHeader* headerA,
                                      const std::uint8_t* frameB, const PipBitmapHeader* headerB,
                                      int wideAspect, int hideReverse);
/// On an effect of its own, of which only the presets that the user saves remain.
VINDRAL_EXPORT int PIPSetupDoModal(SetupHost* parent, void* unused);

// Retired entry points. They do nothing.

VINDRAL_EXPORT int VESK_GetTitleString(void*, void*);
VINDRAL_EXPORT int VESK_SetupDoModal(void*, void*);
VINDRAL_EXPORT int VESK_SetupDoModal2(void*, void*, void*, void*);
VINDRAL_EXPORT int VESK_ReadParameter(void*, void*);
VINDRAL_EXPORT int VESK_WriteParameter(void*, void*);
VINDRAL_EXPORT void VESK_Rendering(void*, void*, void*, int, int);
VINDRAL_EXPORT void VESK_Rendering2(void*, void*, void*, int, int);
VINDRAL_EXPORT void VESK_GetInsertRect(void*, void*, int);

}  // namespace vindral
