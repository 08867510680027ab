#pragma once

#include <optional>

#include "dv/dif.h"

namespace vindral {

/// A cassette for the virtual deck: whole DV frames, numbered from 0.
class Tape {
public:
    virtual ~Tape() = default;

    /// Nothing while the tape is blank.
    virtual std::optional<Standard> RecordedStandard() const = 0;
    virtual int FrameCount() const = 0;
    virtual bool Read(int number, ByteSpan frame) = 0;

    /// A tape is write-protected unless it overrides the rest.
    virtual bool IsWritable() const { return false; }

    /// Replaces a frame, or adds one when `number` is the frame count.
    virtual bool Write(int /*number*/, ConstByteSpan /*frame*/) { return false; }

    /// Ends a run of writes, and makes them last.
    virtual bool Flush() { return true; }

    bool Suits(Standard standard) const { return RecordedStandard().value_or(standard) == standard; }
};

}  // namespace vindral
