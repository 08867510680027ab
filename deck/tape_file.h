#pragma once

#include <memory>

#include "deck/tape.h"
#include "platform/file.h"

namespace vindral {

enum class TapeError { NotDv = 1, OtherStandard, DeckIsRecording };

/// With a message for the user.
std::error_code MakeError(TapeError error);

/// A tape that is a raw DV file. Others may read the file too, except while frames are written.
class TapeFile : public Tape {
public:
    /// A missing file is made, as a blank tape. One that is not DV is refused, so that a slip in
    /// choosing it cannot get it recorded over.
    [[nodiscard]] std::error_code Open(const std::filesystem::path& path);

    std::optional<Standard> RecordedStandard() const override { return m_standard; }
    int FrameCount() const override { return m_frameCount; }
    bool Read(int number, ByteSpan frame) override;

    bool IsWritable() const override;
    bool Write(int number, ConstByteSpan frame) override;
    bool Flush() override;

private:
    std::filesystem::path m_path;
    File m_file;
    bool m_writing = false;
    std::optional<Standard> m_standard;
    int m_frameCount = 0;
};

}  // namespace vindral
