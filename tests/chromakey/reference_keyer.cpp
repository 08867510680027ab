#include "tests/chromakey/reference_keyer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vindral::keyloom {
namespace {

enum Component { kU = 1, kV = 3 };
enum Form { kPair, kQuad, kQuadShift };

int64_t Scale(int64_t range) {
    range = std::max<int64_t>(std::abs(range), 1);
    return 16384 / (range * range);
}

int Byte(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, 255)); }

int64_t Root(RootKind kind, int64_t x) {
    const auto single = static_cast<float>(x);
    if (kind == RootKind::Rounded) {
        return std::lrint(std::sqrt(single));
    }
    if (kind == RootKind::Truncated) {
        return x == 0 ? 0 : static_cast<int64_t>(single * (1 / std::sqrt(single)));
    }
    if (x < 4) {
        return (x + 1) / 2;
    }
    int64_t root = int64_t{1} << ((std::ilogb(single) + 1) / 2);
    for (int step = x > 506'924 ? 0 : 1; step < 3; ++step) {
        root = (root + x / root) / 2;
    }
    return root;
}

class ReferenceKeyer {
public:
    ReferenceKeyer(RootKind roots, int slot, const KeyFrameInfo& info, const ChromaKeyParam& param)
        : m_roots(roots),
          m_info(info),
          m_param(param),
          m_region(slot >= 96),
          m_index(m_region ? (slot - 96) / 2 : slot % 48 / 3),
          m_form(m_region ? kQuad + slot % 2 : slot % 3),
          m_pairs((info.rcArea.right - info.rcArea.left + 1) / 2) {
        for (int y = info.rcArea.top; y <= info.rcArea.bottom; ++y) {
            if ((y % 2 == 1) == (info.nFieldSelect != 0)) {
                m_rows.push_back(y);
            }
        }
    }

    void Run(uint16_t level, uint8_t* mask) const {
        const bool cancels = (m_index & 8) == 0;
        for (int row = 0; row < std::ssize(m_rows); ++row) {
            for (int x = 0; x < 2 * m_pairs; ++x) {
                const int alpha = Alpha(row, x);
                const int scaled = level >= 0x8000 ? (alpha ? 32767 : 0) : alpha * level / 16384;
                const int foreground[] = {Source(row, 2 * x), Cancelled(row, x / 2, x % 2 ? kV : kU)};
                for (int byte : {0, 1}) {
                    uint8_t& out = m_info.pDstBits[Offset(row, 2 * x + byte)];
                    if (m_region) {
                        out = cancels ? Byte(foreground[byte]) : out;
                    } else if (cancels) {
                        out = Byte(out + (((foreground[byte] - out) * std::min(scaled, 256)) >> 8));
                    } else {
                        out = byte == 0 ? Byte(scaled) : 128;
                    }
                }
                if (m_region) {
                    *mask++ = Byte(255 - alpha);
                }
            }
        }
    }

private:
    int Offset(int row, int byte) const {
        return m_rows[row] * m_info.nPitch + 2 * m_info.rcArea.left + byte;
    }
    int Source(int row, int byte) const { return m_info.pSrcBits[Offset(row, byte)]; }
    bool IsInner(int row) const { return row > 0 && row + 1 < std::ssize(m_rows); }

    int VerticalSum(int row, int pair, Component component) const {
        const auto at = [&](int r) { return Source(r, 4 * std::clamp(pair, 0, m_pairs - 1) + component); };
        if (IsInner(row)) {
            return at(row - 1) + 2 * at(row) + at(row + 1);
        }
        return m_rows.size() == 1 ? 2 * at(row) : at(row) + at(row == 0 ? 1 : row - 1);
    }

    int GroupSample(int row, int group, Component component) const {
        const int shift = m_form == kQuadShift ? 1 : 0;
        const int lastGroup = (m_pairs - 1 + shift) / 2;
        return VerticalSum(row, 2 * std::clamp(group, 0, lastGroup) - shift, component);
    }

