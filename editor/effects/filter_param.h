#pragma once

#include <string>

#include "platform/bytes.h"
#include "plugins/api/filter_api.h"

namespace vindral {

class Archive;
class CFilterEngine;
class CFilterEngineDriver;

/// One filter on one clip: its name, its parameter block and the library that runs it. While it is
/// not bound to a library, every operation that needs one fails.
class CFilterParam {
public:
    CFilterParam() = default;
    CFilterParam(CFilterParam&& other) noexcept;
    CFilterParam& operator=(CFilterParam&& other) noexcept;
    ~CFilterParam();

    /// Becomes the installed filter of that name, with its default block. Answers whether the filter was
    /// found and its InitParam accepted the defaults; whether it was found alone is `isBound()`.
    bool Bind(std::string name, const CFilterEngineDriver& driver);

    /// Stores or loads the name and the block. Loading a filter that is not installed answers false,
    /// with the archive still in step. Archive errors pass through.
    bool SerializeWithDriver(Archive& archive, const CFilterEngineDriver& driver);

    /// Becomes a copy of `other`, by the filter's own copy or else byte for byte. One that is not
    /// installed is copied too, so that no copy of a clip loses its settings.
    bool CopyFrom(const CFilterParam& other);
    /// The same, through the packed form when the filter has one.
    bool CopyPacked(const CFilterParam& other);

    bool HasSetup() const;
    /// Runs the filter's modal settings window on the block; true when it was accepted.
    bool Setup(SetupHost& host);

    // `block` points at a `VideoFilterBlock` or an `AudioFilterBlock`, by the kind of filter.
    // The order is Open, Start, Process for each frame or field, Stop, Close.
    bool Open(int trackId, const void* block);
    bool Start(const void* block);
    /// After a failure the block's target has not been written.
    bool Process(const void* block);
    bool Stop(const void* block);
    bool Close(int trackId, const void* block);

    /// Null when the filter does not say.
    const FilterInfo* GetInfo();

    const std::string& name() const { return m_name; }
    bool isBound() const { return m_engine != nullptr; }
    ByteSpan block() { return m_block; }
    ConstByteSpan block() const { return m_block; }

private:
    void Release();
    /// Takes the identity of `other` and a block of its size, still to be filled.
    void PrepareCopyOf(const CFilterParam& other);

    std::string m_name;
    Bytes m_block;
    const CFilterEngine* m_engine = nullptr;
    int m_index = 0;
};

}  // namespace vindral
