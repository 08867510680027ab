#pragma once

#include <gtest/gtest.h>

#include "dv/picture.h"
#include "editor/effects/effect_engine_driver.h"
#include "plugins/basic/effect_names.h"
#include "plugins/basic/parameter_block.h"

namespace vindral::test {

/// Renders transitions through the driver and the installed plug-in, as the compositor does.
/// The pictures start black (A) and white (B).
class TransitionRig {
public:
    explicit TransitionRig(Standard standard, bool wide = false)
        : a(standard), b(standard), m_result(standard) {
        Fill(b, YUY2_WHITE);
        driver.LoadPlugins();
        SetFrameFormat(context, standard, wide);
        context.sourceA = &m_sourceA;
        context.sourceB = &m_sourceB;
        context.target = &m_target;
    }

    bool Begin(const basic::EffectSettings& settings, int duration) {
        CEffectParam param;
        param.SetName(std::string(basic::kEffectNames[settings.index()].english));
        param.SetParamBlock(basic::EncodeBlock(settings));
        context.duration = duration;
        return driver.BeginTransition(param, context);
    }

    const Picture& Render(int frame) {
        context.currentFrame = frame;
        EXPECT_TRUE(driver.RenderFrame(context));
        return m_result;
    }

    Picture a;
    Picture b;
    CEffectEngineDriver driver;
    EffectFrameContext context;

private:
    Picture m_result;
    EffectImageDesc m_sourceA = EffectImageDesc::Of(a);
    EffectImageDesc m_sourceB = EffectImageDesc::Of(b);
    EffectImageDesc m_target = EffectImageDesc::Of(m_result);
};

/// The share of white in a picture of black and white, from 0 to 1.
inline double WhiteShare(ConstPictureView picture) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < picture.size(); i += 2) sum += picture.data[i] - 16;
    return static_cast<double>(sum) / (219.0 * kFrameWidth * picture.lines());
}

}  // namespace vindral::test
