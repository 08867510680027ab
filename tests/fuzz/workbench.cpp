#include "tests/fuzz/workbench.h"

#include "devlib/halvo32.h"
#include "dv/frame_audio.h"
#include "tests/device_support/test_device.h"

namespace vindral::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kClipFrames = 12;
constexpr std::size_t kLargestFile = 8 << 20;

/// Stops replacing when the text has grown too large.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; (at = text.find(from)) != text.npos && result.size() < kLargestFile;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

/// A folder inside `temporary` whose path is `Workbench::kFolderBytes` long, its name padded.
fs::path FolderOfTheLength(const fs::path& temporary) {
    const std::size_t named = temporary.native().size() + 1;
    if (named >= Workbench::kFolderBytes)
        throw std::runtime_error("A temporary folder's path too long for the fuzz targets: " +
                                 temporary.native());
    std::string name = "bench";
    name.resize(Workbench::kFolderBytes - named, '-');
    fs::create_directory(temporary / name);
    return temporary / name;
}

}  // namespace

Workbench::Workbench() : m_folder(FolderOfTheLength(m_temporary.Path())), m_frame(test::NumberedFrame(0)) {
    ClearDvAudio(m_frame, Standard::Ntsc);
    m_tokens = {{"<frame>", std::string(AsText(m_frame))},
                {"<folder>", m_folder.native()},
                {"<0>", std::string(256, '\0')}};

    LoadDeviceLibrary();
    m_engine = std::make_unique<CMltAvi>();
    m_engine->SetProjectAudioRate(48000);
    m_engine->LoadPlugins();
    WriteClip("clip.avi", kClipFrames);
    WriteClip("sound.avi", kClipFrames, {.companionWav = true});
}

Workbench::~Workbench() {
    m_engine.reset();
    UnloadDeviceLibrary();
}

fs::path Workbench::WriteClip(const fs::path& name, int frames, AviWriterOptions options,
                              std::span<const ReferenceRun> runs) const {
    const std::unique_ptr<AviWriter> writer = AviWriter::Create(PathOf(name), options);
    for (int i = 0; i < frames; ++i) writer->WriteFrame(m_frame);
    writer->Finish(runs);
    return PathOf(name);
}

Bytes Workbench::InputFrom(const fs::path& file) const {
    std::string text(AsText(test::ReadBytes(file)));
    for (const Token& token : m_tokens) text = Replaced(text, token.meaning, token.name);
    return {text.begin(), text.end()};
}

fs::path Workbench::FileFrom(ConstByteSpan input, const fs::path& name) const {
    std::string text(AsText(input));
    for (auto token = m_tokens.rbegin(); token != m_tokens.rend(); ++token)
        text = Replaced(text, token->name, token->meaning);
    test::WriteBytes(PathOf(name), AsBytes(text));
    return PathOf(name);
}

}  // namespace vindral::fuzz
