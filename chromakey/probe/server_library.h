#pragma once

#include "chromakey/probe/module.h"
#include "chromakey/probe/server_protocol.h"

namespace vindral::keyloom {

/// The library of an in-process server. Its clients share it, and it outlasts them unless it agrees
/// to go.
class ServerLibrary {
public:
    explicit ServerLibrary(ModuleLookup lookup) : m_lookup(std::move(lookup)) {}

    /// Loads the first of the two files that is there, unless a library is loaded already.
    /// False when neither is, or when it is no server.
    bool Load(std::string_view fileName, std::string_view fallbackName);

    /// Asks the loaded library for the factory of a class.
    ServerResult GetFactory(const Guid& classId, Reference<IClassFactory>& factory) const;

    /// Frees the library if it says that nothing of it is in use. One that cannot be asked stays.
    void FreeIfUnused();

private:
    ModuleLookup m_lookup;
    std::unique_ptr<Module> m_module;
    GetClassObjectFunction* m_getClassObject = nullptr;
    CanUnloadNowFunction* m_canUnloadNow = nullptr;
};

}  // namespace vindral::keyloom
