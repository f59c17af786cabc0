/*
 * Reads members of a JSON object strictly and throws ResponseDecodingError, naming the key, when a
 * member is missing, null or of the wrong type. The required readers go through present, which
 * treats undefined and null alike. typed then checks the type through a QJsonValue predicate
 * before converting, while integers go through jsonWholeNumber instead. The optional readers ask
 * isAbsent first and, only when the member is there, hand it to the matching required reader.
 */
#include "JsonFields.h"

#include "ResponseDecodingError.h"

#include "Core/JsonNumber.h"

namespace JsonFields {

namespace {

// Never returns; for the key "id" the message reads: missing or mistyped "id".
[[noreturn]] void fail(const QString &key)
{
    throw ResponseDecodingError(QStringLiteral("missing or mistyped \"%1\"").arg(key));
}

// A JSON null counts as missing, so a required member sent as null fails just like one left out.
QJsonValue present(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        fail(key);
    return value;
}

// The present value of the field when `isType` holds for it, read by `read`; else the field is
// missing or mistyped.
template<typename Read>
auto typed(const QJsonObject &json, const QString &key, bool (QJsonValue::*isType)() const, Read read)
{
    const QJsonValue value = present(json, key);
    // isType is a predicate such as QJsonValue::isString, called through the member pointer; it
    // runs first so that read only ever converts a value of the expected type.
    if (!(value.*isType)())
        fail(key);
    return read(value);
}

// The field read by `required`, or none when it is absent or null.
template<typename T>
std::optional<T> unlessAbsent(const QJsonObject &json, const QString &key,
                              T (*required)(const QJsonObject &, const QString &))
{
    // A present member still goes through the required reader and throws when mistyped, so
    // "count": "3" makes optionalInteger fail rather than answer none.
    if (isAbsent(json, key))
        return std::nullopt;
    return required(json, key);
}

} // namespace

QString requiredString(const QJsonObject &json, const QString &key)
{
    return typed(json, key, &QJsonValue::isString, [](const QJsonValue &value) { return value.toString(); });
}

qint64 requiredInteger(const QJsonObject &json, const QString &key)
{
    // Presence is checked first; a value the conversion does not accept as a whole number gives
    // none and is reported as the same missing-or-mistyped failure.
    const std::optional<qint64> number = jsonWholeNumber(present(json, key));
    if (!number)
        fail(key);
    return *number;
}

bool requiredBool(const QJsonObject &json, const QString &key)
{
    return typed(json, key, &QJsonValue::isBool, [](const QJsonValue &value) { return value.toBool(); });
}

QJsonObject requiredObject(const QJsonObject &json, const QString &key)
{
    return typed(json, key, &QJsonValue::isObject, [](const QJsonValue &value) { return value.toObject(); });
}

QJsonArray requiredArray(const QJsonObject &json, const QString &key)
{
    return typed(json, key, &QJsonValue::isArray, [](const QJsonValue &value) { return value.toArray(); });
}

bool isAbsent(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    return value.isUndefined() || value.isNull();
}

std::optional<QString> optionalString(const QJsonObject &json, const QString &key)
{
    return unlessAbsent(json, key, requiredString);
}

std::optional<qint64> optionalInteger(const QJsonObject &json, const QString &key)
{
    return unlessAbsent(json, key, requiredInteger);
}

std::optional<bool> optionalBool(const QJsonObject &json, const QString &key)
{
    return unlessAbsent(json, key, requiredBool);
}

std::optional<QJsonArray> optionalArray(const QJsonObject &json, const QString &key)
{
    return unlessAbsent(json, key, requiredArray);
}

QJsonObject objectElement(const QJsonValue &value, const QString &key)
{
    // The value is an array element with no key of its own, so key serves only to name the
    // failure.
    if (!value.isObject())
        fail(key);
    return value.toObject();
}

} // namespace JsonFields
