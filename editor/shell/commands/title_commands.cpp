#include "editor/shell/commands/title_commands.h"

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/commands/title_session.h"
#include "editor/shell/cutdeck_view.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/user_interface.h"

namespace vindral {

using FirstPage = CTextSetting::FirstPage;

TitleCommands::TitleCommands(CCutdeckView& view) : m_view(view), m_timeline(view.Timeline()) {
    connect(&m_timeline, &CTimelineWnd::AddTitleRequested, this, &TitleCommands::AddTitle);
    connect(&m_timeline, &CTimelineWnd::EditTitleRequested, this,
            [this](int title) { OpenEditor(title, tr("Edit Title"), FirstPage::Attributes); });
    connect(&m_timeline, &CTimelineWnd::TitleMotionRequested, this,
            [this](int title) { OpenEditor(title, tr("Edit Title"), FirstPage::Motion); });
    connect(&m_timeline, &CTimelineWnd::PositionChanged, this, [this] {
        if (m_sheet && m_session->HoldsFrame()) m_sheet->ReturnToCanvas();
    });
}

TitleCommands::~TitleCommands() = default;

void TitleCommands::OnNotification(Notification, int) {
    if (m_sheet && m_session->HasLoopEnded()) m_sheet->ReturnToCanvas();
}

bool TitleCommands::PrepareToClose() {
    if (m_sheet) m_sheet->accept();
    return true;
}

void TitleCommands::AddTitle(int row, FrameRange range) {
    const int title =
        m_view.Engine().InsertTitle(range, {}, {}, std::make_shared<CTitleObj>(MakeNewTitle(row)));
    if (title != kNone) OpenEditor(title, tr("Add Title"), FirstPage::Attributes);
}

void TitleCommands::OpenEditor(int title, const QString& editName, FirstPage page) {
    const TimecodeFormat counting = DeviceTimecodeFormat();
    // A place that the user chose beside a 4:3 picture would cover part of a wide one.
    const bool wide = IsWideEditMode();
    const bool firstInWideProject = wide && !m_placedInWideProject;
    m_placedInWideProject = wide;
    const CTextSetting::Setup setup{{counting.standard, wide}, counting.dropFrame, page, firstInWideProject};
    m_session = std::make_unique<TitleSession>(m_view, title);
    m_sheet = std::make_unique<CTextSetting>(m_session->Object(), m_session->Motion(), setup, *m_session,
                                             *m_session);
    connect(m_sheet.get(), &QDialog::finished, this,
            [this, editName](int result) { CommitTitleSheet(result == QDialog::Accepted, editName); });
    m_session->LeaveRoomFor(m_sheet->sizeHint().width());
    m_sheet->ShowSheet();
}

void TitleCommands::CommitTitleSheet(bool accepted, const QString& editName) {
    // The sheet is in the middle of closing.
    CTextSetting* const sheet = m_sheet.release();
    sheet->deleteLater();

    if (accepted) {
        const WaitCursor wait;
        const CTitleObj title = sheet->EditedTitle();
        if (title.elements().empty()) {
            m_view.Engine().DeleteTitle(m_session->Index());
        } else {
            m_session->Store(title, sheet->EditedMotion());
        }
    }
    m_session.reset();
    if (accepted) {
        m_timeline.CommitEdit(editName);
    } else {
        m_timeline.DiscardEdit();
    }
    m_view.setFocus();
}

}  // namespace vindral
