#include "editor/timeline/dialogs/clip_properties.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/engine/edit/source.h"
#include "editor/engine/media/avi_thread.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

/// The header block, two of subcode and three of VAUX: the start of the first DIF sequence.
constexpr std::size_t kRecInfoBytes = 480;

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar('0')); }

QString DateText(const RecordingTime& time) {
    return QStringLiteral("%1/%2/%3").arg(time.year).arg(TwoDigits(time.month), TwoDigits(time.day));
}

QString TimeText(const RecordingTime& time) {
    return QStringLiteral("%1:%2:%3")
        .arg(TwoDigits(time.hour), TwoDigits(time.minute), TwoDigits(time.second));
}

QLabel* Value(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

std::optional<RecInfo> ReadRecInfo(const Clip& clip, int frame) {
    if (clip.source->id.type != SourceType::Avi || !clip.source->reader) return std::nullopt;
    const CAVIThread& reader = *clip.source->reader;
    const Standard standard = reader.GetStandard();
    RecInfo info{.file = clip.source->id.name,
                 .frame = MapClipFrameToSource(
                              clip, clip.positionAt(std::clamp(frame, clip.start, clip.range().last())))
                              .frame,
                 .standard = standard};

    // The rest of the frame stays as blank packs, which say nothing.
    Bytes dv(FrameBytes(standard), 0xFF);
    if (reader.ReadFramePart(info.frame, 0, ByteSpan(dv).first(kRecInfoBytes))) {
        info.recorded = ReadRecordingTime(dv);
        info.timecode = ReadFrameTimecode(dv, standard);
        info.wide = ScanFrameWide(dv, standard);
    }
    if (reader.ReadFrameDirect(info.frame, dv)) {
        if (const auto sound = FindAudioSource(dv, standard)) info.sound = sound->format;
    }
    info.reference = reader.GetFrameReference(info.frame);
    return info;
}

CRecInfoPage::CRecInfoPage(const RecInfo& info, QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    const QString none = tr("None");
    form->addRow(tr("File:"), Value(PathText(info.file)));
    form->addRow(tr("Frame:"), Value(QString::number(info.frame)));
    form->addRow(tr("Recording date:"), Value(info.recorded ? DateText(*info.recorded) : none));
    form->addRow(tr("Recording time:"), Value(info.recorded ? TimeText(*info.recorded) : none));
    const QString timecode = info.timecode
                                 ? ToQString(TimecodeText(info.timecode->frameNumber(info.standard),
                                                          {info.standard, info.timecode->dropFrame}))
                                 : none;
    form->addRow(tr("Time code:"), Value(timecode));
    form->addRow(tr("Picture:"), Value(info.wide ? QStringLiteral("16:9") : QStringLiteral("4:3")));
    const QString sound =
        info.sound ? tr("%1 Hz, %2 bits").arg(info.sound->rate).arg(info.sound->usesTwelveBits() ? 12 : 16)
                   : none;
    form->addRow(tr("Sound:"), Value(sound));
    if (info.reference) {
        form->addRow(tr("Source file:"), Value(PathText(info.reference->file)));
        form->addRow(tr("Source frame:"), Value(QString::number(info.reference->frame)));
    }
}

ClipPropertySheet::ClipPropertySheet(const Clip& clip, int frame, QWidget* parent) : QDialog(parent) {
    setWindowTitle(
        tr("Clip Properties - %1").arg(PathText(std::filesystem::path(clip.source->id.name).filename())));
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget;
    if (const std::optional<RecInfo> info = ReadRecInfo(clip, frame)) {
        pages->addTab(new CRecInfoPage(*info), tr("Rec Information"));
    } else {
        pages->addTab(Value(tr("This clip has no recording information.")), tr("Rec Information"));
    }
    // Wide enough for the caption, which names the file.
    constexpr int kCaptionRoom = 120;
    pages->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kCaptionRoom);
    layout->addWidget(pages);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vindral::timeline
