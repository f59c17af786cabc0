/*
 * Turns a GraphQL answer body into its data and errors, checking its shape before any caller reads
 * it, and builds the POST body sent for an operation.
 */
#include "GraphQLResponse.h"

#include "ResponseDecodingError.h"
#include "SelectionCheck.h"

#include <QCoreApplication>
#include <QJsonDocument>

GraphQLResponse GraphQLResponse::decode(const QByteArray &body, const OrvellaAPI::OperationRequest &operation)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw ResponseDecodingError(QStringLiteral("The answer to %1 is not a JSON object").arg(operation.name));
    const QJsonObject object = document.object();

    GraphQLResponse response;
    const QJsonValue errors = object.value(QLatin1String("errors"));
    // An "errors" that is absent or null leaves errors empty; any other value that is not a list,
    // such as a string, fails the whole answer rather than being ignored.
    if (errors.isArray())
        response.errors = errors.toArray();
    else if (!errors.isUndefined() && !errors.isNull())
        throw ResponseDecodingError(QStringLiteral("The errors of %1 are not a list").arg(operation.name));

    const QJsonValue data = object.value(QLatin1String("data"));
    // A null data yields no data, so callers fall back on the errors; any other value must pass
    // the selection check or the answer throws.
    if (!data.isUndefined() && !data.isNull())
        response.data = checkDataAgainstSelections(data, operation, body);
    return response;
}

QString GraphQLResponse::errorText(const QJsonValue &error)
{
    const QJsonValue message = error.toObject().value(QLatin1String("message"));
    // A message that is a number or is missing gets the fixed text, not a converted value.
    if (message.isString())
        return message.toString();
    return QCoreApplication::translate("GraphQLResponse", "The server reported an error without a message.");
}

QByteArray graphQLRequestBody(const OrvellaAPI::OperationRequest &operation)
{
    QJsonObject body{{QStringLiteral("query"), operation.document},
                     {QStringLiteral("operationName"), operation.name}};
    if (operation.variables)
        body.insert(QStringLiteral("variables"), *operation.variables);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
