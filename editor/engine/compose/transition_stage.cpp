#include "editor/engine/compose/transition_stage.h"

#include "editor/effects/effect_engine_driver.h"
#include "editor/engine/edit/transition.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {
namespace {

Rect EffectRect(const EffectFrameContext& context) {
    return Rect::at({context.x, context.y}, {context.width, context.height});
}

}  // namespace

void TransitionStage::Render(const Transition& transition, int frame, PictureView outgoing,
                             PictureView incoming, PictureView target) {
    if (!transition.effect) return Copy(outgoing, target);

    const std::lock_guard lock(m_mutex);
    m_sourceA = EffectImageDesc::Yuy2(kFrameWidth, target.lines(), outgoing.data);
    m_sourceB = EffectImageDesc::Yuy2(kFrameWidth, target.lines(), incoming.data);
    m_target = EffectImageDesc::Yuy2(kFrameWidth, target.lines(), target.data);

    const bool wide = IsWideEditMode();
    if (!IsBegunFor(transition, wide)) BeginTransitionEffect(transition, target.standard, wide);
    m_begun->context().currentFrame = frame - transition.start;
    if (!m_driver.RenderFrame(m_begun->context())) Copy(outgoing, target);
}

void TransitionStage::End() {
    const std::lock_guard lock(m_mutex);
    if (m_begun) m_driver.EndRender();
    m_begun.reset();
}

// By content rather than by index, so that no edit can leave a stale effect running.
bool TransitionStage::IsBegunFor(const Transition& transition, bool wide) const {
    const CEffectParam& effect = *transition.effect;
    return m_begun && m_begunWide == wide && m_begun->context().duration == transition.duration &&
           m_begun->name() == effect.name() && m_begun->block() == effect.block() &&
           EffectRect(m_begun->context()) == EffectRect(effect.context());
}

void TransitionStage::BeginTransitionEffect(const Transition& transition, Standard standard, bool wide) {
    if (m_begun) m_driver.EndRender();
    m_begun = *transition.effect;
    m_begunWide = wide;

    EffectFrameContext& context = m_begun->context();
    context.duration = transition.duration;
    context.currentFrame = 0;
    context.sourceA = &m_sourceA;
    context.sourceB = &m_sourceB;
    context.target = &m_target;
    SetFrameFormat(context, standard, wide);
    m_driver.BeginTransition(*m_begun, context);
}

}  // namespace vindral
