#pragma once

// Pixels as whole words, which vectorise better than single bytes do.

#include <cstdint>

#include "platform/bytes.h"

namespace vindral::keyloom {

/// A pixel as it lies in the frame: Y in the low byte, and its pair's U or V in the high byte.
using PixelWord = uint16_t;

/// Two pixels as they lie in the frame: Y0, U, Y1, V from the low byte up.
using PairWord = uint32_t;

/// U in the low half and V in the high half, so that one sum or product serves both.
using ChromaWord = uint32_t;

constexpr int kBytesPerPair = sizeof(PairWord);
constexpr int kGrey = 128;  ///< The U and V of no colour.
constexpr uint32_t kEvenBytes = 0x00FF00FF;

constexpr int LumaOf(PixelWord pixel) { return pixel & 0xFF; }
constexpr ChromaWord ChromaOf(PairWord pair) { return (pair >> 8) & kEvenBytes; }
constexpr int UOf(ChromaWord chroma) { return static_cast<int>(chroma & 0xFFFF); }
constexpr int VOf(ChromaWord chroma) { return static_cast<int>(chroma >> 16); }

constexpr PairWord WithChroma(PairWord pair, uint32_t u, uint32_t v) {
    return (pair & kEvenBytes) | u << 8 | v << 24;
}

inline PixelWord PixelAt(const uint8_t* row, int pixel) { return LoadLe<PixelWord>(row + 2 * pixel); }
inline PairWord PairAt(const uint8_t* row, int pair) { return LoadLe<PairWord>(row + kBytesPerPair * pair); }

inline void SetPixel(uint8_t* row, int pixel, int luma, int chroma) {
    StoreLe<PixelWord>(row + 2 * pixel, static_cast<PixelWord>(luma | chroma << 8));
}

}  // namespace vindral::keyloom
