#include <gmock/gmock.h>

#include "plugins/basic/matte_file.h"
#include "plugins/basic/parameter_block.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::basic {
namespace {

constexpr int kClock = 4;
constexpr int kAlphaWipe = 8;

TEST(ParameterBlock, HasItsExactLayoutAndDistrustsEveryValue) {
    Bytes block{2, 0, 88, 0, 2, 0, 0, 0, 2, 0, 0, 0, 14, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};
    block.resize(88);
    const Clock clock{Anchor::Top, 270, Turn::Anticlockwise, 3};
    EXPECT_EQ(EncodeBlock(clock), block);
    EXPECT_EQ(std::get<Clock>(DecodeBlock(kClock, block)), clock);
    EXPECT_EQ(std::get<Clock>(DecodeBlock(kClock, ConstByteSpan(block).first(87))), Clock{});

    block[11] = 0x80;  // The pivot.
    block[20] = 0;     // The hands.
    EXPECT_EQ(std::get<Clock>(DecodeBlock(kClock, block)),
              (Clock{Anchor::Centre, 270, Turn::Anticlockwise, 1}));
    block[0] = 3;
    EXPECT_EQ(std::get<Clock>(DecodeBlock(kClock, block)), Clock{});
}

TEST(ParameterBlock, NamesMattesOnlyInsideTheirFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"alpha\\star27.bmp", "star27.bmp"},
        {"alpha\\\x83\x5C"
         "1.BMP",
         "ソ1.BMP"},  // Its second byte is a backslash.
        {"alpha\\..\\secret.bmp", ""},
        {"alpha\\../secret.bmp", ""},
        {"alpha\\/etc/secret.bmp", ""},
        {"alpha\\..", ""},
        {"/etc/secret.bmp", ""},
        {"alpha\\" + std::string(326, 'x') + ".bmp", ""},
    };
    for (const auto& [path, matte] : cases) {
        Bytes block = EncodeBlock(AlphaWipe{""});
        std::ranges::copy(path, block.begin() + 8);
        EXPECT_EQ(std::get<AlphaWipe>(DecodeBlock(kAlphaWipe, block)).matte, matte) << path;
    }
    EXPECT_TRUE(ReadMatte("star27.bmp"));
    EXPECT_FALSE(ReadMatte("../alpha/star27.bmp"));
}

const Matte kSmallMatte{{3, 2}, {0, 50, 100, 150, 200, 255}};

TEST(MatteFile, IsABitmapThatOtherProgramsReadAndWrite) {
    const test::TempFolder folder;
    test::WriteBytes(folder / "ours.bmp", EncodeMatte(kSmallMatte));
    const std::string input = "-i " + test::Quoted(folder / "ours.bmp") + " -pix_fmt gray ";
    EXPECT_EQ(test::Ffmpeg(input + "-f rawvideo -"), kSmallMatte.grey);

    const std::optional<Matte> theirs = DecodeMatte(test::Ffmpeg(input + "-c:v bmp -f image2pipe -"));
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->size, kSmallMatte.size);
    EXPECT_EQ(theirs->grey, kSmallMatte.grey);
}

TEST(MatteFile, ACutOrForgedFileIsRefused) {
    const Bytes whole = EncodeMatte(kSmallMatte);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(DecodeMatte(ConstByteSpan(whole).first(length))) << length;
    }
    // The offset of the pixels, header size, width, height, compression and palette size.
    for (const int offset : {10, 14, 18, 22, 30, 46}) {
        for (const std::uint32_t value : {4000U, 0x7FFFFFFFU, 0x80000000U}) {
            Bytes forged = whole;
            StoreLe<std::uint32_t>(&forged[offset], value);
            EXPECT_FALSE(DecodeMatte(forged)) << offset << ' ' << value;
        }
    }
}

}  // namespace
}  // namespace vindral::basic
