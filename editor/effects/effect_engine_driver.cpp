#include "editor/effects/effect_engine_driver.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/places.h"

namespace vindral {
namespace {

/// The effect that draws titles is no transition.
constexpr std::string_view kUnlistedEffect = "Text";

/// Guards the effects' current blocks. All drivers of a process share the libraries, and so this.
std::unique_lock<std::recursive_mutex> LockCurrentBlocks() {
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

}  // namespace

void CEffectEngineDriver::LoadPlugins() { LoadPlugins(ProgramFolder() / "Effect"); }

void CEffectEngineDriver::LoadPlugins(const std::filesystem::path& folder) {
    const auto lock = LockCurrentBlocks();
    for (const std::filesystem::path& file : ModulesIn(folder)) {
        Module module(file);
        if (const auto entry = module.Find<std::remove_pointer_t<EffectControlEntry>>(kEffectControlExport)) {
            m_engines.emplace_back(std::make_unique<CEffectEngine>())->Load(std::move(module), entry);
        }
    }
}

void CEffectEngineDriver::GetEffectNames(std::vector<std::string>& names) const {
    for (const auto& engine : m_engines) {
        for (const CEffectEngine::Effect& effect : engine->effects()) {
            if (effect.name != kUnlistedEffect) names.push_back(effect.name);
        }
    }
}

CEffectEngineDriver::EffectRef CEffectEngineDriver::Find(std::string_view name) const {
    if (name.empty()) return {};
    // No alias hides another library's effect of that very name.
    for (const auto key : {&CEffectEngine::Effect::name, &CEffectEngine::Effect::alias}) {
        for (const auto& engine : m_engines) {
            const auto& effects = engine->effects();
            const auto found = std::ranges::find(effects, name, key);
            if (found != effects.end()) return {engine.get(), static_cast<int>(found - effects.begin())};
        }
    }
    return {};
}

const CEffectEngine* CEffectEngineDriver::FindEffect(std::string_view name, int& index) const {
    const EffectRef effect = Find(name);
    if (effect) index = effect.index;
    return effect.engine;
}

std::string CEffectEngineDriver::ListedName(std::string_view name) const {
    const EffectRef effect = Find(name);
    return effect ? effect.engine->effects()[effect.index].name : std::string(name);
}

bool CEffectEngineDriver::HasConfig(std::string_view name) const {
    const EffectRef effect = Find(name);
    return effect && effect.engine->HasConfig(effect.index);
}

bool CEffectEngineDriver::Configure(std::string_view name, const EffectFrameContext& context) {
    const auto lock = LockCurrentBlocks();
    const EffectRef effect = Find(name);
    return effect && effect.engine->Configure(effect.index, context);
}

int CEffectEngineDriver::GetParamSize(std::string_view name) const {
    const EffectRef effect = Find(name);
    return effect ? effect.engine->GetParamSize(effect.index) : 0;
}

Bytes CEffectEngineDriver::GetParam(std::string_view name) const {
    const auto lock = LockCurrentBlocks();
    const EffectRef effect = Find(name);
    return effect ? effect.engine->CurrentBlock(effect.index) : Bytes();
}

bool CEffectEngineDriver::Fits(std::string_view name, ConstByteSpan block) const {
    return !block.empty() && std::ssize(block) == GetParamSize(name);
}

bool CEffectEngineDriver::SetParam(std::string_view name, ConstByteSpan block) {
    const auto lock = LockCurrentBlocks();
    const EffectRef effect = Find(name);
    return Fits(name, block) && effect.engine->SetParam(effect.index, block.data());
}

bool CEffectEngineDriver::ConfigureParam(CEffectParam& param, std::string_view name,
                                         const EffectFrameContext& context) {
    const auto lock = LockCurrentBlocks();
    const Bytes backup = GetParam(name);
    SetBlockOrInitial(name, param.block());
    if (!Configure(name, context)) {
        SetParam(name, backup);
        return false;
    }
    param.SetParamBlock(GetParam(name));
    param.SetName(std::string(name));
    return true;
}

bool CEffectEngineDriver::ApplyPattern(CEffectParam& param, std::string_view name, ConstByteSpan pattern) {
    if (!Find(name)) return false;
    param.SetParamBlock(Fits(name, pattern) ? Bytes(pattern.begin(), pattern.end()) : GetParam(name));
    param.SetName(std::string(name));
    return true;
}

bool CEffectEngineDriver::BeginRender(std::string_view name, EffectFrameContext& context) {
    const auto lock = LockCurrentBlocks();
    EndRender();
    const EffectRef effect = Find(name);
    if (!effect || !effect.engine->BeginRender(effect.index, context)) return false;
    m_rendering = effect;
    return true;
}

bool CEffectEngineDriver::BeginTransition(const CEffectParam& param, EffectFrameContext& context) {
    const auto lock = LockCurrentBlocks();
    SetBlockOrInitial(param.name(), param.block());
    return BeginRender(param.name(), context);
}

void CEffectEngineDriver::SetBlockOrInitial(std::string_view name, ConstByteSpan block) {
    const EffectRef effect = Find(name);
    if (effect && !SetParam(name, block)) {
        // Not the current block, which is that of whichever transition came before.
        SetParam(name, effect.engine->effects()[effect.index].initialBlock);
    }
}

bool CEffectEngineDriver::RenderFrame(EffectFrameContext& context) {
    return m_rendering && m_rendering.engine->RenderFrame(m_rendering.index, context);
}

bool CEffectEngineDriver::EndRender() {
    const EffectRef effect = std::exchange(m_rendering, {});
    return effect && effect.engine->EndRender(effect.index);
}

}  // namespace vindral
