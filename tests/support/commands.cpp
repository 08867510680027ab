#include "tests/support/commands.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "platform/text.h"

namespace vindral::test {

namespace fs = std::filesystem;

CommandResult RunCommand(const std::string& shellCommand) {
    FILE* pipe = popen(shellCommand.c_str(), "re");
    if (!pipe) throw std::runtime_error("Can't run " + shellCommand);
    CommandResult result;
    std::array<char, 1 << 16> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Quoted(const fs::path& path) {
    std::string word = "'";
    for (const char c : path.native()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

Bytes Ffmpeg(const std::string& arguments) {
    const CommandResult result = RunCommand("ffmpeg -nostdin -v error -y " + arguments);
    if (result.status != 0) throw std::runtime_error("Failed: ffmpeg " + arguments);
    return {result.output.begin(), result.output.end()};
}

std::string Ffprobe(const fs::path& file, const std::string& entries, const std::string& options) {
    return RunCommand("ffprobe -v warning -of default=nw=1:nk=1 -show_entries " + entries + " " + options +
                      " " + Quoted(file) + " 2>&1")
        .output;
}

namespace {

void MakeRawDv(const fs::path& file, const ClipRecipe& recipe) {
    const FrameRate rate = ExactFrameRate(recipe.standard);
    const char separator = recipe.picture.find('=') == std::string::npos ? '=' : ':';
    std::string arguments = Format("-f lavfi -i \"%s%csize=%dx%d:rate=%d/%d,%s,trim=end_frame=%d\"",
                                   recipe.picture.c_str(), separator, kFrameWidth, Lines(recipe.standard),
                                   rate.frames, rate.seconds, recipe.filter.c_str(), recipe.frames);
    if (!recipe.sound.empty()) {
        // A frame is written only with all its sound, so the sound runs on a little.
        const double seconds = (recipe.frames + 0.5) * rate.seconds / rate.frames;
        arguments += Format(" -f lavfi -t %f -i \"%s\" -ac 2 -ar %d", seconds, recipe.sound.c_str(),
                            recipe.sampleRate);
    }
    Ffmpeg(
        arguments +
        Format(" -pix_fmt %s -aspect %s -timecode '%s' -metadata creation_time=2001-02-03T04:05:06Z -f dv ",
               IsPal(recipe.standard) ? "yuv420p" : "yuv411p", recipe.wide ? "16:9" : "4:3",
               recipe.timecode.c_str()) +
        Quoted(file));
}

}  // namespace

fs::path MakeClip(const fs::path& file, const ClipRecipe& recipe) {
    if (file.extension() != ".avi") {
        MakeRawDv(file, recipe);
        return file;
    }
    // By way of raw DV, so that the frames hold their time code and sound.
    const fs::path raw = file.string() + ".dv";
    MakeRawDv(raw, recipe);
    Ffmpeg("-f dv -i " + Quoted(raw) + " -c copy " + Quoted(file));
    fs::remove(raw);
    return file;
}

}  // namespace vindral::test
