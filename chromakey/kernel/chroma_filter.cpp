#include "chromakey/kernel/chroma_filter.h"

#include <algorithm>
#include <bit>

#include "platform/attributes.h"

namespace vindral::keyloom {
namespace {

/// Turns a sum whose weights total `kWeight` into eighths, dropping the remainder.
template <unsigned kWeight>
constexpr ChromaWord InEighths(ChromaWord sum) {
    constexpr int kShift = std::countr_zero(kWeight) - kChromaFractionBits;
    constexpr ChromaWord kBothResults = (0xFFFF >> kShift) * 0x00010001u;
    return (sum >> kShift) & kBothResults;
}

constexpr unsigned kVerticalWeight = 4;

VINDRAL_HOT_LOOP void SumVertically(FieldRow row, int firstPair, int pairs, ChromaWord* __restrict sums) {
    for (int i = 0; i < pairs; ++i) {
        const int pair = firstPair + i;
        sums[i] = ChromaOf(PairAt(row.above, pair)) + 2 * ChromaOf(PairAt(row.own, pair)) +
                  ChromaOf(PairAt(row.below, pair));
    }
}

//   pair         -2  -1   0  +1  +2
//   left pixel    3   3   5   5
//   right pixel       5   5   3   3
VINDRAL_HOT_LOOP void InterpolatePairs(const ChromaWord* sums, int pairs, ChromaWord* __restrict pixels) {
    constexpr unsigned kWeight = 16 * kVerticalWeight;
    for (int pair = 0; pair < pairs; ++pair) {
        const ChromaWord* at = sums + pair;
        pixels[2 * pair] = InEighths<kWeight>(3 * (at[-2] + at[-1]) + 5 * (at[0] + at[1]));
        pixels[2 * pair + 1] = InEighths<kWeight>(5 * (at[-1] + at[0]) + 3 * (at[1] + at[2]));
    }
}

// Linear, with a group's sample sited between its first two pixels:
//
//   pixel    0   1   2   3 | 0   1
//   sample     ^           |   ^
VINDRAL_HOT_LOOP void InterpolateGroups(const ChromaWord* sums, int groups, ChromaWord* __restrict pixels) {
    constexpr unsigned kWeight = 8 * kVerticalWeight;
    for (int group = 0; group < groups; ++group) {
        const ChromaWord previous = sums[2 * group - 2];
        const ChromaWord own = sums[2 * group];
        const ChromaWord next = sums[2 * group + 2];
        pixels[4 * group] = InEighths<kWeight>(previous + 7 * own);
        pixels[4 * group + 1] = InEighths<kWeight>(7 * own + next);
        pixels[4 * group + 2] = InEighths<kWeight>(5 * own + 3 * next);
        pixels[4 * group + 3] = InEighths<kWeight>(3 * own + 5 * next);
    }
}

int LastSampleOf(ChromaForm form, int pairsInRow) {
    const int lastPair = pairsInRow - 1;
    if (form == ChromaForm::Pair) {
        return lastPair;
    }
    // The first pair of the last group; a leading pair is the sample of its own half group.
    return std::max(0, lastPair - (lastPair + PhaseOf(form)) % 2);
}

}  // namespace

ChromaFilter::ChromaFilter(ChromaForm form, int pairsInRow)
    : m_form(form), m_lastSample(LastSampleOf(form, pairsInRow)) {}

std::span<const ChromaWord> ChromaFilter::Reconstruct(const Strip& strip) {
    // Start at the group's first pair even where that lies outside, and drop its pixels afterwards.
    const int phase = PhaseOf(m_form);
    SumRows(strip.row, strip.firstPair - phase - kReach, strip.firstPair + strip.pairs + kReach);
    if (m_form == ChromaForm::Pair) {
        InterpolatePairs(&m_sums[kReach], strip.pairs, m_pixels.data());
    } else {
        InterpolateGroups(&m_sums[kReach], (phase + strip.pairs + 1) / 2, m_pixels.data());
    }
    return std::span(m_pixels).subspan(2 * phase, strip.pixels());
}

// Fills `m_sums` for the pairs from `firstPair` up to `endPair`, which may overhang the row.
void ChromaFilter::SumRows(const FieldRow& row, int firstPair, int endPair) {
    const int firstInside = std::max(firstPair, 0);
    const int pairsInside = std::min(endPair, m_lastSample + 1) - firstInside;
    const std::span all = std::span(m_sums).first(endPair - firstPair);
    const std::span inside = all.subspan(firstInside - firstPair, pairsInside);

    SumVertically(row, firstInside, pairsInside, inside.data());
    std::fill(all.data(), inside.data(), inside.front());
    std::fill(inside.data() + inside.size(), all.data() + all.size(), inside.back());
}

}  // namespace vindral::keyloom
