/*
 * Builds DecodingError values: typeMismatch and keyNotFound write a fixed English description from
 * the expected type or the missing key, dataCorrupted keeps the caller's, and each moves its path
 * in unchanged.
 */
#include "DecodingError.h"

#include <QCoreApplication>

DecodingError::DecodingError(Kind kind, QStringList codingPath, QString description)
    : m_kind(kind), m_codingPath(std::move(codingPath)), m_description(std::move(description))
{
}

DecodingError DecodingError::typeMismatch(QStringList path, const QString &expected)
{
    return {Kind::TypeMismatch, std::move(path),
            QStringLiteral("Expected to decode %1 but found another type.").arg(expected)};
}

DecodingError DecodingError::keyNotFound(QStringList path, const QString &key)
{
    return {Kind::KeyNotFound, std::move(path),
            QStringLiteral("No value associated with key \"%1\".").arg(key)};
}

DecodingError DecodingError::dataCorrupted(QStringList path, QString description)
{
    return {Kind::DataCorrupted, std::move(path), std::move(description)};
}

// Every kind shows the user this same translated sentence; kind, path and description are left out
// of it.
QString DecodingError::errorDescription() const
{
    return QCoreApplication::translate("DecodingError",
                                       "The data couldn't be read because it isn't in the correct format.");
}
