#include "wipe/ui/std_wipe_dlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTimer>

#include "widgets/qt_conversions.h"
#include "widgets/stepper.h"
#include "widgets/translations.h"
#include "wipe/duration_text.h"
#include "wipe/ui/wipe_thumb_page.h"

namespace vindral {
namespace {

/// A held duration button speeds up in NTSC's steps, for PAL too.
constexpr int kFramesInHeldSecond = 30;

void AddLabelled(QBoxLayout& row, const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    row.addWidget(label);
    row.addWidget(field);
}

}  // namespace

CStdWipeDlg::CStdWipeDlg(WipeSetupRecord& record, std::vector<WipeList> catalogue, QWidget* parent)
    : QDialog(parent),
      m_record(record),
      m_selection(std::move(catalogue), record),
      m_format{StandardFor(record.is25Frames != 0), record.dropFrame != 0},
      m_duration(std::max(record.duration, 1)),
      m_lists(new QComboBox),
      m_number(new Stepper(QStringLiteral("99999"))),
      m_tabs(new QTabBar),
      m_page(new CWipeThumbPage(m_selection,
                                [this](int entry) {
                                    m_selection.Mark(entry);
                                    ShowChoice();
                                })),
      m_durationField(new TimecodeStepper(m_format.standard)),
      m_customSetting(new QPushButton(tr("Custom Setting"))) {
    setWindowTitle(tr("Standard Wipe"));
    for (int index = 0; index < m_selection.listCount(); ++index) {
        m_lists->addItem(ToQString(m_selection.list(index).name));
    }
    m_lists->setCurrentIndex(m_selection.currentListIndex());
    m_page->setObjectName("page");
    m_number->setObjectName("number");
    m_number->findChild<QLineEdit*>()->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    m_durationField->SetHeldSecond(kFramesInHeldSecond);
    m_customSetting->setObjectName("customSetting");
    m_customSetting->setAutoDefault(false);
    m_customSetting->setEnabled(record.callback != nullptr);

    LayOut();
    Connect();
    ShowList();
    ShowDuration();
}

void CStdWipeDlg::LayOut() {
    auto* top = new QHBoxLayout;
    top->addWidget(m_lists, 1);
    AddLabelled(*top, tr("Wipe Number:"), m_number);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(frame))->addWidget(m_page, 0, Qt::AlignCenter);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* tabbedPage = new QVBoxLayout;
    tabbedPage->setSpacing(0);
    tabbedPage->addWidget(m_tabs);
    tabbedPage->addWidget(frame);

    auto* duration = new QHBoxLayout;
    AddLabelled(*duration, tr("Duration :"), m_durationField);
    duration->addStretch();
    duration->addWidget(m_customSetting);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tabbedPage);
    layout->addLayout(duration);
    layout->addWidget(buttons);
}

void CStdWipeDlg::Connect() {
    connect(m_lists, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_selection.SelectList(index);
        ShowList();
    });
    connect(m_tabs, &QTabBar::currentChanged, m_page, &CWipeThumbPage::ShowTab);
    connect(m_number, &Stepper::editingFinished, this, &CStdWipeDlg::ApplyTypedNumber);
    connect(m_number, &Stepper::Stepped, this, [this](int amount) {
        ApplyTypedNumber();
        m_selection.StepMark(amount < 0 ? -1 : 1);
        ShowChoice();
    });
    connect(m_durationField, &Stepper::editingFinished, this, &CStdWipeDlg::ApplyTypedDuration);
    connect(m_durationField, &Stepper::Stepped, this, [this](int frames) {
        ApplyTypedDuration();
        m_duration = StepWipeDuration(m_duration, frames);
        ShowDuration();
    });
    connect(m_customSetting, &QPushButton::clicked, this, &CStdWipeDlg::RunCustomSetting);
}

bool CStdWipeDlg::Run() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    if (m_selection.isCustom()) QTimer::singleShot(0, m_customSetting, &QPushButton::click);
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result() == Accepted;
}

void CStdWipeDlg::ShowList() {
    while (m_tabs->count() > 0) m_tabs->removeTab(0);
    for (const std::string& name : m_selection.currentList().tabNames) {
        m_tabs->addTab(ToQString(name).replace('&', "&&"));
    }
    ShowChoice();
}

void CStdWipeDlg::ShowChoice() {
    if (const auto marked = m_selection.markedIndex()) m_tabs->setCurrentIndex(*marked / kCellsPerTab);
    m_page->ShowTab(m_tabs->currentIndex());
    ShowNumber();
}

void CStdWipeDlg::ShowNumber() {
    const CWipeEntry* entry = m_selection.markedEntry();
    m_number->SetText(entry ? QString::number(entry->wipeNumber) : QString());
}

void CStdWipeDlg::ShowDuration() {
    m_durationField->SetText(ToQString(WipeDurationText(m_duration, m_format)));
}

void CStdWipeDlg::ApplyTypedNumber() {
    bool isNumber = false;
    const int number = m_number->text().toInt(&isNumber);
    const CWipeEntry* marked = m_selection.markedEntry();
    const bool isNew = isNumber && (!marked || marked->wipeNumber != number);
    // Otherwise the tab stays, which the user may just have turned to.
    if (isNew && m_selection.MarkNumber(number)) return ShowChoice();
    ShowNumber();
}

void CStdWipeDlg::ApplyTypedDuration() {
    const std::string text = m_durationField->text().toStdString();
    if (text != WipeDurationText(m_duration, m_format)) m_duration = ParseWipeDuration(text, m_format);
    ShowDuration();
}

void CStdWipeDlg::RunCustomSetting() {
    ApplyTypedNumber();
    ApplyTypedDuration();
    if (parentWidget()) parentWidget()->activateWindow();
    hide();
    const bool accepted = RunHostEditor();
    m_selection.SetCustom(accepted);
    ShowChoice();
    if (!accepted) return show();
    m_duration = std::max(m_record.callback(WIPE_CB_GET_DURATION, 0, nullptr), 1);
    ShowDuration();
    accept();
}

bool CStdWipeDlg::RunHostEditor() {
    m_record.callback(WIPE_CB_SET_DURATION, m_duration, nullptr);
    WipeName name;
    if (const CWipeEntry* entry = m_selection.markedEntry()) {
        name = WipeName::FromText(entry->pattern->name());
        const Bytes block = entry->pattern->block();
        m_record.callback(WIPE_CB_SET_PATTERN, reinterpret_cast<std::intptr_t>(block.data()),
                          reinterpret_cast<void*>(block.size()));
    }
    return m_record.callback(WIPE_CB_RUN_EDITOR, 0, &name) == 1;
}

void CStdWipeDlg::accept() {
    ApplyTypedNumber();
    ApplyTypedDuration();
    m_selection.WriteTo(m_record, m_duration);
    if (m_selection.isCustom() && m_record.callback) {
        WipeName name;
        m_record.callback(WIPE_CB_GET_NAME, 0, &name);
        name.bytes.back() = '\0';
        m_record.name = m_record.nameCopy = name;
    }
    QDialog::accept();
}

bool RunStandardWipeDialog(WipeSetupRecord& record) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    InstallTranslations();
    return CStdWipeDlg(record, BuildCatalogue(ReadListFile()), QApplication::activeWindow()).Run();
}

}  // namespace vindral
