/*
 * Builds the text for a refused password sign-in: a non-empty server message wins, otherwise a
 * translated text chosen by kind.
 */
#include "PasswordAuthError.h"

#include <QCoreApplication>

QString PasswordAuthError::errorDescription() const
{
    // An empty message falls through to the kind's text, just as a missing one does.
    if (m_message && !m_message->isEmpty())
        return *m_message;
    switch (m_kind) {
    case Kind::InvalidCredentials:
        return QCoreApplication::translate("PasswordAuthError", "Invalid email or password");
    case Kind::RateLimited:
        return QCoreApplication::translate("PasswordAuthError", "Too many login attempts. Please try again later.");
    case Kind::ServerError:
        // Without a status the text is generic; a status of 503 gives "Server error (503)".
        if (!m_status)
            return QCoreApplication::translate("PasswordAuthError", "Something went wrong. Please try again.");
        return QCoreApplication::translate("PasswordAuthError", "Server error (%1)").arg(*m_status);
    }
    return {};
}
