#include "deck/tape_file.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include "dv/frame_stamp.h"
#include "platform/language.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

/// Leaves room to count past the end of the tape.
constexpr std::uint64_t kMostFrames = std::numeric_limits<int>::max() / 2;

class TapeCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "tape"; }

    std::string message(int error) const override {
        switch (static_cast<TapeError>(error)) {
        case TapeError::NotDv:
            return Localized("The file is not a raw DV stream.",
                             "このファイルは DV ストリームではありません。");
        case TapeError::OtherStandard:
            return Localized("The tape is of the other video standard.",
                             "テープのビデオ方式が設定と異なります。");
        case TapeError::DeckIsRecording: return Localized("The deck is recording.", "デッキは録画中です。");
        }
        return {};
    }
};

}  // namespace

std::error_code MakeError(TapeError error) {
    static const TapeCategory category;
    return {static_cast<int>(error), category};
}

std::error_code TapeFile::Open(const fs::path& path) {
    std::error_code error;
    m_path = fs::absolute(path, error);
    if (!error && !fs::exists(m_path, error) && !error) error = m_file.Open(m_path, File::Mode::CreateNew);
    if (!error) error = m_file.Open(m_path, File::Mode::Read);
    if (error || m_file.Size() == 0) return error;

    Bytes start(kDifSequenceBytes);
    start.resize(m_file.ReadAt(0, start));
    m_standard = ReadHeaderStandard(start);
    if (!m_standard) return MakeError(TapeError::NotDv);
    m_frameCount = static_cast<int>(std::min(m_file.Size() / FrameBytes(*m_standard), kMostFrames));
    return {};
}

bool TapeFile::Read(int number, ByteSpan frame) { return m_file.ReadExactlyAt(number * frame.size(), frame); }

bool TapeFile::IsWritable() const {
    // The superuser may write any file, but a protected tape is protected from everybody.
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    const fs::perms permissions = fs::status(m_path, error).permissions();
    return !error && (permissions & kWrite) != fs::perms::none && access(m_path.c_str(), W_OK) == 0;
}

bool TapeFile::Write(int number, ConstByteSpan frame) {
    if (!m_writing) {
        m_writing = true;
        if (m_file.Open(m_path, File::Mode::Update)) return false;
    }
    if (m_file.WriteAt(number * frame.size(), frame)) return false;
    m_standard = StandardFor(frame.size() == FrameBytes(Standard::Pal));
    m_frameCount = std::max(m_frameCount, number + 1);
    return true;
}

bool TapeFile::Flush() {
    if (!m_writing) return true;
    m_writing = false;
    const bool synced = !m_file.Sync();
    const bool reopened = !m_file.Open(m_path, File::Mode::Read);
    return synced && reopened;
}

}  // namespace vindral
