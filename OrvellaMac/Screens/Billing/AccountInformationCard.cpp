/*
 * Builds the account page's Basic Information card. The grid and the header's buttons must exist
 * before the DashboardCard base is constructed, so the public constructor delegates through
 * makeParts, which builds them from the user record. The private constructor then connects the
 * buttons to openLinkRequested. Empty name and email show an em dash, and time zone and language
 * texts come from AccountInformation. The GitHub row is a clickable flat button only for http and
 * https addresses, and the Role row appears only for administrators.
 */
#include "AccountInformationCard.h"

#include "AccountInformation.h"

#include "Stores/WebLinks.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

} // namespace

// Arguments are evaluated before delegation, so makeParts runs before the base class is built.
AccountInformationCard::AccountInformationCard(const ProfileUserRecord &user, QWidget *parent)
    : AccountInformationCard(user, makeParts(user), parent)
{
}

AccountInformationCard::AccountInformationCard(const ProfileUserRecord &user, Parts parts, QWidget *parent)
    : DashboardCard(DashboardCard::Header{QCoreApplication::translate("AccountInformation", "Basic Information"),
                                          std::nullopt, std::nullopt, SectionHeader::Style::Title, parts.edit},
                    parts.grid, true, parent)
{
    setObjectName(QStringLiteral("basicInformationCard"));
    // Without a web address `parts.gitHub` is null and no click is wired.
    if (parts.gitHub)
        connect(parts.gitHub, &QPushButton::clicked, this, [this, link = parts.gitHubLink] { Q_EMIT openLinkRequested(link); });
    // The login is copied now; userWebURL can give no page, and then the click does nothing.
    connect(parts.edit, &QPushButton::clicked, this, [this, login = user.login()] {
        if (const auto page = WebLinks::userWebURL(login, QStringLiteral("settings/profile")))
            Q_EMIT openLinkRequested(*page);
    });
}

AccountInformationCard::Parts AccountInformationCard::makeParts(const ProfileUserRecord &user)
{
    Parts parts;
    auto *grid = new KeyValueGrid;
    parts.grid = grid;
    grid->setObjectName(QStringLiteral("basicInformation"));
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Name"), orDash(user.name()), orDash(user.name()));
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Username"), user.login(), user.login());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Email"), orDash(user.email()), orDash(user.email()));
    if (const std::optional<QString> label = AccountInformation::gitHubLabel(user.url())) {
        // Reparsed with the same strict mode as the label, so the scheme test sees the same parse.
        const QUrl link(user.url(), QUrl::StrictMode);
        const bool opens = link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http");
        QWidget *value;
        if (opens) {
            auto *button = new QPushButton(*label);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            parts.gitHub = button;
            parts.gitHubLink = link;
            value = button;
        } else {
            // Only web addresses are opened; anything else stays text.
            value = Labels::plain(user.url());
        }
        // The button and the plain label get the same object name, so either form is found by one
        // name.
        value->setObjectName(QStringLiteral("gitHubValue"));
        grid->addRow(QCoreApplication::translate("AccountInformation", "GitHub"), value, user.url());
    }
    const QString zone = AccountInformation::timeZoneText(user.preference().timezone());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Time Zone"), zone, zone);
    const QString language = AccountInformation::languageText(user.preference().language());
    grid->addTextRow(QCoreApplication::translate("AccountInformation", "Language"), language, language);
    // Non-administrators get no Role row at all, not a dash.
    if (user.isAdmin())
        grid->addTextRow(QCoreApplication::translate("AccountInformation", "Role"), QCoreApplication::translate("AccountInformation", "Administrator"));
    // The button names the web site's host, taken from its base address.
    parts.edit = new QPushButton(QCoreApplication::translate("AccountInformation", "Edit on %1").arg(WebLinks::webSiteBaseURL().host()));
    parts.edit->setObjectName(QStringLiteral("editOnWebButton"));
    parts.edit->setFlat(true);
    // Without a login there is no user page to open, so the button starts disabled.
    parts.edit->setEnabled(!user.login().isEmpty());
    return parts;
}
