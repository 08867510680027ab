#pragma once

#include "pip/model.h"
#include "pip/vesk.h"
#include "platform/bytes.h"
#include "platform/setup_host.h"

namespace vindral::test {

/// A new effect, held as a host holds it.
class Effect {
public:
    explicit Effect(Standard standard = Standard::Ntsc) {
        SetPipStandard(standard);
        ReloadPipSafeSize();
        VESK_InitParameter(&record);
    }
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect() { VESK_DeleteParameter(&record); }

    CPipModel* operator->() const { return record.model; }
    CPipModel& model() const { return *record.model; }
    PipKeyframe& keyframe(std::size_t index = 0) const { return model().GetKeyframes().at(index); }

    /// Gives the first keyframe exactly this rectangle.
    void Place(const Rect& rect) const {
        keyframe().fixAspect = 0;
        keyframe().rect = rect;
    }

    /// Appends a copy of the last keyframe, moved to the right.
    PipKeyframe& Append(int dx) const {
        PipKeyframe copy = model().GetKeyframes().back();
        copy.rect = copy.rect.moved(dx, 0);
        model().GetKeyframes().push_back(copy);
        model().Retime();
        return model().GetKeyframes().back();
    }

    Bytes Packed() const {
        Bytes block(VESK_CalcPackedParameterSize(&record));
        VESK_PackParameter(block.data(), &record);
        return block;
    }

    PipParameter record;
};

/// A host with a clip of 100 frames, which counts what it is told.
struct CountingHost : SetupHost {
    QWidget* Window() override { return nullptr; }
    int GetFormat() override { return 0; }
    void SetPositionCallback(PositionCallback callback) override { report = std::move(callback); }
    bool PlayRange(int, int last) override {
        playingUntil = last;
        return true;
    }
    bool Seek(int frame) override {
        if (!busy) position = frame;
        return !busy;
    }
    bool Stop() override { return true; }
    int GetPosition() override { return position; }
    int GetLength() override { return 100; }
    void PreviewChanged() override { ++previews; }
    void ParamChanged() override { ++changes; }

    PositionCallback report;
    bool busy = false;
    int position = 0;
    int playingUntil = 0;
    int previews = 0;
    int changes = 0;
};

}  // namespace vindral::test
