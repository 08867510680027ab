#pragma once

#include <optional>

#include "dv/color.h"
#include "dv/standard.h"
#include "editor/engine/edit/source.h"

// The sources of colour clips and stills: one DV frame each, which the project file holds.

namespace vindral {

/// The frames that a generated source is made for.
struct GeneratedFormat {
    Standard standard = Standard::Ntsc;
    bool wide = false;
};

/// What a colour clip's name says: "1FF8000.clr" is orange, and "5FF8000.clr" the same with a test tone.
struct ColorClipName {
    Rgb colour;
    bool tone = false;

    std::string text() const;
    static std::optional<ColorClipName> parse(std::string_view text);
};

SourceId MakeColourSource(const ColorClipName& colour, GeneratedFormat format);

/// The whole image, undistorted, on black. One of exactly the frame's size is taken pixel for
/// pixel. Nothing when the file is no image.
std::optional<SourceId> MakeStillSource(const std::filesystem::path& image, GeneratedFormat format);

/// A source called `name` from the first frame of a raw DV file.
std::optional<SourceId> MakeRawDvSource(std::string name, const std::filesystem::path& file,
                                        Standard standard);

}  // namespace vindral
