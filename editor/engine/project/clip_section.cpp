#include <algorithm>
#include <unordered_map>

#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/speed_edits.h"
#include "editor/engine/media/media_source.h"
#include "editor/engine/project/sections.h"
#include "editor/engine/project/stored_fields.h"

namespace vindral::project {
namespace {

constexpr std::size_t kWord = 4;
constexpr std::size_t kLeastClipBytes = 14 * kWord;

using SourceNumbers = std::unordered_map<const Source*, int>;
using Sources = std::vector<std::shared_ptr<Source>>;

void WriteWords(Archive& archive, std::initializer_list<int> words) {
    for (const int word : words) archive.Write<std::int32_t>(word);
}

/// Numbers the sources in the order in which the clips first name them.
SourceNumbers StoreSources(Archive& archive, const EditList& list, std::vector<SharedDvFrame>& frames) {
    SourceNumbers numbers;
    std::vector<const SourceId*> ids;
    for (int row = 0; row < kClipRows; ++row) {
        for (const Clip& clip : list.Clips(row)) {
            if (numbers.try_emplace(clip.source.get(), ids.size()).second) ids.push_back(&clip.source->id);
        }
    }
    archive.Write<std::uint32_t>(ids.size());
    for (const SourceId* id : ids) {
        archive.Write<std::int32_t>(static_cast<int>(id->type));
        archive.WriteString(id->name);
        if (id->isGenerated()) frames.push_back(id->frame);
    }
    return numbers;
}

Sources LoadSources(Archive& archive, std::span<const SharedDvFrame> frames) {
    Sources sources(archive.ReadCount(kWord + 1));
    for (auto& source : sources) {
        source = std::make_shared<Source>();
        SourceId& id = source->id;
        id.type = static_cast<SourceType>(ReadWithin(archive, 0, static_cast<int>(SourceType::Generated)));
        id.name = archive.ReadString();
        if (id.name.empty()) throw ArchiveError("a source has no name");
        if (!id.isGenerated()) continue;
        if (frames.empty()) throw ArchiveError("a generated source has no frame");
        id.frame = frames.front();
        frames = frames.subspan(1);
    }
    return sources;
}

void StoreAttributes(Archive& archive, const CAviAudioLevel& attr) {
    WriteWords(archive, {attr.firstLevel, attr.lastLevel, attr.channelWord});
    for (const ClipRef link : attr.links) WriteWords(archive, {link.row, link.col});
    WriteWords(archive, {attr.speed, attr.baseLength, static_cast<int>(attr.points.size())});
    for (const LevelPoint point : attr.points) WriteWords(archive, {point.position, point.level});
}

CAviAudioLevel LoadAttributes(Archive& archive) {
    CAviAudioLevel attr;
    attr.firstLevel = ReadWithin(archive, 0, kMaxLevel);
    attr.lastLevel = ReadWithin(archive, 0, kMaxLevel);
    attr.channelWord = archive.Read<std::int32_t>();
    for (ClipRef& link : attr.links) link = {archive.Read<std::int32_t>(), archive.Read<std::int32_t>()};
    attr.speed = ReadWithin(archive, -edit::kMaxSpeed, edit::kMaxSpeed);
    attr.baseLength = ReadFrames(archive);
    attr.points.resize(archive.ReadCount(2 * kWord));
    for (LevelPoint& point : attr.points) {
        point.position = ReadWithin(archive, -kMaxTimelineFrames, kGeneratedFrameCount + kMaxTimelineFrames);
        point.level = ReadWithin(archive, 0, kMaxLevel);
    }
    std::ranges::stable_sort(attr.points, {}, &LevelPoint::position);
    return attr;
}

void LoadRow(Archive& archive, int row, const Sources& sources, std::vector<Clip>& clips) {
    std::int64_t total = 0;
    clips.resize(archive.ReadCount(kLeastClipBytes));
    for (Clip& clip : clips) {
        clip.source = sources[ReadWithin(archive, 0, static_cast<int>(sources.size()) - 1)];
        clip.in = ReadWithin(archive, 0, kGeneratedFrameCount);
        clip.length = ReadLength(archive);
        clip.start = ReadFrames(archive);
        clip.attr = LoadAttributes(archive);

        const bool isSound = clip.source->id.type == SourceType::Wav;
        if (isSound != ClipRef{row, 0}.isExAudio()) throw ArchiveError("a clip is on the wrong track");
        total += clip.length;
        if (row == ROW_MAIN_AV && total > kMaxTimelineFrames) throw ArchiveError("the timeline is too long");
    }
}

/// True when it dropped one, which may leave another without its partner.
bool DropOneSidedLinks(EditList& list) {
    bool dropped = false;
    for (int row = 0; row < kClipRows; ++row) {
        for (int col = 0; col < list.ClipCount(row); ++col) {
            for (const int index : {0, 1}) {
                ClipRef& link = list.At({row, col}).attr.links[index];
                if (link == ClipRef{} || edit::IsLinkMutual(list, {row, col}, index)) continue;
                link = {};
                dropped = true;
            }
        }
    }
    return dropped;
}

void TransferSwitches(Archive& archive, TrackSwitches& switches) {
    archive.TransferAs<std::uint8_t>(switches.m_bInsertAvOn);
    for (bool& on : switches.m_exTrackOn) archive.TransferAs<std::uint8_t>(on);
    for (bool& locked : switches.m_titleRowLocked) archive.TransferAs<std::uint8_t>(locked);
}

}  // namespace

void StoreClipSection(Archive& archive, const EditList& list, std::vector<SharedDvFrame>& frames) {
    const SourceNumbers numbers = StoreSources(archive, list, frames);
    for (int row = 0; row < kClipRows; ++row) {
        archive.Write<std::uint32_t>(list.ClipCount(row));
        for (const Clip& clip : list.Clips(row)) {
            const int start = row == ROW_MAIN_AV ? 0 : clip.start;
            WriteWords(archive, {numbers.at(clip.source.get()), clip.in, clip.length, start});
            StoreAttributes(archive, clip.attr);
        }
    }
    archive.Write<std::uint32_t>(list.Groups().size());
    for (const FrameRange group : list.Groups()) WriteWords(archive, {group.start, group.length});
    TrackSwitches switches = list.Switches();
    TransferSwitches(archive, switches);
}

EditList LoadClipSection(Archive& archive, std::span<const SharedDvFrame> frames) {
    EditList list;
    const Sources sources = LoadSources(archive, frames);
    for (int row = 0; row < kClipRows; ++row) LoadRow(archive, row, sources, list.Row(row));
    for (std::size_t left = archive.ReadCount(2 * kWord); left > 0; --left) {
        edit::AddGroup(list, {ReadFrames(archive), ReadLength(archive)});
    }
    TransferSwitches(archive, list.Switches());

    while (DropOneSidedLinks(list)) {
    }
    list.Relayout();
    return list;
}

void SerializeClipSection(Archive& archive, EditList& list, std::vector<SharedDvFrame>& frames) {
    if (archive.IsStoring()) {
        StoreClipSection(archive, list, frames);
    } else {
        list = LoadClipSection(archive, frames);
    }
}

}  // namespace vindral::project
