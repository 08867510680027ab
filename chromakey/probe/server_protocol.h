#pragma once

// How the plug-in manager, an in-process server, hands out its objects.

#include <array>
#include <cstdint>
#include <memory>

namespace vindral::keyloom {

/// A server's answer. It may give others; those with the top bit set are failures.
enum class ServerResult : uint32_t {
    Ok = 0,
    No = 1,
    BadPointer = 0x80004003,
    Failed = 0x80004005,
};

constexpr bool Succeeded(ServerResult result) { return static_cast<int32_t>(result) >= 0; }

/// Names a class or an interface.
struct Guid {
    uint32_t first = 0;
    uint16_t second = 0;
    uint16_t third = 0;
    std::array<uint8_t, 8> rest{};

    bool operator==(const Guid&) const = default;
};

/// An object that belongs to the server and counts its references.
struct IUnknown {
    virtual ServerResult QueryInterface(const Guid& interfaceId, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr Guid kId{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual ServerResult CreateInstance(IUnknown* outer, const Guid& interfaceId, void** object) = 0;

protected:
    ~IClassFactory() = default;
};

/// The server's exports "DllGetClassObject" and "DllCanUnloadNow".
using GetClassObjectFunction = ServerResult(const Guid& classId, const Guid& interfaceId, void** object);
using CanUnloadNowFunction = ServerResult();

struct ReleaseReference {
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Owns one reference to a server's object.
template <class Interface>
using Reference = std::unique_ptr<Interface, ReleaseReference>;

}  // namespace vindral::keyloom
