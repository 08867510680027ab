#include "editor/engine/render/exporter.h"

#include <atomic>
#include <cstring>
#include <future>

#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/render_messages.h"
#include "platform/places.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

constexpr const char* kExportFolder = "Export";
constexpr std::chrono::milliseconds kProgressInterval{30};

/// What the plug-in's two callbacks pull from.
struct Feed {
    CMltAvi& engine;
    std::atomic<int> framesDone = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> frameLost = false;

    static bool getVideo(void* context, std::uint8_t* picture) {
        Feed& feed = *static_cast<Feed*>(context);
        if (feed.cancelled) return false;
        feed.frameLost = !feed.engine.GetExportFrame({picture, feed.engine.GetStandard()});
        if (!feed.frameLost) ++feed.framesDone;
        return !feed.frameLost;
    }

    static bool getAudio(void* context, std::int16_t* samples, int count) {
        Feed& feed = *static_cast<Feed*>(context);
        return !feed.cancelled && count >= 0 && feed.engine.GetExportAudio({samples, 2 * std::size_t(count)});
    }
};

bool IsUsable(const ExportProcTable* procs) {
    return procs && procs->size >= static_cast<int>(sizeof *procs) && procs->name && procs->extension &&
           procs->Export;
}

}  // namespace

std::vector<Exporter> Exporter::LoadAll() {
    std::vector<Exporter> exporters;
    for (const std::filesystem::path& file : ModulesIn(ProgramFolder() / kExportFolder)) {
        Module module(file);
        const auto entry = module.IsLoaded() ? module.Find<ExportProcsEntry>(kExportProcsName) : nullptr;
        const ExportProcTable* procs = entry ? entry() : nullptr;
        if (IsUsable(procs)) exporters.push_back(Exporter(std::move(module), *procs));
    }
    return exporters;
}

ExportStatus Exporter::Export(CMltAvi& engine, FrameRange range, const std::filesystem::path& file,
                              const RenderProgress& progress) const {
    if (range.empty() || !engine.StartExportFeed(CMltAvi::GetProjectAudioRate(), range.start, range.length)) {
        ShowFileMessage(FileMessage::WriteFailed, file);
        return ExportStatus::Failed;
    }
    Feed feed{engine};
    const ExportSource source{.standard = engine.GetStandard(),
                              .wide = IsWideEditMode(),
                              .frameCount = range.length,
                              .sampleRate = MixingRate(),
                              .context = &feed,
                              .GetVideo = Feed::getVideo,
                              .GetAudio = Feed::getAudio};

    // The plug-in gets a thread of its own, so that the windows live however long it keeps a frame.
    std::future<ExportResult> running =
        std::async(std::launch::async, m_procs->Export, file.c_str(), &source);
    do {
        if (progress && !progress(feed.framesDone, range.length)) feed.cancelled = true;
        Ui().ProcessEvents();
    } while (running.wait_for(kProgressInterval) != std::future_status::ready);
    const ExportResult result = running.get();
    engine.StopExportFeed();

    if (feed.frameLost) {
        ShowFrameLost(range.start + feed.framesDone);
        return ExportStatus::Failed;
    }
    if (result.status == ExportStatus::Failed) {
        ShowFileMessage({result.error, strnlen(result.error, sizeof result.error)}, file);
    }
    return result.status;
}

}  // namespace vindral
