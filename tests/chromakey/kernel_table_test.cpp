#include <gtest/gtest.h>

#include <set>

#include "chromakey/kernel_table.h"
#include "tests/chromakey/random_scene.h"
#include "tests/chromakey/reference_keyer.h"

namespace vindral::keyloom {
namespace {

void ExpectEverySlotMatchesReference(const KernelTable& table, RootKind roots) {
    constexpr unsigned kScenes = 150;
    for (unsigned seed = 0; seed < kScenes; ++seed) {
        const RandomScene scene(seed);
        for (int slot = 0; slot < Slot::kCount; ++slot) {
            Canvas expected = scene.background;
            ReferenceKernel(roots, slot, scene.InfoFor(expected), scene.param, scene.level, expected.mask());

            Canvas actual = scene.background;
            const KeyFrameInfo info = scene.InfoFor(actual);
            const bool region = slot >= Slot::kFirstRegion;
            table[slot](&info, &scene.param,
                        region ? reinterpret_cast<uintptr_t>(actual.mask()) : 0x50000 + scene.level);

            ASSERT_EQ(actual.destination, expected.destination) << "slot " << slot << ", seed " << seed;
            ASSERT_EQ(actual.maskBytes, expected.maskBytes) << "slot " << slot << ", seed " << seed;
        }
    }
}

TEST(KeyKernels, MmxTableMatchesReference) { ExpectEverySlotMatchesReference(kMmxTable, RootKind::Integer); }

TEST(KeyKernels, SseTableMatchesReference) { ExpectEverySlotMatchesReference(kSseTable, RootKind::Rounded); }

TEST(KeyKernels, ThreeDNowTableMatchesReference) {
    ExpectEverySlotMatchesReference(k3dNowTable, RootKind::Truncated);
}

TEST(KeyKernels, EmptyAreaTouchesNeitherKeyNorFramesNorMask) {
    const KeyRect noEvenRow{0, 3, 9, 3};
    const KeyRect upsideDown{0, 8, 9, 2};
    const KeyRect onePixelWide{4, 0, 4, 9};
    const KeyRect backToFront{8, 0, 1, 9};
    for (const KeyRect& area : {noEvenRow, upsideDown, onePixelWide, backToFront}) {
        KeyFrameInfo info{};
        info.rcArea = area;
        for (const KernelTable* table : {&kMmxTable, &kSseTable, &k3dNowTable}) {
            for (KernelFunction kernel : *table) {
                kernel(&info, nullptr, 0);  // Any access crashes.
            }
        }
    }
}

// The variant that a slot's kernel really is: the table key ignores the Euclidean key, and without
// a cancel its metric is moot. Kernels that take no root are the same in every table.
TEST(KeyKernels, SlotsThatMeanTheSameShareOneKernel) {
    const auto meaning = [](Slot slot) {
        int index = slot.variant.index;
        if (slot.variant.has(Variant::kTableKey)) {
            index &= ~Variant::kEuclideanKey;
        }
        if (slot.variant.has(Variant::kNoCancel)) {
            index &= ~Variant::kEuclideanCancel;
        }
        const SlotFamily family = slot.family == SlotFamily::Unit ? SlotFamily::Level : slot.family;
        return Slot{family, {index}, slot.form};
    };
    // Once aliases are resolved, a Euclidean bit that is left means a square root.
    const auto takesRoots = [](Variant variant) {
        return variant.has(Variant::kEuclideanKey | Variant::kEuclideanCancel);
    };
    for (int number = 0; number < Slot::kCount; ++number) {
        const Slot same = meaning(Slot::at(number));
        for (const KernelTable* table : {&kMmxTable, &kSseTable, &k3dNowTable}) {
            EXPECT_EQ((*table)[number], (*table)[same.number()]) << number;
        }
        if (!takesRoots(same.variant)) {
            EXPECT_EQ(kMmxTable[number], kSseTable[number]) << number;
            EXPECT_EQ(kMmxTable[number], k3dNowTable[number]) << number;
        }
    }

    std::set<KernelFunction> all;
    for (const KernelTable* table : {&kMmxTable, &kSseTable, &k3dNowTable}) {
        EXPECT_EQ(std::set(table->begin(), table->end()).size(), 45u);
        all.insert(table->begin(), table->end());
    }
    EXPECT_EQ(all.size(), 95u);
}

TEST(KeyKernels, FeaturesChooseTheTable) {
    const std::pair<ProcessorFeatures, const KernelTable*> cases[] = {
        {0x06, &kSseTable}, {0x3F, &kSseTable}, {0x22, &k3dNowTable}, {0x23, &k3dNowTable},
        {0x21, &kMmxTable}, {0x05, &kMmxTable}, {0x03, &kMmxTable},   {0x24, nullptr},
        {0x08, nullptr},    {0x00, nullptr},
    };
    for (const auto& [features, table] : cases) {
        EXPECT_EQ(ChooseKernelTable(features), table) << std::hex << features;
    }
}

}  // namespace
}  // namespace vindral::keyloom
