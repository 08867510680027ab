#include <gtest/gtest.h>

#include "editor/effects/title/title_defaults.h"
#include "editor/effects/title/title_obj.h"
#include "platform/archive.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

/// Where the part after the face name starts, in a record with no text and the face "Arial".
constexpr std::size_t kAfterFace = 1 + 36 + 6;

template <class Object>
Bytes Stored(Object&& object) {
    Archive archive = Archive::Storing();
    object.Serialize(archive);
    return archive.TakeStored();
}

template <class Object>
void Load(Object&& object, ConstByteSpan bytes) {
    Archive archive = Archive::Loading(bytes);
    object.Serialize(archive);
    EXPECT_EQ(archive.Remaining(), 0U);
}

Bytes TitleBytes(std::initializer_list<std::uint32_t> header, int records) {
    Archive archive = Archive::Storing();
    for (const std::uint32_t word : header) archive.Write<std::uint32_t>(word);
    for (int record = 0; record < records; ++record) CTextObj().Serialize(archive);
    return archive.TakeStored();
}

TEST(StoredTextElement, ADefaultOneHasExactlyTheseBytes) {
    Bytes expected(624);
    const auto put = [&](std::size_t offset, std::initializer_list<std::int32_t> words) {
        for (const std::int32_t word : words)
            StoreLe<std::int32_t>(&expected[std::exchange(offset, offset + 4)], word);
    };
    constexpr int kWhite = 0xFFFFFF;
    put(1, {72, 50});
    std::ranges::copy(AsBytes("\5Arial"), &expected[37]);
    put(kAfterFace, {40});
    put(kAfterFace + 25, {4});
    put(kAfterFace + 41, {100});
    put(kAfterFace + 201, {1, 1, 3, 1, 2, -3, 100});
    put(kAfterFace + 389, {33});
    put(kAfterFace + 417, {180, 100, 1024, 768, 5, 5});
    for (const std::size_t solid : {61, 249, 441}) {
        put(kAfterFace + solid, {0, kWhite, 2, 0, 1, 0, 2, kWhite, kWhite, kWhite, kWhite});
        put(kAfterFace + solid + 8 + 108, {0, 10});
    }
    EXPECT_EQ(Stored(CTextObj()), expected);
}

TEST(StoredTextElement, KeepsUnknownGradientBytesButNoLinks) {
    Bytes record = Stored(CTextObj());
    for (const std::size_t unknown : {0, 36, 99, 104, 131}) record[kAfterFace + 257 + unknown] = 0xAB;
    Bytes withLinks = record;
    for (const std::size_t link : {29, 33, 37, 53, 57, 237, 401}) withLinks[kAfterFace + link] = 0xCD;
    CTextObj element;
    Load(element, withLinks);
    EXPECT_EQ(Stored(element), record);
}

TEST(StoredTextElement, BringsEveryValueThatSizesTheDrawingIntoTheEditorsRange) {
    using Read = int (*)(const RasterLayerSet&);
    const struct {
        std::size_t offset;  ///< after the face name
        std::int32_t forged;
        Read read;
        int kept;
    } cases[] = {
        {41, -1, [](const RasterLayerSet& style) { return style.face.opacity; }, 0},
        {225, 1000, [](const RasterLayerSet& style) { return style.edge.opacity; }, 100},
        {389, 1 << 30, [](const RasterLayerSet& style) { return style.shadow.opacity; }, 100},
        {205, 1 << 30, [](const RasterLayerSet& style) { return style.face.emboss.filter; }, kMaxEmbossSize},
        {209, 0, [](const RasterLayerSet& style) { return style.face.emboss.edge; }, 1},
        {221, 5, [](const RasterLayerSet& style) { return style.face.emboss.lightZ; }, -1},
        {241, 1 << 30, [](const RasterLayerSet& style) { return style.edge.hardWidth; }, kMaxEdgeWidth},
        {245, -3, [](const RasterLayerSet& style) { return style.edge.softWidth; }, 0},
        {409, -9, [](const RasterLayerSet& style) { return style.shadow.hardWidth; }, 0},
        {413, -9, [](const RasterLayerSet& style) { return style.shadow.softWidth; }, 0},
        {417, 0, [](const RasterLayerSet& style) { return style.shadow.sourceHeight; }, 1},
        {421, -4, [](const RasterLayerSet& style) { return style.shadow.shadowHeight; }, 1},
        {429, 0, [](const RasterLayerSet& style) { return style.shadow.tilt.y; }, 1},
    };
    for (const auto& [offset, forged, read, kept] : cases) {
        Bytes record = Stored(CTextObj());
        StoreLe<std::int32_t>(&record[kAfterFace + offset], forged);
        CTextObj element;
        Load(element, record);
        EXPECT_EQ(read(element.style), kept) << offset;
    }

    Bytes record = Stored(CTextObj());
    for (const std::size_t offset : {0, 17, 25}) StoreLe<std::int32_t>(&record[kAfterFace + offset], 1 << 30);
    CTextObj element;
    Load(element, record);
    EXPECT_EQ(element.font.size, 32767);
    EXPECT_EQ(element.alignment, TextAlignment::Right);
    EXPECT_EQ(element.supersampling, kFineSupersampling);
}

