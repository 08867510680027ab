#include "plugins/basic/ui/settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QSlider>
#include <QSpinBox>

#include "plugins/basic/effect_names.h"
#include "plugins/basic/matte_file.h"
#include "plugins/basic/renderer.h"
#include "plugins/basic/sample_picture.h"
#include "widgets/picture_widget.h"
#include "widgets/qt_conversions.h"
#include "widgets/translations.h"

namespace vindral::basic {
namespace {

/// Between 4:3 and 16:9.
constexpr float kNarrowestWideAspect = 1.5F;

class SettingsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(SettingsDialog)

public:
    SettingsDialog(EffectSettings settings, const EffectFrameContext& context)
        : QDialog(context.owner), m_settings(std::move(settings)), m_context(context) {
        setWindowTitle(ToQString(kEffectNames[m_settings.index()].listed()));
        m_geometry.width = kFrameWidth;
        m_geometry.height = Lines(m_standard);
        m_preview->SetWide(m_geometry.screenAspect > kNarrowestWideAspect);
        m_position->setRange(0, std::max(context.duration, 1) - 1);
        m_position->setValue(m_position->maximum() / 2);
        connect(m_position, &QSlider::valueChanged, this, &SettingsDialog::ShowPosition);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QGridLayout(this);
        layout->addWidget(m_preview, 0, 0);
        layout->addWidget(m_position, 1, 0);
        layout->addLayout(MakeForm(), 0, 1, 2, 1);
        layout->addWidget(buttons, 2, 0, 1, 2);
        layout->setColumnStretch(0, 1);

        m_renderer = MakeRenderer(m_settings, m_geometry);
        ShowPosition();
    }

    const EffectSettings& Settings() const { return m_settings; }

private:
    static QString LabelOf(Setting setting) {
        switch (setting) {
        case Setting::Angle: return tr("&Angle:");
        case Setting::Mode: return tr("&Mode:");
        case Setting::Anchor: return tr("&Anchor:");
        case Setting::Reverse: return tr("&Reverse");
        case Setting::CentreX: return tr("Centre &X (%):");
        case Setting::CentreY: return tr("Centre &Y (%):");
        case Setting::Pivot: return tr("&Pivot:");
        case Setting::StartAngle: return tr("Start &angle:");
        case Setting::Turn: return tr("&Direction:");
        case Setting::Hands: return tr("&Hands:");
        case Setting::Columns: return tr("&Columns:");
        case Setting::Rows: return tr("&Rows:");
        case Setting::Corner: return tr("C&orner:");
        case Setting::Order: return tr("Or&der:");
        case Setting::Origin: return tr("&From:");
        case Setting::Split: return tr("&Split:");
        }
        return {};
    }

    // The names of each enumeration's values, in their order.
    static QStringList NamesOf(Anchor) {
        return {tr("Left"),      tr("Right"),        tr("Top"),         tr("Bottom"), tr("Top left"),
                tr("Top right"), tr("Bottom right"), tr("Bottom left"), tr("Centre")};
    }
    static QStringList NamesOf(StripeMode) { return {tr("From the edge"), tr("From the centre")}; }
    static QStringList NamesOf(Turn) { return {tr("Clockwise"), tr("Anticlockwise"), tr("Both ways")}; }
    static QStringList NamesOf(BlockOrder) {
        return {tr("Row by row"), tr("Column by column"), tr("Spiral")};
    }
    static QStringList NamesOf(Split) {
        return {tr("None"), tr("Left and right"), tr("Top and bottom"), tr("Quarters")};
    }

    QFormLayout* MakeForm() {
        auto* form = new QFormLayout;
        ForEachSetting(m_settings, [&](Setting setting, auto& value) { AddRow(*form, setting, value); });
        if (auto* wipe = std::get_if<AlphaWipe>(&m_settings)) AddMatteRow(*form, wipe->matte);
        return form;
    }

    void AddRow(QFormLayout& form, Setting setting, int& value) {
        auto* number = new QSpinBox;
        number->setRange(RangeOf(setting).minimum, RangeOf(setting).maximum);
        number->setValue(value);
        connect(number, &QSpinBox::valueChanged, this, [this, &value](int typed) { Change(value, typed); });
        form.addRow(LabelOf(setting), number);
    }

    void AddRow(QFormLayout& form, Setting setting, bool& value) {
        auto* check = new QCheckBox(LabelOf(setting));
        check->setChecked(value);
        connect(check, &QCheckBox::toggled, this, [this, &value](bool checked) { Change(value, checked); });
        form.addRow(check);
    }

    template <class Choice>
    void AddRow(QFormLayout& form, Setting setting, Choice& value) {
        const SettingRange range = RangeOf(setting);
        auto* choices = new QComboBox;
        choices->addItems(NamesOf(value).first(range.maximum + 1).sliced(range.minimum));
        choices->setCurrentIndex(static_cast<int>(value) - range.minimum);
        connect(choices, &QComboBox::currentIndexChanged, this,
                [this, &value, range](int row) { Change(value, static_cast<Choice>(range.minimum + row)); });
        form.addRow(LabelOf(setting), choices);
    }

    void AddMatteRow(QFormLayout& form, std::string& matte) {
        auto* mattes = new QComboBox;
        for (const std::string& name : InstalledMattes()) mattes->addItem(ToQString(name));
        mattes->setCurrentIndex(mattes->findText(ToQString(matte)));
        connect(mattes, &QComboBox::currentTextChanged, this,
                [this, &matte](const QString& name) { Change(matte, name.toStdString()); });
        form.addRow(tr("&Matte:"), mattes);
    }

    template <class Value>
    void Change(Value& setting, Value value) {
        setting = std::move(value);
        m_renderer = MakeRenderer(m_settings, m_geometry);
        ShowPreview();
    }

    void ShowPosition() {
        Fetch(kOutgoingSide, m_outgoing);
        Fetch(kIncomingSide, m_incoming);
        ShowPreview();
    }

    /// The sample stays when the host has no frame to give, as for the default transition.
    void Fetch(int side, Picture& picture) const {
        EffectImageDesc wanted = EffectImageDesc::Of(picture);
        DrawSamplePicture(side, wanted);
        if (m_context.previewCallback) m_context.previewCallback(side, m_position->value(), &wanted);
    }

    void ShowPreview() {
        if (m_renderer) {
            const float progress = Progress::OfFrame(m_position->value(), m_context.duration).ofFrame();
            m_renderer->Render({EffectImageDesc::Of(m_outgoing), EffectImageDesc::Of(m_incoming),
                                EffectImageDesc::Of(m_result)},
                               Progress::Still(progress));
        }
        m_preview->SetPicture(ConstPictureView(m_renderer ? m_result : m_outgoing));
    }

    EffectSettings m_settings;
    EffectFrameContext m_context;
    FrameGeometry m_geometry = GeometryOf(m_context);
    Standard m_standard = StandardFor(m_geometry.height == Lines(Standard::Pal));
    std::unique_ptr<Renderer> m_renderer;
    Picture m_outgoing{m_standard};
    Picture m_incoming{m_standard};
    Picture m_result{m_standard};
    PictureWidget* m_preview = new PictureWidget;
    QSlider* m_position = new QSlider(Qt::Horizontal);
};

}  // namespace

std::optional<EffectSettings> RunSettingsDialog(const EffectSettings& settings,
                                                const EffectFrameContext& context) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    InstallTranslations();
    SettingsDialog dialog(settings, context);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Settings();
}

}  // namespace vindral::basic
