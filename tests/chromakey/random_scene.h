#pragma once

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "chromakey/keyloom.h"

namespace vindral::keyloom {

/// What a kernel may write to, with guard bytes all round the part that it should.
struct Canvas {
    static constexpr int kMaskGuard = 33;  ///< Odd, so that the mask is unaligned.

    std::vector<uint8_t> destination;
    std::vector<uint8_t> maskBytes;

    uint8_t* mask() { return maskBytes.data() + kMaskGuard; }
};

/// A random area, key and foreground. The foreground's colours lie around the key colour, so that
/// the alphas aren't all 255, and its buffer ends with the area, so that a sanitizer sees a read
/// beyond it.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : m_random(seed) {
        ChooseArea();
        ChooseKey();
        PaintForeground();
        level = static_cast<uint16_t>(OneOf({0x4000, Between(1, 0x4000), Between(1, 0xFFFF)}));
        background.destination = Noise((m_info.rcArea.bottom + 3) * m_info.nPitch);
        background.maskBytes =
            Noise(static_cast<int>(background.destination.size()) + 2 * Canvas::kMaskGuard);
    }

    KeyFrameInfo InfoFor(Canvas& canvas) const {
        KeyFrameInfo info = m_info;
        info.pSrcBits = m_source.data();
        info.pDstBits = canvas.destination.data();
        return info;
    }

    ChromaKeyParam param{};
    uint16_t level = 0;
    Canvas background;

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    int OneOf(std::initializer_list<int> values) { return values.begin()[m_random() % values.size()]; }
    int AnyRange() { return OneOf({Between(-6, 6), Between(7, 40), Between(7, 90), Between(-140, 140)}); }

    std::vector<uint8_t> Noise(int size) {
        std::vector<uint8_t> bytes(size);
        std::ranges::generate(bytes, [this] { return static_cast<uint8_t>(m_random()); });
        return bytes;
    }

    // Very narrow areas, and those that end near a joint between strips, get more than their share.
    void ChooseArea() {
        KeyRect& area = m_info.rcArea;
        area.left = 2 * Between(0, 5);
        area.right =
            area.left - 1 + OneOf({Between(1, 12), Between(1, 100), Between(252, 264), Between(1, 720)});
        area.top = Between(0, 3);
        area.bottom = area.top + Between(0, 8);
        m_info.nBytesPerPixel = 2;
        m_info.nPitch = 2 * (area.right + 1) + Between(0, 9);
        m_info.nFieldSelect = OneOf({0, 0, 1, 0x100});
    }

    void ChooseKey() {
        param.byKeyY = static_cast<uint8_t>(Between(0, 255));
        param.byKeyU = static_cast<uint8_t>(Between(0, 255));
        param.byKeyV = static_cast<uint8_t>(Between(0, 255));
        param.nKeyRange = AnyRange();
        param.nLumaRange = AnyRange();
        param.nCancelRange = AnyRange();
        param.wAlphaOffset = static_cast<uint16_t>(OneOf({0, 0, Between(0, 100), Between(0, 0xFFFF)}));
        param.wLumaDeadZone = static_cast<uint16_t>(OneOf({0, Between(0, 2000), Between(0, 0xFFFF)}));
        param.wCancelStrength = static_cast<uint16_t>(OneOf({64, Between(0, 255), Between(0, 0xFFFF)}));
        m_lumaTable = Noise(256);
        m_chromaTable = Noise(65536);
        param.pLumaTable = m_lumaTable.data();
        param.pChromaTable = m_chromaTable.data();
    }

    void PaintForeground() {
        const int key[] = {param.byKeyY, param.byKeyU, param.byKeyY, param.byKeyV};
        const int spread = OneOf({1, 8, 40, 255});
        m_source.resize(m_info.rcArea.bottom * m_info.nPitch + (m_info.rcArea.right + 1) / 2 * 4);
        for (size_t i = 0; i < m_source.size(); ++i) {
            const int value = key[i % m_info.nPitch % 4] + Between(-spread, spread);
            m_source[i] = static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }

    std::mt19937 m_random;
    KeyFrameInfo m_info{};
    std::vector<uint8_t> m_source;
    std::vector<uint8_t> m_lumaTable;
    std::vector<uint8_t> m_chromaTable;
};

}  // namespace vindral::keyloom
