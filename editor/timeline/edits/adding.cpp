#include "editor/timeline/edits/adding.h"

#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/shared_state.h"
#include "editor/timeline/edits/room.h"
#include "platform/language.h"

namespace vindral::timeline {
namespace {

GeneratedFormat FormatOf(CMltAvi& engine) { return {engine.GetStandard(), IsWideEditMode()}; }

/// A new clip's source, and the frames of it that the clip shows.
struct Footage {
    SourceId source;
    FrameRange frames;
};

Footage GeneratedFootage(SourceId source, int length) {
    return {std::move(source), {GENERATED_IN_POINT, length}};
}

Outcome Place(CMltAvi& engine, int row, const Footage& footage, int start) {
    const int col = engine.PlaceClip(row, footage.source, footage.frames.start, footage.frames.last(), start);
    return col == kNone ? Outcome(Refusal::NoRoom) : ClipRef{row, col};
}

Outcome AddToMainAv(CMltAvi& engine, const Footage& footage, int before) {
    const bool added = footage.source.isGenerated()
                           ? engine.InsertMainAvGeneratedClip(before, footage.source, footage.frames.length)
                           : engine.InsertMainAvClip(before, footage.source.name);
    return added ? Outcome(MainAvClip(before)) : Refusal::Silent;
}

Outcome AddPicture(CMltAvi& engine, const Footage& footage, Placement place) {
    const EditList& list = engine.List();
    if (place.track.isInsertAv()) {
        const int start = NearestFreeStart(list, place.track, {place.frame, footage.frames.length});
        return Place(engine, ROW_INSERT_AV, footage, start);
    }
    const int end = list.ClipCount(ROW_MAIN_AV);
    return AddToMainAv(engine, footage,
                       place.track.isMainAv() ? NearestInsertionPoint(list, place.frame) : end);
}

Outcome AddSound(CMltAvi& engine, const Footage& footage, Placement place) {
    const int firstRow = place.track.isExAudio() ? place.track.row : ROW_EX_AUDIO_BASE;
    const FrameRange wanted{place.frame, footage.frames.length};
    for (int row = firstRow; row < kClipRows; ++row) {
        if (GapAt(engine.List(), ClipTrack(row), wanted.start).contains(wanted)) {
            return Place(engine, row, footage, wanted.start);
        }
    }
    // With every track taken there, a recording is better kept in another place than refused.
    return Place(engine, firstRow, footage, NearestFreeStart(engine.List(), ClipTrack(firstRow), wanted));
}

Outcome AddMediaFile(CMltAvi& engine, const SourceId& id, Placement place) {
    const std::shared_ptr<Source> source = engine.AcquireSource(id);
    if (!source) return Refusal::Silent;
    const Footage footage{id, {0, source->frameCount}};
    return id.type == SourceType::Wav ? AddSound(engine, footage, place) : AddPicture(engine, footage, place);
}

Outcome AddImage(CMltAvi& engine, const std::filesystem::path& file, Placement place, int length) {
    if (const auto still = MakeStillSource(file, FormatOf(engine))) {
        return AddPicture(engine, GeneratedFootage(*still, length), place);
    }
    ShowFileMessage(Localized("This is not a DV AVI file, a WAV file or an image.",
                              "DV AVI ファイル、WAV ファイル、画像のいずれでもありません。"),
                    file);
    return Refusal::Silent;
}

}  // namespace

bool IsSoundFile(const std::filesystem::path& file) { return HasEnding(file, ".wav"); }

SourceId ColourSource(CMltAvi& engine, const ColorClipName& colour) {
    return MakeColourSource(colour, FormatOf(engine));
}

Outcome AddFile(CMltAvi& engine, const std::filesystem::path& file, Placement place, int stillFrames) {
    if (!FileExists(file)) {
        ShowLastErrorBox(std::make_error_code(std::errc::no_such_file_or_directory), file);
        return Refusal::Silent;
    }
    if (IsSoundFile(file)) return AddMediaFile(engine, SourceId::wav(file), place);
    if (!HasEnding(file, ".avi")) return AddImage(engine, file, place, stillFrames);
    return AddMediaFile(engine, place.track.isExAudio() ? SourceId::wav(file) : SourceId::avi(file), place);
}

Outcome AddColourClip(CMltAvi& engine, const ColorClipName& colour, Placement place, int length) {
    return AddPicture(engine, GeneratedFootage(ColourSource(engine, colour), length), place);
}

Outcome ChangeColour(CMltAvi& engine, ClipRef clip, const ColorClipName& colour) {
    const SourceId source = ColourSource(engine, colour);
    const int length = RangeOf(engine.List(), ClipItem(clip)).length;
    const bool changed = clip.isMainAv() ? engine.ReplaceMainAvClipSource(clip.col, source, length)
                                         : engine.ReplaceInsertAvClipSource(clip.col, source, length);
    return changed ? Outcome(clip) : Refusal::Silent;
}

}  // namespace vindral::timeline
