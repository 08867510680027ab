#include "chromakey/probe/server_library.h"

namespace vindral::keyloom {

bool ServerLibrary::Load(std::string_view fileName, std::string_view fallbackName) {
    if (m_module) {
        return true;
    }
    std::unique_ptr<Module> library = m_lookup(fileName);
    if (!library) {
        library = m_lookup(fallbackName);
    }
    if (!library) {
        return false;
    }
    m_getClassObject = library->Find<GetClassObjectFunction>("DllGetClassObject");
    if (!m_getClassObject) {
        return false;
    }
    m_canUnloadNow = library->Find<CanUnloadNowFunction>("DllCanUnloadNow");
    m_module = std::move(library);
    return true;
}

ServerResult ServerLibrary::GetFactory(const Guid& classId, Reference<IClassFactory>& factory) const {
    void* object = nullptr;
    const ServerResult result = m_getClassObject(classId, IClassFactory::kId, &object);
    if (Succeeded(result)) {
        factory.reset(static_cast<IClassFactory*>(object));
    }
    return result;
}

void ServerLibrary::FreeIfUnused() {
    if (m_module && m_canUnloadNow && m_canUnloadNow() == ServerResult::Ok) {
        m_module.reset();
    }
}

}  // namespace vindral::keyloom
