#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "dv/color.h"
#include "dv/standard.h"
#include "platform/bytes.h"

namespace vindral::test {

/// A short movie file as ffmpeg sees and hears it, all in memory.
class Movie {
public:
    explicit Movie(const std::filesystem::path& file, Standard standard = Standard::Ntsc);

    int FrameCount() const;
    /// The stored frame of a DV file.
    const Bytes& Dv(int frame) const { return m_frames.at(frame); }
    Yuv Pixel(int frame, Point at) const;
    /// The part of the picture, from 0 to 1, that has about this colour.
    double ShareOf(int frame, Yuv colour) const;
    /// Which frame of a counting clip each frame shows.
    std::vector<int> CountedFrames() const;

    /// The first channel.
    const std::vector<std::int16_t>& Left() const { return m_left; }
    /// Of a pure tone at 48 kHz, in Hz.
    double Pitch() const;

    bool operator==(const Movie&) const = default;

private:
    std::size_t PlaneBytes() const { return std::size_t{kFrameWidth} * Lines(m_standard); }

    Standard m_standard;
    std::vector<Bytes> m_frames;
    Bytes m_planes;
    std::vector<std::int16_t> m_left;
};

/// A grey clip that gets lighter with each of at most 40 frames, with a tone of 440 Hz.
std::filesystem::path MakeCountingClip(const std::filesystem::path& file, int frames,
                                       Standard standard = Standard::Ntsc);

/// Within what a generation or two of DV changes.
bool IsNear(Yuv a, Yuv b);

/// Whether two DV frames have the same video blocks, bit for bit.
bool HaveSamePicture(ConstByteSpan a, ConstByteSpan b);

/// How many of a DV frame's source control packs, wherever in its VAUX blocks they lie, say each aspect.
struct ControlPackAspects {
    int wide = 0;
    int narrow = 0;

    bool operator==(const ControlPackAspects&) const = default;
    friend void PrintTo(const ControlPackAspects& aspects, std::ostream* out) {
        *out << aspects.wide << " say 16:9 and " << aspects.narrow << " 4:3";
    }
};

ControlPackAspects CountControlPackAspects(ConstByteSpan frame, Standard standard);

}  // namespace vindral::test
