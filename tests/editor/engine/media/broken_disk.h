#pragma once

#include <atomic>
#include <cstdint>

#include "editor/engine/media/no_buffering_file.h"

namespace vindral::test {

/// While it lives, every write that reaches past `end` bytes of a file fails as a broken disk's
/// does, however often it is tried; the room is not what is missing.
class BrokenDisk {
public:
    explicit BrokenDisk(std::uint64_t end) {
        s_end = end;
        CNoBufferingFile::SetWriteFunction(&Write);
    }
    ~BrokenDisk() { CNoBufferingFile::SetWriteFunction(&CNoBufferingFile::WriteAt); }
    BrokenDisk(const BrokenDisk&) = delete;
    BrokenDisk& operator=(const BrokenDisk&) = delete;

    static std::error_code Error() { return std::make_error_code(std::errc::io_error); }

private:
    static std::error_code Write(File& file, std::uint64_t offset, ConstByteSpan bytes) {
        return offset + bytes.size() > s_end ? Error() : CNoBufferingFile::WriteAt(file, offset, bytes);
    }

    static inline std::atomic<std::uint64_t> s_end = 0;
};

}  // namespace vindral::test
