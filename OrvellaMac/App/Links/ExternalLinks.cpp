/*
 * Site pages are built from the web site's base URL; the other links come from build-time macros.
 */
#include "ExternalLinks.h"

#include "Stores/WebLinks.h"

namespace ExternalLinks {

namespace {

QUrl onSite(const char *path)
{
    // Appends a relative path to the site base, e.g. "faq" gives the FAQ page under that base.
    return WebLinks::appendingPath(WebLinks::webSiteBaseURL(), QString::fromLatin1(path));
}

} // namespace

QUrl website() { return WebLinks::webSiteBaseURL(); }
QUrl documentation() { return onSite("docs"); }
QUrl faq() { return onSite("faq"); }
QUrl privacyPolicy() { return onSite("privacy"); }
QUrl termsOfService() { return onSite("terms"); }

QUrl cliIssues()
{
    static const QUrl url(QStringLiteral(ORVELLA_CLI_ISSUES_URL));
    return url;
}

QUrl sourceOrganization()
{
    static const QUrl url(QStringLiteral(ORVELLA_SOURCE_ORGANIZATION_URL));
    return url;
}

QUrl supportEmail()
{
    // String-literal concatenation puts "mailto:" in front of the support address at compile time.
    static const QUrl url(QStringLiteral("mailto:" ORVELLA_SUPPORT_EMAIL));
    return url;
}

} // namespace ExternalLinks
