#pragma once

#include "chromakey/probe/server_library.h"

namespace vindral::keyloom {

/// Creates objects of one class of an in-process server, whose library it loads by file name when
/// first needed.
class ComServerClient {
public:
    explicit ComServerClient(ServerLibrary& library) : m_library(library) {}

    virtual Guid GetClsid() const = 0;

    /// The file to try first, and the one to try second.
    virtual std::string_view GetDllName() const = 0;
    virtual std::string_view GetDefaultDllName() const { return GetDllName(); }

    virtual ~ComServerClient();

    virtual ServerResult CreateInstance(IUnknown* outer, const Guid& interfaceId, void** object);

    /// Makes sure that the factory is there, and hands out a new reference to it if asked to.
    ServerResult GetClassFactory(IClassFactory** out = nullptr);

private:
    ServerLibrary& m_library;
    Reference<IClassFactory> m_factory;
};

}  // namespace vindral::keyloom
