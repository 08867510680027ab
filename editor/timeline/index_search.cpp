#include "editor/timeline/index_search.h"

#include <array>
#include <chrono>

#include "dv/vaux.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/timeline/edits/clip_copies.h"
#include "platform/user_interface.h"

namespace vindral::timeline {
namespace {

/// The header, subcode and VAUX blocks of the first sequence.
constexpr std::size_t kFrameHeadBytes = 480;
constexpr int kFramesBetweenEvents = 256;

using ShotTime = std::optional<std::chrono::sys_seconds>;

ShotTime TimeAt(const Clip& clip, int frame) {
    using namespace std::chrono;
    std::array<std::uint8_t, kFrameHeadBytes> head{};
    const int sourceFrame = MapClipFrameToSource(clip, clip.positionAt(frame)).frame;
    if (!clip.source->reader->ReadFramePart(sourceFrame, 0, head)) return std::nullopt;
    const auto time = ReadRecordingTime(head);
    if (!time) return std::nullopt;
    return sys_days(year(time->year) / time->month / time->day) + hours(time->hour) + minutes(time->minute) +
           seconds(time->second);
}

bool IsJump(ShotTime a, ShotTime b) { return a && b && std::chrono::abs(*a - *b) > std::chrono::seconds(1); }

}  // namespace

int FindIndex(const EditList& list, int frame, int direction) {
    const bool forward = direction > 0;
    int here = forward ? frame : frame - 1;
    const auto hit = list.MapFrame(ROW_MAIN_AV, here);
    if (!hit) return frame;
    const Clip clip = CopyOf(*hit->clip);  // The list may change while events are handled.
    const int edge = forward ? clip.range().end() : clip.start;
    if (clip.source->id.isGenerated()) return edge;

    const WaitCursor waiting;
    ShotTime time = TimeAt(clip, here);
    for (; clip.range().contains(here + direction); here += direction) {
        const ShotTime next = TimeAt(clip, here + direction);
        if (IsJump(time, next)) return forward ? here + 1 : here;
        if (next) time = next;
        if (here % kFramesBetweenEvents != 0) continue;
        Ui().ProcessEvents();
        if (Ui().IsKeyDown(Key::Escape)) return here;
    }
    return edge;
}

}  // namespace vindral::timeline
