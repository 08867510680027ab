#include <QAbstractSlider>
#include <algorithm>
#include <optional>
#include <thread>

#include "editor/effects/effect_param.h"
#include "editor/engine/compose/clip_setup.h"
#include "editor/engine/compose/effect_setup.h"
#include "editor/engine/compose/filter_host_clip.h"
#include "pip/model.h"
#include "pip/vesk.h"
#include "tests/editor/engine/compose/timeline_fixture.h"
#include "tests/support/idle_setup_host.h"
#include "tests/support/modal_dialog.h"

namespace vindral::test {
namespace {

using testing::Each;

class SetupTest : public TimelineTest {
protected:
    Bytes RgbOf(ConstByteSpan dv) {
        RgbPicture rgb(Engine().GetStandard());
        ConvertToRgb(Decoded(dv), rgb);
        return {rgb.view().bytes().begin(), rgb.view().bytes().end()};
    }

    IdleSetupHost m_host;
};

TEST_F(SetupTest, FramesShowAClipsParametersAsLastHandedOver) {
    AppendColour(kGreen, 10);
    Clip& clip = InsertColour(kBlue, 0, 10);
    m_renders.segmentFrames[0] = *Colour(kGrey).frame;
    Engine().SetFilterHostClip(ROW_INSERT_AV, 0);

    EnableChromaKey(clip, kBlue);
    EXPECT_TRUE(Shows(Compose(0), kCentre, kBlue));
    Engine().UpdateEffectPreviewParams();
    EXPECT_TRUE(Shows(Compose(0), kCentre, kGreen));

    // A key colour is picked from the clip before it is keyed.
    EXPECT_NEAR(Engine().GetPreviewLumaAt({-5, 9999}), ToYuv(kBlue).y, 2);
    EXPECT_NEAR(Engine().GetPreviewChromaAt({101, 7}).u, ToYuv(kBlue).u, 2);

    Engine().ClearFilterHostClip();
    EXPECT_TRUE(Shows(Compose(0), kCentre, kGrey));
}

TEST_F(SetupTest, ADialogMayRebuildTheClipWhileFramesAreComposed) {
    AppendColour(kGreen, 10);
    Clip& clip = InsertColour(kBlue, 0, 10);
    EnablePip(clip);
    Engine().SetFilterHostClip(ROW_INSERT_AV, 0);

    std::atomic<int> frames = 0;
    const std::jthread playback([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++frames) EXPECT_TRUE(Shows(Compose(frames % 10), kCorner, kGreen));
    });
    while (frames < 20) {
        clip.fx = {};
        clip.videoFilters.RemoveAll();
        EnablePip(clip);
        AddVideoProbe(clip);
        Engine().UpdateEffectPreviewParams();
    }
}

TEST_F(SetupTest, FilterWindowsGetTheSelectedClipsFrames) {
    const FilterHostCallbacks& host = HostCallbacksForFilters();
    const auto file = Footage({.frames = 8});
    AppendColour(kRed, 10);
    Engine().AppendMainAvClip(file, 2, 6);
    Engine().SetCurrentFrame(13);

    const FilterFrameFormat whole{720, 480};
    Bytes pixels(720 * 480 * 3);
    EXPECT_EQ(host.GetFrame(nullptr, 0, pixels.data(), &whole), 0);
    EXPECT_EQ(host.Refresh(), 0);

    Engine().SetFilterHostClip(ROW_MAIN_AV, 1);
    EXPECT_EQ(host.GetPosition(), 3);
    for (const auto& [asked, given] : std::map<int, int>{{1, 3}, {-1, 5}, {6, 0}}) {
        EXPECT_EQ(host.GetFrame(nullptr, asked, pixels.data(), &whole), 1);
        EXPECT_TRUE(pixels == RgbOf(DvFrameOf(file, given))) << asked;
    }

    Engine().SetFilterHostClip(ROW_MAIN_AV, 0);
    const FilterFrameFormat small{2, 2};
    Bytes padded(17, 0x55);
    EXPECT_EQ(host.GetFrame(nullptr, 0, padded.data(), &small), 1);
    EXPECT_NEAR(padded[8 + 3 + 2], kRed.r, 4);
    EXPECT_EQ(padded.back(), 0x55);

    Restart(Standard::Pal);
    EXPECT_EQ(host.GetFrame(nullptr, 0, padded.data(), &small), 0);
    FilterDisplayGeometry geometry;
    EXPECT_THAT(*host.GetDisplayGeometry(&geometry), testing::FieldsAre(720, 576, 15, 16));
    Engine().SetWideEditMode(true);
    EXPECT_THAT(*host.GetDisplayGeometry(&geometry), testing::FieldsAre(1024, 576, 45, 64));
    EXPECT_EQ(host.GetFrameSize(), 576ULL << 32 | 720);
    Engine().SetWideEditMode(false);
}

TEST_F(SetupTest, TheInsetDialogShowsTheClipAndWhatLiesUnderIt) {
    AppendColour(kRed, 5);
    AppendColour(kGreen, 5);
    const Clip& insert = InsertColour(kBlue, 3, 5);
    Clip& main = *Engine().GetClip(MainAvClip(0));
    main.fx.backgroundColour = YUY2_BLACK;

    PipPreview ofMain(Shared(), MainAvClip(0), main);
    ofMain.Show(4);
    EXPECT_TRUE(std::ranges::all_of(ofMain.Background().bytes(), [](int value) { return value == 16; }));
    EXPECT_TRUE(SameBytes(ofMain.Inset().bytes(), RgbOf(*Colour(kRed).frame)));
    // Past its own end a Main AV clip has no picture, though the next one has.
    ofMain.Show(6);
    EXPECT_TRUE(std::ranges::all_of(ofMain.Inset().bytes(), [](int value) { return value == 0; }));

    PipPreview ofInsert(Shared(), InsertAvClip(0), insert);
    ofInsert.Show(4);
    EXPECT_TRUE(SameBytes(ofInsert.Background().bytes(), RgbOf(*Colour(kRed).frame)));
    EXPECT_TRUE(SameBytes(ofInsert.Inset().bytes(), RgbOf(*Colour(kBlue).frame)));
    ofInsert.Show(12);
    EXPECT_TRUE(std::ranges::all_of(ofInsert.Background().bytes(), [](int value) { return value == 0; }));
}

TEST_F(SetupTest, TheInsetDialogKnowsWhatTheClipsKeyLetsShow) {
    AppendColour(kRed, 5);
    InsertColour(kBlue, 3, 5);
    Clip& insert = *Engine().GetClip(InsertAvClip(0));
    // The least and the most of each picture's opacity.
    using Span = std::optional<std::pair<int, int>>;
    const auto opacities = [&] {
        PipPreview preview(Shared(), InsertAvClip(0), insert);
        preview.Show(4);
        const auto of = [&](bool pictureA) -> Span {
            const std::uint8_t* opacity = preview.Opacity(pictureA);
            if (!opacity) return std::nullopt;
            const auto [least, most] =
                std::minmax_element(opacity, opacity + kFrameWidth * Lines(Engine().GetStandard()));
            return std::pair(*least, *most);
        };
        return std::pair(of(true), of(false));
    };
    // The key blends in steps of 1/256, so a whole picture may miss by one.
    const auto isAbout = [](Span span, int opacity) {
        return span && std::abs(span->first - opacity) <= 1 && std::abs(span->second - opacity) <= 1;
    };
    EXPECT_EQ(opacities(), std::pair(Span{}, Span{})) << "no key, no opacity";

    EnableChromaKey(insert, kBlue);
    const auto [red, blue] = opacities();
    EXPECT_TRUE(isAbout(red, 255));
    EXPECT_TRUE(isAbout(blue, 0)) << "the blue inset is keyed out";
    insert.fx.luminanceKey = MakeKeyBlock(LuminanceKeySettings{.low = 0, .high = 255});
    insert.fx.luminanceKeyEnabled = true;
    EXPECT_TRUE(isAbout(opacities().first, 0)) << "the luminance key wins";
}

TEST_F(SetupTest, OnlyOkKeepsWhatAClipsDialogChanged) {
    Clip& clip = InsertColour(kBlue, 0, 5);
    for (const bool ok : {false, true}) {
        OnNextDialog([&](QDialog& dialog) {
            clip.fx.pip->model->SetReverse(1);
            Engine().RefreshSetupPreview();
            ok ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(Engine().SetupInsertAvPip(0, m_host), ok);
        EXPECT_EQ(VESK_GetParameter(clip.fx.pip.get(), kPipParameterReverse), ok);

        OnNextDialog([&](QDialog& dialog) {
            for (auto* slider : dialog.findChildren<QAbstractSlider*>()) slider->setValue(slider->maximum());
            ok ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(Engine().SetupInsertAvLuminanceKey(0, m_host), ok);
        EXPECT_EQ(clip.fx.luminanceKey != DefaultKeyBlock(KeyKind::Luminance), ok);
        EXPECT_TRUE(clip.fx.chromaKey.empty());
    }
    Engine().RefreshSetupPreview();
    EXPECT_FALSE(Engine().SetupMainAvPip(0, m_host));
}

TEST_F(SetupTest, AnEffectsDialogChangesTheTransitionOnlyWhenAccepted) {
    AppendColour(kRed, 20);
    AppendColour(kGreen, 20);
    Engine().AddTransition({.clip = 0, .length = 10});
    const Picture dissolving = Compose(15);

    OnNextDialog([&](QDialog& dialog) {
        EXPECT_FALSE(Compose(15) == dissolving) << "the plug-in is the dialog's";
        dialog.reject();
    });
    EXPECT_FALSE(Engine().ConfigureTransitionEffect(0, "Basic - Box", nullptr));
    EXPECT_TRUE(Compose(15) == dissolving);

    OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    EXPECT_TRUE(Engine().ConfigureTransitionEffect(0, "Basic - Box", nullptr));
    const Picture boxed = Compose(15);
    EXPECT_TRUE(Shows(boxed, kCorner, kRed) || Shows(boxed, kCorner, kGreen));

    CEffectParam outside;
    const Bytes pattern = Engine().GetTransitionEffect(0)->block();
    EXPECT_TRUE(Engine().ConfigureEffect(outside, 30, "Basic - Box", nullptr, pattern));
    EXPECT_EQ(outside.name(), "Basic - Box");
    EXPECT_EQ(outside.block(), pattern);
}

TEST_F(SetupTest, AnEffectsPreviewComesInTheFormThatItAsksFor) {
    const auto file = Footage({.frames = 8});
    Engine().AppendMainAvClip(file);
    AppendColour(kGreen, 10);
    Engine().AddTransition({.clip = 0, .length = 4});

    Picture whole(Standard::Ntsc);
    DecodeEffectPreviewFrame(Shared(), 0, kOutgoingSide, 1,
                             EffectImageDesc::Yuy2(720, 480, whole.view().data));
    EXPECT_TRUE(whole == Decoded(DvFrameOf(file, 5)));

    Bytes pixels(2 * 10, 0x55);
    const EffectImageDesc small{
        .width = 3, .height = 2, .pitch = 10, .bitsPerPixel = 24, .pixels = pixels.data()};
    DecodeEffectPreviewFrame(Shared(), 0, kIncomingSide, 4, small);
    EXPECT_THAT(pixels, Each(0x55));
    DecodeEffectPreviewFrame(Shared(), 0, kIncomingSide, 3, small);
    EXPECT_NEAR(pixels[10 + 6 + 1], kGreen.g, 4);
    EXPECT_EQ(pixels[19], 0x55);

    // The FOURCC says which form: one that the host does not make leaves the picture as it was.
    for (const auto& [fourcc, bits] :
         {std::pair{FourCc("UYVY"), 16}, {0U, 16}, {kEffectFourccYuy2, 24}, {kEffectFourccYuy2, 16}}) {
        std::ranges::fill(pixels, 0x55);
        const EffectImageDesc asked{3, 2, 10, bits, pixels.data(), 0, fourcc, bits / 8};
        DecodeEffectPreviewFrame(Shared(), 0, kIncomingSide, 3, asked);
        const bool made = fourcc == kEffectFourccYuy2 && bits == 16;
        EXPECT_EQ(pixels[0] != 0x55, made) << fourcc << ' ' << bits;
    }
}

}  // namespace
}  // namespace vindral::test
