#pragma once

#include <filesystem>
#include <memory>

#include "editor/engine/media/avi_writer.h"
#include "editor/engine/mlt_avi.h"
#include "platform/user_interface.h"
#include "tests/support/sandbox.h"

namespace vindral::fuzz {

/// What the targets share: an NTSC engine, a folder with "clip.avi" and "sound.wav", and a user who
/// says nothing. The folder's path has the same length under any temporary folder, since inputs
/// store it: a reference file's records and runs hold the full path of the file that they name, so
/// the sizes and places of its chunks, and its index entries, follow that length.
class Workbench {
public:
    Workbench();
    ~Workbench();

    CMltAvi& Engine() { return *m_engine; }
    std::filesystem::path PathOf(const std::filesystem::path& name) const { return m_folder / name; }
    /// The length, in bytes, of the folder's path.
    static constexpr std::size_t kFolderBytes = 201;
    /// A black frame with time code and silent sound.
    const Bytes& Frame() const { return m_frame; }

    /// Writes so many of those frames, and returns the file.
    std::filesystem::path WriteClip(const std::filesystem::path& name, int frames,
                                    AviWriterOptions options = {},
                                    std::span<const ReferenceRun> runs = {}) const;

    // An input is a file with its long, dull runs (whole frames, zeros, this folder's name) replaced
    // by short tokens, so that nearly every mutation lands on structure.

    Bytes InputFrom(const std::filesystem::path& file) const;
    /// Writes the file that the input stands for, and returns it.
    std::filesystem::path FileFrom(ConstByteSpan input, const std::filesystem::path& name) const;

private:
    class SilentUser : public UserInterface {
        void ShowMessage(const std::string&, MessageKind, const std::string&) override {}
    };
    struct Token {
        std::string name;
        std::string meaning;
    };

    SilentUser m_user;
    ScopedUserInterface m_installed{m_user};
    test::TempFolder m_temporary;
    std::filesystem::path m_folder;
    Bytes m_frame;
    std::vector<Token> m_tokens;
    std::unique_ptr<CMltAvi> m_engine;
};

}  // namespace vindral::fuzz
