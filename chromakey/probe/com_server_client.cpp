#include "chromakey/probe/com_server_client.h"

namespace vindral::keyloom {

ComServerClient::~ComServerClient() {
    m_factory.reset();
    m_library.FreeIfUnused();
}

ServerResult ComServerClient::CreateInstance(IUnknown* outer, const Guid& interfaceId, void** object) {
    const ServerResult result = GetClassFactory();
    return Succeeded(result) ? m_factory->CreateInstance(outer, interfaceId, object) : result;
}

ServerResult ComServerClient::GetClassFactory(IClassFactory** out) {
    if (!m_factory) {
        if (!m_library.Load(GetDllName(), GetDefaultDllName())) {
            return ServerResult::Failed;
        }
        if (const ServerResult result = m_library.GetFactory(GetClsid(), m_factory); !Succeeded(result)) {
            return result;
        }
    }
    if (out) {
        m_factory->AddRef();
        *out = m_factory.get();
    }
    return ServerResult::Ok;
}

}  // namespace vindral::keyloom
