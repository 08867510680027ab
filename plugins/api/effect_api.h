// What passes between the editor and a transition library in the "Effect" folder.
#pragma once

#include <cstdint>

#include "dv/picture.h"

class QWidget;

namespace vindral {

/// Packed 4:2:2 in the byte order Y0 U Y1 V.
constexpr std::uint32_t kEffectFourccYuy2 = FourCc("YUY2");

/// Size of the buffer that receives an effect's name: UTF-8, zero-terminated.
constexpr int kEffectNameSize = 260;

/// One picture buffer. The pixels belong to whoever made the descriptor.
struct EffectImageDesc {
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< Bytes from one line to the next.
    int bitsPerPixel = 0;
    std::uint8_t* pixels = nullptr;
    int reserved = 0;
    std::uint32_t fourcc = 0;
    int bytesPerPixel = 0;

    /// Describes a YUY2 picture whose lines follow each other without a gap.
    static constexpr EffectImageDesc Yuy2(int width, int height, std::uint8_t* pixels = nullptr) {
        return {width, height, width * 2, 16, pixels, 0, kEffectFourccYuy2, 2};
    }

    /// Describes a whole DV picture.
    static constexpr EffectImageDesc Of(PictureView picture) {
        return Yuy2(kFrameWidth, picture.lines(), picture.data);
    }
};

/// The sides of a transition, as the preview callback numbers them.
constexpr int kOutgoingSide = 0;
constexpr int kIncomingSide = 1;

/// Fills `picture` with a frame of one side, counted from the start of the transition. The picture
/// stays as it is when there is no such frame.
using EffectPreviewCallback = void (*)(int side, int frame, EffectImageDesc* picture);

/// Everything an effect is told about the transition that it configures or renders.
struct EffectFrameContext {
    QWidget* owner = nullptr;  ///< Parent of the settings dialog.
    EffectPreviewCallback previewCallback = nullptr;
    int reserved = 0;

    /// The effect rectangle: the part of the frame that a monitor shows.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// A pixel's height over its width: 9/8 NTSC, 15/16 PAL; 27/32 and 45/64 for 16:9.
    int aspectNumerator = 9;
    int aspectDenominator = 8;

    int duration = 0;      ///< In frames.
    int currentFrame = 0;  ///< 0 at the start of the transition.

    EffectImageDesc* sourceA = nullptr;  ///< The outgoing clip.
    EffectImageDesc* sourceB = nullptr;  ///< The incoming clip.
    EffectImageDesc* target = nullptr;   ///< Must not overlap a source.

    int displayWidth = 0;
    int displayHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int rateNumerator = 0;
    int rateDenominator = 0;
};

/// The requests of `FunctionControl`, each with what `argument` points at. 0 answers failure.
enum EffectControlCode : int {
    EFC_GET_NAME = 1,         ///< Name buffer; 0 past the last effect.
    EFC_GET_ALIAS = 2,        ///< Name buffer, for the name in the other language; optional.
    EFC_GET_PARAM_SIZE = 10,  ///< Nothing; answers the size of the parameter block.
    EFC_GET_PARAM = 11,       ///< A buffer of that size, which receives the current block.
    EFC_SET_PARAM = 12,       ///< A block of that size, which becomes the current one.
    EFC_HAS_CONFIG = 20,      ///< Nothing; answers whether there is a settings dialog.
    EFC_CONFIGURE = 21,       ///< `EffectFrameContext`; runs the dialog, 0 when cancelled.
    EFC_BEGIN = 30,           ///< `EffectFrameContext`; begins rendering with the current block.
    EFC_RENDER = 31,          ///< `EffectFrameContext`; renders its current frame.
    EFC_END = 32,             ///< Nothing; ends rendering.
};

/// The one export of a transition library.
using EffectControlEntry = int (*)(int effectIndex, int code, void* argument);
constexpr const char* kEffectControlExport = "FunctionControl";

}  // namespace vindral
