#include "graphics/image_file.h"

#include <gtest/gtest.h>

#include "graphics/qt_image.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

TEST(ImageFile, LoadsStraightAlphaAndRefusesWhatIsNoImage) {
    const test::TempFolder folder;
    const ArgbImage image(3, 2, {.b = 10, .g = 100, .r = 250, .alpha = 3});
    ASSERT_TRUE(ViewAsQImage(image).save((folder / "絵.png").c_str()));
    EXPECT_EQ(IMG_Load(folder / "絵.png"), image);

    test::WriteBytes(folder / "text.png", AsBytes("no image"));
    for (const char* name : {"text.png", "missing.png", ""}) EXPECT_FALSE(IMG_Load(folder / name)) << name;
}

TEST(ImageFile, SavesByExtensionAndKeepsTheOldFileOnFailure) {
    const test::TempFolder folder;
    const ArgbImage image(3, 2, ArgbPixel::Opaque({1, 2, 3}));
    ASSERT_FALSE(IMG_Save_RGB(folder / "still.BMP", image));
    EXPECT_TRUE(IMG_Save_RGB(folder / "still.unknown", image));

    const RgbPicture frame(Standard::Ntsc);
    {
        const test::FileSizeLimit fullDisk(1000);
        EXPECT_TRUE(IMG_Save_RGB(folder / "still.BMP", frame, {640, 480}));
    }
    EXPECT_EQ(IMG_Load(folder / "still.BMP"), image);
    ASSERT_FALSE(IMG_Save_RGB(folder / "still.BMP", frame, {640, 480}));
    EXPECT_EQ(IMG_Load(folder / "still.BMP")->width(), 640);
}

TEST(Image, StretchingTakesNoColorFromTransparentPixels) {
    ArgbImage image(2, 1, {.g = 255, .alpha = 0});
    image.at(0, 0) = ArgbPixel::Opaque({255, 0, 0});
    const ArgbPixel mixed = IMG_StretchARGB(image, 1, 1).at(0, 0);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.alpha, 128, 2);
}

}  // namespace
}  // namespace vindral
