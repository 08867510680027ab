#pragma once

#include "editor/engine/media/media_source.h"

namespace vindral {

/// A generated clip: one DV frame, held in memory, that stands for every frame number.
class StillSource final : public MediaSource {
public:
    /// `frame` is a whole frame of the standard.
    StillSource(ConstByteSpan frame, Standard standard, bool withTone);

    bool ReadFrame(int, std::size_t offset, ByteSpan out) const override {
        return CopyFramePart(m_frame, offset, out);
    }

private:
    Bytes m_frame;
};

}  // namespace vindral
