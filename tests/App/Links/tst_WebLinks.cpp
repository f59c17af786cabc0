/*
 * Checks the web link builders against a base URL set through ORVELLA_WEB_BASE_URL before any test
 * runs. It covers profile, user, session, query and report URLs, sidebar item URLs and sections,
 * sheet identifiers, and external links. Builders that need a login return no URL for an empty
 * login. Path parts such as logins and session ids are percent-encoded as single segments.
 */
#include "App/Links/ExternalLinks.h"
#include "App/Navigation/MacSheet.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Stores/WebLinks.h"
#include "Stores/ReportPeriod.h"

#include <QTest>

class tst_WebLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builders_data();
    void builders();
    void sidebarWebURL_data();
    void sidebarWebURL();
    void sidebarSections();
    void sheetIdentifiers();
    void externalLinks();
};

void tst_WebLinks::initTestCase()
{
    // initTestCase runs before the data functions, so the builders they call also see this host.
    qputenv("ORVELLA_WEB_BASE_URL", "https://site.test");
}

void tst_WebLinks::builders_data()
{
    QTest::addColumn<std::optional<QUrl>>("url");
    QTest::addColumn<QString>("expected"); // empty: none

    // plansWebURL returns a plain QUrl and is wrapped here to fit the optional column.
    QTest::newRow("plans") << std::optional<QUrl>(WebLinks::plansWebURL()) << "https://site.test/plans";
    QTest::newRow("profile") << WebLinks::publicProfileWebURL(QStringLiteral("ada")) << "https://site.test/users/ada";
    QTest::newRow("profile empty login") << WebLinks::publicProfileWebURL(QString()) << "";
    // The slash is encoded as %2F, so the login stays one path segment.
    QTest::newRow("profile slash login is one segment") << WebLinks::publicProfileWebURL(QStringLiteral("a/b"))
                                                        << "https://site.test/users/a%2Fb";
    QTest::newRow("user page") << WebLinks::userWebURL(QStringLiteral("ada"), QStringLiteral("settings/profile"))
                               << "https://site.test/users/ada/settings/profile";
    QTest::newRow("user page empty login") << WebLinks::userWebURL(QString(), QStringLiteral("commands/1")) << "";
    // Both the slash and the blank in the session id are escaped.
    QTest::newRow("session") << WebLinks::sessionWebURL(QStringLiteral("ada"), QStringLiteral("x/y z"))
                             << "https://site.test/users/ada/coding-agent/session/x%2Fy%20z";
    QTest::newRow("session empty login") << WebLinks::sessionWebURL(QString(), QStringLiteral("s")) << "";
    QTest::newRow("ai query") << WebLinks::aiQueryHistoryWebURL(QStringLiteral("ada"), 42)
                              << "https://site.test/users/ada/settings/ai-query-history/42";
    QTest::newRow("weekly report") << WebLinks::reportWebURL(QStringLiteral("ada"), ReportPeriod::week(2024, 9))
                                   << "https://site.test/users/ada/report/2024/w/9";
}

void tst_WebLinks::builders()
{
    QFETCH(std::optional<QUrl>, url);
    QFETCH(QString, expected);
    // An empty expected string means the builder must return no URL.
    QCOMPARE(url.has_value(), !expected.isEmpty());
    if (url)
        QCOMPARE(url->toString(QUrl::FullyEncoded), expected);
}

void tst_WebLinks::sidebarWebURL_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::newRow("devices") << "ada" << "devices" << "https://site.test/users/ada/settings/devices";
    QTest::newRow("overview") << "ada" << "overview" << "https://site.test/users/ada/overview";
    // The reports item uses the period passed in sidebarWebURL, month 4 of 2025, giving
    // report/2025/m/4.
    QTest::newRow("reports") << "ada" << "reports" << "https://site.test/users/ada/report/2025/m/4";
    // Only ranking, siteConfiguration and featureFlags build a URL without a login; the loop below
    // expects no URL from every other item when the login is empty.
    QTest::newRow("ranking no login") << "" << "ranking" << "https://site.test/ranking";
    QTest::newRow("site configuration") << "" << "siteConfiguration" << "https://site.test/admin/site-configuration";
    QTest::newRow("feature flags") << "" << "featureFlags" << "https://site.test/admin/feature-flags";
    // The team item maps to the user's teams page, with the login kept as one encoded segment.
    QTest::newRow("login with slash") << "a/b" << "team" << "https://site.test/users/a%2Fb/teams";
    for (MacSidebarItem item : MacSidebarItems::all()) {
        const QString raw = MacSidebarItems::rawValue(item);
        if (raw != QLatin1String("ranking") && raw != QLatin1String("siteConfiguration") && raw != QLatin1String("featureFlags"))
            QTest::addRow("no login %s", qPrintable(raw)) << "" << raw << "";
    }
}

