#include "dv/codec.h"

#include <gtest/gtest.h>

#include <latch>
#include <random>
#include <thread>
#include <vector>

#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

class Codec : public testing::TestWithParam<Standard> {
protected:
    Bytes Encoded(ConstPictureView picture) const {
        Bytes frame(FrameBytes(GetParam()));
        EXPECT_TRUE(SoftCodecEncodeDV(picture, frame));
        return frame;
    }

    Picture Decoded(ConstByteSpan frame) const {
        Picture picture(GetParam());
        EXPECT_TRUE(SoftCodecDecodeDV(frame, picture));
        return picture;
    }

    Bytes TestCard() const {
        return test::ReadBytes(test::MakeClip(folder / "card.dv", {.standard = GetParam(), .frames = 1}));
    }

    const test::TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(, Codec, testing::Values(Standard::Ntsc, Standard::Pal));

TEST_P(Codec, FfmpegSeesTheLumaThatWeDo) {
    const Picture card = Decoded(TestCard());
    const Bytes frame = Encoded(card);
    const Picture ours = Decoded(frame);
    test::WriteBytes(folder / "ours.dv", frame);
    const Bytes planes = test::Ffmpeg("-f dv -i " + test::Quoted(folder / "ours.dv") + " -an -f rawvideo -");

    const int pixels = kFrameWidth * Lines(GetParam());
    ASSERT_EQ(std::ssize(planes), pixels * 3 / 2);
    long generationLoss = 0;
    for (int i = 0; i < pixels; ++i) {
        ASSERT_EQ(ours.view().data[2 * i], planes[i]) << "pixel " << i;
        generationLoss += std::abs(planes[i] - card.view().data[2 * i]);
    }
    EXPECT_LT(generationLoss, pixels / 2);
    EXPECT_EQ(test::Ffprobe(folder / "ours.dv", "frame=interlaced_frame,top_field_first", "-v quiet -f dv"),
              "1\n0\n");
}

TEST_P(Codec, ColourStaysInItsField) {
    constexpr Rgb kColors[] = {{200, 30, 30}, {30, 30, 200}};
    Picture picture(GetParam());
    FillField(picture, Field::Even, ToYuv(kColors[0]).pair());
    FillField(picture, Field::Odd, ToYuv(kColors[1]).pair());

    RgbPicture preview(GetParam());
    ASSERT_TRUE(SoftCodecDecodeDV(Encoded(picture), preview));
    for (int y = 0; y < Lines(GetParam()); ++y) {
        const std::uint8_t* pixel = preview.view().line(y) + 3 * 300;
        ASSERT_NEAR(pixel[0], kColors[y % 2].b, 8) << "line " << y;
        ASSERT_NEAR(pixel[2], kColors[y % 2].r, 8) << "line " << y;
    }
}

TEST_P(Codec, ADamagedFrameStillGivesAPicture) {
    Bytes frame = TestCard();
    const Picture whole = Decoded(frame);
    std::fill_n(frame.begin(), 480, IsPal(GetParam()) ? 0x78 : 0xF8);  // Header, subcode and VAUX.
    EXPECT_TRUE(Decoded(frame) == whole);

    std::ranges::generate(frame, std::mt19937());
    Picture picture = Decoded(frame);
    EXPECT_FALSE(SoftCodecDecodeDV(ConstByteSpan(frame).first(1000), picture));
    EXPECT_TRUE(picture == Picture(GetParam()));
}

TEST_P(Codec, BackgroundDecodesFollowEachOther) {
    const Bytes card = TestCard();
    Picture first(GetParam());
    Picture second = Decoded(card);
    BackgroundDecoder decoder;
    decoder.Begin(card, first);
    decoder.Begin(BlackDvFrame(GetParam()), second);
    EXPECT_TRUE(decoder.Wait());
    EXPECT_TRUE(first == Decoded(card));
    EXPECT_TRUE(second == Picture(GetParam()));
}

// Each test runs in a process of its own, so these are the process's first codec calls: half of the
// threads start with a decode and half with an encode, all at once, while the library is loading.
TEST(CodecLoading, TheFirstCallsMayComeFromManyThreadsAtOnce) {
    const test::TempFolder folder;
    const Bytes card = test::ReadBytes(test::MakeClip(folder / "card.dv", {.frames = 1}));
    Picture grey(Standard::Ntsc);
    Fill(grey, ToYuv(Rgb{128, 128, 128}).pair());

    constexpr int kThreads = 8;
    std::vector<Picture> decoded(kThreads, Picture(Standard::Ntsc));
    std::vector<Bytes> encoded(kThreads, Bytes(FrameBytes(Standard::Ntsc)));
    std::vector<char> worked(kThreads, false);
    {
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                worked[i] =
                    i % 2 ? SoftCodecEncodeDV(grey, encoded[i]) && SoftCodecDecodeDV(encoded[i], decoded[i])
                          : SoftCodecDecodeDV(card, decoded[i]) && SoftCodecEncodeDV(decoded[i], encoded[i]);
            });
        }
    }
    for (int i = 0; i < kThreads; ++i) {
        ASSERT_TRUE(worked[i]) << "thread " << i;
        EXPECT_TRUE(decoded[i] == decoded[i % 2]) << "thread " << i;
        EXPECT_TRUE(encoded[i] == encoded[i % 2]) << "thread " << i;
    }
    EXPECT_FALSE(decoded[0] == Picture(Standard::Ntsc));
    EXPECT_FALSE(decoded[1] == decoded[0]);
}

}  // namespace
}  // namespace vindral
