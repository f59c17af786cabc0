/*
 * Turns stored profile values into the texts of the Basic Information rows, each function
 * standalone with no shared state. Time zone identifiers get the viewer locale's long generic zone
 * name from ICU with the identifier in parentheses, and language codes get the locale's full name
 * for the language. Profile addresses become a short host-and-path label. Empty time zones and
 * languages show an em dash, and a value the libraries cannot name falls back to the input as
 * stored.
 */
#include "AccountInformation.h"

#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/tznames.h>

#include <memory>

QString AccountInformation::timeZoneText(const QString &identifier, const QLocale &locale)
{
    if (identifier.isEmpty())
        return QStringLiteral("\u2014");
    // Qt checks the identifier first, so ICU is only asked about zones Qt knows; any other text is
    // returned unchanged.
    const QTimeZone zone(identifier.toUtf8());
    if (!zone.isValid())
        return identifier;
    // The generic name ("Eastern Time"), which Qt's own lookup does not give.
    UErrorCode status = U_ZERO_ERROR;
    // A failed ICU lookup leaves `generic` empty, which falls through to the bare identifier
    // below.
    std::unique_ptr<icu::TimeZoneNames> names(
        icu::TimeZoneNames::createInstance(icu::Locale(locale.bcp47Name().toUtf8().constData()), status));
    icu::UnicodeString generic;
    if (U_SUCCESS(status) && names) {
        const icu::UnicodeString id = icu::UnicodeString::fromUTF8(identifier.toStdString());
        // The name is looked up for the current moment.
        names->getDisplayName(id, UTZNM_LONG_GENERIC, icu::Calendar::getNow(), generic);
    }
    const QString name = generic.isBogus() || generic.isEmpty()
        ? QString()
        : QString(reinterpret_cast<const QChar *>(generic.getBuffer()), generic.length());
    // If ICU only echoes the identifier, it is shown once rather than as "X (X)". Otherwise
    // "America/New_York" with "Eastern Time" gives "Eastern Time (America/New_York)".
    if (name.isEmpty() || name == identifier)
        return identifier;
    return name + QStringLiteral(" (") + identifier + QLatin1Char(')');
}

QString AccountInformation::languageText(const QString &code, const QLocale &locale)
{
    if (code.isEmpty())
        return QStringLiteral("\u2014");
    // Adding the script makes the full display name below say which Chinese is meant.
    const QString tag = code == QLatin1String("zh") ? QStringLiteral("zh-Hans") : code;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(tag.toStdString(), status);
    if (U_FAILURE(status))
        return code;
    const icu::Locale viewer(locale.bcp47Name().toUtf8().constData());
    // A language the locale has no name for comes back as its own code.
    icu::UnicodeString languageName;
    language.getDisplayLanguage(viewer, languageName);
    const QString plainName(reinterpret_cast<const QChar *>(languageName.getBuffer()), languageName.length());
    // The code the caller gave is returned, not the normalized tag; for "zh" that is "zh", not
    // "zh-Hans".
    if (plainName.isEmpty() || plainName == QString::fromLatin1(language.getLanguage()))
        return code;
    icu::UnicodeString fullName;
    // The full name also carries script and region, so "en-GB" reads as "English (United Kingdom)"
    // rather than only "English".
    language.getDisplayName(viewer, fullName);
    return QString(reinterpret_cast<const QChar *>(fullName.getBuffer()), fullName.length());
}

std::optional<QString> AccountInformation::gitHubLabel(const QString &url)
{
    // Parsed strictly, so an address with invalid characters gets no row at all.
    const QUrl link(url, QUrl::StrictMode);
    if (url.isEmpty() || !link.isValid())
        return std::nullopt;
    if (link.host().isEmpty())
        return url;
    return link.host(QUrl::FullyEncoded) + link.path(QUrl::FullyEncoded);
}

