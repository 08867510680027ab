#include "editor/shell/commands/output_commands.h"

#include <QMenu>
#include <QToolBar>

#include "devlib/halvo32.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/exporter.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/preview_wnd.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/tools/render_commands.h"
#include "editor/tools/save_clip_dlg.h"
#include "graphics/image_file.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

bool AgreesToShorten(int frames) {
    const QString question =
        OutputCommands::tr("A file on that drive can hold only the first %1. Save those?");
    return Ui().AskYesNo(question.arg(ToQString(TimecodeText(frames, DeviceTimecodeFormat()))).toStdString(),
                         {});
}

}  // namespace

OutputCommands::OutputCommands(CMainFrame& frame)
    : m_frame(frame), m_view(frame.View()), m_engine(m_view.Engine()) {
    AddSaving(frame.GetMenus().file);
    AddRendering(frame.GetMenus().render);
    connect(&m_view.Timeline(), &CTimelineWnd::SaveClipRequested, this, &OutputCommands::SaveClip);
    connect(&m_view.Timeline(), &CTimelineWnd::RenderTransitionRequested, this, [this](int transition) {
        ChangeRenders(tr("Render"), [&] { PreRenderTransition(&m_frame, m_engine, transition); });
    });
}

void OutputCommands::AddSaving(QMenu& menu) {
    const auto marked = [this] { return m_view.Timeline().MarkedRange(); };
    const auto ready = [this] { return m_view.CanPlay(); };
    const auto isMarked = [=] { return ready() && marked(); };

    menu.addSeparator();
    QAction* save = Add(
        menu,
        {"saveTimeline", tr("Save &timeline as AVI..."), {Qt::CTRL | Qt::Key_M}, Icon::Film, ready, [this] {
             SaveTimeline(WholeTimeline());
         }});
    Add(menu, {"saveMarked",
               tr("Save &marked range as AVI..."),
               {Qt::CTRL | Qt::SHIFT | Qt::Key_M},
               {},
               isMarked,
               [=, this] { SaveTimeline(*marked()); }});
    Add(menu, {"export", tr("&Export timeline..."), {Qt::CTRL | Qt::Key_E}, {}, ready, [this] {
                   Export(WholeTimeline());
               }});
    Add(menu, {"exportMarked",
               tr("E&xport marked range..."),
               {Qt::CTRL | Qt::SHIFT | Qt::Key_E},
               {},
               isMarked,
               [=, this] { Export(*marked()); }});
    QAction* grab =
        Add(menu, {"grabFrame", tr("&Grab frame..."), {Qt::CTRL | Qt::Key_F}, Icon::Camera, ready, [this] {
                       GrabFrame();
                   }});
    m_frame.GetMenus().toolBar.addActions({grab, save});
}

void OutputCommands::AddRendering(QMenu& menu) {
    const auto ready = [this] { return m_view.CanPlay(); };
    const auto isMarked = [this] { return m_view.CanPlay() && m_view.Timeline().MarkedRange(); };
    const auto render = [this](FrameRange range) {
        ChangeRenders(tr("Render"), [&] { PreRenderSegments(&m_frame, m_engine, range); });
    };

    Add(menu, {"renderAll", tr("Render &all effects"), {Qt::CTRL | Qt::Key_Return}, {}, ready, [=, this] {
                   render(WholeTimeline());
               }});
    Add(menu,
        {"renderMarked", tr("Render &marked range"), {Qt::SHIFT | Qt::Key_Return}, {}, isMarked, [=, this] {
             render(*m_view.Timeline().MarkedRange());
         }});
    Add(menu, {"renderTransitions", tr("Render &transitions"), {}, {}, ready, [this] {
                   ChangeRenders(tr("Render"), [this] { PreRenderTransitions(&m_frame, m_engine); });
               }});
    menu.addSeparator();
    Add(menu, {"deleteRenders", tr("&Delete renders"), {}, {}, ready, [this] {
                   ChangeRenders(tr("Delete renders"), [this] { m_engine.DiscardTempFiles(); });
               }});
}

FrameRange OutputCommands::WholeTimeline() const { return {0, m_engine.GetTimelineLength()}; }

fs::path OutputCommands::Suggestion(const QString& ending) const {
    return m_frame.Document().Folder() / ToPath(m_frame.Document().Title() + ending);
}

