#include "plugins/basic/sample_picture.h"

#include <array>
#include <string_view>

#include "plugins/basic/renderer.h"

namespace vindral::basic {
namespace {

constexpr int kCardColumns = 11;
constexpr int kCardRows = 9;

struct Card {
    Rgb ground;
    Rgb letter;
    std::array<std::string_view, kCardRows> rows;
};

// clang-format off
constexpr Card kOutgoingCard{{24, 48, 112}, {48, 76, 144}, {
    "...........",
    "....###....",
    "...#...#...",
    "...#...#...",
    "...#####...",
    "...#...#...",
    "...#...#...",
    "...#...#...",
    "..........."}};

constexpr Card kIncomingCard{{200, 228, 255}, {150, 186, 232}, {
    "...........",
    "...####....",
    "...#...#...",
    "...#...#...",
    "...####....",
    "...#...#...",
    "...#...#...",
    "...####....",
    "..........."}};
// clang-format on

}  // namespace

void DrawSamplePicture(int side, const EffectImageDesc& picture) {
    const Card& card = side == kOutgoingSide ? kOutgoingCard : kIncomingCard;
    const std::uint32_t ground = ToYuv(card.ground).pair();
    const std::uint32_t letter = ToYuv(card.letter).pair();
    for (int line = 0; line < picture.height; ++line) {
        const std::string_view row = card.rows[line * kCardRows / picture.height];
        for (int column = 0; column < picture.width; column += 2) {
            const bool inLetter = row[column * kCardColumns / picture.width] == '#';
            StoreLe<std::uint32_t>(AddressOf(picture, column, line), inLetter ? letter : ground);
        }
    }
}

}  // namespace vindral::basic
