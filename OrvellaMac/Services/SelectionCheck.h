#pragma once

#include "API/GraphQLOperation.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>

// The one place where an answer's data is checked against the operation's selections before
// anything reads or caches it: the data must be an object, and every selected field must be
// present with a value of its output type (null only where the field is nullable). Throws
// ResponseDecodingError, whose detail names the offending field. `answer`, when given, is the
// whole answer the data was parsed from, which lets a well-formed answer be checked on its bytes.
QJsonObject checkDataAgainstSelections(const QJsonValue &data, const OrvellaAPI::OperationRequest &operation,
                                       QByteArrayView answer = {});