void OutputCommands::RunLongCommand(const std::function<void()>& work) {
    CTimelineWnd& timeline = m_view.Timeline();
    timeline.StopPlaybackAndWait();
    const int position = timeline.PlayHead();
    m_engine.ReopenSourceFiles();
    timeline.LockView();
    work();
    timeline.UnlockView();
    SetCallbackWindowHandle(m_frame.Handle());
    timeline.JumpToFrame(position, true);
}

void OutputCommands::ChangeRenders(const QString& name, const std::function<void()>& work) {
    // Even after a cancel: the renders that were finished by then stay.
    RunLongCommand(work);
    m_view.Timeline().CommitEdit(name);
}

void OutputCommands::SaveTimeline(FrameRange range) {
    SaveAvi(m_engine.GetSourceNameAt(range.start), range, {.timeline = &m_engine, .effects = &m_engine});
}

void OutputCommands::SaveClip(ClipRef ref) {
    const Clip* clip = m_engine.GetClip(ref);
    if (!clip) return;
    // Only an AVI file has frames to copy. Anything else is saved as the timeline shows it.
    if (!ref.isVideo() || clip->source->id.isGenerated()) return SaveTimeline(clip->range());

    const int atIn = MapClipFrameToSource(*clip, clip->in).frame;
    const int atOut = MapClipFrameToSource(*clip, clip->out()).frame;
    SaveAvi(clip->source->id.name, {std::min(atIn, atOut), clip->length},
            {.effects = &m_engine,
             .videoFilters = &clip->videoFilters,
             .audioFilters = &clip->audioFilters,
             .speed = clip->attr.speed,
             .sourceLength = std::abs(atOut - atIn) + 1});
}

void OutputCommands::SaveAvi(const fs::path& source, FrameRange range, const SaveOptions& options) {
    constexpr int kReferenceType = 1;
    const FileType types[] = {{tr("DV AVI file"), "avi"}, {tr("Reference AVI file"), "avi"}};
    RunLongCommand([&] {
        while (const auto target = AskForFileToSave(m_frame, tr("Save as AVI"), types, Suggestion(".avi"))) {
            CSaveClipDlg dialog(&m_frame);
            if (!dialog.Setup(source, range.start, range.last(), target->file,
                              target->type == kReferenceType))
                continue;
            if (dialog.Range() != range && !AgreesToShorten(dialog.Range().length)) continue;
            dialog.SetOptions(options);
            if (dialog.exec() == QDialog::Accepted)
                m_frame.ShowStatus(tr("Saved %1").arg(PathText(target->file)));
            break;
        }
    });
}

void OutputCommands::Export(FrameRange range) {
    const std::vector<Exporter> exporters = Exporter::LoadAll();
    if (exporters.empty()) return ShowMessage(tr("No export plug-in is installed.").toStdString());
    std::vector<FileType> types;
    for (const Exporter& exporter : exporters)
        types.push_back({ToQString(exporter.Name()), ToQString(exporter.Extension())});

    RunLongCommand([&] {
        const auto target =
            AskForFileToSave(m_frame, tr("Export"), types, Suggestion("." + types.front().extension));
        if (target && ExportTimeline(&m_frame, m_engine, range, exporters[target->type], target->file))
            m_frame.ShowStatus(tr("The export is finished."));
    });
}

void OutputCommands::GrabFrame() {
    const std::optional<Picture> frame = m_view.GrabFrameYuy2();
    if (!frame) return ShowMessage(tr("There is no picture to grab.").toStdString(), MessageKind::Warning);
    const Size size = DisplaySize(frame->standard(), m_view.Preview().IsWide());

    const FileType types[] = {{"PNG", "png"}, {"JPEG", "jpg"}, {"TIFF", "tif"}, {"BMP", "bmp"}};
    const QString ending = QString::asprintf("-%06d.png", m_view.Timeline().PlayHead());
    const std::optional<FileChoice> target =
        AskForFileToSave(m_frame, tr("Grab frame"), types, Suggestion(ending));
    if (!target) return;

    RgbPicture picture(frame->standard());
    ConvertToRgb(*frame, picture);
    if (const std::error_code error = IMG_Save_RGB(target->file, picture, size)) {
        return ShowLastErrorBox(error, target->file);
    }
    m_frame.ShowStatus(tr("Saved %1").arg(PathText(target->file)));
}

}  // namespace vindral
