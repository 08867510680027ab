#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/effects/effect_param.h"
#include "platform/module.h"

namespace vindral {

/// One transition library. An effect is addressed by its index, and the control calls answer what
/// the library answers; blocks must be of the effect's size.
class CEffectEngine {
public:
    struct Effect {
        std::string name;
        std::string alias;   ///< Its name in the other language, if it has one.
        Bytes initialBlock;  ///< Its block when the library was loaded.
    };

    /// Takes over the library and asks it for its effects.
    void Load(Module module, EffectControlEntry entry);

    const std::vector<Effect>& effects() const { return m_effects; }

    int HasConfig(int index) const;
    int Configure(int index, EffectFrameContext context) const;
    int GetParamSize(int index) const;
    int GetParam(int index, void* buffer) const;
    int SetParam(int index, const void* block) const;
    int BeginRender(int index, EffectFrameContext& context) const;
    int RenderFrame(int index, EffectFrameContext& context) const;
    int EndRender(int index) const;

    /// A copy of the effect's current block; empty when the library gives none.
    Bytes CurrentBlock(int index) const;

private:
    std::optional<std::string> QueryName(int index, EffectControlCode code) const;

    Module m_module;
    EffectControlEntry m_entry = nullptr;
    std::vector<Effect> m_effects;
};

}  // namespace vindral
