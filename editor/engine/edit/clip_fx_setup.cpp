// Apart from the rest of the class, so that only programs that open these dialogs link them.

#include "editor/engine/edit/clip_fx_param.h"
#include "graphics/ui/key_setup.h"

namespace vindral {

bool CClipFxParam::SetupChromaKey(const KeySetupClip& clip, SetupHost* host) {
    EnsureBlock(FxBlock::ChromaKey);
    return RunKeySetup(KeyKind::Chroma, chromaKey, clip, host);
}

bool CClipFxParam::SetupLuminanceKey(const KeySetupClip& clip, SetupHost* host) {
    EnsureBlock(FxBlock::LuminanceKey);
    return RunKeySetup(KeyKind::Luminance, luminanceKey, clip, host);
}

}  // namespace vindral
