#include "platform/module.h"

#include <dlfcn.h>

#include <algorithm>

namespace vindral {

namespace fs = std::filesystem;

Module::Module(const fs::path& file) : m_handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) m_error = dlerror();
}

void Module::Unloader::operator()(void* handle) const { dlclose(handle); }

void* Module::Address(const char* name) const { return m_handle ? dlsym(m_handle.get(), name) : nullptr; }

std::vector<fs::path> ModulesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".so") files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace vindral
