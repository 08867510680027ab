#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/project/project_file.h"
#include "editor/engine/project/title_overlays.h"
#include "platform/file.h"
#include "platform/language.h"
#include "platform/scoped_value.h"

namespace vindral {
namespace {

project::Plugins PluginsOf(CMltAvi& engine) {
    return {engine.EffectDriver(), engine.VideoFilterDriver(), engine.AudioFilterDriver()};
}

std::string ComplaintAbout(const ArchiveError& error) {
    const auto* unsuitable = dynamic_cast<const project::UnsuitableProject*>(&error);
    if (!unsuitable) {
        return Localized("This file is not a project, or it is damaged.",
                         "このファイルはプロジェクトではないか、壊れています。");
    }
    if (unsuitable->reason == project::UnsuitableProject::Reason::NewerVersion) {
        return Localized("This project was saved by a newer version of the program.",
                         "このプロジェクトは新しいバージョンで保存されています。");
    }
    return Localized("This project is for the other video standard (NTSC or PAL).",
                     "このプロジェクトはビデオ方式（NTSC／PAL）が異なります。");
}

}  // namespace

bool CMltAvi::SaveProject(const std::filesystem::path& file) {
    const std::error_code error = ReplaceFile(file, project::EncodeProject(TakeSnapshot(), GetStandard()));
    if (error) ShowLastErrorBox(error, file);
    return !error;
}

bool CMltAvi::LoadProject(const std::filesystem::path& file) {
    constexpr std::size_t kLargestProject = std::size_t{2} << 30;  // Each still takes a DV frame.
    Bytes bytes;
    if (const std::error_code error = ReadWholeFile(file, bytes, kLargestProject)) {
        ShowLastErrorBox(error, file);
        return false;
    }
    try {
        if (!RestoreSnapshot(project::DecodeProject(bytes, GetStandard()))) return false;
    } catch (const ArchiveError& error) {
        ShowFileMessage(ComplaintAbout(error), file);
        return false;
    }
    m_nPosition = 0;
    return true;
}

ProjectSnapshot CMltAvi::TakeSnapshot() { return project::TakeSnapshot(*m_model, PluginsOf(*this)); }

bool CMltAvi::RestoreSnapshot(const ProjectSnapshot& snapshot) {
    const EditBracket bracket(*this);
    if (!bracket) return false;
    const ScopedValue loading(Modes().m_bLoadingProject, true);
    const project::TitleOverlays overlays(List());
    project::RestoreSnapshot(*m_model, snapshot, PluginsOf(*this));
    overlays.HandOver(m_model->list);
    return true;
}

void CMltAvi::SerializeClipFxParam(Archive& archive, CClipFxParam& fx) {
    archive.IsStoring() ? fx.Store(archive) : fx.Load(archive);
}

int CMltAvi::SerializeClipEffects(Archive& archive) {
    std::optional<EditBracket> bracket;
    if (archive.IsStoring() || bracket.emplace(*this)) {
        project::SerializeClipEffects(archive, m_model->list, PluginsOf(*this));
    }
    return GetTimelineLength();
}

void CMltAvi::SerializeTransitions(Archive& archive, int version, int clipBase) {
    if (archive.IsStoring()) return project::StoreTransitions(archive, List());
    const EditBracket bracket(*this);
    if (bracket)
        project::LoadTransitions(archive, m_model->list, EffectDriver(), GetStandard(), version, clipBase);
}

void CMltAvi::SerializeTitles(Archive& archive, bool buildOverlays, int base) {
    if (archive.IsStoring()) return project::StoreTitles(archive, m_model->list);
    const EditBracket bracket(*this);
    if (bracket) project::LoadTitles(archive, m_model->list, GetStandard(), base);
    if (bracket && buildOverlays) BuildMissingTitleOverlays();
}

void CMltAvi::SerializeRenderSegments(Archive& archive) {
    RenderListener& renders = *m_model->renders;
    if (archive.IsStoring()) return project::StoreSegments(archive, renders.ListRenderSegments());
    const EditBracket bracket(*this);
    if (bracket) renders.RestoreRenders(project::LoadSegments(archive, GetStandard()));
}

}  // namespace vindral
