#include "JsonFields.h"

#include "ResponseDecodingError.h"

#include "Core/JsonNumber.h"

namespace JsonFields {

namespace {

[[noreturn]] void fail(const QString &key)
{
    throw ResponseDecodingError(QStringLiteral("missing or mistyped \"%1\"").arg(key));
}

QJsonValue present(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        fail(key);
    return value;
}

} // namespace

QString requiredString(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = present(json, key);
    if (!value.isString())
        fail(key);
    return value.toString();
}

qint64 requiredInteger(const QJsonObject &json, const QString &key)
{
    const std::optional<qint64> number = jsonWholeNumber(present(json, key));
    if (!number)
        fail(key);
    return *number;
}

bool requiredBool(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = present(json, key);
    if (!value.isBool())
        fail(key);
    return value.toBool();
}

QJsonObject requiredObject(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = present(json, key);
    if (!value.isObject())
        fail(key);
    return value.toObject();
}

QJsonArray requiredArray(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = present(json, key);
    if (!value.isArray())
        fail(key);
    return value.toArray();
}

bool isAbsent(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    return value.isUndefined() || value.isNull();
}

std::optional<QString> optionalString(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json, key))
        return std::nullopt;
    return requiredString(json, key);
}

std::optional<qint64> optionalInteger(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json, key))
        return std::nullopt;
    return requiredInteger(json, key);
}

std::optional<bool> optionalBool(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json, key))
        return std::nullopt;
    return requiredBool(json, key);
}

std::optional<QJsonArray> optionalArray(const QJsonObject &json, const QString &key)
{
    if (isAbsent(json, key))
        return std::nullopt;
    return requiredArray(json, key);
}

QJsonObject objectElement(const QJsonValue &value, const QString &key)
{
    if (!value.isObject())
        fail(key);
    return value.toObject();
}

} // namespace JsonFields
