#include "editor/engine/project/project_file.h"

#include <algorithm>

#include "editor/engine/edit/links.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/project/source_binding.h"
#include "editor/engine/project/stored_fields.h"

namespace vindral {

bool operator==(const ProjectSnapshot& a, const ProjectSnapshot& b) {
    const auto same = [](const SharedDvFrame& x, const SharedDvFrame& y) { return x == y || *x == *y; };
    return a.version == b.version && a.sections == b.sections && std::ranges::equal(a.frames, b.frames, same);
}

}  // namespace vindral

namespace vindral::project {
namespace {

constexpr std::uint32_t kSignature = FourCc("VQLT");

struct LoadedTimeline {
    EditList list;
    std::vector<SegmentRecord> segments;
};

LoadedTimeline LoadSections(const ProjectSnapshot& snapshot, const Plugins& plugins, Standard standard) {
    Archive archive = Archive::Loading(snapshot.sections);
    const int version = snapshot.version;
    LoadedTimeline loaded;
    std::vector<SharedDvFrame> frames = snapshot.frames;
    SerializeClipSection(archive, loaded.list, frames);
    if (version >= kVersionWithClipEffects) SerializeClipEffects(archive, loaded.list, plugins);
    if (version >= kVersionWithTransitions) {
        LoadTransitions(archive, loaded.list, plugins.effects, standard, version);
        LoadTitles(archive, loaded.list, standard);
    }
    if (version >= kVersionWithSegments) {
        loaded.segments = LoadSegments(archive, standard);
        if (archive.Remaining() != 0) throw ArchiveError("there are bytes behind the last section");
    }
    edit::ConvertLegacySlowMotion(loaded.list);
    return loaded;
}

}  // namespace

ProjectSnapshot TakeSnapshot(EditModel& model, const Plugins& plugins) {
    ProjectSnapshot snapshot{kVersion};
    Archive archive = Archive::Storing();
    SerializeClipSection(archive, model.list, snapshot.frames);
    SerializeClipEffects(archive, model.list, plugins);
    StoreTransitions(archive, model.list);
    StoreTitles(archive, model.list);
    StoreSegments(archive,
                  model.renders ? model.renders->ListRenderSegments() : std::vector<SegmentRecord>{});
    snapshot.sections = archive.TakeStored();
    return snapshot;
}

void RestoreSnapshot(EditModel& model, const ProjectSnapshot& snapshot, const Plugins& plugins) {
    LoadedTimeline loaded = LoadSections(snapshot, plugins, model.settings.standard);
    // The old clips keep their sources open until the new ones have taken them.
    if (const std::optional<int> changedFrom = BindSources(loaded.list, model.sources)) {
        std::erase_if(loaded.segments,
                      [&](const SegmentRecord& segment) { return segment.range.end() > *changedFrom; });
    }
    model.list = std::move(loaded.list);
    edit::ResetLinkedClipCache(model);
    if (model.renders) {
        model.renders->ClearRenderSegments();
        model.renders->RestoreRenders(loaded.segments);
    }
}

Bytes EncodeProject(const ProjectSnapshot& snapshot, Standard standard) {
    Archive archive = Archive::Storing();
    archive.Write<std::uint32_t>(kSignature);
    archive.Write<std::int32_t>(snapshot.version);
    archive.Write<std::int32_t>(IsPal(standard));
    archive.Write<std::uint32_t>(snapshot.frames.size());
    for (const SharedDvFrame& frame : snapshot.frames) {
        const ConstByteSpan bytes =
            ConstByteSpan(*frame).first(std::min(frame->size(), FrameBytes(standard)));
        archive.WriteBytes(bytes);
        archive.WriteZeros(FrameBytes(standard) - bytes.size());
    }
    archive.WriteBytes(snapshot.sections);
    return archive.TakeStored();
}

ProjectSnapshot DecodeProject(ConstByteSpan file, Standard standard) {
    using Reason = UnsuitableProject::Reason;
    Archive archive = Archive::Loading(file);
    if (archive.Read<std::uint32_t>() != kSignature) throw ArchiveError("this is no project file");
    ProjectSnapshot snapshot{ReadWithin(archive, 1, std::numeric_limits<int>::max())};
    if (snapshot.version > kVersion) throw UnsuitableProject(Reason::NewerVersion);
    if (StandardFor(ReadWithin(archive, 0, 1) != 0) != standard)
        throw UnsuitableProject(Reason::OtherStandard);

    snapshot.frames.resize(archive.ReadCount(FrameBytes(standard)));
    for (SharedDvFrame& frame : snapshot.frames) {
        const ConstByteSpan bytes = archive.ReadBytes(FrameBytes(standard));
        frame = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
    }
    const ConstByteSpan sections = archive.ReadBytes(archive.Remaining());
    snapshot.sections.assign(sections.begin(), sections.end());
    return snapshot;
}

}  // namespace vindral::project
