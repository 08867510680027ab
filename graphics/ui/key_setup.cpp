#include "graphics/ui/key_setup.h"

#include <QCoreApplication>

#include "graphics/ui/key_dialog.h"
#include "widgets/color_button.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

class ChromaKeyDialog : public KeyDialog {
    Q_DECLARE_TR_FUNCTIONS(ChromaKeyDialog)

public:
    ChromaKeyDialog(Bytes& block, const KeySetupClip& clip, SetupHost* host)
        : KeyDialog(KeyKind::Chroma, block, clip, host, tr("Click the color to be taken out.")),
          m_settings(ReadChromaKeyBlock(block)) {
        constexpr int kLeast = ChromaKeySettings::kMinRange;
        constexpr int kMost = ChromaKeySettings::kMaxRange;
        setWindowTitle(tr("Chroma Key"));
        AddColorButton();
        AddSlider(tr("Color &range:"), m_settings.keyRange, kLeast, kMost);
        AddSlider(tr("&Brightness range:"), m_settings.lumaRange, kLeast, kMost);
        AddSlider(tr("C&lean-up:"), m_settings.alphaOffset, 0, 255);
        AddSlider(tr("&Spill range:"), m_settings.cancelRange, kLeast, kMost);
        AddSlider(tr("Spill re&moval:"), m_settings.cancelStrength, 0, ChromaKeySettings::kMaxCancelStrength);
    }

private:
    Bytes MakeBlock() const override { return MakeKeyBlock(m_settings); }
    void KeyOut(Yuv picked) override { m_settings.color = picked; }
    void ResetSettings() override { m_settings = {.color = m_settings.color}; }

    void AddColorButton() {
        auto* button = new ColorButton(this);
        AddControl(tr("K&ey color:"), button,
                   [this, button] { button->SetColor(ToQColor(ToRgb(m_settings.color))); });
        connect(button, &ColorButton::ColorChosen, this, [this](const QColor& color) {
            KeyOut(ToYuv(ToRgb(color)));
            Publish();
        });
    }

    ChromaKeySettings m_settings;
};

class LuminanceKeyDialog : public KeyDialog {
    Q_DECLARE_TR_FUNCTIONS(LuminanceKeyDialog)

public:
    LuminanceKeyDialog(Bytes& block, const KeySetupClip& clip, SetupHost* host)
        : KeyDialog(KeyKind::Luminance, block, clip, host, tr("Click the brightness to be taken out.")),
          m_settings(ReadLuminanceKeyBlock(block)) {
        setWindowTitle(tr("Luminance Key"));
        AddSlider(tr("&Low:"), m_settings.low, 0, 255);
        AddSlider(tr("&High:"), m_settings.high, 0, 255);
        AddSlider(tr("&Softness:"), m_settings.softness, 0, 255);
    }

private:
    Bytes MakeBlock() const override { return MakeKeyBlock(m_settings); }
    void ResetSettings() override { m_settings = {}; }

    void KeyOut(Yuv picked) override {
        constexpr int kTolerance = 16;
        m_settings.low = ClampToByte(picked.y - kTolerance);
        m_settings.high = ClampToByte(picked.y + kTolerance);
    }

    LuminanceKeySettings m_settings;
};

}  // namespace

bool RunKeySetup(KeyKind kind, Bytes& block, const KeySetupClip& clip, SetupHost* host) {
    if (kind == KeyKind::Chroma) return ChromaKeyDialog(block, clip, host).exec() == QDialog::Accepted;
    return LuminanceKeyDialog(block, clip, host).exec() == QDialog::Accepted;
}

}  // namespace vindral
