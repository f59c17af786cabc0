/*
 * Table-driven tests of NotificationLinks. isInAppLink decides from a URL and the web site whether
 * a link belongs to the application. openTarget turns a notification's action string into no
 * target, an in-app destination or a URL for the browser. Each openTarget row also checks that
 * opensInApp agrees with it.
 */
#include "Screens/Notifications/NotificationLinks.h"

#include <QTest>

namespace {

// The site every case is judged against; the host rows compare against its host.
const QUrl webSite(QStringLiteral("https://orvella.dev"));

// Builds a notification with a fixed id. A null action leaves actionURLString untouched, which is
// how the "no action" row reaches the missing-link case; an empty but non-null string would still
// be assigned.
NotificationItem withAction(const QString &action)
{
    NotificationItem item;
    item.id = 7;
    if (!action.isNull())
        item.actionURLString = action;
    return item;
}

} // namespace

class tst_NotificationLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isInAppLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("inApp");
        QTest::newRow("the application's scheme") << "orvella://teams" << true;
        QTest::newRow("the site") << "https://orvella.dev/plans" << true;
        QTest::newRow("the site in capitals") << "https://ORVELLA.DEV/plans" << true;
        QTest::newRow("www in front") << "https://www.orvella.dev/plans" << true;
        QTest::newRow("the scheme is not looked at") << "http://orvella.dev/plans" << true;
        QTest::newRow("another subdomain") << "https://app.orvella.dev/plans" << false;
        QTest::newRow("a host ending like the site") << "https://evilorvella.dev/plans" << false;
        QTest::newRow("another host") << "https://status.example.com/orvella.dev" << false;
        QTest::newRow("no host") << "mailto:security@orvella.dev" << false;
    }
    void isInAppLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, inApp);
        QCOMPARE(NotificationLinks::isInAppLink(QUrl(link), webSite), inApp);
    }

    void openTarget_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected"); // "", "in app: <kind>", or the browser's link
        // When destination is set it decides the row and expected is not read; otherwise an empty
        // expected means no target at all.
        QTest::addColumn<std::optional<DeepLinkDestination>>("destination");
        QTest::newRow("no action") << QString() << QString() << std::optional<DeepLinkDestination>();
        QTest::newRow("a scheme that is not allowed") << "javascript:alert(1)" << QString()
                                                      << std::optional<DeepLinkDestination>();
        // The report path is recognised whatever the host, so this row expects a weekly report
        // even though the host is not the site.
        QTest::newRow("weekly report on any host") << "https://reports.example.com/users/maya/report/2026/w/12"
                                                   << "in app" << std::optional(DeepLinkDestination::weeklyReport(2026, 12));
        QTest::newRow("monthly report of the scheme") << "orvella://report/2026/m/11" << "in app"
                                                      << std::optional(DeepLinkDestination::monthlyReport(2026, 11));
        // A relative link has no host yet still resolves in the app, unlike the mailto row, which
        // also lacks a host but goes to the browser.
        QTest::newRow("relative path") << "/plans" << "in app" << std::optional(DeepLinkDestination::of(DeepLinkDestination::Kind::plans));
        QTest::newRow("site host in capitals") << "https://ORVELLA.DEV/plans" << "in app"
                                               << std::optional(DeepLinkDestination::of(DeepLinkDestination::Kind::plans));
        QTest::newRow("www") << "https://www.orvella.dev/teams" << "in app"
                             << std::optional(DeepLinkDestination::of(DeepLinkDestination::Kind::teams));
        QTest::newRow("another subdomain goes to the browser") << "https://app.orvella.dev/plans"
                                                               << "https://app.orvella.dev/plans"
                                                               << std::optional<DeepLinkDestination>();
        // A site link the parser cannot map falls back to the browser unchanged, so being on the
        // site alone does not give an in-app target.
        QTest::newRow("a site page the parser does not know") << "https://orvella.dev/no-such-page"
                                                              << "https://orvella.dev/no-such-page"
                                                              << std::optional<DeepLinkDestination>();
        QTest::newRow("mail") << "mailto:security@orvella.dev" << "mailto:security@orvella.dev"
                              << std::optional<DeepLinkDestination>();
    }
    void openTarget()
    {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        QFETCH(std::optional<DeepLinkDestination>, destination);
        const NotificationItem item = withAction(action);
        const NotificationLinks::Target target = NotificationLinks::openTarget(item, webSite);
        // The alternative is checked before std::get, so a wrong variant fails the test instead of
        // throwing bad_variant_access.
        if (destination) {
            QVERIFY(std::holds_alternative<DeepLinkDestination>(target));
            QCOMPARE(std::get<DeepLinkDestination>(target), *destination);
        } else if (expected.isEmpty()) {
            QVERIFY(std::holds_alternative<std::monostate>(target));
        } else {
            QVERIFY(std::holds_alternative<QUrl>(target));
            QCOMPARE(std::get<QUrl>(target).toString(), expected);
        }
        // opensInApp must be true exactly for the rows that expect a destination.
        QCOMPARE(NotificationLinks::opensInApp(item, webSite), destination.has_value());
    }
};

// The GUI-less main is enough because these checks create no widgets.
QTEST_GUILESS_MAIN(tst_NotificationLinks)
#include "tst_NotificationLinks.moc"
