#include "editor/effects/effect_engine.h"

#include <array>

namespace vindral {

void CEffectEngine::Load(Module module, EffectControlEntry entry) {
    m_module = std::move(module);
    m_entry = entry;
    for (int index = 0; auto name = QueryName(index, EFC_GET_NAME); ++index) {
        m_effects.push_back({*name, QueryName(index, EFC_GET_ALIAS).value_or(""), CurrentBlock(index)});
    }
}

std::optional<std::string> CEffectEngine::QueryName(int index, EffectControlCode code) const {
    std::array<char, kEffectNameSize + 1> buffer{};
    if (!m_entry(index, code, buffer.data())) return std::nullopt;
    return buffer.data();
}

int CEffectEngine::HasConfig(int index) const { return m_entry(index, EFC_HAS_CONFIG, nullptr); }

int CEffectEngine::Configure(int index, EffectFrameContext context) const {
    return m_entry(index, EFC_CONFIGURE, &context);
}

int CEffectEngine::GetParamSize(int index) const { return m_entry(index, EFC_GET_PARAM_SIZE, nullptr); }

int CEffectEngine::GetParam(int index, void* buffer) const { return m_entry(index, EFC_GET_PARAM, buffer); }

int CEffectEngine::SetParam(int index, const void* block) const {
    return m_entry(index, EFC_SET_PARAM, const_cast<void*>(block));
}

int CEffectEngine::BeginRender(int index, EffectFrameContext& context) const {
    return m_entry(index, EFC_BEGIN, &context);
}

int CEffectEngine::RenderFrame(int index, EffectFrameContext& context) const {
    return m_entry(index, EFC_RENDER, &context);
}

int CEffectEngine::EndRender(int index) const { return m_entry(index, EFC_END, nullptr); }

Bytes CEffectEngine::CurrentBlock(int index) const {
    Bytes block(std::max(GetParamSize(index), 0));
    if (block.empty() || !GetParam(index, block.data())) return {};
    return block;
}

}  // namespace vindral
