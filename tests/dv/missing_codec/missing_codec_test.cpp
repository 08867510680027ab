#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>
#include <latch>
#include <thread>
#include <vector>

#include "dv/codec.h"
#include "dv/frame_stamp.h"
#include "dv/vaux.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

/// Runs `test` and tells its failures on the standard error. Says whether there were none.
bool PassesTellingFailures(void (*test)()) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        test();
    }
    bool passed = true;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        if (result.failed()) std::cerr << result << '\n';
        passed &= !result.failed();
    }
    return passed;
}

/// The codec is loaded, and its failure told, once in a process. Each test runs in a new process of
/// this program, so that it asks first whatever tests ran here before it; what fails there is told here.
void InANewProcess(void (*test)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PassesTellingFailures(test) ? EXIT_SUCCESS : EXIT_FAILURE),
                testing::ExitedWithCode(EXIT_SUCCESS), "");
}

void EveryCodecCallFailsAndTheUserIsToldWhyOnce() {
    // The dynamic loader took the library path as the process started; the ffmpeg that makes the
    // clip is to find its own libraries.
    unsetenv("LD_LIBRARY_PATH");
    const test::TempFolder folder;
    const Bytes card = test::ReadBytes(test::MakeClip(folder / "card.dv", {.frames = 1}));
    const test::RecordingUi ui;

    constexpr int kThreads = 4;
    std::vector<char> failed(kThreads, false);
    std::vector<Picture> pictures(kThreads, Picture(Standard::Ntsc));
    {
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                Fill(pictures[i], ToYuv(Rgb{128, 128, 128}).pair());
                start.arrive_and_wait();
                Bytes frame(FrameBytes(Standard::Ntsc));
                failed[i] = !SoftCodecDecodeDV(card, pictures[i]) && !SoftCodecEncodeDV(pictures[i], frame);
            });
        }
    }
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_TRUE(failed[i]) << "thread " << i;
        EXPECT_TRUE(pictures[i] == Picture(Standard::Ntsc)) << "thread " << i;
    }
    BackgroundDecoder decoder;
    decoder.Begin(card, pictures[0]);
    EXPECT_FALSE(decoder.Wait());

    // A gap or a lost frame is still saved as black, in a frame that any reader takes.
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        SCOPED_TRACE(IsPal(standard) ? "PAL" : "NTSC");
        const ConstByteSpan black = BlackDvFrame(standard);
        ASSERT_EQ(black.size(), FrameBytes(standard));
        EXPECT_EQ(ReadHeaderStandard(black), standard);
        EXPECT_EQ(ReadFrameStandard(black), standard);
        const std::filesystem::path file = folder / "black.dv";
        test::WriteBytes(file, black);
        const Bytes rgb = test::Ffmpeg("-f dv -i " + test::Quoted(file) + " -f rawvideo -pix_fmt rgb24 -");
        ASSERT_EQ(rgb.size(), std::size_t{kFrameWidth} * Lines(standard) * 3);
        EXPECT_LE(*std::ranges::max_element(rgb), 2);
    }

    const std::vector<std::string> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("the codec library could not be loaded"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("undefined symbol: avcodec_find_decoder"), std::string::npos) << messages[0];
}

TEST(MissingCodec, EveryCodecCallFailsAndTheUserIsToldWhyOnce) {
    InANewProcess(EveryCodecCallFailsAndTheUserIsToldWhyOnce);
}

/// A message box runs the windows' event loop until it is dismissed, and that loop may draw a
/// picture again on the same thread.
class UiThatDrawsWhileItShows : public test::RecordingUi {
public:
    void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) override {
        Picture picture(Standard::Ntsc);
        Bytes frame(FrameBytes(Standard::Ntsc));
        m_blackWhileShown = ReadHeaderStandard(BlackDvFrame(Standard::Ntsc)).has_value();
        m_drewWhileShown = SoftCodecEncodeDV(picture, frame) || SoftCodecDecodeDV(frame, picture);
        RecordingUi::ShowMessage(text, kind, caption);
    }

    bool m_blackWhileShown = false;
    bool m_drewWhileShown = true;
};

void TheMessageMayRunTheEventLoopThatAsksForPictures() {
    const UiThatDrawsWhileItShows ui;
    EXPECT_EQ(ReadHeaderStandard(BlackDvFrame(Standard::Ntsc)), Standard::Ntsc);
    Bytes frame(FrameBytes(Standard::Ntsc));
    EXPECT_FALSE(SoftCodecEncodeDV(Picture(Standard::Ntsc), frame));
    EXPECT_TRUE(ui.m_blackWhileShown);
    EXPECT_FALSE(ui.m_drewWhileShown);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST(MissingCodec, TheMessageMayRunTheEventLoopThatAsksForPictures) {
    InANewProcess(TheMessageMayRunTheEventLoopThatAsksForPictures);
}

}  // namespace
}  // namespace vindral
