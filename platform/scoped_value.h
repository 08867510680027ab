#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

namespace vindral {

/// Gives a variable a value until the end of the scope, then puts the old one back.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_saved); }

private:
    T& m_variable;
    T m_saved;
};

/// The same for a variable that other threads read meanwhile.
template <class T>
class [[nodiscard]] ScopedValue<std::atomic<T>> {
public:
    ScopedValue(std::atomic<T>& variable, T value)
        : m_variable(variable), m_saved(variable.exchange(value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = m_saved; }

private:
    std::atomic<T>& m_variable;
    T m_saved;
};

/// Runs a function at the end of the scope.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

}  // namespace vindral
