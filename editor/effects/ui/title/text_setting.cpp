#include "editor/effects/ui/title/text_setting.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QTabWidget>

#include "editor/effects/title/title_defaults.h"
#include "editor/effects/ui/dialog_controls.h"
#include "editor/effects/ui/title/element_panel.h"
#include "editor/effects/ui/title/image_choice.h"
#include "editor/effects/ui/title/text_attribute_page.h"
#include "editor/effects/ui/title/text_colors.h"
#include "editor/effects/ui/title/text_fx_page.h"
#include "editor/effects/ui/title/title_canvas.h"
#include "graphics/title_compositing.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr WindowPlace kPlace{"TtlWindowLeft", "TtlWindowTop"};
/// From the preview window's left edge: just clear of a picture at its normal size.
constexpr int kDefaultOffset = 644;
constexpr int kGap = 5;

}  // namespace

CTextSetting::CTextSetting(const CTitleObj& title, const TitleMotion& motion, const Setup& setup,
                           TitleTimeline& timeline, TitlePreview& preview)
    : QDialog(preview.Window().window()),
      m_timeline(timeline),
      m_preview(preview),
      m_draft(title, setup.format, setup.firstPage == FirstPage::Attributes),
      m_motion(motion),
      m_clearOfPicture(setup.clearOfPicture),
      m_canvas(new TitleCanvas(preview, m_draft, m_options)),
      m_attributes(new CTextAttributePage(m_draft)),
      m_colors(new CTextColors(m_draft)),
      m_panel(new ElementPanel(m_options)) {
    if (Ui().IsKeyDown(Key::Shift)) m_draft.AddDefaultText();
    AcceptDropsOn(*this);
    AcceptDropsOn(*parentWidget());
    setAttribute(Qt::WA_ShowWithoutActivating, m_draft.IsEditing());
    BuildPages(setup);
    ConnectCanvas();
}

CTextSetting::~CTextSetting() {
    if (!m_closed) CloseCancel();
}

void CTextSetting::BuildPages(const Setup& setup) {
    auto* motion = new CTextFxPage(m_motion, m_timeline, {setup.format.standard, setup.dropFrame});
    connect(motion, &CTextFxPage::TimelineTouched, this, &CTextSetting::ReturnToCanvas);
    connect(motion, &CTextFxPage::LoopPlayRequested, this, &CTextSetting::PlayMotionLoop);

    auto* pages = new QTabWidget(this);
    pages->addTab(m_attributes, tr("Attributes"));
    pages->addTab(m_colors, tr("Color"));
    pages->addTab(motion, tr("Motion"));
    if (setup.firstPage == FirstPage::Motion) pages->setCurrentWidget(motion);

    auto* sheet = new QVBoxLayout(this);
    sheet->setSizeConstraint(QLayout::SetFixedSize);
    sheet->addWidget(pages);
    sheet->addWidget(m_panel);
    sheet->addWidget(MakeOkCancel(*this));
}

void CTextSetting::ConnectCanvas() {
    connect(m_canvas, &TitleCanvas::Touched, this, &CTextSetting::ReturnToCanvas);
    connect(m_canvas, &TitleCanvas::SelectionChanged, this, &CTextSetting::ShowSelection);
    connect(m_canvas, &TitleCanvas::Redrawn, this, &CTextSetting::UpdateStatusText);
    connect(m_canvas, &TitleCanvas::MbcsTextBegun, m_attributes, &CTextAttributePage::SelectMbcsFont);

    const auto redraw = [this] {
        ReturnToCanvas();
        m_canvas->RedrawCanvas();
    };
    for (ElementPage* page : std::initializer_list<ElementPage*>{m_attributes, m_colors}) {
        connect(page, &ElementPage::LettersChanged, m_canvas, redraw);
        connect(page, &ElementPage::LettersChanged, this, &CTextSetting::RefreshSample);
        connect(page, &ElementPage::StyleChanged, this, &CTextSetting::RefreshSample);
        connect(page, &ElementPage::ChoiceMade, m_canvas, &TitleCanvas::FocusEditControl);
    }
    connect(m_panel, &ElementPanel::OptionsChanged, m_canvas, redraw);
    connect(m_panel, &ElementPanel::OptionsChanged, m_canvas, &TitleCanvas::FocusEditControl);
    connect(m_panel, &ElementPanel::CommandChosen, m_canvas,
            [this](ElementCommand command) { Run(command); });
    connect(m_panel, &ElementPanel::PreviewRequested, this, &CTextSetting::UpdateLivePreview);
}

void CTextSetting::ShowSheet() {
    if (m_draft.HasUnreadableImage()) ShowImageFileError();
    ShowSelection();
    PlaceWindow();
    show();
}

void CTextSetting::PlaceWindow() {
    const bool restored = kPlace.restore(*this);
    const std::optional<QPoint> beside = BesideThePicture();
    if (restored && !(m_clearOfPicture && beside && CoversThePicture())) return;
    if (beside) return move(*beside);
    // Over the picture's right side, then.
    const QWidget& window = m_preview.Window();
    const QRect screen = window.screen()->availableGeometry();
    move(std::max(screen.right() - sizeHint().width(), screen.left()), window.mapToGlobal(QPoint()).y());
}

