// Figures worked out by hand. They hold the kernels, and through them the reference, to account.

#include <gtest/gtest.h>

#include <algorithm>

#include "chromakey/kernel_table.h"
#include "platform/bytes.h"

namespace vindral::keyloom {
namespace {

struct Colour {
    uint8_t y, u, v;
};

constexpr const KernelTable* kAllTables[] = {&kMmxTable, &kSseTable, &k3dNowTable};

Bytes Flat(Colour colour, int pairs = 1) {
    const uint8_t pair[] = {colour.y, colour.u, colour.y, colour.v};
    Bytes row(4 * pairs);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = pair[i % 4];
    }
    return row;
}

ChromaKeyParam KeyOn(Colour colour, int keyRange, int lumaRange) {
    ChromaKeyParam param{};
    param.byKeyY = colour.y;
    param.byKeyU = colour.u;
    param.byKeyV = colour.v;
    param.nKeyRange = keyRange;
    param.nLumaRange = lumaRange;
    return param;
}

/// Runs a kernel on a picture of one row, and returns the destination.
Bytes RunOnRow(KernelFunction kernel, const ChromaKeyParam& param, const Bytes& row, uintptr_t argument,
               uint8_t background = 0) {
    Bytes destination(row.size(), background);
    KeyFrameInfo info{};
    info.pSrcBits = row.data();
    info.pDstBits = destination.data();
    info.nBytesPerPixel = 2;
    info.nPitch = static_cast<int32_t>(row.size());
    info.rcArea.right = info.nPitch / 2 - 1;
    kernel(&info, &param, argument);
    return destination;
}

Bytes Alphas(const KernelTable& table, int keyKind, const ChromaKeyParam& param, const Bytes& row,
             ChromaForm form = ChromaForm::Quad) {
    const Slot slot{SlotFamily::Unit, {keyKind | Variant::kNoCancel}, form};
    const Bytes matte = RunOnRow(table[slot.number()], param, row, kKeyUnitLevel);
    Bytes alphas;
    for (size_t i = 0; i < matte.size(); i += 2) {
        alphas.push_back(matte[i]);
    }
    return alphas;
}

/// Tables under which a pixel's alpha is its reconstructed U (for any U but 0).
struct TablesThatShowU {
    Bytes luma = Bytes(256, 255);
    Bytes chroma = Bytes(65536);
    ChromaKeyParam param{};

