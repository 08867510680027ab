// The library's control entry: the nine basic effects as the editor sees them.

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/attributes.h"
#include "plugins/basic/effect_names.h"
#include "plugins/basic/parameter_block.h"
#include "plugins/basic/renderer.h"
#include "plugins/basic/ui/settings_dialog.h"

namespace vindral::basic {
namespace {

int CopyName(std::string_view name, void* buffer) {
    auto* characters = static_cast<char*>(buffer);
    characters[name.copy(characters, kEffectNameSize - 1)] = '\0';
    return 1;
}

/// One effect's current settings and its render. A render keeps the settings that it began with.
class Effect {
public:
    explicit Effect(int index) : m_index(index), m_settings(DefaultSettings(index)) {}

    int Control(int code, void* argument) {
        switch (code) {
        case EFC_GET_PARAM_SIZE: return BlockSize(m_index);
        case EFC_HAS_CONFIG: return HasConfig();
        case EFC_END: return End();
        default: return argument ? ControlWith(code, argument) : 0;
        }
    }

private:
    int ControlWith(int code, void* argument) {
        switch (code) {
        case EFC_GET_NAME: return CopyName(kEffectNames[m_index].listed(), argument);
        case EFC_GET_ALIAS: return CopyName(kEffectNames[m_index].alias(), argument);
        case EFC_GET_PARAM: return GetParam(static_cast<std::uint8_t*>(argument));
        case EFC_SET_PARAM: return SetParam(static_cast<const std::uint8_t*>(argument));
        case EFC_CONFIGURE: return Configure(*static_cast<const EffectFrameContext*>(argument));
        case EFC_BEGIN: return Begin(*static_cast<const EffectFrameContext*>(argument));
        case EFC_RENDER: return Render(*static_cast<const EffectFrameContext*>(argument));
        default: return 0;
        }
    }

    EffectSettings Settings() const {
        const std::scoped_lock lock(m_mutex);
        return m_settings;
    }

    void SetSettings(EffectSettings settings) {
        const std::scoped_lock lock(m_mutex);
        m_settings = std::move(settings);
    }

    bool GetParam(std::uint8_t* block) const {
        std::ranges::copy(EncodeBlock(Settings()), block);
        return true;
    }

    bool SetParam(const std::uint8_t* block) {
        SetSettings(DecodeBlock(m_index, ConstByteSpan(block, BlockSize(m_index))));
        return true;
    }

    bool HasConfig() const { return !std::holds_alternative<Dissolve>(Settings()); }

    bool Configure(const EffectFrameContext& context) {
        if (!HasConfig()) return false;
        const std::optional<EffectSettings> accepted = RunSettingsDialog(Settings(), context);
        if (accepted) SetSettings(*accepted);
        return accepted.has_value();
    }

    bool Begin(const EffectFrameContext& context) {
        const std::scoped_lock lock(m_mutex);
        m_geometry = GeometryOf(context);
        m_renderer = MakeRenderer(m_settings, m_geometry);
        return m_renderer != nullptr;
    }

    bool Render(const EffectFrameContext& context) {
        const std::scoped_lock lock(m_mutex);
        if (!m_renderer || !Fits(context.sourceA) || !Fits(context.sourceB) || !Fits(context.target))
            return false;
        m_renderer->Render({*context.sourceA, *context.sourceB, *context.target},
                           Progress::OfFrame(context.currentFrame, context.duration));
        return true;
    }

    bool End() {
        const std::scoped_lock lock(m_mutex);
        m_renderer.reset();
        return true;
    }

    bool Fits(const EffectImageDesc* picture) const {
        return picture && picture->pixels && picture->fourcc == kEffectFourccYuy2 &&
               picture->width == m_geometry.width && picture->height == m_geometry.height &&
               picture->pitch >= picture->width * kBytesPerPixel;
    }

    const int m_index;
    mutable std::mutex m_mutex;
    EffectSettings m_settings;
    FrameGeometry m_geometry;
    std::unique_ptr<Renderer> m_renderer;
};

Effect& EffectAt(int index) {
    static auto effects = []<int... Index>(std::integer_sequence<int, Index...>) {
        return std::array{Effect(Index)...};
    }
    (std::make_integer_sequence<int, kEffectCount>());
    return effects[index];
}

}  // namespace
}  // namespace vindral::basic

VINDRAL_EXPORT int FunctionControl(int effectIndex, int code, void* argument) {
    if (effectIndex < 0 || effectIndex >= vindral::basic::kEffectCount) return 0;
    try {
        return vindral::basic::EffectAt(effectIndex).Control(code, argument);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
