#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace OrvellaAPI {

// A value of a nullable variable or input-object field, in one of three states: omitted (left
// out of the JSON sent; the default), null (sent as JSON null) or a value.
template<typename T>
class Nullable
{
public:
    Nullable() = default;
    Nullable(std::nullptr_t) : m_state(Null{}) {}
    Nullable(T value) : m_state(std::move(value)) {}

    // Lets a QString take a literal and an enum value take a plain case.
    template<typename U>
        requires(!std::same_as<std::remove_cvref_t<U>, std::nullptr_t>
                 && !std::same_as<std::remove_cvref_t<U>, T>
                 && !std::same_as<std::remove_cvref_t<U>, Nullable>
                 && std::constructible_from<T, U>)
    Nullable(U &&value) : m_state(T(std::forward<U>(value)))
    {
    }

    static Nullable omitted() { return {}; }
    static Nullable null() { return Nullable(nullptr); }

    bool isOmitted() const { return std::holds_alternative<Omitted>(m_state); }
    bool isNull() const { return std::holds_alternative<Null>(m_state); }
    bool hasValue() const { return std::holds_alternative<T>(m_state); }
    // Only when hasValue().
    const T &value() const { return std::get<T>(m_state); }

    friend bool operator==(const Nullable &, const Nullable &) = default;

private:
    struct Omitted
    {
        friend bool operator==(Omitted, Omitted) { return true; }
    };
    struct Null
    {
        friend bool operator==(Null, Null) { return true; }
    };

    std::variant<Omitted, Null, T> m_state;
};

} // namespace OrvellaAPI
