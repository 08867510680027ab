#include "editor/timeline/tools/snapping.h"

namespace vindral::timeline {
namespace {

constexpr int kReachPixels = 8;

EditPointExclusion Excluding(Item item) {
    const ClipRef clip = item.clip();
    if (clip.isMainAv() || item.kind == ItemKind::Transition)
        return {EditPointExclusion::kMainAvAndTransitions};
    if (clip.isInsertAv()) return {EditPointExclusion::kInsertAv, clip.col};
    if (clip.isExAudio()) return {EditPointExclusion::kExAudio + clip.track(), clip.col};
    if (item.kind == ItemKind::Title) return {EditPointExclusion::kTitle, item.index};
    return {};
}

std::vector<int> CutsAround(const Document& document, int edge, Item dragged) {
    const CMltAvi& engine = document.Engine();
    std::vector<int> cuts{document.PlayHead(), engine.FindPrevEditPoint(edge, Excluding(dragged)),
                          engine.FindNextEditPoint(edge - 1, Excluding(dragged))};
    if (const auto marked = document.MarkedRange(); marked && dragged.isSet()) {
        cuts.insert(cuts.end(), {marked->start, marked->end()});
    }
    return cuts;
}

}  // namespace

Snap FindSnap(const DragStart& drag, const Pointer& pointer, Item dragged, std::initializer_list<int> edges) {
    Snap best;
    if (!drag.document.Snaps() || pointer.modifiers & Qt::AltModifier) return best;
    const double reach = kReachPixels / drag.layout.scale.pixelsPerFrame;
    for (const int edge : edges) {
        for (const int cut : CutsAround(drag.document, edge, dragged)) {
            const int distance = std::abs(cut - edge);
            if (distance <= reach && (!best.cut || distance < std::abs(best.pull))) best = {cut - edge, cut};
        }
    }
    return best;
}

}  // namespace vindral::timeline