void tst_WebLinks::sidebarWebURL()
{
    QFETCH(QString, login);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    const auto parsed = MacSidebarItems::fromRawValue(item);
    QVERIFY(parsed);
    const auto url = MacSidebarItems::webURL(login, ReportPeriod::month(2025, 4), *parsed);
    // A missing URL compares as an empty string, matching the rows that expect none.
    QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), expected);
}

void tst_WebLinks::sidebarSections()
{
    QCOMPARE(MacSidebarItems::fromRawValue(QStringLiteral("codingActivity")), MacSidebarItem::codingActivity);
    // Raw values are case-sensitive, so Overview is not an item.
    QVERIFY(!MacSidebarItems::fromRawValue(QStringLiteral("Overview")));
    QCOMPARE(MacSidebarItems::items(MacSidebarSection::top), QList<MacSidebarItem>{MacSidebarItem::overview});
    QCOMPARE(MacSidebarItems::items(MacSidebarSection::footer), QList<MacSidebarItem>{MacSidebarItem::account});
    const QList<MacSidebarItem> library = MacSidebarItems::items(MacSidebarSection::library);
    // The library section holds nine items, from notifications to virtualInvoices.
    QCOMPARE(library.size(), 9);
    QCOMPARE(library.first(), MacSidebarItem::notifications);
    QCOMPARE(library.last(), MacSidebarItem::virtualInvoices);
    QCOMPARE(MacSidebarItems::shortcutItems(),
             (QList<MacSidebarItem>{MacSidebarItem::overview, MacSidebarItem::codingAgent, MacSidebarItem::codingActivity,
                                    MacSidebarItem::commands, MacSidebarItem::ranking, MacSidebarItem::team,
                                    MacSidebarItem::account}));
    // account, last of the seven shortcut items, has key 7.
    QCOMPARE(MacSidebarItems::keyEquivalent(MacSidebarItem::account), QChar(u'7'));
    QCOMPARE(MacSidebarItems::title(MacSidebarItem::aiUsage), QStringLiteral("AI Usage & Credits"));
    // The top section has no title.
    QVERIFY(!MacSidebarSections::title(MacSidebarSection::top));
    QCOMPARE(MacSidebarSections::title(MacSidebarSection::community), QStringLiteral("Community"));
}

void tst_WebLinks::sheetIdentifiers()
{
    // An id is the kind, a hyphen and the argument as given, so an empty login leaves a bare
    // prefix and a blank stays in place.
    QCOMPARE(MacSheet::publicProfile(QString()).id(), QStringLiteral("publicProfile-"));
    QCOMPARE(MacSheet::teamInvite(QStringLiteral("a b")).id(), QStringLiteral("teamInvite-a b"));
    QVERIFY(MacSheet::publicProfile(QStringLiteral("a")).id() != MacSheet::publicProfile(QStringLiteral("b")).id());
    QCOMPARE(MacSheet::invitations(), MacSheet::invitations());
    QCOMPARE(qHash(MacSheet::invitations()), qHash(MacSheet::invitations()));
    // The same argument under different kinds gives unequal sheets.
    QVERIFY(MacSheet::publicProfile(QStringLiteral("x")) != MacSheet::teamInvite(QStringLiteral("x")));
}

void tst_WebLinks::externalLinks()
{
    const QUrl site = ExternalLinks::website();
    QCOMPARE(site.toString(), QStringLiteral("https://site.test"));
    const QList<std::pair<QUrl, QString>> pages{{ExternalLinks::documentation(), QStringLiteral("/docs")},
                                                {ExternalLinks::faq(), QStringLiteral("/faq")},
                                                {ExternalLinks::privacyPolicy(), QStringLiteral("/privacy")},
                                                {ExternalLinks::termsOfService(), QStringLiteral("/terms")}};
    for (const auto &[url, path] : pages) {
        // Site pages match the site once the path is removed, so they share scheme, host and port
        // and differ only in path.
        QCOMPARE(url.adjusted(QUrl::RemovePath), site);
        QCOMPARE(url.path(), path);
    }
    // Links off the site only need https and a host.
    for (const QUrl &url : {ExternalLinks::cliIssues(), ExternalLinks::sourceOrganization()}) {
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(!url.host().isEmpty());
    }
    QCOMPARE(ExternalLinks::supportEmail().scheme(), QStringLiteral("mailto"));
    // The support address is a mailto URL and so has no host.
    QVERIFY(ExternalLinks::supportEmail().host().isEmpty());
}

QTEST_GUILESS_MAIN(tst_WebLinks)
#include "tst_WebLinks.moc"
