#include "editor/shell/settings/settings_sheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/shell/settings/settings_form.h"
#include "editor/shell/settings/temp_folders_page.h"

namespace vindral {
namespace {

constexpr int kLongestDefault = 18000;
constexpr int kMostUndoSteps = 1000;
constexpr int kLongestSyncOffset = 30;

}  // namespace

SettingsSheet::SettingsSheet(Preferences preferences, QWidget* parent)
    : QDialog(parent), m_chosen(std::move(preferences)) {
    setWindowTitle(tr("Edit Setting"));
    auto* pages = new QTabWidget;
    pages->setUsesScrollButtons(false);
    pages->addTab(MakeDefaultsPage(), tr("Default Settings"));
    pages->addTab(MakeFormatPage(), tr("Video and Sound"));
    pages->addTab(MakeRecordingPage(), tr("Sync Recording"));
    pages->addTab(new TempFoldersPage(m_chosen.tempPlaces), tr("Temporary Folders"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(pages);
    column->addWidget(buttons);
}

QWidget* SettingsSheet::MakeDefaultsPage() {
    auto* page = new SettingsForm;
    EditDefaults& edit = m_chosen.edit;
    page->AddNumber(tr("&Transitions:"), edit.transitionFrames, 1, kLongestDefault, tr("frames"));
    page->AddCheck(tr("Transitions fade the &sound too"), edit.crossfade);
    page->AddCheck(tr("Fix total frames"), m_chosen.holdTotalFrames);
    page->AddRadios(tr("Frames to make up:"), m_chosen.holdType, {tr("From A"), tr("To B"), tr("Both")});
    page->AddNumber(tr("Stills and &colour clips:"), edit.stillFrames, 1, kLongestDefault, tr("frames"));
    page->AddNumber(tr("T&itles:"), edit.titleFrames, 1, kLongestDefault, tr("frames"));
    page->AddList(tr("&Ripple moves:"), m_chosen.rippleType,
                  {{tr("What starts after the edit"), RippleType::StartingAfter},
                   {tr("What ends after the edit"), RippleType::EndingAfter}});
    page->AddTimecode(tr("Timeline &begins at:"), m_chosen.beginTimecode, DeviceTimecodeFormat());
    page->AddNumber(tr("&Undo steps:"), edit.undoSteps, 1, kMostUndoSteps);
    return page;
}

QWidget* SettingsSheet::MakeFormatPage() {
    auto* page = new SettingsForm;
    page->AddList(tr("Video &standard:"), m_chosen.standard,
                  {{"NTSC (720 × 480)", Standard::Ntsc}, {"PAL (720 × 576)", Standard::Pal}});
    page->AddCheck(tr("&Drop-frame time code (NTSC)"), m_chosen.dropFrame);
    page->AddCheck(tr("Edit and record in &16:9"), m_chosen.wide);
    page->AddList(tr("&Audio rate:"), m_chosen.audioRate,
                  {{tr("48 kHz, 16 bits"), 48000},
                   {tr("44.1 kHz, 16 bits"), 44100},
                   {tr("32 kHz, 16 bits"), ProjectAudioRate::k32kHz16Bit},
                   {tr("32 kHz, 12 bits"), ProjectAudioRate::k32kHz12Bit}});
    page->AddList(tr("A &paused picture shows:"), m_chosen.pauseField,
                  {{tr("The whole frame"), 0}, {tr("The first field"), 1}, {tr("The second field"), 2}});
    page->AddCheck(tr("Preview at &full resolution"), m_chosen.fullSizeOverlay);
    return page;
}

QWidget* SettingsSheet::MakeRecordingPage() {
    auto* page = new SettingsForm;
    page->AddNote(
        tr("A deck takes some frames to follow a command. These allow for that, so that a recording "
           "begins and ends on its frame."));
    page->AddNumber(tr("From record to the &first frame:"), m_chosen.syncDelay, 0, kLongestSyncOffset,
                    tr("frames"));
    page->AddNumber(tr("From the &last frame to pause:"), m_chosen.syncFlying, -kLongestSyncOffset,
                    kLongestSyncOffset, tr("frames"));
    page->AddNumber(tr("&Step before record pause:"), m_chosen.syncTiming, -kLongestSyncOffset,
                    kLongestSyncOffset, tr("frames"));
    return page;
}

}  // namespace vindral
