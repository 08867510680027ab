#pragma once

#include <atomic>

#include "dvout/interfaces.h"

namespace vindral {

/// The live objects and server locks of this library.
inline std::atomic<int> g_libraryUses = 0;

/// Hands out an interface with a reference of its own.
template <class Interface>
StatusCode HandOut(Interface* object, void** result) {
    object->AddRef();
    *result = object;
    return S_OK;
}

/// An object that deletes itself with its last reference, and keeps the library loaded until then.
template <class Interface>
class CountedObject : public Interface {
public:
    CountedObject() { ++g_libraryUses; }
    virtual ~CountedObject() { --g_libraryUses; }

    StatusCode QueryInterface(const Guid& id, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        return id == IUnknown::kId || id == Interface::kId ? HandOut<Interface>(this, result) : E_NOINTERFACE;
    }

    std::uint32_t AddRef() override { return ++m_references; }

    std::uint32_t Release() override {
        const std::uint32_t left = --m_references;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<std::uint32_t> m_references = 0;
};

/// An interface of a larger object, which answers queries and counts references for it.
template <class Interface>
class EmbeddedInterface : public Interface {
public:
    explicit EmbeddedInterface(IUnknown& owner) : m_owner(owner) {}
    virtual ~EmbeddedInterface() = default;

    StatusCode QueryInterface(const Guid& id, void** result) override {
        return m_owner.QueryInterface(id, result);
    }
    std::uint32_t AddRef() override { return m_owner.AddRef(); }
    std::uint32_t Release() override { return m_owner.Release(); }

private:
    IUnknown& m_owner;
};

}  // namespace vindral