    int PlaceInGroups(int x) const { return m_form == kQuadShift ? x + 2 : x; }

    int ChromaInEighths(int row, int x, Component component) const {
        constexpr int kPairWeights[2][5] = {{3, 3, 5, 5, 0}, {0, 5, 5, 3, 3}};
        constexpr int kQuadWeights[4][3] = {{1, 7, 0}, {0, 7, 1}, {0, 5, 3}, {0, 3, 5}};
        const int rowWeight = IsInner(row) ? 4 : 2;
        int sum = 0;
        if (m_form == kPair) {
            for (int tap = 0; tap < 5; ++tap) {
                sum += kPairWeights[x % 2][tap] * VerticalSum(row, x / 2 + tap - 2, component);
            }
            return 8 * sum / (16 * rowWeight);
        }
        const int place = PlaceInGroups(x);
        for (int tap = 0; tap < 3; ++tap) {
            sum += kQuadWeights[place % 4][tap] * GroupSample(row, place / 4 + tap - 1, component);
        }
        return 8 * sum / (8 * rowWeight);
    }

    int64_t ChromaDistance(int u, int v) const {
        const int64_t du = u - 8 * m_param.byKeyU;
        const int64_t dv = v - 8 * m_param.byKeyV;
        return du * du + dv * dv;
    }

    int64_t LumaTerm(int luma) const {
        const int64_t square = (luma - m_param.byKeyY) * (luma - m_param.byKeyY);
        const int64_t scale = Scale(m_param.nLumaRange);
        const int64_t term = square < 32768 || scale == 0
                                 ? std::min<int64_t>(square * scale, 32767)
                                 : std::max<int64_t>(32768, 65536 - (65536 - square) * scale);
        return std::max<int64_t>(term - m_param.wLumaDeadZone, 0);
    }

    int Alpha(int row, int x) const {
        const int luma = Source(row, 2 * x);
        const int u = ChromaInEighths(row, x, kU);
        const int v = ChromaInEighths(row, x, kV);
        if (m_index & 4) {
            return 255 - m_param.pLumaTable[luma] * m_param.pChromaTable[u / 8 + 256 * (v / 8)] / 256;
        }
        const int64_t sum = ChromaDistance(u, v) + LumaTerm(luma);
        if (!(m_index & 2)) {
            return Byte(sum * Scale(m_param.nKeyRange) / 4096 - m_param.wAlphaOffset);
        }
        const bool trailing = x / 2 == m_pairs - 1 && PlaceInGroups(x) % 4 < 2;
        const int64_t root = Root(m_roots, m_roots == RootKind::Rounded && !trailing ? sum + 1 : sum);
        return Byte(root * Scale(m_param.nKeyRange) / 16 - m_param.wAlphaOffset);
    }

    int Cancelled(int row, int pair, Component component) const {
        const bool euclidean = m_index & 1;
        const int64_t sum = ChromaDistance(8 * Source(row, 4 * pair + kU), 8 * Source(row, 4 * pair + kV));
        const int64_t scale = Scale(m_param.nCancelRange);
        const int weight = 255 - Byte(euclidean ? Root(m_roots, sum) * 2 * scale / 64 : sum * scale / 16384);
        const int key = component == kU ? m_param.byKeyU : m_param.byKeyV;
        const auto push = static_cast<int16_t>((128 - key) * m_param.wCancelStrength * (euclidean ? 2 : 1));
        return Byte(Source(row, 4 * pair + component) + ((weight * push) >> 14));
    }

    RootKind m_roots;
    const KeyFrameInfo& m_info;
    const ChromaKeyParam& m_param;
    bool m_region;
    int m_index;
    int m_form;
    int m_pairs;
    std::vector<int> m_rows;
};

}  // namespace

void ReferenceKernel(RootKind roots, int slot, const KeyFrameInfo& info, const ChromaKeyParam& param,
                     uint16_t level, uint8_t* mask) {
    ReferenceKeyer(roots, slot, info, param).Run(level, mask);
}

}  // namespace vindral::keyloom
