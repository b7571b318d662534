#pragma once

#include <utility>

/// Gives a variable a value until the end of the scope, however the scope is left.
template <typename T>
class [[nodiscard]] CScopedValue
{
public:
    CScopedValue(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
    ~CScopedValue() { m_variable = std::move(m_saved); }
    CScopedValue(const CScopedValue&) = delete;
    CScopedValue& operator=(const CScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};
