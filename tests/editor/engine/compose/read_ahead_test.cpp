#include "editor/engine/compose/read_ahead.h"

#include <latch>

#include "tests/editor/engine/compose/timeline_fixture.h"

namespace vindral::test {
namespace {

using testing::ElementsAre;
constexpr int kNoSlot = -1;

class ReadAheadTest : public TimelineTest {
protected:
    ReadAheadTest() { AppendColour(kRed, 100); }

    std::vector<int> Take(int count) {
        std::vector<int> frames;
        while (std::ssize(frames) < count) {
            const FrameSlot* slot = m_ring.WaitReadAheadSlot(kPatience);
            frames.push_back(slot ? slot->frame : kNoSlot);
        }
        return frames;
    }

    CReadfileCash m_ring{Shared()};
};

TEST_F(ReadAheadTest, EndsWithTheRangeUnlessItLoops) {
    EXPECT_THAT(Take(1), ElementsAre(kNoSlot));
    m_ring.StartThread(12, {10, 4});
    EXPECT_THAT(Take(3), ElementsAre(12, 13, kNoSlot));
    m_ring.SetLoop(true);
    EXPECT_THAT(Take(6), ElementsAre(10, 11, 12, 13, 10, 11));
    m_ring.StartThread(50, {50, 1});
    EXPECT_THAT(Take(2), ElementsAre(50, 50));
}

TEST_F(ReadAheadTest, KeepsItsDepthAheadAndNoMore) {
    std::atomic<int> read = 0;
    std::atomic<int> asked = 0;
    m_ring.StartThread(0, {0, 100}, [&](FrameSlot& slot) {
        EXPECT_LT(slot.frame, asked + CReadfileCash::kDefaultDepth);
        slot.peaks.left = static_cast<std::uint16_t>(slot.frame);
        ++read;
    });
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_TRUE(Eventually([&] { return read >= std::min(frame + CReadfileCash::kDefaultDepth, 100); }));
        ++asked;
        const FrameSlot* slot = m_ring.WaitReadAheadSlot(kPatience);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->peaks.left, frame);
    }
    m_ring.StopThread();
    EXPECT_EQ(read, 100);
}

TEST_F(ReadAheadTest, AFrameThatComesTooLateIsLeftAlone) {
    std::latch diskAnswers(1);
    m_ring.StartThread(0, {0, 3}, [&](FrameSlot&) { diskAnswers.wait(); });
    EXPECT_EQ(m_ring.WaitReadAheadSlot(std::chrono::milliseconds(1)), nullptr);
    diskAnswers.count_down();
    EXPECT_THAT(Take(3), ElementsAre(1, 2, kNoSlot));
    m_ring.StopThread();
}

}  // namespace
}  // namespace vindral::test
