#pragma once

#include <string>

#include "dv/standard.h"
#include "plugins/api/effect_api.h"
#include "wipe/wipe_record.h"

namespace vindral {

class Archive;

/// One transition's effect: its name, the context and parameter block that its plug-in gets, and
/// the choice made in the wipe dialog. A value: copies are deep.
class CEffectParam {
public:
    /// The first file version that stores the wipe record.
    static constexpr int kVersionWithWipe = 10641;

    /// No name, no block, and the wipe library's default record.
    CEffectParam();

    /// Sets the name, pixel aspect, duration and effect rectangle, and clears the preview callback.
    /// The frame's size is not kept.
    void Init(std::string name, bool isPal, int durationFrames, int frameWidth, int frameHeight, int x, int y,
              int width, int height);

    void SetRect(int x, int y, int width, int height);
    void SetName(std::string name) { m_name = std::move(name); }
    void SetPreviewCallback(QWidget* owner, EffectPreviewCallback callback);
    void SetParamBlock(Bytes block) { m_block = std::move(block); }
    void CopyFrom(const CEffectParam& other) { *this = other; }

    /// Stores the record, or loads it from a file of that version. Archive errors pass through.
    void SerializeVersioned(Archive& archive, int version);

    const std::string& name() const { return m_name; }
    /// Empty when there is none.
    const Bytes& block() const { return m_block; }
    EffectFrameContext& context() { return m_context; }
    const EffectFrameContext& context() const { return m_context; }
    /// Its pattern block is neither owned nor stored.
    WipeSetupRecord& wipe() { return m_wipe; }
    const WipeSetupRecord& wipe() const { return m_wipe; }

private:
    void Store(Archive& archive) const;
    void Load(Archive& archive, int version);

    std::string m_name;
    EffectFrameContext m_context;
    Bytes m_block;
    WipeSetupRecord m_wipe;
};

/// Fills in the context's pixel aspect, display size, frame size and frame rate.
void SetFrameFormat(EffectFrameContext& context, Standard standard, bool wide);

}  // namespace vindral
