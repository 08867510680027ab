#include "dvout/quorsink.h"

#include <dlfcn.h>

#include "dvout/output_filter.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace vindral {
namespace {

class ClassFactory final : public CountedObject<IClassFactory> {
public:
    StatusCode CreateInstance(IUnknown* outer, const Guid& id, void** result) override {
        return CDvOutFilter::CreateInstance(outer, id, result);
    }

    StatusCode LockServer(bool lock) override {
        g_libraryUses += lock ? 1 : -1;
        return S_OK;
    }
};

std::string GuidText(const Guid& guid) {
    const auto& tail = guid.data4;
    return Format("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1, guid.data2, guid.data3,
                  tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
}

std::string LibraryPath() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&GuidText), &library);
    std::error_code error;
    return std::filesystem::canonical(library.dli_fname, error);
}

StatusCode SetRegistered(bool registered) {
    const std::string section = GuidText(kDvOutFilterClass);
    const std::pair<const char*, std::string> entries[] = {
        {"Name", "Ostrevane Vorn DV-Output"},
        {"InprocServer", LibraryPath()},
        {"ThreadingModel", "Both"},
        {"Merit", "0x200000"},  // Never chosen when a graph is built automatically.
        {"OutputPin", "Output"},
        {"MajorType", GuidText(MEDIATYPE_Interleaved)},
        {"MinorType", GuidText({})},
    };
    const std::error_code error = SettingsFile("filters.ini").Update([&](Settings& filters) {
        filters.RemoveSection(section);
        if (!registered) return;
        for (const auto& [key, value] : entries) filters.SetString(section, key, value);
    });
    return error ? E_FAIL : S_OK;
}

}  // namespace

StatusCode DllGetClassObject(const Guid* classId, const Guid* interfaceId, void** result) {
    if (!classId || !interfaceId || !result) return E_POINTER;
    *result = nullptr;
    if (*classId != kDvOutFilterClass) return CLASS_E_CLASSNOTAVAILABLE;
    const Ref<IClassFactory> factory(new (std::nothrow) ClassFactory);
    return factory ? factory->QueryInterface(*interfaceId, result) : E_OUTOFMEMORY;
}

StatusCode DllCanUnloadNow() { return g_libraryUses == 0 ? S_OK : S_FALSE; }

StatusCode DllRegisterServer() { return SetRegistered(true); }

StatusCode DllUnregisterServer() { return SetRegistered(false); }

}  // namespace vindral
