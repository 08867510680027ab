#include "editor/effects/title/title_obj.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <climits>

#include "editor/effects/title/title_fonts.h"
#include "graphics/qt_image.h"
#include "graphics/title_compositing.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

constexpr TitleFormat kNtsc{Standard::Ntsc, false};

Picture OverBlack(CTitleObj& title) {
    Picture picture(Standard::Ntsc);
    title.BuildOverlay(kNtsc);
    const EffCalcContext context{.image = title.overlay(),
                                 .position = {title.overlayRect().left, title.overlayRect().top},
                                 .target = picture};
    EffCalculateEven(context);
    EffCalculateOdd(context);
    return picture;
}

template <class IsInk>
Rect BoundsWhere(IsInk isInk) {
    Rect bounds;
    for (int y = 0; y < Lines(Standard::Ntsc); ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            if (isInk(x, y)) bounds = bounds.united(Rect::at({x, y}, {1, 1}));
        }
    }
    return bounds;
}

Rect RenderedInk(CTitleObj& title) {
    return BoundsWhere([picture = OverBlack(title)](int x, int y) { return PixelAt(picture, x, y).y > 70; });
}

Rect CanvasInk(CTitleObj& title) {
    QImage canvas(kFrameWidth, Lines(Standard::Ntsc), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    title.Draw(painter, kNtsc);
    return BoundsWhere([&](int x, int y) { return qRed(canvas.pixel(x, y)) > 63; });
}

CTitleObj TitleOf(const std::string& text, const TitleFont& font = {}) {
    CTitleObj title;
    title.AddTextObj().text = text;
    title.element(0).font = font;
    return title;
}

void SaveImage(const std::filesystem::path& path, Size size, ArgbPixel pixel) {
    ASSERT_TRUE(ViewAsQImage(ArgbImage(size.width, size.height, pixel)).save(path.c_str()));
}

TEST(Title, ReordersAndCopiesItsElements) {
    CTitleObj title = TitleOf("a");
    title.AddBitmapObj().text = "b";
    title.SwapWithPrevious(0);
    title.SwapWithNext(1);
    const CTitleObj copy = title;
    title.SwapWithPrevious(1);
    title.RemoveAt(1);
    ASSERT_EQ(title.elementCount(), 1);
    EXPECT_EQ(title.element(0).text, "b");
    EXPECT_EQ(copy.element(0).text, "a");
    EXPECT_TRUE(copy.element(1).IsImage());
}

TEST(TextElement, NumbersGradientDirectionsClockwise) {
    EXPECT_EQ(CTextObj::DirectionToVector(1), (Point{10, -10}));
    EXPECT_EQ(CTextObj::VectorToDirection({0, 10}), 4);
    EXPECT_EQ(CTextObj::VectorToDirection({5, 5}), 0);
}

TEST(TextElement, IsRenderedWhereTheCanvasShowsIt) {
    for (const TitleFont& font : {TitleFont{}, {.italic = true}, {.faceName = "@IPAGothic"}}) {
        CTitleObj title = TitleOf("jiff 夏の海\r\nf", font);
        title.element(0).alignment = TextAlignment::Right;
        const Rect canvas = CanvasInk(title);
        const Rect rendered = RenderedInk(title);
        ASSERT_FALSE(rendered.empty());
        EXPECT_EQ(rendered.intersected(canvas.inflated(1, 1)), rendered);
        EXPECT_EQ(canvas.intersected(rendered.inflated(1, 1)), canvas);
        EXPECT_EQ(rendered.height() > rendered.width(), font.isVertical());
    }
}

TEST(TextElement, AlignsShortLinesAndRunsColumnsFromTheRight) {
    CTitleObj title = TitleOf("i\r\n                    ");
    CTextObj& element = title.element(0);
    std::vector<int> lefts;
    for (const TextAlignment alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        element.alignment = alignment;
        lefts.push_back(RenderedInk(title).left);
    }
    EXPECT_GT(lefts[2] - lefts[0], element.block.width * 3 / 4);
    EXPECT_NEAR(lefts[1], (lefts[0] + lefts[2]) / 2, 1);

    element.font.faceName = "@IPAGothic";
    element.alignment = TextAlignment::Left;
    const Rect firstColumn = RenderedInk(title);
    EXPECT_GT(firstColumn.left, element.position.x + element.block.width / 2);
}

TEST(TextElement, ScalesItsWidthForTheFrameAndStartsOnAPairWhenCentred) {
    CTextObj element;
    element.text = "Widths differ";
    const auto widthIn = [&](TitleFormat format) {
        element.RenderElement(format, kAnywhere);
        EXPECT_EQ((kFrameWidth - element.block.width) % 4, 0);
        return element.block.width;
    };
    const double squareWidth = widthIn(kNtsc) / 1.125;
    EXPECT_NEAR(widthIn({Standard::Pal, false}), squareWidth * 540 / 576, 4);
    EXPECT_NEAR(widthIn({Standard::Ntsc, true}), squareWidth * 720 / 856, 4);
    EXPECT_NEAR(widthIn({Standard::Pal, true}), squareWidth * 720 / 1024, 4);
    EXPECT_EQ(ToQFont(element.font).pixelSize(), 53);
}

TEST(TextElement, WorksOutOnlyWhatIsKeptAndTheSameAsInTheWhole) {
    CTextObj element;
    element.text = "Wg";
    element.font.size = 300;
    element.style.edge = {.on = true, .hardWidth = 10, .softWidth = 20};
    element.style.shadow.on = true;
    const Rect kept{100, 150, 300, 260};

    for (const Point distance : {Point{5, 5}, Point{150, -150}}) {
        element.style.shadow.distance = distance;
        const RasterElement whole = CropElement(element.RenderElement(kNtsc, kAnywhere).value(), kept);
        const RasterElement part = element.RenderElement(kNtsc, kept).value();
        EXPECT_GT(element.block.height, 2 * kept.height());
        EXPECT_EQ(part.bounds(), kept);
        EXPECT_EQ(part.bounds(), whole.bounds());
        EXPECT_TRUE(part.pixels == whole.pixels) << distance.x;
    }

    // A letter many frames tall costs no more than what the frame shows of it.
    element.font.size = 10000;
    element.style.shadow = {.on = true, .type = ShadowType::Perspective, .hardWidth = 50, .softWidth = 50};
    EXPECT_TRUE(kept.contains(element.RenderElement(kNtsc, kept).value().bounds()));
    EXPECT_GT(element.block.height, 8 * kept.height());
}

TEST(TextElement, CountsAnEmptyLastLineOnlyWhileBeingTyped) {
    CTitleObj title = TitleOf("\r\n");
    CTextObj& element = title.element(0);
    EXPECT_TRUE(RenderedInk(title).empty());
    EXPECT_NE(title.overlay(), nullptr);
    EXPECT_NEAR(element.block.height, element.block.lineAdvance, 1);
    element.Measure(kNtsc);
    EXPECT_EQ(element.box.height(), 2 * element.block.lineAdvance);
}

TEST(TextElement, SurvivesAnySizeSupersamplingAndPosition) {
    for (const int value : {INT_MIN, -1, 0, 300, INT_MAX}) {
        CTitleObj title = TitleOf("Some text", {.size = value});
        title.element(0).supersampling = value;
        title.AddTextObj().position = {value, value};
        title.element(1).fillSquare = true;
        CTextObj& plain = title.AddTextObj();
        plain.fillSquare = true;
        EXPECT_EQ(PixelAt(OverBlack(title), plain.position.x, plain.position.y).y, 235) << value;
        CanvasInk(title);
    }
}

TEST(TextElement, ItsSampleShowsTheStyleOverTheBackground) {
    constexpr Rgb kGrey{200, 200, 200};
    constexpr Rgb kRed{255, 0, 0};
    CTextObj element;
    element.style.edge = {.on = true, .fill = {.solid = kRed}, .hardWidth = 4};
    const ArgbImage sample = element.DrawSample(80, 60, kGrey);
    EXPECT_EQ(sample.at(79, 0), ArgbPixel::Opaque(kGrey));
    for (const Rgb color : {kRed, kRasterWhite})
        EXPECT_GT(std::ranges::count(sample.samples(), ArgbPixel::Opaque(color)), 50);
}

TEST(TitleFonts, EastAsianFamiliesAlsoComeVertical) {
    const std::vector<TitleFontEntry> fonts = ListTitleFonts(false);
    const auto countOf = [&](const char* face) {
        return std::ranges::count(fonts, face, &TitleFontEntry::faceName);
    };
    EXPECT_EQ(countOf("@IPAGothic"), 1);
    EXPECT_EQ(countOf("Liberation Sans"), 1);
    EXPECT_EQ(countOf("@Liberation Sans"), 0);
}

// A full-size 16:9 picture in a 4:3 frame would be as wide as 963 frame pixels: it is letterboxed
// instead, so that it shows whole and keeps its shape.
TEST(ImageElement, IsScaledToDvPixelsUnlessItHasTheFramesSize) {
    constexpr TitleFormat kPal{Standard::Pal, false};
    constexpr TitleFormat kNtscWide{Standard::Ntsc, true};
    constexpr TitleFormat kPalWide{Standard::Pal, true};
    const struct {
        Size image;
        TitleFormat format;
        Rect picture;  ///< within the block, which is as high as the image
    } cases[] = {{{640, 480}, kNtsc, {0, 0, 720, 480}},     {{640, 480}, kPal, {0, 0, 600, 480}},
                 {{720, 480}, kNtsc, {0, 0, 720, 480}},     {{720, 576}, kPal, {0, 0, 720, 576}},
                 {{856, 480}, kNtscWide, {0, 0, 720, 480}}, {{1024, 576}, kPalWide, {0, 0, 720, 576}},
                 {{720, 480}, kNtscWide, {0, 0, 720, 480}}, {{100, 50}, kPal, {0, 0, 92, 50}},
                 {{856, 480}, kNtsc, {0, 60, 720, 420}},    {{1024, 576}, kPal, {0, 72, 720, 504}},
                 {{856, 480}, kPalWide, {0, 0, 600, 480}},  {{1024, 576}, kNtsc, {0, 0, 1152, 576}},
                 {{640, 480}, kNtscWide, {0, 0, 538, 480}}};
    const test::TempFolder folder;
    for (const auto& [image, format, picture] : cases) {
        SCOPED_TRACE(testing::Message()
                     << image.width << " x " << image.height << (format.wide ? " 16:9" : " 4:3"));
        CAlphaBitmapObj element;
        element.text = folder / "image.png";
        element.position = {};
        SaveImage(element.text, image, {.b = 255, .alpha = 1});
        const RasterElement raster = element.RenderElement(format, kAnywhere).value();
        EXPECT_EQ(raster.bounds(), (Rect{0, 0, picture.right, image.height}));
        const Point inside = picture.center();
        const int aboveRow = std::max(picture.top - 1, 0);  // in the band, where there is one
        const bool hasBand = picture.top > 0;
        EXPECT_EQ(raster.pixels.at(inside.x, inside.y).alpha, 32);
        EXPECT_NEAR(raster.pixels.at(inside.x, inside.y).color.b, 255, 1);
        EXPECT_EQ(raster.pixels.at(inside.x, aboveRow).alpha, hasBand ? 0 : 32);

        QImage canvas(picture.right, image.height, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        element.Draw(painter, format);
        EXPECT_EQ(qAlpha(canvas.pixel(inside.x, inside.y)), 1);
        EXPECT_EQ(qAlpha(canvas.pixel(inside.x, aboveRow)), hasBand ? 0 : 1);
    }
}

TEST(ImageElement, ElementsAreMergedInOrderAndMissingFilesSkipped) {
    const test::TempFolder folder;
    SaveImage(folder / "white.png", {32, 20}, ArgbPixel::Opaque(kRasterWhite));
    CTitleObj title;
    title.AddBitmapObj().text = folder / "missing.png";
    EXPECT_FALSE(title.BuildOverlay(kNtsc));

    for (const Point position : {Point{101, 100}, {90, 110}}) {
        CTextObj& image = title.AddBitmapObj();
        image.text = folder / "white.png";
        image.position = position;
        image.style.edge = {.on = true, .fill = {.solid = {128, 128, 128}}, .hardWidth = 3};
    }
    EXPECT_EQ(RenderedInk(title), (Rect{87, 97, 140, 133}));
    EXPECT_EQ(title.overlayRect(), (Rect{90, 100, 137, 130}));
    EXPECT_LT(PixelAt(OverBlack(title), 110, 108).y, 130)
        << "the later element's edge covers the earlier one";
}

TEST(ImageElement, AChangedFileRefreshesTheTitle) {
    const test::TempFolder folder;
    CTitleObj title;
    for (const char* name : {"kept.png", "edited.png"}) {
        CAlphaBitmapObj& image = title.AddBitmapObj();
        image.text = folder / name;
        image.SetCaching(true);
        SaveImage(image.text, {16, 16}, ArgbPixel::Opaque({}));
    }
    EXPECT_TRUE(RenderedInk(title).empty());
    title.SaveImageTimes();
    EXPECT_FALSE(title.CheckImagesChanged(false));

    const std::filesystem::path edited = folder / "edited.png";
    SaveImage(edited, {16, 16}, ArgbPixel::Opaque(kRasterWhite));
    last_write_time(edited, last_write_time(edited) + std::chrono::seconds(5));
    EXPECT_TRUE(title.CheckImagesChanged(false));
    EXPECT_TRUE(RenderedInk(title).empty()) << "still cached";
    EXPECT_TRUE(title.CheckImagesChanged(true));
    EXPECT_FALSE(RenderedInk(title).empty());
    for (const auto& element : title.elements()) EXPECT_EQ(element->font.size, 40);
}

}  // namespace
}  // namespace vindral
