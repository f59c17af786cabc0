#include "AccountInformation.h"

#include "Stores/WebLinks.h"
#include "UI/DashboardCard.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/tznames.h>

#include <memory>

namespace {

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

} // namespace

QString AccountInformation::timeZoneText(const QString &identifier, const QLocale &locale)
{
    if (identifier.isEmpty())
        return QStringLiteral("\u2014");
    const QTimeZone zone(identifier.toUtf8());
    if (!zone.isValid())
        return identifier;
    // The generic name ("Eastern Time"), which Qt's own lookup does not give.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(
        icu::TimeZoneNames::createInstance(icu::Locale(locale.bcp47Name().toUtf8().constData()), status));
    icu::UnicodeString generic;
    if (U_SUCCESS(status) && names) {
        const icu::UnicodeString id = icu::UnicodeString::fromUTF8(identifier.toStdString());
        names->getDisplayName(id, UTZNM_LONG_GENERIC, icu::Calendar::getNow(), generic);
    }
    const QString name = generic.isBogus() || generic.isEmpty()
        ? QString()
        : QString(reinterpret_cast<const QChar *>(generic.getBuffer()), generic.length());
    if (name.isEmpty() || name == identifier)
        return identifier;
    return name + QStringLiteral(" (") + identifier + QLatin1Char(')');
}

QString AccountInformation::languageText(const QString &code, const QLocale &locale)
{
    if (code.isEmpty())
        return QStringLiteral("\u2014");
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
    if (plainName.isEmpty() || plainName == QString::fromLatin1(language.getLanguage()))
        return code;
    icu::UnicodeString fullName;
    language.getDisplayName(viewer, fullName);
    return QString(reinterpret_cast<const QChar *>(fullName.getBuffer()), fullName.length());
}

std::optional<QString> AccountInformation::gitHubLabel(const QString &url)
{
    const QUrl link(url, QUrl::StrictMode);
    if (url.isEmpty() || !link.isValid())
        return std::nullopt;
    if (link.host().isEmpty())
        return url;
    return link.host(QUrl::FullyEncoded) + link.path(QUrl::FullyEncoded);
}

QWidget *AccountInformation::card(const ProfileUserRecord &user, std::function<void(const QUrl &)> open)
{
    auto *grid = new KeyValueGrid;
    grid->setObjectName(QStringLiteral("basicInformation"));
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Name"), orDash(user.name()), orDash(user.name()));
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Username"), user.login(), user.login());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Email"), orDash(user.email()), orDash(user.email()));
    if (const std::optional<QString> label = gitHubLabel(user.url())) {
        const QUrl link(user.url(), QUrl::StrictMode);
        const bool opens = link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http");
        QWidget *value;
        if (opens) {
            auto *button = new QPushButton(*label);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            QObject::connect(button, &QPushButton::clicked, button, [open, link] { open(link); });
            value = button;
        } else {
            // Only web addresses are opened; anything else stays text.
            value = Labels::plain(user.url());
        }
        value->setObjectName(QStringLiteral("gitHubValue"));
        grid->addRow(QCoreApplication::translate("AccountInformation", "GitHub"), value, user.url());
    }
    const QString zone = timeZoneText(user.preference().timezone());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Time Zone"), zone, zone);
    const QString language = languageText(user.preference().language());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Language"), language, language);
    if (user.isAdmin())
        grid->addTextRow(QCoreApplication::translate("AccountInformation", "Role"), QCoreApplication::translate("AccountInformation", "Administrator"));
    auto *edit = new QPushButton(QCoreApplication::translate("AccountInformation", "Edit on %1").arg(WebLinks::webSiteBaseURL().host()));
    edit->setObjectName(QStringLiteral("editOnWebButton"));
    edit->setFlat(true);
    edit->setEnabled(!user.login().isEmpty());
    const QString login = user.login();
    QObject::connect(edit, &QPushButton::clicked, edit, [open, login] {
        if (const auto page = WebLinks::userWebURL(login, QStringLiteral("settings/profile")))
            open(*page);
    });
    auto *card = new DashboardCard(DashboardCard::Header{QCoreApplication::translate("AccountInformation", "Basic Information"), std::nullopt, std::nullopt,
                                                         SectionHeader::Style::Title, edit},
                                   grid, true);
    card->setObjectName(QStringLiteral("basicInformationCard"));
    return card;
}

