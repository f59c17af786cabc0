#include "SelectionCheck.h"

#include "ResponseDecodingError.h"

#include "API/AnswerCheck.h"

QJsonObject checkDataAgainstSelections(const QJsonValue &data, const OrvellaAPI::OperationRequest &operation,
                                       QByteArrayView answer)
{
    if (!data.isObject())
        throw ResponseDecodingError(QStringLiteral("The data of %1 is not an object").arg(operation.name));
    QJsonObject object = data.toObject();
    try {
        // Empty bytes fail the quick reading at once and are checked on the parsed object.
        OrvellaAPI::checkAnswer(operation.selections, object, answer);
    } catch (const OrvellaAPI::AnswerDecodingError &error) {
        throw ResponseDecodingError(QStringLiteral("%1: %2").arg(operation.name, error.errorDescription()));
    }
    return object;
}
