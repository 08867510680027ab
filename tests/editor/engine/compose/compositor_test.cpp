#include <thread>

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "dv/frame_audio.h"
#include "dv/vaux.h"
#include "editor/effects/effect_param.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/playback/shuttle_speed.h"
#include "editor/engine/render/render_cache.h"
#include "editor/engine/render/render_file.h"
#include "graphics/field_interpolation.h"
#include "graphics/key_block.h"
#include "pip/model.h"
#include "pip/vesk.h"
#include "platform/settings.h"
#include "tests/editor/engine/compose/timeline_fixture.h"

namespace vindral::test {
namespace {

constexpr Rgb kWhite{255, 255, 255};

Picture OneField(Picture picture, int field) {
    TrevvoUpperHalf(picture, field);
    TrevvoLowerHalf(picture, field);
    return picture;
}

Picture OneLineLower(const Picture& picture) {
    Picture moved(picture.standard());
    std::copy_n(picture.view().data, picture.view().size() - kPicturePitch, moved.view().line(1));
    return moved;
}

/// A point well inside the clip's inset.
Point InsetCentre(const Clip& clip) {
    Rect rect;
    VESK_GetInsertRect2(&rect, clip.fx.pip.get(), 0, 2 * clip.length, 0);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class CompositorTest : public TimelineTest {
protected:
    /// Red into green, over frames 10 to 19.
    void AppendDissolve() {
        AppendColour(kRed, 20);
        AppendColour(kGreen, 20);
        ASSERT_EQ(Engine().AddTransition({.clip = 0, .length = 10}), 0);
    }

    /// A grey clip of 30 frames under a red title over its frames 10 to 14, after a green clip of
    /// `lead` frames, loaded from a project that names the title's render. Gives the frames that the
    /// render holds.
    std::vector<Picture> LoadRenderedTitle(int lead = 0) {
        if (lead > 0) AppendColour(kGreen, lead);
        AppendColour(kGrey, 30);
        const int title = AddBlockTitle(0, {lead + 10, 5}, {100, 100}, kRed);
        Shared().renders = &Engine().Renders();
        // What a render of the title holds: the finished frames over it.
        const std::filesystem::path name = m_folder / ("Vindral" + std::to_string(++m_titleRenders) + ".dvf");
        RenderFileWriter render(Standard::Ntsc);
        EXPECT_TRUE(render.Create(name));
        std::vector<Picture> live;
        for (int frame = lead + 10; frame < lead + 15; ++frame) {
            Bytes dv = *Colour(kGrey).frame;
            EXPECT_TRUE(SoftCodecEncodeDV(Compose(frame).view(), dv) && render.Append(dv));
            live.push_back(Decoded(dv));
        }
        EXPECT_TRUE(render.Finish());
        Engine().GetTitle(title)->render = {name, true};
        EXPECT_TRUE(Engine().SaveProject(m_folder / "rendered.qlt") && Engine().ClearTimeline());
        EXPECT_TRUE(Engine().LoadProject(m_folder / "rendered.qlt"));
        return live;
    }

    int m_titleRenders = 0;
};

TEST_F(CompositorTest, CutsShowTheirSourceFramesUntouched) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        Restart(standard);
        const auto file = Footage({.frames = 12});
        Engine().AppendMainAvClip(file, 2, 4);
        Engine().AppendMainAvClip(file, 9, 11);
        Engine().AppendInsertAvClip(file, 0, 0, 4);
        Engine().AppendInsertAvClip(file, 7, 7, 7);

        constexpr int kNoClip = -1;
        int frame = -1;
        for (const int shown : {2, 2, 3, 4, 9, 0, 11, kNoClip, 7, kNoClip}) {
            SCOPED_TRACE(frame);
            const Picture picture = Compose(frame++);
            const ConstByteSpan black = BlackDvFrame(standard);
            const Bytes expected =
                shown == kNoClip ? Bytes(black.begin(), black.end()) : DvFrameOf(file, shown);
            EXPECT_TRUE(m_composed.untouched);
            EXPECT_TRUE(SameBytes(m_composed.sourceDv, expected));
            EXPECT_TRUE(picture == (shown == kNoClip ? Picture(standard) : Decoded(expected)));
        }
    }
}

TEST_F(CompositorTest, ADissolveRunsFromTheOutgoingClipOnEitherLane) {
    AppendDissolve();
    AppendColour(kBlue, 20);
    ASSERT_EQ(Engine().AddTransition({.clip = 1, .length = 6}), 1);

    const auto lumaAt = [this](int frame) { return int{PixelAt(Compose(frame), 0, 0).y}; };
    for (int frame = 9; frame < 20; ++frame)
        EXPECT_LT(lumaAt(frame), lumaAt(frame + 1) + (frame == 9)) << frame;
    for (int frame = 24; frame < 30; ++frame) EXPECT_GT(lumaAt(frame), lumaAt(frame + 1)) << frame;
    EXPECT_NEAR(lumaAt(15), (ToYuv(kRed).y + ToYuv(kGreen).y) / 2, 4);
    EXPECT_FALSE(m_composed.untouched);

    EXPECT_TRUE(Shows(Decoded(m_composed.sourceDv), kCentre, kGreen));
    Engine().SetTransitionSideForClip(0);
    Compose(15);
    EXPECT_TRUE(Shows(Decoded(m_composed.sourceDv), kCentre, kRed));
}

TEST_F(CompositorTest, AnEffectThatIsNotInstalledShowsTheOutgoingClip) {
    AppendDissolve();
    EXPECT_FALSE(Shows(Compose(17), kCentre, kRed));
    Engine().GetTransitionEffect(0)->SetName("Gone");
    EXPECT_TRUE(Shows(Compose(17), kCentre, kRed));
}

TEST_F(CompositorTest, APlainInsertClipHidesATransitionRenderedOrNot) {
    AppendDissolve();
    InsertColour(kBlue, 12, 3);
    EXPECT_TRUE(Shows(Compose(13), kCentre, kBlue));
    EXPECT_TRUE(m_composed.untouched);
    EXPECT_FALSE(Shows(Compose(13, {}, ReadScope::MainAvSources), kCentre, kBlue));

    Engine().Switches().m_bInsertAvOn = false;
    EXPECT_FALSE(Shows(Compose(13), kCentre, kBlue));
}

TEST_F(CompositorTest, RendersReplaceWhatTheyHoldUnlessTheyCannotBeRead) {
    SharedSettings().SetInt("Reelhaven", "RealtimeTitle", 1);
    Restart(Standard::Ntsc);
    AppendDissolve();
    EnablePip(InsertColour(kBlue, 12, 2));
    const Point inset = InsetCentre(*Engine().GetClip(InsertAvClip(0)));
    AddBlockTitle(0, {0, 30}, {20, 400});
    constexpr Point kOnTitle{40, 420};
    const Picture composed = Compose(13);

    const_cast<Transition&>(Engine().List().Transitions()[0]).render.rendered = true;
    m_renders.transitionFrames[12] = *Colour(kGrey).frame;
    const Picture overRender = Compose(12);
    EXPECT_TRUE(Shows(overRender, kCorner, kGrey));
    EXPECT_TRUE(Shows(overRender, inset, kBlue));
    EXPECT_TRUE(Shows(overRender, kOnTitle, kWhite));
    EXPECT_TRUE(Compose(13) == composed);

    m_renders.segmentFrames[13] = *Colour(kGrey).frame;
    EXPECT_TRUE(Compose(13) == Decoded(*Colour(kGrey).frame));
    EXPECT_TRUE(m_composed.untouched);

    // With decoded output the titles are live, and segments hold none.
    Engine().Modes().m_bDecodedOutput = true;
    EXPECT_TRUE(Shows(Compose(13), kOnTitle, kWhite));
    EXPECT_FALSE(m_composed.untouched);
}

TEST_F(CompositorTest, AMainClipsInsetLiesOnItsBackground) {
    Clip& clip = AppendColour(kRed, 10);
    EnablePip(clip);
    const Point inset = InsetCentre(clip);
    clip.fx.backgroundColour = ToYuv(kGreen).pair();
    EXPECT_TRUE(Shows(Compose(3), inset, kRed));
    EXPECT_TRUE(Shows(Compose(3), kCorner, kGreen));

    EnablePip(clip, true);
    EXPECT_TRUE(Shows(Compose(3), inset, kGreen));
    EXPECT_TRUE(Shows(Compose(3), kCorner, kRed));

    // The video background is the clip before its filters.
    EnablePip(clip);
    clip.fx.videoBackground = true;
    AddVideoProbe(clip, 50);
    EXPECT_TRUE(Shows(Compose(3), kCorner, Yuv{ToYuv(kRed).y, ToYuv(kGreen).u, ToYuv(kGreen).v}));
    clip.fx.backgroundColour = YUY2_WHITE;
    EXPECT_TRUE(Shows(Compose(3), kCorner, kRed));
    EXPECT_NEAR(PixelAt(Compose(3), inset.x, inset.y).y, ToYuv(kRed).y + 50, 3);
}

TEST_F(CompositorTest, InsetsAndKeysOfTheInsertClipCombine) {
    struct Case {
        const char* name;
        bool pip;
        bool reversed;
        std::optional<Rgb> key;
        Rgb inside;
        Rgb outside;
    };
    AppendColour(kGreen, 10);
    Clip& clip = InsertColour(kBlue, 0, 10);
    EnablePip(clip);
    const Point inset = InsetCentre(clip);

    for (const Case& test :
         {Case{"inset", true, false, {}, kBlue, kGreen},
          Case{"reversed inset", true, true, {}, kGreen, kBlue},
          Case{"key", false, false, kBlue, kGreen, kGreen},
          Case{"key on another colour", false, false, kRed, kBlue, kBlue},
          Case{"keyed inset", true, false, kBlue, kGreen, kGreen},
          Case{"inset, key on another colour", true, false, kRed, kBlue, kGreen},
          Case{"keyed reversed inset", true, true, kGreen, kBlue, kBlue},
          Case{"reversed inset, key on another colour", true, true, kRed, kGreen, kBlue}}) {
        SCOPED_TRACE(test.name);
        clip.fx = {};
        if (test.pip) EnablePip(clip, test.reversed);
        if (test.key) EnableChromaKey(clip, *test.key);
        const Picture picture = Compose(4);
        for (const int line : {0, 1}) {
            EXPECT_TRUE(Shows(picture, {inset.x, inset.y + line}, test.inside));
            EXPECT_TRUE(Shows(picture, {kCorner.x, kCorner.y + line}, test.outside));
        }
        EXPECT_FALSE(m_composed.untouched);
    }
}

TEST_F(CompositorTest, AKeyedInsetOfAnySizeLeavesNoRimOfItsCanvas) {
    AppendColour(kGreen, 10);
    Clip& clip = InsertColour(kBlue, 0, 10);
    EnablePip(clip);
    EnableChromaKey(clip, kBlue);
    PipKeyframe& keyframe = clip.fx.pip->model->GetKeyframes().front();
    keyframe.fixAspect = 0;

    const Rect largerThanTheSafeArea{4, 3, 715, 478};
    for (const Rect& rect : {Rect{101, 51, 402, 252}, largerThanTheSafeArea}) {
        SCOPED_TRACE(rect.width());
        keyframe.rect = rect;
        const Picture picture = Compose(4);
        for (int x = 0; x < kFrameWidth; ++x) ASSERT_TRUE(Shows(picture, {x, 200}, kGreen));
        for (int y = 0; y < picture.view().lines(); ++y) ASSERT_TRUE(Shows(picture, {200, y}, kGreen));
    }
}

TEST_F(CompositorTest, TheLuminanceKeyWinsOverTheChromaKey) {
    AppendColour(kGreen, 10);
    Clip& clip = InsertColour(kBlue, 0, 10);
    EnableChromaKey(clip, kBlue);
    clip.fx.luminanceKey = MakeKeyBlock(LuminanceKeySettings{.low = 200, .high = 255, .softness = 0});
    clip.fx.luminanceKeyEnabled = true;
    EXPECT_TRUE(Shows(Compose(0), kCentre, kBlue));
}

TEST_F(CompositorTest, TwoLayersOfOneFrameAreReadOnceAndChangedApart) {
    const auto file = Footage({.frames = 4, .picture = "color=0x808080"});
    Engine().AppendMainAvClip(file);
    Engine().AppendInsertAvClip(file, 0, kSourceEnd, 0);
    AddVideoProbe(*Engine().GetClip(MainAvClip(0)), 40);
    EnablePip(*Engine().GetClip(InsertAvClip(0)));

    const Picture picture = Compose(2);
    EXPECT_EQ(m_slot.layers[kInsertLayer].holder, kMainLayer);
    EXPECT_TRUE(Shows(picture, InsetCentre(*Engine().GetClip(InsertAvClip(0))), kGrey));
    EXPECT_NEAR(PixelAt(picture, kCorner.x, kCorner.y).y, ToYuv(kGrey).y + 40, 3);
}

// Each source frame is shown by the main clip, then by the incoming one, then by the inset, which
// copy it from the frames before rather than decode it again; a filter changes the main clip alone.
TEST_F(CompositorTest, AFrameShownAgainOnAnotherLayerLooksAsIfDecodedAnew) {
    const auto file = Footage({.frames = 12, .filter = "noise=alls=12:allf=t"});
    Engine().AppendMainAvClip(file, 2, 10);
    Engine().AppendMainAvClip(file, 1, 11);
    Engine().AddTransition({.clip = 0, .length = 7});
    Engine().AppendInsertAvClip(file, 0, 9, 0);
    EnablePip(*Engine().GetClip(InsertAvClip(0)));
    EnableChromaKey(*Engine().GetClip(InsertAvClip(0)), kBlue);
    AddVideoProbe(*Engine().GetClip(MainAvClip(0)), 40);

    std::vector<Picture> alone;
    for (int frame = 0; frame < Engine().GetTimelineLength(); ++frame) {
        Compositor fresh(Shared(), Compositor::Threads::One);
        ReadFrameSources(Shared(), frame, m_slot);
        fresh.ComposeFrame(m_slot, alone.emplace_back(Standard::Ntsc));
    }
    for (int frame = 0; frame < std::ssize(alone); ++frame)
        EXPECT_TRUE(Compose(frame) == alone[frame]) << frame;
}

TEST_F(CompositorTest, AChangedSpeedShowsARepeatedFrameOneFieldAtATime) {
    const auto file = Footage({.frames = 4});
    Engine().AppendMainAvClip(file);
    const auto source = [&](int frame) { return Decoded(DvFrameOf(file, frame)); };

    // A frame shown twice makes its first showing of its earlier field and its second of its later
    // one, whichever way the clip runs.
    struct Case {
        int speed;
        int frame;
        int source;
        int field;
    };
    for (const Case& c : {Case{50, 2, 1, 0}, Case{50, 3, 1, 1}, Case{-50, 2, 2, 0}, Case{-50, 3, 2, 1},
                          Case{-50, 7, 0, 1}, Case{0, 2, 0, 0}}) {
        Engine().SetClipSpeed(MainAvClip(0), c.speed);
        EXPECT_TRUE(Compose(c.frame) == OneField(source(c.source), c.field)) << c.speed << " at " << c.frame;
    }
    Engine().SetClipSpeed(MainAvClip(0), -100);
    EXPECT_TRUE(Compose(0) == OneLineLower(source(3)));
    EXPECT_FALSE(m_composed.untouched);
    Engine().SetClipSpeed(MainAvClip(0), 200);
    EXPECT_TRUE(Compose(1) == source(2));
}

TEST_F(CompositorTest, StillsAndTheReverseShuttleRetouchTheFinishedPicture) {
    Engine().AppendMainAvClip(Footage({.frames = 2}));
    const Picture plain = Compose(1);
    EXPECT_TRUE(Compose(1, {.oneField = FieldChoice::Later}) == OneField(plain, 1));
    EXPECT_FALSE(m_composed.untouched);
    EXPECT_TRUE(Compose(1, {.swapFields = true}) == OneLineLower(plain));
    EXPECT_FALSE(m_composed.untouched);
}

TEST_F(CompositorTest, TitlesStackByRowAndFollowEdits) {
    AppendColour(kGrey, 30);
    AddBlockTitle(5, {5, 10}, {100, 100}, kRed);
    AddBlockTitle(2, {0, 20}, {100, 100}, kGreen);
    Engine().SortTitles();
    constexpr Point kOnTitles{120, 121};

    EXPECT_TRUE(Shows(Compose(4), kOnTitles, kGreen));
    EXPECT_FALSE(m_composed.untouched);
    EXPECT_TRUE(Shows(Compose(5), kOnTitles, kRed));
    EXPECT_TRUE(Shows(Compose(20), kOnTitles, kGrey));
    EXPECT_TRUE(m_composed.untouched);
    EXPECT_TRUE(Shows(Compose(5, {.titles = false}), kOnTitles, kGrey));
    EXPECT_TRUE(m_composed.untouched);

    const int red = *Engine().FindTitleOnRowAt(5, 5);
    Compose(5);
    Engine().GetTitle(red)->inEffect = {8, std::string(kFadeMotion), EffGetParam(kFadeMotion)};
    EXPECT_FALSE(Shows(Compose(9), kOnTitles, kRed));
    EXPECT_FALSE(Shows(Compose(9), kOnTitles, kGreen));

    // Segments hold the title that is being edited, so they are passed over.
    m_renders.segmentFrames[14] = *Colour(kBlue).frame;
    Engine().SetEditedTitle(red);
    EXPECT_TRUE(Shows(Compose(14), kOnTitles, kGreen));
    Engine().SetTitleDrawing(false);
    EXPECT_TRUE(Shows(Compose(14), kOnTitles, kGrey));
}

TEST_F(CompositorTest, ATitleWhoseOverlayWasReleasedIsBackWithTheNextStill) {
    const int title = AddBlockTitle(0, {0, 5}, {100, 100}, kRed);
    Engine().BuildTitleOverlay(title, true);
    EXPECT_TRUE(Shows(Compose(1), {120, 121}, kBlack));
    Engine().GoToFrame(1);
    EXPECT_TRUE(Shows(Compose(1), {120, 121}, kRed));
}

TEST_F(CompositorTest, ALoadedProjectDrawsEachTitleOnlyWhenItIsFirstShown) {
    AppendColour(kGrey, 30);
    AddBlockTitle(0, {0, 10}, {100, 100}, kRed);
    AddBlockTitle(0, {20, 10}, {100, 100}, kGreen);
    ASSERT_TRUE(Engine().SaveProject(m_folder / "titles.qlt") && Engine().ClearTimeline());
    ASSERT_TRUE(Engine().LoadProject(m_folder / "titles.qlt"));
    EXPECT_FALSE(Engine().GetTitleObject(0)->overlay() || Engine().GetTitleObject(1)->overlay());

    Engine().GoToFrame(25);
    EXPECT_FALSE(Engine().GetTitleObject(0)->overlay());
    EXPECT_TRUE(Shows(Compose(25), {120, 121}, kGreen));
}

TEST_F(CompositorTest, ALoadedTitleComesFromItsRenderFileWithThePicturesComposedLive) {
    const std::vector<Picture> live = LoadRenderedTitle();
    const int title = 0;

    // Its overlay is not even drawn: every frame of it is read.
    for (int frame = 10; frame < 15; ++frame) {
        EXPECT_TRUE(Compose(frame) == live[frame - 10]) << frame;
        EXPECT_EQ(m_slot.base, FrameSlot::Base::RenderedSegment);
    }
    EXPECT_FALSE(Engine().GetTitleObject(title)->overlay());
    // With a second title over it, the frame shows both.
    AddBlockTitle(1, {12, 1}, {300, 300}, kGreen);
    Engine().GoToFrame(12);
    EXPECT_TRUE(Shows(Compose(12), {320, 321}, kGreen));
    EXPECT_TRUE(Shows(Compose(12), {120, 121}, kRed));
}

TEST_F(CompositorTest, ALoadedTitleRenderMovesWithWhatLiesUnderItAndGoesWhenThatChanges) {
    for (const bool ripple : {true, false}) {
        SCOPED_TRACE(ripple);
        Restart(Standard::Ntsc);
        const std::vector<Picture> live = LoadRenderedTitle(20);
        Engine().Modes().m_bRipple = ripple;
        // A clip in front moves the others on, and the title with them only when rippling.
        ASSERT_TRUE(Engine().InsertMainAvGeneratedClip(0, Colour(kBlue), 15));
        Engine().BuildMissingTitleOverlays();
        const int start = Engine().GetTitleRange(0).start;
        ASSERT_EQ(start, ripple ? 45 : 30);
        for (int index = 0; index < 5; ++index) {
            const Picture picture = Compose(start + index);
            EXPECT_EQ(m_slot.base == FrameSlot::Base::RenderedSegment, ripple) << index;
            EXPECT_TRUE(Shows(picture, {600, 400}, ripple ? kGrey : kGreen)) << index;
            EXPECT_TRUE(Shows(picture, {120, 121}, kRed)) << index;
            EXPECT_TRUE(!ripple || picture == live[index]) << index;
        }
    }
}

TEST_F(CompositorTest, ALoadedTitleRenderIsNotTrustedOnceTitlesHaveBeenDrawnLive) {
    SharedSettings().SetInt("Reelhaven", "RealtimeTitle", 1);
    Restart(Standard::Ntsc);
    LoadRenderedTitle();
    Compose(10);
    ASSERT_EQ(m_slot.base, FrameSlot::Base::RenderedSegment);

    // Edits while titles are live leave title renders as they are, so none is read again.
    Engine().SetDecodedOutput(true);
    Engine().BuildMissingTitleOverlays();
    EXPECT_TRUE(Shows(Compose(10), {120, 121}, kRed));
    Engine().SetDecodedOutput(false);
    EXPECT_TRUE(Shows(Compose(10), {120, 121}, kRed));
    EXPECT_NE(m_slot.base, FrameSlot::Base::RenderedSegment);
    EXPECT_FALSE(Engine().GetTitle(0)->render.rendered);
}

TEST_F(CompositorTest, SkippedFramesRepeatThePictureButNameTheirOwnSource) {
    const auto file = Footage({.frames = 5});
    Engine().AppendMainAvClip(file, 0, 3);
    AppendColour(kRed, 3);
    m_compositor->SetFrameSkip(2);

    Picture previous(Standard::Ntsc);
    int frame = 0;
    for (const int shown : {0, 0, 0, 3}) {
        previous = Compose(frame, {.previous = previous.view()});
        EXPECT_TRUE(previous == Decoded(DvFrameOf(file, shown))) << frame;
        EXPECT_TRUE(SameBytes(m_composed.sourceDv, DvFrameOf(file, frame)));
        // Only a composed picture passes on a time code.
        EXPECT_EQ(m_composed.sourceTimecode,
                  shown == frame ? std::optional(Timecode{0, 0, 0, frame}) : std::nullopt)
            << frame;
        ++frame;
    }
    EXPECT_TRUE(Shows(Compose(4, {.previous = previous.view()}), kCentre, kRed));
    EXPECT_TRUE(Compose(5, {.previous = previous.view()}) == previous);
}

TEST_F(CompositorTest, AColourClipThatIsReplacedIsDecodedAnew) {
    AppendColour(kRed, 5);
    EXPECT_TRUE(Shows(Compose(0), kCentre, kRed));
    Engine().ReplaceMainAvClipSource(0, Colour(kGreen), 5);
    EXPECT_TRUE(Shows(Compose(1), kCentre, kGreen));
}

TEST_F(CompositorTest, PicturesAreTheSameHoweverTheWorkIsSpreadOverThreads) {
    Restart(Standard::Pal);
    const auto file = Footage({.frames = 12});
    Engine().AppendMainAvClip(file, 0, 7);
    Engine().AppendMainAvClip(file, 4, 11);
    Engine().AddTransition({.clip = 0, .length = 4});
    Engine().AppendInsertAvClip(file, 5, 11, 2);
    EnablePip(*Engine().GetClip(InsertAvClip(0)));
    EnableChromaKey(*Engine().GetClip(InsertAvClip(0)), kBlue);
    AddVideoProbe(*Engine().GetClip(MainAvClip(1)));
    AddBlockTitle(0, {3, 6}, {50, 50});

    std::vector<Picture> expected;
    for (int frame = 0; frame < Engine().GetTimelineLength(); ++frame) expected.push_back(Compose(frame));

    const auto composeAll = [&](bool decodeAhead) {
        Compositor compositor(Shared(), Compositor::Threads::One);
        FrameSlot slot;
        DecodedLayers decoded;
        Picture picture(Standard::Pal);
        for (int frame = 0; frame < std::ssize(expected); ++frame) {
            ReadFrameSources(Shared(), frame, slot);
            if (decodeAhead) decoded.Decode(slot, picture);
            compositor.ComposeFrame(slot, picture, {.decoded = decodeAhead ? &decoded : nullptr});
            EXPECT_TRUE(picture == expected[frame]) << frame;
        }
    };
    const std::jthread beside(composeAll, true);
    composeAll(false);
}

using OutputFrame = test::TimelineTest;

TEST_F(OutputFrame, IsSilentWhileTheEngineIsMutedUnlessItMovesAtNormalSpeed) {
    Engine().AppendMainAvClip(Footage({.frames = 4}));
    const auto isSilent = [&] {
        Bytes dv(FrameBytes(Standard::Ntsc));
        EXPECT_TRUE(Engine().GetOutputDvFrameAt(2, dv));
        Bytes silenced = dv;
        ScaleDvAudio(silenced, Standard::Ntsc, 0);
        return dv == silenced;
    };
    EXPECT_FALSE(isSilent());
    Engine().SetMute(true);
    EXPECT_TRUE(isSilent());
    Engine().SetMode(TransportMode::Playing);
    EXPECT_FALSE(isSilent());
    Engine().SetMode(TransportMode::Shuttling);
    for (const auto& [speed, silent] : std::map<int, bool>{{-5, false}, {5, false}, {4, true}, {6, true}}) {
        Engine().SetShuttleSpeed(speed);
        EXPECT_EQ(isSilent(), silent) << speed;
    }
    Engine().SetShuttleSpeed(0);
    Engine().SetMode(TransportMode::Stopped);
}

TEST_F(OutputFrame, TakesATransitionsASideAtNormalSpeedAndOtherwiseTheSideItShows) {
    AppendColour(kRed, 20);
    AppendColour(kGreen, 20);
    ASSERT_EQ(Engine().AddTransition({.clip = 0, .length = 10}), 0);
    const auto shown = [&](int frame) {
        Bytes dv(FrameBytes(Standard::Ntsc));
        EXPECT_TRUE(Engine().ReadMainAvDvFrame(frame, dv));
        return Shows(Decoded(dv), kCentre, kRed) ? kRed : kGreen;
    };
    struct Case {
        TransportMode mode;
        int shuttleSpeed;
        bool sideFlag;
        Rgb expected;
    };
    for (const Case& c :
         {Case{TransportMode::Stopped, 0, false, kGreen}, Case{TransportMode::Stopped, 0, true, kRed},
          Case{TransportMode::Playing, 0, false, kRed},
          Case{TransportMode::Shuttling, kShuttleIndexX1, false, kRed},
          Case{TransportMode::Shuttling, kShuttleIndexX1 + 1, false, kGreen},
          Case{TransportMode::Shuttling, -kShuttleIndexX1, true, kRed}}) {
        if ((Engine().List().Transitions()[0].shownSide == TransitionSide::A) != c.sideFlag)
            Engine().SetTransitionSideForClip(c.sideFlag ? 0 : 1);
        Engine().SetMode(c.mode);
        Engine().SetShuttleSpeed(c.shuttleSpeed);
        EXPECT_EQ(shown(15), c.expected) << static_cast<int>(c.mode) << " " << c.shuttleSpeed;
        EXPECT_EQ(shown(5), kRed);
        EXPECT_EQ(shown(25), kGreen);
    }
    Engine().SetShuttleSpeed(0);
    Engine().SetMode(TransportMode::Stopped);
}

TEST_F(OutputFrame, MarksAStillOnlyWhenAFieldIsChosenForIt) {
    const auto file = Footage({.frames = 4});
    Engine().AppendMainAvClip(file);
    const Bytes source = DvFrameOf(file, 2);
    const auto output = [&] {
        Bytes dv(FrameBytes(Standard::Ntsc));
        EXPECT_TRUE(Engine().GetOutputDvFrameAt(2, dv));
        return dv;
    };
    const int pauseField = ZekGetAdjustment(ADJ_PAUSE_FIELD);
    for (const int field : {0, 1, 2}) {
        ZekSetAdjustment(ADJ_PAUSE_FIELD, field);
        Engine().SetVauxControlMode();
        Bytes stamped = source;
        if (field != 0) {
            StampVauxControl(stamped, Standard::Ntsc, field == 1 ? StillField::First : StillField::Second);
            EXPECT_FALSE(SameBytes(stamped, source));
        }
        EXPECT_TRUE(SameBytes(output(), stamped)) << field;
        Engine().SetMode(TransportMode::Playing);
        EXPECT_TRUE(SameBytes(output(), source)) << field;
        Engine().SetMode(TransportMode::Stopped);
    }
    ZekSetAdjustment(ADJ_PAUSE_FIELD, pauseField);
    Engine().SetVauxControlMode();
}

}  // namespace
}  // namespace vindral::test
