#pragma once

#include "API/GraphQLOperation.h"

#include <QJsonObject>
#include <QJsonValue>

// The one place where an answer's data is checked against the operation's selections before
// anything reads or caches it. For now it only requires the data to be a JSON object; a check
// generated from the schema takes its place later. Throws ResponseDecodingError.
QJsonObject checkDataAgainstSelections(const QJsonValue &data, const OrvellaAPI::OperationRequest &operation);
