#pragma once

#include <vector>

#include "deck/tape.h"
#include "dv/picture.h"

namespace vindral {

/// A protected tape that is made up as it is read, so that there is always something to capture:
/// a minute in three scenes, each with its own picture, tone and recording date. The time code
/// breaks before the third.
class SampleTape : public Tape {
public:
    explicit SampleTape(Standard standard) : m_picture(standard) {}

    std::optional<Standard> RecordedStandard() const override { return m_picture.standard(); }
    int FrameCount() const override;
    bool Read(int number, ByteSpan frame) override;

private:
    Picture m_picture;
    std::vector<std::int16_t> m_sound;
};

}  // namespace vindral
