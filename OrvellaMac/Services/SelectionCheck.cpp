#include "SelectionCheck.h"

#include "ResponseDecodingError.h"

QJsonObject checkDataAgainstSelections(const QJsonValue &data, const OrvellaAPI::OperationRequest &operation)
{
    if (!data.isObject())
        throw ResponseDecodingError(QStringLiteral("The data of %1 is not an object").arg(operation.name));
    return data.toObject();
}
