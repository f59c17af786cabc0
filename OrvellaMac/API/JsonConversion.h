#pragma once

#include "EnumValue.h"
#include "GraphQLNullable.h"
#include "SelectionSet.h"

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
// the answer check has made sure that the value is whole. A reader takes a QJsonValue or a
// reference into the container (QJsonValueConstRef): fields and list elements are read through
// references, so that no read takes and drops a reference on the container.
template<typename T>
struct JsonReader;

template<>
struct JsonReader<QString>
{
    template<typename V>
    static QString read(const V &value, FieldData = FieldData::Unchecked) { return value.toString(); }
};

template<>
struct JsonReader<qint64>
{
    template<typename V>
    static qint64 read(const V &value, FieldData = FieldData::Unchecked) { return value.toInteger(); }
};

template<>
struct JsonReader<double>
{
    template<typename V>
    static double read(const V &value, FieldData = FieldData::Unchecked) { return value.toDouble(); }
};

template<>
struct JsonReader<bool>
{
    template<typename V>
    static bool read(const V &value, FieldData = FieldData::Unchecked) { return value.toBool(); }
};

template<SchemaEnum E>
struct JsonReader<EnumValue<E>>
{
    template<typename V>
    static EnumValue<E> read(const V &value, FieldData = FieldData::Unchecked)
    {
        return EnumValue<E>(value.toString());
    }
};

template<std::derived_from<SelectionSet> T>
struct JsonReader<T>
{
    template<typename V>
    static T read(const V &value, FieldData state = FieldData::Unchecked) { return T(value.toObject(), state); }
};

template<typename T>
struct JsonReader<std::optional<T>>
{
    template<typename V>
    static std::optional<T> read(const V &value, FieldData state = FieldData::Unchecked)
    {
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        return JsonReader<T>::read(value, state);
    }
};

template<typename T>
struct JsonReader<QList<T>>
{
    template<typename V>
    static QList<T> read(const V &value, FieldData state = FieldData::Unchecked)
    {
        const QJsonArray array = value.toArray();
        QList<T> values;
        values.reserve(array.size());
        for (auto it = array.constBegin(), end = array.constEnd(); it != end; ++it)
            values.append(JsonReader<T>::read(*it, state));
        return values;
    }
};

// A field that the object lacks reads as its type's empty value (a nullable field as none).
template<typename T>
T readField(const QJsonObject &fields, QLatin1StringView key, FieldData state = FieldData::Unchecked)
{
    const auto it = fields.constFind(key);
    if (it == fields.constEnd())
        return JsonReader<T>::read(QJsonValue(QJsonValue::Undefined));
    return JsonReader<T>::read(it.value(), state);
}

// A field of a selection set, read from the set's data; views of its fields know what it knew.
template<typename T>
T readField(const SelectionSet &set, QLatin1StringView key)
{
    return readField<T>(set.fieldData(), key, set.fieldDataState());
}

// A field of a selection set whose fields are all non-null. Checked data holds every selected
// field, so when it holds as many keys as the set selects it holds no other, and the field
// stands at `rank`, its name's place among the selected names in sorted order (the order
// QJsonObject keeps its keys in). Data not known to be checked (a test's stand-in answer) is
// searched.
template<typename T>
T readSelectedField(const SelectionSet &set, qsizetype rank, qsizetype selectedCount, QLatin1StringView key)
{
    const QJsonObject &fields = set.fieldData();
    if (set.fieldDataState() == FieldData::Checked && fields.size() == selectedCount)
        return JsonReader<T>::read((fields.constBegin() + rank).value(), FieldData::Checked);
    return readField<T>(set, key);
}

} // namespace OrvellaAPI
