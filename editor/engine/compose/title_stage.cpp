#include "editor/engine/compose/title_stage.h"

#include "editor/effects/title/title_obj.h"
#include "editor/engine/compose/field_worker.h"
#include "editor/engine/edit/edit_list.h"

namespace vindral {
namespace {

const Title* VisibleTitle(const EditList& list, int frame, int row, int except) {
    const std::optional<int> index = list.FindTitleOnRowAt(frame, row);
    if (!index || *index == except) return nullptr;
    const Title& title = list.Titles()[*index];
    return title.object && title.object->overlay() ? &title : nullptr;
}

/// By content rather than by index, so that no edit can leave a stale effect running.
bool IsBegunFor(const EffCalcContext& context, const Title& title) {
    return context.image == title.object->overlay() && context.length == title.length &&
           context.in == title.inEffect && context.out == title.outEffect;
}

void BeginTitleEffect(EffCalcContext& context, const Title& title) {
    if (context.image) EffCalculateEnd(context);
    context.length = title.length;
    context.in = title.inEffect;
    context.out = title.outEffect;
    context.image = title.object->overlay();
    EffCalculateBegin(context);
}

}  // namespace

void TitleStage::ApplyTitles(CDecodeCash& worker, const EditList& list, int frame, int except,
                             PictureView picture) {
    for (int row = 0; row < kTitleRows; ++row) {
        EffCalcContext& context = m_rows[row];
        const Title* title = VisibleTitle(list, frame, row, except);
        if (!title) {
            if (context.image) EffCalculateEnd(context);
            continue;
        }
        if (!IsBegunFor(context, *title)) BeginTitleEffect(context, *title);
        context.position = {title->object->overlayRect().left, title->object->overlayRect().top};
        context.target = picture;
        context.frame = frame - title->start;
        worker.RunBoth([&] { EffCalculateEven(context); }, [&] { EffCalculateOdd(context); });
    }
}

bool TitleStage::HasTitleAt(const EditList& list, int frame, int except) {
    for (int row = 0; row < kTitleRows; ++row) {
        if (VisibleTitle(list, frame, row, except)) return true;
    }
    return false;
}

}  // namespace vindral
