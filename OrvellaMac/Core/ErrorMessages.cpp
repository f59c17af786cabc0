/*
 * Turns a caught exception into a message for the user. userFacingErrorMessage rethrows it and
 * picks text by type: urlErrorMessage for a transport error, a localized error's description or
 * else its underlying transport error's, or what(). genericErrorMessage covers anything left
 * empty.
 */
#include "ErrorMessages.h"

#include "LocalizedError.h"
#include "TransportError.h"

#include <QCoreApplication>

namespace {

// Gives the texts below the ErrorMessages translation context through Q_DECLARE_TR_FUNCTIONS,
// without needing a QObject.
struct ErrorMessagesText
{
    Q_DECLARE_TR_FUNCTIONS(ErrorMessages)
};

} // namespace

QString urlErrorMessage(const TransportError &error, const QLocale &locale)
{
    Q_UNUSED(locale) // texts follow the translator installed for the interface language
    switch (error.code()) {
    // Several network codes share one message; codes not listed keep the error's own description.
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return ErrorMessagesText::tr("You're offline. Check your internet connection and try again.");
    case QNetworkReply::TimeoutError:
        return ErrorMessagesText::tr("The request timed out. Please try again.");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
        return ErrorMessagesText::tr("Can't reach the Orvella server right now. Please try again shortly.");
    case QNetworkReply::RemoteHostClosedError:
        return ErrorMessagesText::tr("The network connection dropped. Please try again.");
    case QNetworkReply::SslHandshakeFailedError:
        return ErrorMessagesText::tr("A secure connection to Orvella couldn't be established.");
    default:
        return error.errorDescription();
    }
}

namespace {

QString underlyingTransportMessage(const LocalizedError &error, const QLocale &locale)
{
    // Only a TransportError underneath yields text; a missing or different underlying error leaves
    // the string empty.
    const std::exception_ptr underlying = error.underlyingError();
    if (!underlying)
        return {};
    try {
        std::rethrow_exception(underlying);
    } catch (const TransportError &transport) {
        return urlErrorMessage(transport, locale);
    } catch (...) {
    }
    return {};
}

} // namespace

QString genericErrorMessage()
{
    return ErrorMessagesText::tr("Something went wrong. Please try again.");
}

QString userFacingErrorMessage(const std::exception_ptr &error, const QLocale &locale)
{
    if (!error)
        return genericErrorMessage();
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const TransportError &e) {
        text = urlErrorMessage(e, locale);
    } catch (const LocalizedError &e) {
        text = e.errorDescription();
        if (text.isEmpty())
            text = underlyingTransportMessage(e, locale);
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // A null error, an unknown exception type and an empty text all end in the generic message.
    return text.isEmpty() ? genericErrorMessage() : text;
}
