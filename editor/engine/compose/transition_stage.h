#pragma once

#include <mutex>
#include <optional>

#include "dv/picture.h"
#include "editor/effects/effect_param.h"

namespace vindral {

class CEffectEngineDriver;
struct Transition;

/// Runs transitions through their plug-ins. A driver renders one effect at a time, so threads take
/// turns, and an effect stays begun until another is met.
class TransitionStage {
public:
    explicit TransitionStage(CEffectEngineDriver& driver) : m_driver(driver) {}
    ~TransitionStage() { End(); }

    /// Draws the transition at a timeline frame. An effect that is not installed, or fails, shows
    /// the outgoing picture.
    void Render(const Transition& transition, int frame, PictureView outgoing, PictureView incoming,
                PictureView target);

    void End();

private:
    bool IsBegunFor(const Transition& transition, bool wide) const;
    void BeginTransitionEffect(const Transition& transition, Standard standard, bool wide);

    CEffectEngineDriver& m_driver;
    std::mutex m_mutex;

    std::optional<CEffectParam> m_begun;  ///< A copy, whose context the plug-in works with.
    bool m_begunWide = false;
    EffectImageDesc m_sourceA;
    EffectImageDesc m_sourceB;
    EffectImageDesc m_target;
};

}  // namespace vindral