std::optional<QPoint> CTextSetting::BesideThePicture() const {
    const QWidget& window = m_preview.Window();
    const QPoint beside =
        window.mapToGlobal(QPoint(std::max(kDefaultOffset, m_preview.PictureRect().right() + kGap), 0));
    const QRect screen = window.screen()->availableGeometry();
    if (beside.x() + sizeHint().width() > screen.right() + 1) return std::nullopt;
    return beside;
}

bool CTextSetting::CoversThePicture() const {
    const QRect picture = m_preview.PictureRect();
    const QRect shown(m_preview.Window().mapToGlobal(picture.topLeft()), picture.size());
    return QRect(pos(), sizeHint()).intersects(shown);
}

void CTextSetting::done(int result) {
    if (m_closed) return;
    result == Accepted ? CloseOk() : CloseCancel();
    QDialog::done(result);
}

void CTextSetting::CloseOk() {
    if (Ui().IsKeyDown(Key::Control)) m_supersampling = kFineSupersampling;
    Close();
}

void CTextSetting::CloseCancel() { Close(); }

void CTextSetting::SaveSettings() {
    kPlace.save(*this);
    m_options.write();
}

void CTextSetting::Close() {
    m_closed = true;
    // What is still being typed counts, on the canvas and in a field.
    QGuiApplication::inputMethod()->commit();
    if (QWidget* field = focusWidget()) field->clearFocus();

    SaveDefaultText(m_draft.Current());
    SaveSettings();

    ReturnToCanvas();
    m_timeline.StopPlaybackAndWait();
    // At once: the timeline and the preview that it was given need not outlast the closing.
    delete m_canvas;
}

void CTextSetting::AcceptDropsOn(QWidget& window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool CTextSetting::eventFilter(QObject* watched, QEvent* event) {
    if (m_closed || (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)) return false;
    auto& drag = static_cast<QDropEvent&>(*event);
    if (const auto file = TakeDroppedFile(drag)) {
        const QPoint point = static_cast<QWidget*>(watched)->mapToGlobal(drag.position().toPoint());
        // Later, since the program that the file came from waits for this call to return.
        const auto add = [this, file, point] { m_canvas->AddImageAtCursor(*file, point); };
        QMetaObject::invokeMethod(m_canvas, add, Qt::QueuedConnection);
    }
    return true;
}

void CTextSetting::ShowSelection() {
    const Size full = DisplaySize(m_draft.Format().standard, m_draft.Format().wide);
    if (m_draft.IsEditing() && m_preview.PictureRect().height() < full.height)
        m_preview.RequestFullPreviewSize();

    m_attributes->FillControls();
    m_colors->FillControls();
    RefreshSample();
    m_canvas->RedrawCanvas();
    m_canvas->FocusEditControl();
}

void CTextSetting::RefreshSample() { m_panel->RefreshSample(m_draft.Current()); }

void CTextSetting::UpdateStatusText() {
    const CTextObj& element = m_draft.Current();
    setWindowTitle(tr("Title") + QString::asprintf("    X:Y[%03d:%03d] WxH[%03dx%03d]", element.position.x,
                                                   element.position.y, element.box.width(),
                                                   element.box.height()));
}

void CTextSetting::Run(ElementCommand command) {
    ReturnToCanvas();
    switch (command) {
    case ElementCommand::NewText: m_draft.NewTextElement(); break;
    case ElementCommand::NewImage:
        if (const auto file = ChooseImageFile(this)) m_draft.NewImageElement(*file);
        break;
    case ElementCommand::Copy: m_draft.CopyElement(); break;
    case ElementCommand::Delete: m_draft.DeleteElement(); break;
    case ElementCommand::MoveFront: m_draft.MoveElementFront(); break;
    case ElementCommand::MoveBack: m_draft.MoveElementBack(); break;
    case ElementCommand::CenterVertically: m_draft.CenterVertically(); break;
    case ElementCommand::CenterHorizontally: m_draft.CenterHorizontally(); break;
    }
    ShowSelection();
}

void CTextSetting::EnterStage(Stage stage) {
    m_stage = stage;
    if (m_canvas) m_canvas->StandAside(stage != Stage::Canvas);
}

void CTextSetting::ReturnToCanvas() {
    const Stage left = m_stage;
    // First, since what follows reports back that playback has ended or the picture has changed.
    EnterStage(Stage::Canvas);
    if (left == Stage::LivePreview) m_preview.ReleaseFrame();
    if (left == Stage::Loop) m_timeline.StopPlaybackAndWait();
}

void CTextSetting::UpdateLivePreview() {
    ReturnToCanvas();
    m_timeline.StopPlaybackAndWait();
    const std::optional<MergedTitle> merged = m_draft.Title().MergeElements(m_draft.Format());
    std::optional<Picture> picture = m_preview.PlainFrame();
    if (!merged || !picture) return;
    EffTextCalculate(merged->raster, *picture, {merged->rect.left, merged->rect.top});
    m_preview.HoldFrame(*picture);
    EnterStage(Stage::LivePreview);
}

void CTextSetting::PlayMotionLoop() {
    if (m_timeline.IsPlaying()) {
        m_timeline.TogglePause();
        return;
    }
    ReturnToCanvas();
    if (m_timeline.PlayMotionLoop(EditedTitle(), m_motion)) EnterStage(Stage::Loop);
}

}  // namespace vindral
