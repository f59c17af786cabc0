#pragma once

#include "API/GraphQLOperation.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

// One GraphQL answer as the client gives it to the runners: the data (none when the answer
// carried null or no data) and the list of errors (none when the answer had no "errors").
struct GraphQLResponse
{
    std::optional<QJsonObject> data;
    std::optional<QJsonArray> errors;

    // Parses an answer body of the given operation. A body that is not a GraphQL response (not
    // a JSON object, "errors" not a list) or data that fails checkDataAgainstSelections throws
    // ResponseDecodingError.
    static GraphQLResponse decode(const QByteArray &body, const OrvellaAPI::OperationRequest &operation);

    // The text of one listed error: its "message" when that is a string, else a fixed text.
    static QString errorText(const QJsonValue &error);
};

// The POST body of an operation: {"query", "operationName", "variables"}, without "variables"
// when the operation has none.
QByteArray graphQLRequestBody(const OrvellaAPI::OperationRequest &operation);
