#pragma once

#include "EnumValue.h"
#include "GraphQLNullable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>

// Conversions between the values of generated types and JSON: writing variables and input
// objects, and reading fields of an answer that the answer check has already accepted.
namespace OrvellaAPI {

class SelectionSet;

// Input objects write themselves: `QJsonObject toJson() const`.
template<typename T>
concept JsonInputObject = requires(const T &value) {
    { value.toJson() } -> std::same_as<QJsonObject>;
};

inline QJsonValue toJsonValue(qint32 value) { return value; }
inline QJsonValue toJsonValue(double value) { return value; }
inline QJsonValue toJsonValue(bool value) { return value; }
inline QJsonValue toJsonValue(const QString &value) { return value; }

template<SchemaEnum E>
QJsonValue toJsonValue(const EnumValue<E> &value)
{
    return value.rawValue();
}

template<JsonInputObject T>
QJsonValue toJsonValue(const T &value)
{
    return value.toJson();
}

template<typename T>
QJsonValue toJsonValue(const QList<T> &values)
{
    QJsonArray array;
    for (const T &value : values)
        array.append(toJsonValue(value));
    return array;
}

// Puts a value under its key: a plain value always, a nullable one by its state.
template<typename T>
void insertJson(QJsonObject &object, QLatin1StringView key, const T &value)
{
    object.insert(key, toJsonValue(value));
}

template<typename T>
void insertJson(QJsonObject &object, QLatin1StringView key, const Nullable<T> &value)
{
    if (value.isNull())
        object.insert(key, QJsonValue::Null);
    else if (value.hasValue())
        object.insert(key, toJsonValue(value.value()));
}

// Reading an answer field as the C++ type of its output type. Int is read as a 64-bit integer;
// the answer check has made sure that the value is whole.
template<typename T>
struct JsonReader;

template<>
struct JsonReader<QString>
{
    static QString read(const QJsonValue &value) { return value.toString(); }
};

template<>
struct JsonReader<qint64>
{
    static qint64 read(const QJsonValue &value) { return value.toInteger(); }
};

template<>
struct JsonReader<double>
{
    static double read(const QJsonValue &value) { return value.toDouble(); }
};

template<>
struct JsonReader<bool>
{
    static bool read(const QJsonValue &value) { return value.toBool(); }
};

template<SchemaEnum E>
struct JsonReader<EnumValue<E>>
{
    static EnumValue<E> read(const QJsonValue &value) { return EnumValue<E>(value.toString()); }
};

template<std::derived_from<SelectionSet> T>
struct JsonReader<T>
{
    static T read(const QJsonValue &value) { return T(value.toObject()); }
};

template<typename T>
struct JsonReader<std::optional<T>>
{
    static std::optional<T> read(const QJsonValue &value)
    {
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        return JsonReader<T>::read(value);
    }
};

template<typename T>
struct JsonReader<QList<T>>
{
    static QList<T> read(const QJsonValue &value)
    {
        const QJsonArray array = value.toArray();
        QList<T> values;
        values.reserve(array.size());
        for (const QJsonValue &element : array)
            values.append(JsonReader<T>::read(element));
        return values;
    }
};

template<typename T>
T readField(const QJsonObject &fields, QLatin1StringView key)
{
    return JsonReader<T>::read(fields.value(key));
}

} // namespace OrvellaAPI
