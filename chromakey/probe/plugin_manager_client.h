#pragma once

#include <string>

#include "chromakey/probe/com_server_client.h"

namespace vindral::keyloom {

/// What the plug-in manager knows of the processor. An answer that isn't 0 means present.
struct IProcessorInfo : IUnknown {
    static constexpr Guid kId{0x9FBE0AB4, 0x5B8C, 0x4D9C, {0xA5, 0x6B, 0x9C, 0x2C, 0x4A, 0x1D, 0xA7, 0x8F}};

    virtual uint32_t HasMmx() = 0;
    virtual uint32_t HasIntegerSse() = 0;
    virtual uint32_t HasSse() = 0;
    virtual uint32_t HasSse2() = 0;
    virtual uint32_t HasExtended3dNow() = 0;
    virtual uint32_t Has3dNow() = 0;

protected:
    ~IProcessorInfo() = default;
};

/// The client of the plug-in manager Vantrel.
class PluginManagerClient final : public ComServerClient {
public:
    using ComServerClient::ComServerClient;

    Guid GetClsid() const override;
    std::string_view GetDllName() const override;
    std::string_view GetDefaultDllName() const override;

    /// Names a file to try before the default one. A null or empty name is refused.
    ServerResult SetDllName(const char* name);

    /// Null when there is no plug-in manager, or it has no such object.
    Reference<IProcessorInfo> CreateProcessorInfo();

private:
    std::string m_dllName;
};

}  // namespace vindral::keyloom
