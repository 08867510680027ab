// The exporter for MPEG-4 files with H.264 and AAC.

#include <cstdio>

#include "platform/attributes.h"
#include "platform/background_removal.h"
#include "platform/file.h"
#include "platform/language.h"
#include "platform/scoped_value.h"
#include "platform/staged_note.h"
#include "plugins/api/export_api.h"
#include "plugins/mpeg4/tracks.h"

namespace vindral::mpeg4 {
namespace {

void Require(std::error_code error) {
    if (error) throw ExportError(error.message());
}

/// False when the source ended it early.
bool WriteMovie(const std::filesystem::path& path, const ExportSource& source) {
    Mp4File file(path);
    VideoTrack video(file, source);
    AudioTrack audio(file, source);
    file.WriteHeader();
    for (int frames = 1; frames <= source.frameCount; ++frames) {
        if (!video.WriteNextFrame() || !audio.WriteThrough(frames)) return false;
    }
    video.Finish();
    audio.Finish();
    file.Finish();
    return true;
}

ExportStatus ReplaceWithMovie(const std::filesystem::path& target, const ExportSource& source) {
    if (source.frameCount <= 0) {
        throw ExportError(Localized("There are no frames to export.", "書き出すフレームがありません。"));
    }
    // The replacement would be refused too, but only after all the work.
    if (IsFileInUse(target)) Require(FileInUseError());

    // Noted while it lives, so that the next start removes what an editor killed meanwhile left.
    const std::filesystem::path unfinished = TemporaryNameBeside(target);
    NoteStagedFile(unfinished);
    bool isInPlace = false;
    const ScopeExit tidy([&] {
        if (!isInPlace) RemoveStagedFile(unfinished);
    });
    if (!WriteMovie(unfinished, source)) return ExportStatus::Cancelled;
    Require(SwapInFile(target, unfinished));
    isInPlace = true;
    // The earlier file now has the other name. Freeing a large file takes a while, and nobody need wait.
    RemoveInBackground({unfinished, StagedNoteOf(unfinished)});
    return ExportStatus::Done;
}

ExportResult Export(const char* file, const ExportSource* source) {
    ExportResult result;
    try {
        result.status = ReplaceWithMovie(file, *source);
    } catch (const std::exception& error) {
        result.status = ExportStatus::Failed;
        std::snprintf(result.error, sizeof result.error, "%s", error.what());
    }
    return result;
}

constexpr ExportProcTable kProcs{.name = "MPEG-4 (H.264, AAC)", .extension = "mp4", .Export = Export};

}  // namespace

VINDRAL_EXPORT const ExportProcTable* ExportProcs() { return &kProcs; }

}  // namespace vindral::mpeg4
