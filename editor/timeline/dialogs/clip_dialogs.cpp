#include "editor/timeline/dialogs/clip_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "devlib/halvo32.h"
#include "editor/effects/ui/duration_field.h"
#include "graphics/image_file.h"
#include "platform/settings.h"
#include "widgets/color_button.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

constexpr int kFastestPercent = 10'000;
constexpr int kLongestColourClip = 1'000'000;
constexpr const char* kFolderKey = "MediaFolder";

/// Labelled fields above OK and Cancel.
class FormDialog : public QDialog {
public:
    FormDialog(QWidget* parent, const QString& title) : QDialog(parent), m_form(new QFormLayout(this)) {
        setWindowTitle(title);
        m_form->setSizeConstraint(QLayout::SetFixedSize);
    }

    template <class Field>
    Field& Add(const QString& label, Field* field) {
        m_form->addRow(label, field);
        return *field;
    }

    bool Run() {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        m_form->addRow(buttons);
        return exec() == QDialog::Accepted;
    }

private:
    QFormLayout* m_form;
};

QString TimeText(int frames) { return ToQString(TimecodeText(frames, DeviceTimecodeFormat())); }

int LengthAfter(const Clip& clip, SpeedChoice choice) {
    if (choice.keepLength || choice.speed == 0) return clip.length;
    const std::int64_t material = clip.hasNormalSpeed() ? clip.length : clip.attr.baseLength;
    return static_cast<int>(
        std::clamp<std::int64_t>(material * kNormalSpeed / std::abs(choice.speed), 1, kMaxTimelineFrames));
}

/// In both cases, since cameras and older systems write capitals.
QString Patterns(const std::vector<std::string>& extensions) {
    QStringList patterns;
    for (const std::string& extension : extensions) {
        patterns << "*." + ToQString(extension) << "*." + ToQString(extension).toUpper();
    }
    return " (" + patterns.join(' ') + ")";
}

}  // namespace

std::optional<int> ClipDialogs::AskDuration(QWidget* parent, int frames, int least, int most) {
    FormDialog dialog(parent, tr("Duration"));
    auto& duration =
        dialog.Add(tr("&Duration:"), new DurationField(DeviceTimecodeFormat(), frames, least, most));
    dialog.Add(tr("At most:"), new QLabel(TimeText(most)));
    duration.selectAll();
    return dialog.Run() ? std::optional(duration.Frames()) : std::nullopt;
}

std::optional<SpeedChoice> ClipDialogs::AskSpeed(QWidget* parent, const Clip& clip) {
    FormDialog dialog(parent, tr("Speed"));
    auto& percent = dialog.Add(tr("&Speed:"), new QSpinBox);
    auto& reverse = dialog.Add({}, new QCheckBox(tr("Play &backwards")));
    auto& keepLength = dialog.Add({}, new QCheckBox(tr("&Keep the duration")));
    auto& duration = dialog.Add(tr("Duration:"), new QLabel);
    percent.setRange(0, kFastestPercent);
    percent.setSingleStep(5);
    percent.setSuffix(" %");
    percent.setToolTip(tr("At 0 % the clip holds its first frame."));
    percent.setValue(std::abs(clip.attr.speed));
    percent.selectAll();
    reverse.setChecked(clip.attr.speed < 0);

    const auto choice = [&] {
        return SpeedChoice{reverse.isChecked() ? -percent.value() : percent.value(), keepLength.isChecked()};
    };
    const auto showDuration = [&] { duration.setText(TimeText(LengthAfter(clip, choice()))); };
    QObject::connect(&percent, &QSpinBox::valueChanged, showDuration);
    QObject::connect(&keepLength, &QCheckBox::toggled, showDuration);
    showDuration();
    return dialog.Run() ? std::optional(choice()) : std::nullopt;
}

std::optional<ColourChoice> ClipDialogs::AskColour(QWidget* parent, const ColourChoice& start) {
    FormDialog dialog(parent, tr("Colour Clip"));
    auto& colour = dialog.Add(tr("&Colour:"), new ColorButton);
    colour.SetColor(ToQColor(start.colour.colour));
    DurationField* duration = nullptr;
    if (start.length) {
        duration = &dialog.Add(tr("&Duration:"), new DurationField(DeviceTimecodeFormat(), *start.length, 1,
                                                                   kLongestColourClip));
    }
    auto& tone = dialog.Add({}, new QCheckBox(tr("With a test &tone")));
    tone.setChecked(start.colour.tone);
    if (!dialog.Run()) return std::nullopt;
    return ColourChoice{{ToRgb(colour.Color()), tone.isChecked()},
                        duration ? std::optional(duration->Frames()) : std::nullopt};
}

std::vector<std::filesystem::path> ClipDialogs::AskFiles(QWidget* parent) {
    const std::vector<std::string> images = IMG_GetExtensionList(ImageAccess::Load);
    std::vector<std::string> all{"avi", "wav"};
    all.insert(all.end(), images.begin(), images.end());
    const QStringList filters{tr("Video, sound and images") + Patterns(all),
                              tr("DV AVI files") + Patterns({"avi"}), tr("WAV files") + Patterns({"wav"}),
                              tr("Images") + Patterns(images)};

    const QString folder = ToQString(ApplicationProfile().GetString(kConfigSection, kFolderKey));
    std::vector<std::filesystem::path> files;
    for (const QString& name :
         QFileDialog::getOpenFileNames(parent, tr("Add Files"), folder, filters.join(";;"), nullptr,
                                       QFileDialog::HideNameFilterDetails)) {
        files.push_back(ToPath(name));
    }
    if (!files.empty())
        ApplicationProfile().SetString(kConfigSection, kFolderKey, files.front().parent_path());
    return files;
}

}  // namespace vindral::timeline
