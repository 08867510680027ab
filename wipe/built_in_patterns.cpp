#include "wipe/built_in_patterns.h"

#include <algorithm>

#include "plugins/basic/effect_names.h"
#include "plugins/basic/matte_shapes.h"
#include "plugins/basic/parameter_block.h"

namespace vindral {
namespace {

using namespace basic;
using enum Anchor;

constexpr int kColumns = 8;
constexpr int kRows = 6;

std::vector<WipePattern> GeometricPatterns() {
    return {
        {0, Dissolve{}},

        {1, Stripe{0}},
        {2, Stripe{180}},
        {3, Stripe{90}},
        {4, Stripe{270}},
        {9, Stripe{45}},
        {10, Stripe{135}},
        {11, Stripe{225}},
        {12, Stripe{315}},
        {17, Stripe{0, StripeMode::FromCentre}},
        {18, Stripe{90, StripeMode::FromCentre}},

        {5, Box{TopLeft}},
        {6, Box{TopRight}},
        {7, Box{BottomRight}},
        {8, Box{BottomLeft}},
        {21, Box{Centre}},
        {22, Box{.anchor = Centre, .reverse = true}},

        {24, Circle{}},

        {100, Clock{Centre, 0}},
        {101, Clock{Centre, 90}},
        {102, Clock{Centre, 180}},
        {103, Clock{Centre, 270}},
        {104, Clock{Centre, 0, Turn::Anticlockwise}},
        {150, Clock{Centre, 0, Turn::Clockwise, 2}},
        {151, Clock{Centre, 90, Turn::Clockwise, 2}},
        {156, Clock{Centre, 0, Turn::Clockwise, 4}},
        {158, Clock{Centre, 0, Turn::BothWays}},
        {162, Clock{Centre, 0, Turn::BothWays, 2}},
        {516, Clock{TopLeft, 90}},
        {518, Clock{BottomRight, 270}},
        {604, Clock{Top, 90}},
        {606, Clock{Bottom, 270}},

        {200, Block{kColumns, kRows, TopLeft, BlockOrder::Rows}},
        {201, Block{kColumns, kRows, TopRight, BlockOrder::Rows}},
        {202, Block{kColumns, kRows, BottomRight, BlockOrder::Rows}},
        {203, Block{kColumns, kRows, BottomLeft, BlockOrder::Rows}},
        {206, Block{kColumns, kRows, TopLeft, BlockOrder::Columns}},
        {207, Block{kColumns, kRows, TopRight, BlockOrder::Columns}},
        {208, Block{kColumns, kRows, BottomRight, BlockOrder::Columns}},
        {209, Block{kColumns, kRows, BottomLeft, BlockOrder::Columns}},
        {210, Block{kColumns, kRows, TopLeft, BlockOrder::Spiral}},
        {211, Block{kColumns, kRows, TopRight, BlockOrder::Spiral}},
        {212, Block{kColumns, kRows, BottomRight, BlockOrder::Spiral}},
        {213, Block{kColumns, kRows, BottomLeft, BlockOrder::Spiral}},

        {1000, Slide{Left}},
        {1001, Slide{Right}},
        {1002, Slide{Top}},
        {1003, Slide{Bottom}},
        {1004, Slide{TopLeft}},
        {1005, Slide{TopRight}},
        {1006, Slide{BottomRight}},
        {1007, Slide{BottomLeft}},
        {1008, Slide{.split = Split::LeftAndRight}},
        {1009, Slide{.split = Split::TopAndBottom}},
        {1010, Slide{.split = Split::Quarters}},

        {1100, Stretch{Left}},
        {1101, Stretch{Right}},
        {1102, Stretch{Top}},
        {1103, Stretch{Bottom}},
        {1104, Stretch{TopLeft}},
        {1105, Stretch{TopRight}},
        {1106, Stretch{BottomRight}},
        {1107, Stretch{BottomLeft}},
        {1111, Stretch{Centre}},
    };
}

/// The kind that a wipe record stores, by effect index.
constexpr std::array<int, kEffectCount> kKinds{101, 100, 101, 100, 101, 105, 100, 100, 106};

std::vector<WipePattern> CollectPatterns() {
    std::vector<WipePattern> patterns = GeometricPatterns();
    for (const MatteShape& matte : MatteShapes()) {
        patterns.push_back({matte.wipeNumber, AlphaWipe{matte.fileName()}});
    }
    std::ranges::sort(patterns, {}, &WipePattern::number);
    return patterns;
}

}  // namespace

std::string_view WipePattern::name() const { return kEffectNames[settings.index()].listed(); }

int WipePattern::kind() const { return kKinds[settings.index()]; }

Bytes WipePattern::block() const { return EncodeBlock(settings); }

std::span<const WipePattern> BuiltInPatterns() {
    static const std::vector<WipePattern> patterns = CollectPatterns();
    return patterns;
}

const WipePattern* FindBuiltInPattern(int number) {
    const auto patterns = BuiltInPatterns();
    const auto found = std::ranges::find(patterns, number, &WipePattern::number);
    return found == patterns.end() ? nullptr : &*found;
}

}  // namespace vindral
