// The mattes that ship with Alpha Wipe. The build draws them into the folder "alpha".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plugins/basic/geometry.h"

namespace vindral::basic {

struct MatteShape {
    int wipeNumber;
    std::string_view name;
    /// When a spot changes: lower values first, on any scale.
    float (*moment)(Spot);

    std::string fileName() const;
};

/// In the order of their wipe numbers.
std::span<const MatteShape> MatteShapes();

}  // namespace vindral::basic
