#pragma once

/// Keyloom, the chroma key library: keys one field of a YUY2 picture over another, or reports where
/// the key colour lies. It keeps no state between calls, allocates nothing, and may be called from
/// any number of threads at once. This header is plain C.
///
/// Nothing is validated. The caller sees to it that the area lies inside both frames, that its left
/// edge is even, and that the source overlaps neither the destination nor the mask.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Pixels and frame rows; all four edges are inclusive.
typedef struct KeyRect {
    int32_t left, top, right, bottom;
} KeyRect;

/// Two frames of the same geometry, and the part of them to work on. The reserved words are the
/// caller's own.
typedef struct KeyFrameInfo {
    uint32_t reserved0;
    const uint8_t* pSrcBits;  ///< Row 0, pixel 0 of the foreground.
    uint32_t reserved1[2];
    int32_t nBytesPerPixel;  ///< Always 2.
    int32_t nPitch;          ///< Bytes from one frame row to the next, in both frames.
    uint32_t reserved2;
    uint32_t nFieldSelect;  ///< 0 for the even rows, anything else for the odd rows.
    uint32_t reserved3[2];
    uint8_t* pDstBits;  ///< Row 0, pixel 0 of the destination.
    uint32_t reserved4[8];
    KeyRect rcArea;  ///< An odd last column is left out.
} KeyFrameInfo;

/// What counts as the key colour, and how its cast is taken out of what remains.
///
/// A pixel's alpha is the foreground's opacity: 0 on the key colour, 255 far from it. A range acts
/// as its magnitude, and 0 as 1; from 129 on, distance no longer counts at all.
typedef struct ChromaKeyParam {
    uint16_t wAlphaOffset;   ///< Taken off the alpha before it is clamped; widens the clear core.
    int32_t nKeyRange;       ///< The chroma distance at which the squared key turns opaque.
    uint16_t wLumaDeadZone;  ///< Taken off the luma term, which is 16384 at `nLumaRange`.
    int32_t nLumaRange;      ///< The luma difference that weighs as much as 16 steps of chroma.
    int32_t nCancelRange;    ///< The squared cancel fades out at twice this chroma distance.

    /// 0 to 255, where 64 turns the key colour grey; half of both for the Euclidean cancel.
    uint16_t wCancelStrength;

    /// When not null, two tables describe the key in place of a colour and its ranges:
    /// alpha = 255 - `pLumaTable`[Y] * `pChromaTable`[U + 256 * V] / 256.
    const uint8_t* pChromaTable;
    const uint8_t* pLumaTable;

    uint32_t bKeyEuclid;     ///< Alpha grows with the distance, not with its square.
    uint32_t bCancelEuclid;  ///< The cancel fades with the distance, not with its square.
    uint32_t bNoCancel;      ///< No colour cancel, and a matte in place of the blend.
    uint8_t byKeyY, byKeyU, byKeyV;
} ChromaKeyParam;

/// The level at which the foreground is fully there.
enum { kKeyUnitLevel = 0x4000 };

/// Blends the colour-cancelled foreground over the destination; with `bNoCancel`, writes the alpha
/// there as a grey matte instead.
///
/// The key looks at the chroma of every pixel pair when `fullChroma` is not 0, and otherwise at one
/// sample in four pixels, which is all that 4:1:1 footage has. The low 16 bits of `mode` are the
/// level, which scales the alpha. Level 0 draws nothing and returns the variant index: 1 for
/// `bCancelEuclid`, plus 2 for `bKeyEuclid`, 4 for `pChromaTable` and 8 for `bNoCancel`. Any other
/// result has no meaning.
int ChromaKeyRender(KeyFrameInfo* info, ChromaKeyParam* param, int fullChroma, int mode);

/// Writes 255 - alpha for each pixel of the area's field rows to `maskOut`, rows back to back.
/// Unless `bNoCancel` is set, it also overwrites those pixels of the destination with the
/// colour-cancelled foreground. The result has no meaning.
int ColorRegionRender(KeyFrameInfo* info, ChromaKeyParam* param, unsigned char* maskOut);

#ifdef __cplusplus
}
#endif
