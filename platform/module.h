#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vindral {

/// A shared library that is loaded for as long as this object lives.
class Module {
public:
    Module() = default;
    explicit Module(const std::filesystem::path& file);

    bool IsLoaded() const { return m_handle != nullptr; }
    /// Why it isn't loaded.
    const std::string& Error() const { return m_error; }

    /// An exported function, or null: `module.Find<int(int)>("Name")`.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    struct Unloader {
        void operator()(void* handle) const;
    };

    void* Address(const char* name) const;

    std::unique_ptr<void, Unloader> m_handle;
    std::string m_error;
};

/// The "*.so" files of a folder, sorted by name.
std::vector<std::filesystem::path> ModulesIn(const std::filesystem::path& folder);

}  // namespace vindral
