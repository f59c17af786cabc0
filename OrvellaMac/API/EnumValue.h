#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <variant>

namespace OrvellaAPI {

// Specialised by the generated schema for every enumeration E (an enum class whose cases are
// numbered from 0 in declared order):
//   static constexpr QLatin1StringView typeName;
//   static constexpr std::array<QLatin1StringView, N> rawValues;  // in declared order
template<typename E>
struct EnumTraits;

template<typename E>
concept SchemaEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::rawValues;
};

// The wire text of a case.
template<SchemaEnum E>
constexpr QLatin1StringView rawValue(E value)
{
    return EnumTraits<E>::rawValues[static_cast<std::size_t>(value)];
}

// The case whose raw value is exactly this text (letter case included, nothing trimmed).
template<SchemaEnum E>
std::optional<E> enumCase(QStringView raw)
{
    const auto &values = EnumTraits<E>::rawValues;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (raw == values[i])
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// Every case, in declared order.
template<SchemaEnum E>
constexpr auto allCases()
{
    constexpr std::size_t count = EnumTraits<E>::rawValues.size();
    std::array<E, count> cases{};
    for (std::size_t i = 0; i < count; ++i)
        cases[i] = static_cast<E>(i);
    return cases;
}

// What an enumeration field, variable or input field holds: a known case, or the raw text of
// a value the enumeration does not list, kept exactly as it arrived. Two values are equal when
// their raw texts are.
template<SchemaEnum E>
class EnumValue
{
public:
    EnumValue(E value) : m_value(value) {}
    explicit EnumValue(const QString &raw)
    {
        if (auto known = enumCase<E>(raw))
            m_value = *known;
        else
            m_value = raw;
    }

    std::optional<E> knownCase() const
    {
        if (auto known = std::get_if<E>(&m_value))
            return *known;
        return std::nullopt;
    }
    bool isKnown() const { return std::holds_alternative<E>(m_value); }

    QString rawValue() const
    {
        if (auto known = std::get_if<E>(&m_value))
            return QString(OrvellaAPI::rawValue(*known));
        return std::get<QString>(m_value);
    }

    friend bool operator==(const EnumValue &a, const EnumValue &b)
    {
        if (a.isKnown() && b.isKnown())
            return std::get<E>(a.m_value) == std::get<E>(b.m_value);
        return a.rawValue() == b.rawValue();
    }
    friend bool operator==(const EnumValue &a, E b)
    {
        const E *known = std::get_if<E>(&a.m_value);
        return known && *known == b;
    }

    friend size_t qHash(const EnumValue &value, size_t seed = 0) { return qHash(value.rawValue(), seed); }

private:
    std::variant<E, QString> m_value;
};

// An absent optional enum value equals no case.
template<SchemaEnum E>
bool operator==(const std::optional<EnumValue<E>> &a, E b)
{
    return a && *a == b;
}

} // namespace OrvellaAPI
