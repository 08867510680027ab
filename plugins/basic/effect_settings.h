// The settings of the nine basic effects, as the wipe catalogue, the plug-in and its dialog see them.
#pragma once

#include <string>
#include <variant>

namespace vindral::basic {

/// An edge, a corner or the middle of the picture. The corners run clockwise.
enum class Anchor { Left, Right, Top, Bottom, TopLeft, TopRight, BottomRight, BottomLeft, Centre };
enum class StripeMode { FromEdge, FromCentre };
enum class Turn { Clockwise, Anticlockwise, BothWays };
enum class BlockOrder { Rows, Columns, Spiral };
enum class Split { None, LeftAndRight, TopAndBottom, Quarters };

/// What a setting means, which fixes its range and its control in the dialog.
enum class Setting {
    Angle,
    Mode,
    Anchor,
    Reverse,
    CentreX,
    CentreY,
    Pivot,
    StartAngle,
    Turn,
    Hands,
    Columns,
    Rows,
    Corner,
    Order,
    Origin,
    Split,
};

/// The values that a setting may take, both ends included.
struct SettingRange {
    int minimum = 0;
    int maximum = 0;
};

SettingRange RangeOf(Setting setting);

// Each `ForEachSetting` calls `visit(Setting, value&)` in the order in which the settings are stored.

struct Dissolve {
    void ForEachSetting(auto) {}
    bool operator==(const Dissolve&) const = default;
};

/// A straight edge crosses the picture.
struct Stripe {
    int angle = 0;  ///< Of its travel: degrees clockwise from rightward; 45 is corner to corner.
    StripeMode mode = StripeMode::FromEdge;

    void ForEachSetting(auto visit) {
        visit(Setting::Angle, angle);
        visit(Setting::Mode, mode);
    }
    bool operator==(const Stripe&) const = default;
};

/// A rectangle grows out of the anchor, or in reverse shrinks into it.
struct Box {
    Anchor anchor = Anchor::Centre;
    bool reverse = false;

    void ForEachSetting(auto visit) {
        visit(Setting::Anchor, anchor);
        visit(Setting::Reverse, reverse);
    }
    bool operator==(const Box&) const = default;
};

/// A circle, round on screen, grows or in reverse shrinks.
struct Circle {
    int centreX = 50;  ///< Percent of the width.
    int centreY = 50;  ///< Percent of the height.
    bool reverse = false;

    void ForEachSetting(auto visit) {
        visit(Setting::CentreX, centreX);
        visit(Setting::CentreY, centreY);
        visit(Setting::Reverse, reverse);
    }
    bool operator==(const Circle&) const = default;
};

/// Evenly spaced hands sweep around the pivot.
struct Clock {
    Anchor pivot = Anchor::Centre;
    int startAngle = 0;  ///< Degrees clockwise from twelve o'clock.
    Turn turn = Turn::Clockwise;
    int hands = 1;

    void ForEachSetting(auto visit) {
        visit(Setting::Pivot, pivot);
        visit(Setting::StartAngle, startAngle);
        visit(Setting::Turn, turn);
        visit(Setting::Hands, hands);
    }
    bool operator==(const Clock&) const = default;
};

/// The cells of a grid change one by one, along a path that winds from a corner.
struct Block {
    int columns = 8;
    int rows = 6;
    Anchor corner = Anchor::TopLeft;
    BlockOrder order = BlockOrder::Rows;

    void ForEachSetting(auto visit) {
        visit(Setting::Columns, columns);
        visit(Setting::Rows, rows);
        visit(Setting::Corner, corner);
        visit(Setting::Order, order);
    }
    bool operator==(const Block&) const = default;
};

/// The incoming picture slides in, whole or in parts that meet in the middle.
struct Slide {
    Anchor origin = Anchor::Left;  ///< Of the whole picture; parts come from their own sides.
    Split split = Split::None;

    void ForEachSetting(auto visit) {
        visit(Setting::Origin, origin);
        visit(Setting::Split, split);
    }
    bool operator==(const Slide&) const = default;
};

/// The incoming picture is stretched out from an anchor on the effect rectangle.
struct Stretch {
    Anchor anchor = Anchor::Left;

    void ForEachSetting(auto visit) { visit(Setting::Anchor, anchor); }
    bool operator==(const Stretch&) const = default;
};

/// A grey matte says when each pixel changes: the dark ones first.
struct AlphaWipe {
    std::string matte = "diamond23.bmp";  ///< A file name in the folder "alpha".

    void ForEachSetting(auto) {}
    bool operator==(const AlphaWipe&) const = default;
};

/// An effect with its settings. `index()` is the effect's index in the plug-in.
using EffectSettings = std::variant<Dissolve, Stripe, Box, Circle, Clock, Block, Slide, Stretch, AlphaWipe>;

constexpr int kEffectCount = std::variant_size_v<EffectSettings>;

/// The initial settings of effect number `effectIndex`, which must be below `kEffectCount`.
EffectSettings DefaultSettings(int effectIndex);

/// Calls `visit(Setting, value&)` for each setting of whichever effect `settings` holds.
void ForEachSetting(EffectSettings& settings, auto visit) {
    std::visit([&](auto& effect) { effect.ForEachSetting(visit); }, settings);
}

}  // namespace vindral::basic
