#pragma once

#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/module.h"
#include "plugins/api/filter_api.h"

namespace vindral {

class Archive;

/// One library of filters of one kind. A filter is addressed by its index. An operation whose entry
/// the filter lacks fails without a call.
class CFilterEngine {
public:
    struct Filter {
        std::string name;
        std::string description;
        const FilterEntryTable* entries = nullptr;
    };

    virtual ~CFilterEngine() = default;

    /// Takes over the library, lists its filters and, when it has any, hands it the host's table.
    void Load(Module module, FilterQueryEntry query, const FilterHostCallbacks* host);

    const std::vector<Filter>& filters() const { return m_filters; }

    bool HasSetup(int index) const;
    bool Setup(int index, void* param, SetupHost& host) const;
    int GetParamSize(int index) const;
    virtual bool InitParam(int index, void* param) const;
    bool CopyParam(int index, void* target, const void* source) const;
    bool FreeParam(int index, void* param) const;
    int GetPackedSize(int index, const void* param) const;
    virtual bool PackParam(int index, void* packed, const void* param) const;
    bool UnpackParam(int index, void* param, const void* packed) const;

    /// Whether the filter's blocks are stored packed; otherwise they are stored byte for byte.
    bool StoresPacked(int index) const;
    /// The bytes that are stored for a block; empty when packing fails.
    Bytes StoredForm(int index, ConstByteSpan param) const;

    /// Stores or loads a block as a count and that many bytes. A stored form that is empty leaves
    /// the block as it is. Storing answers false when there was nothing to store.
    bool SerializeParam(int index, Archive& archive, ByteSpan param) const;

    /// `block` is a `VideoFilterBlock` or an `AudioFilterBlock`, by the kind of engine.
    bool Start(int index, const void* block, void* param) const;
    bool Process(int index, const void* block, void* param) const;
    bool Stop(int index, const void* block, void* param) const;
    virtual bool Open(int index, int trackId, void* param, const void* block) const = 0;
    virtual bool Close(int index, int trackId, void* param, const void* block) const = 0;

    /// 0 when the library does not say.
    int GetVersion() const;
    /// Null when the filter does not say.
    virtual const FilterInfo* GetInfo(int index, void* param) const = 0;

protected:
    explicit CFilterEngine(const FilterExports& exports) : m_exports(exports) {}

    const FilterEntryTable& entries(int index) const { return *m_filters.at(index).entries; }

private:
    void TakeStoredForm(int index, ByteSpan param, ConstByteSpan stored) const;

    FilterExports m_exports;
    Module m_module;
    std::vector<Filter> m_filters;
};

class CVideoFilterEngine final : public CFilterEngine {
public:
    CVideoFilterEngine() : CFilterEngine(kVideoFilterExports) {}

    bool Open(int index, int trackId, void* param, const void* block) const override;
    bool Close(int index, int trackId, void* param, const void* block) const override;
    const FilterInfo* GetInfo(int index, void* param) const override;

private:
    const VideoFilterEntryTable& videoEntries(int index) const;
};

/// What an audio filter answers to `InitParam` and `PackParam` does not count.
class CAudioFilterEngine final : public CFilterEngine {
public:
    CAudioFilterEngine() : CFilterEngine(kAudioFilterExports) {}

    bool InitParam(int index, void* param) const override;
    bool PackParam(int index, void* packed, const void* param) const override;
    bool Open(int index, int trackId, void* param, const void* block) const override;
    bool Close(int index, int trackId, void* param, const void* block) const override;
    const FilterInfo* GetInfo(int index, void* param) const override;

private:
    const AudioFilterEntryTable& audioEntries(int index) const;
};

}  // namespace vindral
