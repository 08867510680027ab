#pragma once

#include <filesystem>
#include <string>

#include "dv/standard.h"
#include "platform/bytes.h"

// Outside programs that make fixtures and judge results.

namespace vindral::test {

struct CommandResult {
    int status = 0;
    std::string output;  ///< Standard output; add "2>&1" for the rest.
};

CommandResult RunCommand(const std::string& shellCommand);

/// The path as one word of a shell command.
std::string Quoted(const std::filesystem::path& path);

/// Runs ffmpeg quietly and returns its standard output. Throws when it fails.
Bytes Ffmpeg(const std::string& arguments);

/// ffprobe's values for entries such as "stream=codec_name,nb_frames", one a line, after any warning.
std::string Ffprobe(const std::filesystem::path& file, const std::string& entries,
                    const std::string& options = {});

/// An ffmpeg sound source at 48 kHz that differs between the channels and never repeats within a
/// test's length.
inline constexpr const char* kStereoSound = "aevalsrc=0.4*sin(2773*t)+0.1*sin(31*t)|0.3*sin(1931*t):s=48000";

struct ClipRecipe {
    Standard standard = Standard::Ntsc;
    int frames = 30;
    std::string picture = "testsrc2";          ///< An ffmpeg video source, such as "color=red".
    std::string filter = "null";               ///< Applied to it, such as "noise=alls=12:allf=t".
    std::string sound = "sine=frequency=440";  ///< An ffmpeg audio source; empty for none.
    int sampleRate = 48000;
    bool wide = false;
    std::string timecode = "00:00:00:00";
};

/// Makes a raw DV file, or for a name that ends in ".avi" a DV AVI file. Returns `file`.
std::filesystem::path MakeClip(const std::filesystem::path& file, const ClipRecipe& recipe = {});

}  // namespace vindral::test
