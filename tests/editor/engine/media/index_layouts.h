#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bytes.h"

// The layouts of OpenDML standard indexes that writers leave, made from a file that keeps one
// standard index of each stream at the end of each movie list.
namespace vindral::test {

/// Splits the standard index at `at` into standard indexes of `parts` runs of its entries, one behind
/// the other where it stood, each named by the super index in its place, as a writer that starts
/// a new index every so many chunks leaves them. The lists that hold them grow, and every offset
/// behind them moves.
void SplitStandardIndex(Bytes& file, std::size_t at, std::uint32_t parts);
/// Moves each standard index that another index of its stream follows in its movie list to stand
/// right behind the last chunk that it names, as a writer that ends each run of chunks with an index
/// leaves them.
void PutEachIndexBehindItsRun(Bytes& file);
/// Moves each standard index to stand right before the first chunk that it names, as a writer that
/// keeps the room for an index ahead of its run leaves them: the first of a RIFF chunk's then opens
/// its movie list.
void PutEachIndexBeforeItsRun(Bytes& file);

}  // namespace vindral::test
