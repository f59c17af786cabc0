/*
 * Decodes the server information body into version and commit text, throwing ResponseDecodingError
 * when either is missing or not a string.
 */
#include "ServerInfoResponse.h"

#include "ResponseDecodingError.h"

#include <QJsonDocument>
#include <QJsonObject>

ServerInfoResponse ServerInfoResponse::decode(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue gitCommit = object.value(QLatin1String("gitCommit"));
    // Unparseable JSON or a non-object yields an empty object, so these tests reject it together.
    if (!document.isObject() || !version.isString() || !gitCommit.isString())
        throw ResponseDecodingError(QStringLiteral("The server information lacks \"version\" or \"gitCommit\" as text"));
    return {version.toString(), gitCommit.toString()};
}
