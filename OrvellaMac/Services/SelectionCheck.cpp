#include "SelectionCheck.h"

#include "ResponseDecodingError.h"

#include "API/AnswerCheck.h"

QJsonObject checkDataAgainstSelections(const QJsonValue &data, const OrvellaAPI::OperationRequest &operation)
{
    if (!data.isObject())
        throw ResponseDecodingError(QStringLiteral("The data of %1 is not an object").arg(operation.name));
    QJsonObject object = data.toObject();
    try {
        OrvellaAPI::checkAnswer(operation.selections, object);
    } catch (const OrvellaAPI::AnswerDecodingError &error) {
        throw ResponseDecodingError(QStringLiteral("%1: %2").arg(operation.name, error.errorDescription()));
    }
    return object;
}
