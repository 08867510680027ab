#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/clip_points.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/source_files.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/mlt_avi.h"
#include "platform/file.h"
#include "platform/language.h"

namespace vindral {
namespace {

const Source* SourceOf(const EditList& list, ClipRef ref) {
    const Clip* clip = list.FindClip(ref);
    return clip ? clip->source.get() : nullptr;
}

bool ShowsGenerated(const EditList& list, ClipRef ref) {
    const Source* source = SourceOf(list, ref);
    return source && source->id.isGenerated();
}

std::string PictureName(const EditList& list, ClipRef ref) {
    return ShowsGenerated(list, ref) ? SourceOf(list, ref)->id.name : std::string();
}

/// A slowed clip's positions reach past its source.
int FrameInSource(const ClipHit& hit) {
    return edit::NearestSourceFrame(*hit.clip, MapClipFrameToSource(*hit.clip, hit.position).frame);
}

}  // namespace

std::shared_ptr<Source> CMltAvi::OpenSourceOfClip(const SourceId& id) {
    if (Modes().m_bLoadingProject && !id.isGenerated() && !FileExists(id.name)) {
        m_missingFiles.push_back(id.name);
        return nullptr;
    }
    try {
        return edit::OpenSource(id);
    } catch (const std::bad_alloc&) {
        ShowFileMessage(JapaneseMessage("メモリが確保できません。", "There is not enough memory."), id.name);
        return nullptr;
    }
}

void CMltAvi::ReportMissingFiles() {
    constexpr std::size_t kMostNames = 12;
    const std::vector<std::string> missing = std::exchange(m_missingFiles, {});
    if (missing.empty()) return;
    std::string names = missing.front();
    for (std::size_t i = 1; i < std::min(missing.size(), kMostNames); ++i) names += "\n" + missing[i];
    if (missing.size() > kMostNames) names += "\n...";
    ShowFileMessage(
        JapaneseMessage("プロジェクトで指定されたメディアファイルの一部が見つかりません。\n"
                        "これらのファイルを無視して読み込みを続けます。",
                        "Some media files of the project were not found. It is opened without them."),
        names);
}

void CMltAvi::ParkSources() { m_model->sources.ParkSources(); }

void CMltAvi::FreeParkedSources() { m_model->sources.FreeParkedSources(); }

std::shared_ptr<Source> CMltAvi::FindSourceByName(const std::string& name) const {
    return m_model->sources.FindSourceByName(name);
}

std::shared_ptr<Source> CMltAvi::AcquireSource(const SourceId& id) { return m_model->sources.Acquire(id); }

void CMltAvi::PrepareSourcesForJob(AviJob job) {
    for (const auto& source : m_model->sources.OpenSources()) {
        // The modes carry the numbers of the jobs that set them.
        if (source->id.type != SourceType::Wav) source->reader->SetMode(static_cast<TransportMode>(job));
        source->reader->ResetAudioState(job);
    }
}

bool CMltAvi::IsMainAvClipGenerated(int clip) const { return ShowsGenerated(List(), MainAvClip(clip)); }

bool CMltAvi::IsInsertAvClipGenerated(int clip) const { return ShowsGenerated(List(), InsertAvClip(clip)); }

std::string CMltAvi::GetMainAvClipPictureName(int clip) const {
    return PictureName(List(), MainAvClip(clip));
}

std::string CMltAvi::GetInsertAvClipPictureName(int clip) const {
    return PictureName(List(), InsertAvClip(clip));
}

CAVIThread* CMltAvi::GetClipSource(ClipRef clip) const {
    const Source* source = SourceOf(List(), clip);
    return source ? source->reader.get() : nullptr;
}

int CMltAvi::GetClipAudioRate(ClipRef clip) const {
    const Source* source = SourceOf(List(), clip);
    return source ? edit::GetSourceAudioRate(*source) : 0;
}

bool CMltAvi::ReplaceMainAvClipSource(int clip, const SourceId& generated, int length) {
    const EditBracket bracket(*this);
    return bracket && edit::ReplaceClipSource(*m_model, MainAvClip(clip), generated, length);
}

bool CMltAvi::ReplaceInsertAvClipSource(int clip, const SourceId& generated, int length) {
    const EditBracket bracket(*this);
    return bracket && edit::ReplaceClipSource(*m_model, InsertAvClip(clip), generated, length);
}

std::string CMltAvi::GetSourceNameAt(int frame) const {
    const auto hit = List().MapPictureFrame(frame);
    return hit ? hit->clip->source->id.name : std::string();
}

const CNoBufferingFile* CMltAvi::GetFrameFileAt(int frame) const {
    const auto hit = List().MapPictureFrame(frame);
    return hit ? hit->clip->source->reader->GetPieceFile(FrameInSource(*hit)) : nullptr;
}

std::uint64_t CMltAvi::GetFrameFileOffsetAt(int frame) const {
    const auto hit = List().MapPictureFrame(frame);
    return hit ? hit->clip->source->reader->GetFramePosition(FrameInSource(*hit)) : 0;
}

bool CMltAvi::IsWideSourceAt(int frame) const {
    const auto hit = List().MapPictureFrame(frame);
    return hit && hit->clip->source->reader->IsWideScreen();
}

bool CMltAvi::IsWideSourceAtPlayPosition() const {
    return IsWideSourceAt(IsBusy() ? GetStatusFrame() : GetCurrentFrame());
}

void CMltAvi::StoreSourceFileTimes() {
    for (const auto& source : m_model->sources.OpenSources()) {
        if (source->id.isStill()) source->fileTime = FileTime(source->id.name);
    }
    for (const Title& title : List().Titles()) title.object->SaveImageTimes();
}

std::optional<std::string> CMltAvi::IsSourceFileChanged(int index) const {
    const auto sources = m_model->sources.OpenSources();
    if (index < 0 || index >= std::ssize(sources) || !sources[index]->id.isStill()) return std::nullopt;
    const Source& still = *sources[index];
    const auto time = FileTime(still.id.name);
    return time && time != still.fileTime ? std::optional(still.id.name) : std::nullopt;
}

bool CMltAvi::CheckTitleBitmapsChanged(bool release) {
    const auto hasChanged = [](const Title& title) { return title.object->CheckImagesChanged(false); };
    if (std::ranges::none_of(List().Titles(), hasChanged)) return false;
    if (!release) return true;

    const EditBracket bracket(*this);
    for (int index = 0; bracket && List().HasTitle(index); ++index) {
        if (!GetTitleObject(index)->CheckImagesChanged(true)) continue;
        BuildTitleOverlay(index);
        edit::DiscardTitleRender(*m_model, index);
    }
    return true;
}

void CMltAvi::CloseSourceFiles() {
    if (IsBusy() || IsRendering()) return;
    m_bSourcesClosed |= edit::CloseSourceFiles(m_model->sources);
    m_reopenChangedTimeline = false;
}

bool CMltAvi::ReopenSourceFiles() {
    if (!m_bSourcesClosed) return m_reopenChangedTimeline;
    const EditBracket bracket(*this);
    if (!bracket) return false;
    // First, because a message about a lost file lets the windows ask for a frame.
    m_bSourcesClosed = false;
    m_reopenChangedTimeline = edit::ReopenSourceFiles(*m_model);
    return m_reopenChangedTimeline;
}

void CMltAvi::RefitClipsOfSource(const Source& source, bool remove) {
    if (const EditBracket bracket{*this}) edit::RefitClipsOfSource(*m_model, source, remove);
}

}  // namespace vindral
