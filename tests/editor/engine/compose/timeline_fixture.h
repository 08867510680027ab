#pragma once

#include <gmock/gmock.h>

#include <map>

#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/mlt_avi.h"
#include "tests/editor/engine/compose/probe_filters.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

inline constexpr Rgb kRed{200, 30, 30};
inline constexpr Rgb kGreen{30, 200, 30};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kBlack{0, 0, 0};

inline constexpr Point kCentre{360, 240};
inline constexpr Point kCorner{4, 4};

/// Renders that a test hands out by frame.
struct ListedRenders : RenderedFrames {
    bool ReadRenderedFrame(int frame, ByteSpan dv) const override;
    bool ReadTransitionRenderFrame(int transition, int frame, ByteSpan dv) const override;
    bool ReadTitleRenderFrame(int, int, ByteSpan) const override { return false; }

    std::map<int, Bytes> segmentFrames;
    std::map<int, Bytes> transitionFrames;
};

/// An edit engine with its plug-ins and the probe filters, at 48 kHz, and a compositor for it.
class TimelineTest : public testing::Test {
protected:
    TimelineTest();
    ~TimelineTest() override;

    /// Starts again with an empty timeline of that standard.
    void Restart(Standard standard);
    CMltAvi& Engine() { return *m_engine; }
    Composition& Shared() { return m_engine->Composing(); }

    /// A DV AVI file in the engine's standard.
    std::filesystem::path Footage(ClipRecipe recipe = {});
    SourceId Colour(Rgb colour, bool tone = false);
    Clip& AppendColour(Rgb colour, int length);
    Clip& InsertColour(Rgb colour, int start, int length);
    /// Returns the title's index. It is a block of colour whose top left corner is at `corner`.
    int AddBlockTitle(int row, FrameRange range, Point corner, Rgb colour = {255, 255, 255});

    ProbeState& AddProbe(CClipFilterParam& filters, const CFilterEngineDriver& driver, int step = 1);
    ProbeState& AddVideoProbe(Clip& clip, int step = 1);
    ProbeState& AddAudioProbe(Clip& clip, int step = 1);

    /// Leaves what the compositor answered in `m_composed`.
    Picture Compose(int frame, const ComposeOptions& options = {}, ReadScope scope = ReadScope::Everything);
    Bytes DvFrameOf(const std::filesystem::path& file, int frame);
    Picture Decoded(ConstByteSpan dv);

    TempFolder m_folder;
    RecordingUi m_ui;
    ListedRenders m_renders;
    std::unique_ptr<CMltAvi> m_engine;
    std::unique_ptr<Compositor> m_compositor;
    FrameSlot m_slot;
    ComposedFrame m_composed;

private:
    int m_files = 0;
};

void EnablePip(Clip& clip, bool reversed = false);
void EnableChromaKey(Clip& clip, Rgb colour);

/// Whether the pixel has that colour, but for what DV coding does to it.
testing::AssertionResult Shows(const Picture& picture, Point point, Yuv colour);
inline testing::AssertionResult Shows(const Picture& picture, Point point, Rgb colour) {
    return Shows(picture, point, ToYuv(colour));
}

bool SameBytes(ConstByteSpan a, ConstByteSpan b);

}  // namespace vindral::test
