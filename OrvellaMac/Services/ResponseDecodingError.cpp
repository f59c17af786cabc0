/*
 * Keeps the developer detail as given, while the user-facing description is always one fixed
 * translated sentence.
 */
#include "ResponseDecodingError.h"

#include <QCoreApplication>

ResponseDecodingError::ResponseDecodingError(QString detail)
    : m_detail(std::move(detail))
{
}

QString ResponseDecodingError::errorDescription() const
{
    return QCoreApplication::translate("ResponseDecodingError", "The server's response could not be read.");
}
