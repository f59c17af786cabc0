#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

// An optional 64-bit integer or double in the space of the number itself (8 bytes against
// std::optional's 16): absence is held as a value the service cannot send, the smallest 64-bit
// integer or a NaN (JSON has no NaN). Reads, compares and converts like std::optional<T>, except
// that a NaN stored reads as absent (it is no number to show, and it would equal nothing, not
// even its own copy). The timeline's events hold a dozen each, and a session tens of thousands
// of events.
template<typename T>
class OptionalNumber
{
    static_assert(std::is_same_v<T, qint64> || std::is_same_v<T, double>);

public:
    OptionalNumber() = default;
    OptionalNumber(std::nullopt_t) {}
    // Throws std::out_of_range for the smallest 64-bit integer, which marks absence.
    OptionalNumber(T value) : m_value(present(value)) {}
    OptionalNumber(std::optional<T> value) : m_value(value ? present(*value) : absent()) {}

    // Whether the value reads back as present: any but the smallest 64-bit integer, any double
    // but NaN.
    static bool holds(T value)
    {
        if constexpr (std::is_same_v<T, double>)
            return !std::isnan(value);
        else
            return value != absent();
    }

    bool has_value() const { return holds(m_value); }
    explicit operator bool() const { return has_value(); }
    const T &operator*() const { return m_value; }
    T value() const
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_value;
    }
    T value_or(T fallback) const { return has_value() ? m_value : fallback; }
    void reset() { m_value = absent(); }

    operator std::optional<T>() const { return has_value() ? std::optional<T>(m_value) : std::nullopt; }

    friend bool operator==(const OptionalNumber &a, const OptionalNumber &b)
    {
        // Not the numbers alone: two absent doubles are NaNs, which never equal each other.
        return a.has_value() == b.has_value() && (!a.has_value() || a.m_value == b.m_value);
    }
    friend bool operator==(const OptionalNumber &a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const OptionalNumber &a, const std::optional<T> &b)
    {
        return b ? a.has_value() && a.m_value == *b : !a.has_value();
    }
    friend bool operator==(const OptionalNumber &a, T b) { return a.has_value() && a.m_value == b; }

private:
    static constexpr T absent()
    {
        if constexpr (std::is_same_v<T, double>)
            return std::numeric_limits<double>::quiet_NaN();
        else
            return std::numeric_limits<qint64>::min();
    }
    static T present(T value)
    {
        if constexpr (std::is_same_v<T, double>)
            return value;
        else if (!holds(value))
            throw std::out_of_range("OptionalNumber: the value that marks absence");
        return value;
    }

    T m_value = absent();
};

static_assert(sizeof(OptionalNumber<qint64>) == sizeof(qint64));
static_assert(sizeof(OptionalNumber<double>) == sizeof(double));
