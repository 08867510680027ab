#include "chromakey/probe/plugin_manager_client.h"

namespace vindral::keyloom {

Guid PluginManagerClient::GetClsid() const {
    return {0xADCB04CA, 0x9703, 0x4C97, {0xB6, 0xF8, 0x32, 0xC3, 0x23, 0x40, 0x18, 0xD7}};
}

std::string_view PluginManagerClient::GetDllName() const {
    return m_dllName.empty() ? GetDefaultDllName() : m_dllName;
}

std::string_view PluginManagerClient::GetDefaultDllName() const { return "Vantrel.DLL"; }

ServerResult PluginManagerClient::SetDllName(const char* name) {
    if (!name || !*name) {
        return ServerResult::BadPointer;
    }
    m_dllName = name;
    return ServerResult::Ok;
}

Reference<IProcessorInfo> PluginManagerClient::CreateProcessorInfo() {
    void* object = nullptr;
    if (!Succeeded(CreateInstance(nullptr, IProcessorInfo::kId, &object))) {
        return nullptr;
    }
    return Reference<IProcessorInfo>(static_cast<IProcessorInfo*>(object));
}

}  // namespace vindral::keyloom
