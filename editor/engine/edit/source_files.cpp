#include "editor/engine/edit/source_files.h"

#include "dv/audio_timing.h"
#include "editor/engine/edit/main_av_edits.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/media/snd_thread.h"
#include "platform/file.h"

namespace vindral::edit {
namespace {

bool ExistsOrComplain(const std::filesystem::path& file) {
    if (FileExists(file)) return true;
    ShowLastErrorBox(std::make_error_code(std::errc::no_such_file_or_directory), file);
    return false;
}

std::unique_ptr<CAVIThread> OpenReader(const SourceId& id) {
    if (!id.isGenerated() && !ExistsOrComplain(id.name)) return nullptr;
    if (id.type == SourceType::Wav) {
        auto sound = std::make_unique<CSNDThread>();
        return sound->OpenSound(id.name) ? std::move(sound) : nullptr;
    }
    auto reader = std::make_unique<CAVIThread>();
    const bool opened =
        id.isGenerated() ? id.frame && reader->OpenMemoryClip(id.name, *id.frame) : reader->Open(id.name);
    reader->SetMode(TransportMode::Playing);
    return opened ? std::move(reader) : nullptr;
}

void GetReadyToPlay(Source& source) {
    source.reader->ResetAudioState(AVIJOB_PLAY);
    source.frameCount = source.reader->GetFrameCount();
    source.fileTime = FileTime(source.id.name);
}

enum class FileState { Same, Changed, Lost };

FileState Reopen(Source& source) {
    const std::string& name = source.id.name;
    if (!ExistsOrComplain(name)) return FileState::Lost;
    if (FileTime(name) != source.fileTime) {
        if (!source.reader->Open(name)) return FileState::Lost;
        GetReadyToPlay(source);
        return FileState::Changed;
    }
    const std::error_code error = source.reader->ReopenFiles();
    if (error) ShowLastErrorBox(error, name);
    return error ? FileState::Lost : FileState::Same;
}

void RefitClip(EditModel& model, ClipRef ref, bool remove) {
    if (ref.isMainAv()) {
        remove ? DeleteMainAvClip(model, ref.col) : TrimMainAvClip(model, ref.col, kSourceEnd, kSourceEnd);
    } else if (remove) {
        DeletePlacedClip(model, ref);
    } else {
        TrimPlacedClip(model, ref, kSourceEnd, kSourceEnd, model.list.At(ref).start);
        FitBetweenNeighbours(model, ref);
    }
}

}  // namespace

std::shared_ptr<Source> OpenSource(const SourceId& id) {
    auto source = std::make_shared<Source>();
    source->id = id;
    source->reader = OpenReader(id);
    if (!source->reader) return nullptr;
    GetReadyToPlay(*source);
    return source;
}

int GetSourceAudioRate(const Source& source) {
    CAVIThread& reader = *source.reader;
    if (reader.GetFileAudioRate() == 0 && source.id.type != SourceType::Wav && !source.closed) {
        Bytes frame(FrameBytes(reader.GetStandard()));
        Samples samples(2 * kMaxFrameSamples);
        if (reader.ReadFrameDirect(0, frame))
            reader.SetFileAudioRate(reader.ExtractFrameAudio(frame, samples).rate);
    }
    return reader.GetFileAudioRate();
}

bool CloseSourceFiles(const SourcePool& sources) {
    bool closedOne = false;
    for (const auto& source : sources.OpenSources()) {
        if (source->id.type != SourceType::Avi || source->closed) continue;
        // The time stays the one at which the file was indexed, so that a change since counts too.
        source->reader->ReleaseFiles();
        source->closed = closedOne = true;
    }
    return closedOne;
}

bool ReopenSourceFiles(EditModel& model) {
    bool timelineChanged = false;
    for (const auto& source : model.sources.OpenSources()) {
        if (!source->closed) continue;
        const FileState state = Reopen(*source);
        source->closed = state == FileState::Lost;
        if (state == FileState::Same) continue;
        RefitClipsOfSource(model, *source, state == FileState::Lost);
        timelineChanged = true;
    }
    return timelineChanged;
}

void RefitClipsOfSource(EditModel& model, const Source& source, bool remove) {
    const Source* const refitted = &source;  // It may go with its last clip.
    for (const int row : {ROW_MAIN_AV, ROW_INSERT_AV}) {
        for (int col = model.list.ClipCount(row) - 1; col >= 0; --col) {
            if (model.list.At({row, col}).source.get() == refitted) RefitClip(model, {row, col}, remove);
        }
    }
}

bool ReplaceClipSource(EditModel& model, ClipRef clip, const SourceId& generated, int length) {
    Clip* replaced = model.list.FindClip(clip);
    if (!replaced || !clip.isVideo() || !generated.isGenerated()) return false;
    const Material material = GeneratedMaterial(model, generated, length);
    if (!MainAvCanGrow(model.list, material.out - material.in + 1)) return false;
    std::shared_ptr<Source> source = model.sources.Acquire(generated);
    if (!source) return false;

    replaced->source = std::move(source);
    return clip.isMainAv() ? TrimMainAvClip(model, clip.col, material.in, material.out, TrimMode::NewPicture)
                           : TrimPlacedClip(model, clip, material.in, material.out, replaced->start);
}

}  // namespace vindral::edit