TEST(StoredTitle, ComesBackWithItsRowKindsAndFields) {
    CTitleObj title;
    title.setRow(7);
    CTextObj& text = title.AddTextObj();
    EXPECT_EQ(Stored(title).size(), 640U);
    text.text = "café\n二行目\r\n";
    text.font = {"@IPAゴシック", 12, 128, kBoldWeight, true};
    text.alignment = TextAlignment::Right;
    text.style = {
        {10, {true, {1, 2, 3}, {4, {Rgb{4, 5, 6}}, {-10, 0}}}, true, {EmbossType::Inside, 2, 4, 5, 6, -7}},
        {true, 20, {.solid = {7, 8, 9}}, 3, 4},
        {true, 30, {.useGradient = true}, ShadowType::Slant, 1, 2, 3, 4, {5, 6}, {7, 8}}};
    title.AddBitmapObj().text = "/pictures/logo.png";

    CTitleObj loaded;
    Load(loaded, Stored(title));
    text.text = "café\r\n二行目\r\n";
    ASSERT_EQ(loaded.elementCount(), 2);
    EXPECT_EQ(loaded.row(), 7);
    for (const int index : {0, 1}) {
        EXPECT_TRUE(loaded.element(index) == title.element(index)) << index;
        EXPECT_EQ(loaded.element(index).IsImage(), index == 1);
    }
}

TEST(StoredTitle, LoadsBothOlderForms) {
    CTitleObj counted;
    Load(counted, TitleBytes({3}, 3));
    EXPECT_EQ(counted.elementCount(), 3);
    EXPECT_EQ(counted.row(), 0);
    CTitleObj withRow;
    Load(withRow, TitleBytes({0xFFFF0300, 4, 2}, 2));
    EXPECT_EQ(withRow.elementCount(), 2);
    EXPECT_EQ(withRow.row(), 4);
}

TEST(StoredTitle, RefusesForgedCountsAndEveryTruncation) {
    for (const Bytes& forged :
         {TitleBytes({0xFFFF02FF}, 1), TitleBytes({0xFFFF0300, 0, 2}, 1),
          TitleBytes({0xFFFF0301, 0, 0xFFFFFFFF, 0}, 1), TitleBytes({1, 0xFFFFFFFF}, 1)}) {
        EXPECT_THROW(Load(CTitleObj(), forged), ArchiveError);
    }
    const Bytes whole = TitleBytes({0xFFFF0301, 0, 1, 0}, 1);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Load(CTitleObj(), std::span(whole).first(size)), ArchiveError) << size;
    }
}

TEST(TitleDefaults, SurviveAFailedWriteAndAreDeletedWhenShort) {
    CTextObj element;
    element.font.size = 12;
    EXPECT_FALSE(LoadDefaultText(element));
    EXPECT_EQ(element.font.size, 12);

    ASSERT_TRUE(SaveDefaultText(element));
    element.font.size = 99;
    {
        const test::FileSizeLimit fullDisk(100);
        EXPECT_FALSE(SaveDefaultText(element));
    }
    EXPECT_TRUE(LoadDefaultText(element));
    EXPECT_EQ(element.font.size, 12);

    std::filesystem::resize_file(TitleDefaultsPath(), 600);
    EXPECT_FALSE(LoadDefaultText(element));
    EXPECT_EQ(element.font.size, 40);
    EXPECT_FALSE(std::filesystem::exists(TitleDefaultsPath()));
}

}  // namespace
}  // namespace vindral
