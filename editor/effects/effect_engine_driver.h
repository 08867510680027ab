#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/effects/effect_engine.h"

namespace vindral {

/// All installed transition libraries. Effects are found by their name in either language; with a
/// name that no library knows, every operation fails and sends nothing.
///
/// An effect's current block belongs to its library, which the user interface and the job threads
/// share. `BeginTransition` and `ConfigureParam` set it and use it as one step.
/// One effect renders at a time, on one thread at a time.
class CEffectEngineDriver {
public:
    /// Loads the libraries of the program's folder "Effect", in the order of their names.
    void LoadPlugins();
    void LoadPlugins(const std::filesystem::path& folder);

    /// Appends the names of the effects that a transition can use.
    void GetEffectNames(std::vector<std::string>& names) const;

    /// The first library that has the effect, with its index there; or null.
    const CEffectEngine* FindEffect(std::string_view name, int& index) const;

    /// The name under which `GetEffectNames` lists the effect; `name` itself when it is unknown.
    std::string ListedName(std::string_view name) const;

    bool HasConfig(std::string_view name) const;
    /// Runs the settings dialog on the effect's current block; true when it was accepted.
    bool Configure(std::string_view name, const EffectFrameContext& context);
    int GetParamSize(std::string_view name) const;
    /// A copy of the effect's current block; empty on failure.
    Bytes GetParam(std::string_view name) const;
    /// Refuses a block that is empty or not of the effect's size.
    bool SetParam(std::string_view name, ConstByteSpan block);

    /// Runs the dialog of effect `name`, starting from the record's block, or from the effect's initial one
    /// when the record's does not fit. When it is accepted the
    /// record takes the name and the new block; otherwise the record and the effect stay as they were.
    bool ConfigureParam(CEffectParam& param, std::string_view name, const EffectFrameContext& context);

    /// Gives the record the effect `name` with a wipe pattern's block, without a dialog. A pattern
    /// that is not of the effect's size gives way to the effect's own block.
    bool ApplyPattern(CEffectParam& param, std::string_view name, ConstByteSpan pattern);

    /// Ends any render, then begins the effect with its current block. After a failure nothing is
    /// being rendered, and `RenderFrame` and `EndRender` fail too.
    bool BeginRender(std::string_view name, EffectFrameContext& context);

    /// `BeginRender` with the record's effect and block. For a block that does not fit the effect
    /// it uses the effect's initial one.
    bool BeginTransition(const CEffectParam& param, EffectFrameContext& context);

    /// Renders the context's current frame. After a failure the target has not been written.
    bool RenderFrame(EffectFrameContext& context);
    bool EndRender();

private:
    /// An effect of a loaded library, or none.
    struct EffectRef {
        const CEffectEngine* engine = nullptr;
        int index = 0;

        explicit operator bool() const { return engine != nullptr; }
    };

    EffectRef Find(std::string_view name) const;
    bool Fits(std::string_view name, ConstByteSpan block) const;
    /// Makes `block` the effect's current one, or its initial block when `block` does not fit.
    void SetBlockOrInitial(std::string_view name, ConstByteSpan block);

    std::vector<std::unique_ptr<CEffectEngine>> m_engines;
    EffectRef m_rendering;
};

}  // namespace vindral
