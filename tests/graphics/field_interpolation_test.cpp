#include "graphics/field_interpolation.h"

#include <gtest/gtest.h>

namespace vindral {
namespace {

TEST(FieldInterpolation, KeepsOneFieldAndAveragesBetweenItsLines) {
    const auto valueOf = [](int y) { return y % 2 == 0 ? y * 7 % 100 : 120 + y * 3 % 100; };
    for (const int k : {0, 1}) {
        Picture picture(Standard::Pal);
        const PictureView view = picture;
        for (int y = 0; y < view.lines(); ++y) std::fill_n(view.line(y), kPicturePitch, valueOf(y));
        TrevvoLowerHalf(view, k);
        TrevvoUpperHalf(view, k);

        const int keptParity = k == 0 ? 1 : 0;
        for (int y = 0; y < view.lines(); ++y) {
            const int between =
                (valueOf(y == 0 ? 1 : y - 1) + valueOf(y == view.lines() - 1 ? y - 1 : y + 1) + 1) / 2;
            const int expected = y % 2 == keptParity ? valueOf(y) : between;
            ASSERT_EQ(std::count(view.line(y), view.line(y + 1), expected), kPicturePitch)
                << "k " << k << ", line " << y;
        }
    }
}

}  // namespace
}  // namespace vindral
