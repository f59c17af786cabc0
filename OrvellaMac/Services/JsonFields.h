#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// Strict reading of REST answer members: a required member must be present, not null, and of
// its JSON type; an optional one may be missing or null but, when present, must have its type.
// Every failure throws ResponseDecodingError naming the member.
namespace JsonFields {

QString requiredString(const QJsonObject &json, const QString &key);
qint64 requiredInteger(const QJsonObject &json, const QString &key);
bool requiredBool(const QJsonObject &json, const QString &key);
QJsonObject requiredObject(const QJsonObject &json, const QString &key);
QJsonArray requiredArray(const QJsonObject &json, const QString &key);

bool isAbsent(const QJsonObject &json, const QString &key);
std::optional<QString> optionalString(const QJsonObject &json, const QString &key);
std::optional<qint64> optionalInteger(const QJsonObject &json, const QString &key);
std::optional<bool> optionalBool(const QJsonObject &json, const QString &key);
std::optional<QJsonArray> optionalArray(const QJsonObject &json, const QString &key);

// An array element that must be an object.
QJsonObject objectElement(const QJsonValue &value, const QString &key);

} // namespace JsonFields
