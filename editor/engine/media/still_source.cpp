#include "editor/engine/media/still_source.h"

#include "dv/vaux.h"

namespace vindral {

StillSource::StillSource(ConstByteSpan frame, Standard standard, bool withTone)
    : m_frame(frame.begin(), frame.end()) {
    m_info = {.kind = withTone ? MediaKind::ToneClip : MediaKind::Still,
              .frameCount = kGeneratedFrameCount,
              .audioRate = 48000,
              .hasAudio = withTone,
              .isWide = ScanFrameWide(frame, standard),
              .isCaptureFile = true};
}

}  // namespace vindral
