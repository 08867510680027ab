#include <gmock/gmock.h>

#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "graphics/scope_trace.h"
#include "graphics/ui/key_setup.h"
#include "graphics/ui/motion_setup.h"
#include "graphics/ui/scope_window.h"
#include "tests/support/idle_setup_host.h"
#include "tests/support/modal_dialog.h"
#include "widgets/picture_widget.h"

namespace vindral {
namespace {

/// Notes the live block each time that it is told of a change.
class WatchingHost : public test::IdleSetupHost {
public:
    void ParamChanged() override { reported.push_back(block); }

    Bytes block;
    std::vector<Bytes> reported;
};

TEST(KeySetup, AClickKeysOutTheColorUnderIt) {
    constexpr Yuv kGreen = ToYuv({0, 200, 0});
    Picture backdrop(Standard::Ntsc);
    Fill(backdrop, kGreen.pair());
    KeySetupClip clip{.picture = RgbPicture(Standard::Ntsc)};
    ConvertToRgb(backdrop, *clip.picture);
    WatchingHost host;
    host.block = DefaultKeyBlock(KeyKind::Chroma);

    test::OnNextDialog([](QDialog& dialog) {
        auto* preview = dialog.findChild<PictureWidget*>();
        EXPECT_GT(preview->Image().pixelColor(0, 0).saturation(), 200);
        QTest::mouseClick(preview, Qt::LeftButton);
        EXPECT_LT(preview->Image().pixelColor(0, 0).saturation(), 10) << "the chequerboard shows";
        dialog.accept();
    });
    EXPECT_TRUE(RunKeySetup(KeyKind::Chroma, host.block, clip, &host));
    EXPECT_NEAR(ReadChromaKeyBlock(host.block).color.u, kGreen.u, 1);
    EXPECT_NEAR(ReadChromaKeyBlock(host.block).color.v, kGreen.v, 1);
    EXPECT_THAT(host.reported, testing::ElementsAre(host.block));
}

TEST(KeySetup, EditsTheLiveBlockAndRestoresItOnCancel) {
    const Bytes before = MakeKeyBlock(LuminanceKeySettings{10, 50, 5});
    WatchingHost host;
    host.block = before;
    test::OnNextDialog([](QDialog& dialog) {
        dialog.findChildren<QSpinBox*>().at(1)->setValue(90);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunKeySetup(KeyKind::Luminance, host.block, {}, &host));
    EXPECT_THAT(host.reported, testing::ElementsAre(MakeKeyBlock(LuminanceKeySettings{10, 90, 5}), before));
}

TEST(MotionSetup, ChangesTheFadeOnlyOnOk) {
    TitleEffect fade{10, "Fade", EffGetParam("Fade")};
    for (const bool confirm : {false, true}) {
        test::OnNextDialog([confirm](QDialog& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentIndex(1);
            dialog.done(confirm ? QDialog::Accepted : QDialog::Rejected);
        });
        EXPECT_EQ(EffSetup(nullptr, fade, MotionEnd::In), confirm);
        EXPECT_EQ(ReadFadeBlock(fade.params), confirm ? FadeCurve::Smooth : FadeCurve::Linear);
    }
}

TEST(Scopes, CountEverySampleOfBothFields) {
    Picture picture(Standard::Ntsc);
    FillField(picture, Field::Odd, Yuv{235, 90, 240}.pair());
    EXPECT_EQ(TraceWaveform(picture).at(359, 20), 2 * 240);
    EXPECT_EQ(TraceWaveform(picture).at(0, 239), 2 * 240);
    EXPECT_EQ(TraceVectors(picture).at(90, 15), 360 * 240);
}

TEST(Scopes, FollowACopyOfThePicture) {
    constexpr int kPatienceMs = 60'000;
    ScopeFeed feed;
    ScopeWindow window(ScopeKind::Waveform, feed);
    window.show();
    EXPECT_FALSE(window.HasSignal());
    feed.Probe(Picture(Standard::Pal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.HasSignal(); }, kPatienceMs));
    feed.NoSignal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.HasSignal(); }, kPatienceMs));
}

}  // namespace
}  // namespace vindral
