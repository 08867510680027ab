#include "graphics/ui/key_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "graphics/ui/key_preview.h"
#include "platform/setup_host.h"

namespace vindral {
namespace {

constexpr int kSliderWidth = 160;
constexpr QSize kLeastPreviewSize{400, 300};

}  // namespace

KeyDialog::KeyDialog(KeyKind kind, Bytes& block, const KeySetupClip& clip, SetupHost* host,
                     const QString& hint)
    : QDialog(host ? host->Window() : nullptr),
      m_kind(kind),
      m_block(block),
      m_blockAtStart(block),
      m_clip(clip),
      m_host(host),
      m_hint(hint),
      m_preview(new KeyPreview(this)),
      m_hintLabel(new QLabel(tr("There is no preview during playback."), this)),
      m_showKey(new QCheckBox(tr("Show the &key"), this)),
      m_form(new QFormLayout) {
    auto* columns = new QHBoxLayout;
    columns->addLayout(MakePreviewColumn(), 1);
    columns->addLayout(m_form);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(MakeButtons());

    if (clip.picture) ShowPicture(*clip.picture);
    ShowKey();
}

void KeyDialog::reject() {
    SetBlock(m_blockAtStart);
    QDialog::reject();
}

void KeyDialog::AddControl(const QString& label, QWidget* control, std::function<void()> show) {
    m_form->addRow(label, control);
    show();
    m_showControls.push_back(std::move(show));
}

void KeyDialog::AddSlider(const QString& label, int& setting, int least, int most) {
    auto* row = new QWidget(this);
    auto* slider = new QSlider(Qt::Horizontal, row);
    auto* number = new QSpinBox(row);
    slider->setRange(least, most);
    slider->setMinimumWidth(kSliderWidth);
    number->setRange(least, most);
    number->setKeyboardTracking(false);
    row->setFocusProxy(slider);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(slider, 1);
    layout->addWidget(number);

    AddControl(label, row, [slider, number, &setting] {
        slider->setValue(setting);
        number->setValue(setting);
    });
    const auto edit = [this, &setting](int value) {
        if (std::exchange(setting, value) != value) Publish();
    };
    connect(slider, &QSlider::valueChanged, this, edit);
    connect(number, &QSpinBox::valueChanged, this, edit);
}

void KeyDialog::Publish() {
    for (const auto& showControl : m_showControls) showControl();
    SetBlock(MakeBlock());
}

QLayout* KeyDialog::MakePreviewColumn() {
    m_preview->SetWide(m_clip.wide);
    m_preview->setMinimumSize(kLeastPreviewSize);
    m_preview->setCursor(Qt::CrossCursor);
    connect(m_preview, &PictureWidget::PixelPicked, this, &KeyDialog::Pick);
    m_showKey->setChecked(true);
    connect(m_showKey, &QCheckBox::toggled, this, &KeyDialog::ShowKey);

    auto* column = new QVBoxLayout;
    column->addWidget(m_preview, 1);
    column->addWidget(MakeFrameSlider());
    column->addWidget(m_hintLabel);
    column->addWidget(m_showKey);
    return column;
}

QWidget* KeyDialog::MakeFrameSlider() {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setToolTip(tr("Frame of the clip"));
    slider->setRange(0, std::max(m_clip.length - 1, 0));
    slider->setValue(m_host ? m_host->GetPosition() : 0);
    slider->setEnabled(m_clip.getFrame != nullptr);
    connect(slider, &QSlider::valueChanged, this, &KeyDialog::ShowFrame);
    return slider;
}

QWidget* KeyDialog::MakeButtons() {
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &KeyDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KeyDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        ResetSettings();
        Publish();
    });
    return buttons;
}

void KeyDialog::ShowFrame(int frame) {
    if (m_host) m_host->Seek(frame);
    RgbPicture picture(m_clip.standard);
    if (m_clip.getFrame && m_clip.getFrame(frame, picture)) ShowPicture(picture);
}

void KeyDialog::ShowPicture(ConstRgbView picture) {
    m_preview->SetSource(picture);
    m_hintLabel->setText(m_hint);
}

void KeyDialog::ShowKey() {
    m_preview->SetKeyer(m_showKey->isChecked() ? std::optional(Keyer(m_kind, m_block)) : std::nullopt);
}

void KeyDialog::Pick(QPoint pixel) {
    if (const std::optional<Yuv> picked = m_preview->ColorAround(pixel)) {
        KeyOut(*picked);
        Publish();
    }
}

void KeyDialog::SetBlock(const Bytes& block) {
    if (block == m_block) return;
    m_block = block;
    ShowKey();
    if (m_host) m_host->ParamChanged();
}

}  // namespace vindral
