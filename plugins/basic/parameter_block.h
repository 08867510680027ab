// The stored layout of the basic effects' settings, shared by the plug-in and the wipe catalogue.
//
//   byte 0   three 16-bit words: 2, the block's size, 2; then a word of zero
//   byte 8   the effect's settings, 32 bits each;
//            for Alpha Wipe "alpha\" and the matte's name, zero-terminated, in code page 932
//
// Numbers are little-endian and the rest of a block is zero.
#pragma once

#include "platform/bytes.h"
#include "plugins/basic/effect_settings.h"

namespace vindral::basic {

/// The size in bytes of the block of effect number `effectIndex`.
int BlockSize(int effectIndex);

Bytes EncodeBlock(EffectSettings settings);

/// Blocks come from files, so nothing in them is trusted: a block of the wrong size or header gives
/// the defaults, a setting out of range its default, and a matte outside "alpha" no matte.
EffectSettings DecodeBlock(int effectIndex, ConstByteSpan block);

}  // namespace vindral::basic
