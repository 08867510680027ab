#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace vindral::keyloom {

/// A loaded library. Destroying it frees the library.
class Module {
public:
    virtual ~Module() = default;

    /// The exported function of that name, or null.
    template <class Function>
    Function* Find(std::string_view name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    virtual void* Address(std::string_view name) const = 0;
};

/// Loads a library by its file name; null when there is none.
using ModuleLookup = std::function<std::unique_ptr<Module>(std::string_view fileName)>;

}  // namespace vindral::keyloom
