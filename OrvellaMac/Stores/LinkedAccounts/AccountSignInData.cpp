/*
 * Turns a sign-in method's provider key into the name shown for it.
 */
#include "AccountSignInData.h"

#include "IdentifierText.h"

#include <QCoreApplication>

QString SignInMethod::providerName() const
{
    const QString key = provider.toLower();
    if (key == QLatin1String("github"))
        return QStringLiteral("GitHub");
    if (key == QLatin1String("google"))
        return QStringLiteral("Google");
    if (key == QLatin1String("apple"))
        return QStringLiteral("Apple");
    if (key == QLatin1String("email"))
        return QCoreApplication::translate("SignInMethod", "Email");
    // Any other provider shows capitalised, e.g. "gitlab" as "Gitlab"; only "Email" is translated.
    return capitalizedWords(provider);
}