    TablesThatShowU() {
        for (size_t entry = 0; entry < chroma.size(); ++entry) {
            chroma[entry] = static_cast<uint8_t>(256 - entry % 256);
        }
        param.pLumaTable = luma.data();
        param.pChromaTable = chroma.data();
    }
};

TEST(KeyFigures, ChromaReconstruction) {
    const struct {
        ChromaForm form;
        Bytes uOfPairs;
        Bytes uOfPixels;
    } cases[] = {
        {ChromaForm::Quad, {100, 7, 200, 7}, {100, 112, 137, 162, 187, 200, 200, 200}},
        {ChromaForm::QuadShift, {100, 200, 7, 40}, {137, 162, 187, 180, 140, 100, 60, 40}},
        {ChromaForm::Pair, {100, 200}, {131, 137, 162, 168}},
        {ChromaForm::Pair, {100, 200, 40}, {131, 107, 112, 108, 81, 90}},
        // One sample of 255 among zeros, which these tables show as 255 too.
        {ChromaForm::Pair, {255, 0, 0, 0}, {175, 159, 95, 79, 47, 255, 255, 255}},
        {ChromaForm::Quad, {0, 9, 255, 9, 0, 9}, {255, 31, 95, 159, 223, 223, 159, 95, 31, 255, 255, 255}},
        {ChromaForm::QuadShift, {255, 0, 9}, {159, 95, 31, 255, 255, 255}},
    };
    const TablesThatShowU tables;
    for (const auto& [form, uOfPairs, uOfPixels] : cases) {
        Bytes row;
        for (uint8_t u : uOfPairs) {
            row.insert(row.end(), {16, u, 16, 128});
        }
        EXPECT_EQ(Alphas(kMmxTable, Variant::kTableKey, tables.param, row, form), uOfPixels);
    }
}

TEST(KeyFigures, SquaredKey) {
    const struct {
        const char* what;
        Colour key;
        int keyRange, lumaRange;
        uint16_t deadZone, offset;
        Colour pixel;
        uint8_t alpha;
    } cases[] = {
        {"key colour", {100, 60, 200}, 16, 16, 0, 0, {100, 60, 200}, 0},
        {"chroma and luma", {100, 60, 200}, 16, 16, 0, 0, {110, 64, 200}, 116},
        {"negative ranges", {100, 60, 200}, -16, -16, 0, 0, {110, 64, 200}, 116},
        {"dead zone and offset", {60, 90, 80}, 32, 64, 100, 10, {100, 100, 70}, 64},
        {"luma square past 15 bits", {60, 90, 80}, 32, 64, 100, 10, {250, 100, 70}, 167},
        {"no scale left", {100, 60, 200}, 129, 16, 0, 0, {0, 255, 0}, 0},
        {"product of 2^32", {100, 60, 200}, 1, 128, 0, 0, {100, 124, 200}, 255},
        {"largest product and offset", {0, 255, 0}, 1, 128, 0, 0xFFFF, {255, 0, 255}, 255},
        {"key range 0 acts as 1", {100, 60, 200}, 0, 128, 0, 0, {105, 60, 200}, 100},
        {"luma range 0 acts as 1", {100, 60, 200}, 64, 0, 0, 0, {101, 60, 200}, 16},
    };
    for (const auto& c : cases) {
        ChromaKeyParam param = KeyOn(c.key, c.keyRange, c.lumaRange);
        param.wLumaDeadZone = c.deadZone;
        param.wAlphaOffset = c.offset;
        for (const KernelTable* table : kAllTables) {
            EXPECT_EQ(Alphas(*table, 0, param, Flat(c.pixel)), Bytes(2, c.alpha)) << c.what;
        }
    }
}

TEST(KeyFigures, EuclideanKey) {
    constexpr Colour kKey{100, 60, 200};
    const ChromaKeyParam param = KeyOn(kKey, 32, 16);
    const auto alphas = [&](const KernelTable& table, const Bytes& row, ChromaForm form = ChromaForm::Quad) {
        return Alphas(table, Variant::kEuclideanKey, param, row, form);
    };
    for (const KernelTable* table : kAllTables) {
        EXPECT_EQ(alphas(*table, Flat({100, 64, 200}, 2)), Bytes(4, 32));
        EXPECT_EQ(alphas(*table, Flat({110, 64, 200}, 2)), Bytes(4, 86));
    }
    EXPECT_EQ(alphas(kMmxTable, Flat(kKey, 3)), Bytes(6, 0));
    EXPECT_EQ(alphas(k3dNowTable, Flat(kKey, 3)), Bytes(6, 0));
    EXPECT_EQ(alphas(kSseTable, Flat(kKey, 3)), (Bytes{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(alphas(kSseTable, Flat(kKey, 2), ChromaForm::QuadShift), (Bytes{1, 1, 0, 0}));
}

TEST(KeyFigures, ColourCancel) {
    constexpr int kSquared = 0;
    constexpr int kEuclidean = Variant::kEuclideanCancel;
    const struct {
        int kind;
        int range;
        uint16_t strength;
        Colour pixel, cancelled;
    } cases[] = {
        {kSquared, 8, 64, {9, 60, 200}, {9, 127, 128}},
        {kSquared, 8, 64, {9, 70, 190}, {9, 84, 174}},
        {kSquared, 8, 64, {9, 128, 128}, {9, 128, 128}},
        {kSquared, 8, 255, {9, 60, 200}, {9, 255, 0}},
        {kSquared, 129, 64, {9, 128, 128}, {9, 195, 56}},
        {kSquared, 1, 64, {9, 61, 200}, {9, 111, 146}},
        {kSquared, 0, 64, {9, 61, 200}, {9, 111, 146}},
        {kSquared, 1, 64, {9, 124, 200}, {9, 124, 200}},  // The product is 2^32.
        {kEuclidean, 32, 32, {9, 76, 200}, {9, 126, 146}},
        {kEuclidean, 32, 32, {9, 92, 200}, {9, 125, 164}},
        {kEuclidean, 32, 64, {9, 60, 200}, {9, 195, 56}},
    };
    for (const auto& c : cases) {
        ChromaKeyParam param = KeyOn({100, 60, 200}, 16, 16);
        param.nCancelRange = c.range;
        param.wCancelStrength = c.strength;
        const Slot slot{SlotFamily::Region, {c.kind}, ChromaForm::Quad};
        for (const KernelTable* table : kAllTables) {
            uint8_t mask[2];
            EXPECT_EQ(
                RunOnRow((*table)[slot.number()], param, Flat(c.pixel), reinterpret_cast<uintptr_t>(mask)),
                Flat(c.cancelled))
                << "case " << &c - cases;
        }
    }
}

TEST(KeyFigures, LevelBlendAndMatte) {
    const struct {
        uint8_t alpha;
        uint16_t level;
        uint8_t over, under, blended, matte;
    } cases[] = {
        {255, 0x4000, 255, 0, 254, 255}, {255, 0x4000, 100, 200, 100, 255}, {128, 0x4000, 51, 100, 75, 128},
        {1, 0x4000, 0, 255, 254, 1},     {255, 0x2000, 255, 0, 126, 127},   {255, 0x0001, 255, 9, 9, 0},
        {100, 0x6000, 255, 0, 149, 150}, {200, 0x6000, 255, 0, 255, 255},   {1, 0x8000, 255, 0, 255, 255},
    };
    const TablesThatShowU tables;
    const Slot blend{SlotFamily::Level, {Variant::kTableKey}, ChromaForm::Pair};
    const Slot matte{SlotFamily::Level, {Variant::kTableKey | Variant::kNoCancel}, ChromaForm::Pair};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Bytes row = Flat({c.over, c.alpha, 128});
        EXPECT_EQ(RunOnRow(kSseTable[blend.number()], tables.param, row, c.level, c.under)[0], c.blended);
        EXPECT_EQ(RunOnRow(kSseTable[matte.number()], tables.param, row, c.level), Flat({c.matte, 128, 128}));
    }
}

TEST(KeyFigures, UFollowsTheLeftPixelAndVTheRight) {
    TablesThatShowU tables;
    std::ranges::fill(tables.chroma, 255);
    tables.luma[10] = 192;  // Alpha 64.
    tables.luma[20] = 64;   // Alpha 192.
    const Slot blend{SlotFamily::Unit, {Variant::kTableKey}, ChromaForm::Pair};
    EXPECT_EQ(RunOnRow(kSseTable[blend.number()], tables.param, {10, 255, 20, 255}, kKeyUnitLevel),
              (Bytes{2, 63, 15, 191}));
}

}  // namespace
}  // namespace vindral::keyloom
