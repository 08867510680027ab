#include <QComboBox>
#include <QSlider>

#include "tests/plugins/basic/transition_rig.h"
#include "tests/support/modal_dialog.h"
#include "widgets/picture_widget.h"

namespace vindral::basic {
namespace {

/// The outgoing clip is black; the incoming one grows lighter by ten each frame.
void GiveFrame(int side, int frame, EffectImageDesc* picture) {
    const auto luma = static_cast<std::uint8_t>(side == kOutgoingSide ? 16 : 16 + 10 * frame);
    Fill({picture->pixels, StandardFor(picture->height == 576)}, Yuv{luma}.pair());
}

TEST(SettingsDialog, PreviewsTheHostsFramesAndChangesTheBlockOnlyOnOk) {
    test::TransitionRig rig(Standard::Pal);
    rig.context.duration = 30;
    rig.context.previewCallback = GiveFrame;
    CEffectParam param;
    param.SetParamBlock(EncodeBlock(Box{Anchor::TopLeft}));

    for (const bool accept : {false, true}) {
        test::OnNextDialog([&](QDialog& dialog) {
            const QImage& preview = dialog.findChild<PictureWidget*>()->Image();
            const int lit = ToRgb(Yuv{216}).g;
            dialog.findChild<QSlider*>()->setValue(20);
            EXPECT_EQ(qGreen(preview.pixel(0, 0)), lit);
            dialog.findChild<QComboBox*>()->setCurrentText("Bottom right");
            EXPECT_EQ(qGreen(preview.pixel(0, 0)), 0);
            EXPECT_EQ(qGreen(preview.pixel(719, 575)), lit);
            accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(rig.driver.ConfigureParam(param, "Basic - Box", rig.context), accept);
        EXPECT_EQ(param.block(), EncodeBlock(Box{accept ? Anchor::BottomRight : Anchor::TopLeft}));
    }
}

TEST(SettingsDialog, EveryWipeHasOneThatKeepsUntouchedSettings) {
    test::TransitionRig rig(Standard::Ntsc);
    EXPECT_FALSE(rig.driver.HasConfig(kDissolveName.english));
    for (int index = 1; index < kEffectCount; ++index) {
        CEffectParam param;
        param.SetParamBlock(EncodeBlock(DefaultSettings(index)));
        test::OnNextDialog([](QDialog& dialog) { dialog.accept(); });
        EXPECT_TRUE(rig.driver.ConfigureParam(param, kEffectNames[index].english, rig.context));
        EXPECT_EQ(param.block(), EncodeBlock(DefaultSettings(index)));
    }
}

}  // namespace
}  // namespace vindral::basic
