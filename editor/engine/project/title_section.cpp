#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/project/sections.h"
#include "editor/engine/project/stored_fields.h"

namespace vindral::project {
namespace {

constexpr std::size_t kLeastRecordBytes = 27;

void StoreEffect(Archive& archive, const TitleEffect& effect) {
    archive.Write<std::uint32_t>(effect.duration);
    archive.WriteString(effect.name);
    archive.WriteCountedBytes(effect.params);
}

TitleEffect LoadEffect(Archive& archive) {
    TitleEffect effect{ReadFrames(archive), archive.ReadString()};
    const ConstByteSpan block = archive.ReadCountedBytes();
    effect.params.assign(block.begin(), block.end());
    return effect;
}

}  // namespace

void StoreTitles(Archive& archive, EditList& list) {
    edit::SortTitles(list);
    archive.Write<std::uint32_t>(list.Titles().size());
    for (Title& title : list.Titles()) {
        archive.Write<std::uint32_t>(title.start);
        archive.Write<std::uint32_t>(title.length);
        StoreEffect(archive, title.inEffect);
        StoreEffect(archive, title.outEffect);
        if (!title.object) title.object = std::make_shared<CTitleObj>();
        if (title.object->row() != title.row) title.object->setRow(title.row);
        title.object->Serialize(archive);
        archive.WriteString(title.render.name.native());
    }
}

void LoadTitles(Archive& archive, EditList& list, Standard standard, int base) {
    for (std::size_t left = archive.ReadCount(kLeastRecordBytes); left > 0; --left) {
        Title title;
        title.start = ReadWithin(archive, std::max(-base, 0), kMaxTimelineFrames - std::max(base, 0)) + base;
        title.length = ReadLength(archive);
        title.inEffect = LoadEffect(archive);
        title.outEffect = LoadEffect(archive);
        title.object = std::make_shared<CTitleObj>();
        title.object->Serialize(archive);
        title.row = title.object->row();
        if (title.row < 0 || title.row >= kTitleRows) throw ArchiveError("a title is on no row");
        title.render = ReadRenderName(archive, standard);
        list.Titles().push_back(std::move(title));
    }
    edit::SortTitles(list);
    list.UpdateTimelineLength();
}

}  // namespace vindral::project
