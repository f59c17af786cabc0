/*
 * Tests the sheet that takes a pasted link and routes it, checking its opening texts, the Open
 * button's enabled state, the error footer for links it rejects, and how an accepted link closes
 * the sheet and selects a sidebar item or settings pane. Each test gets a fresh router, settings
 * router and recording window system, which the sheet reaches through a navigator it builds on
 * demand.
 */
#include "App/Navigation/MacRouter.h"
#include "App/Shell/Hosts/OpenLinkSheet.h"
#include "App/Navigation/SettingsRouter.h"
#include "Stores/WebLinks.h"

#include "AppTestDoubles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTest>

class tst_OpenLinkSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textsBeforeAnything();
    void openIsDisabledForBlankText();
    void unusableLinks_data();
    void unusableLinks();
    void usableLinkClosesAndNavigates_data();
    void usableLinkClosesAndNavigates();
    void settingsLinkOpensSettings();

private:
    QLineEdit *field() const { return m_sheet->findChild<QLineEdit *>(QStringLiteral("linkField")); }
    QLabel *footer() const { return m_sheet->findChild<QLabel *>(QStringLiteral("openLinkFooter")); }
    QPushButton *openButton() const { return m_sheet->findChild<QPushButton *>(QStringLiteral("openButton")); }

    std::unique_ptr<MacRouter> m_router;
    std::unique_ptr<SettingsRouter> m_settings;
    // Kept as a value so that init can empty it; the navigator refers to it through this, so each
    // window call the sheet makes lands here for the tests to inspect.
    RecordingWindowSystem m_windows;
    std::unique_ptr<OpenLinkSheet> m_sheet;
};

// The footer's resting text: expected before any input and again as soon as an error is edited
// away.
const QString hint = QStringLiteral("Paste a link to a session, command, report, profile or settings page.");

void tst_OpenLinkSheet::init()
{
    m_router = std::make_unique<MacRouter>();
    m_settings = std::make_unique<SettingsRouter>();
    // Clears calls recorded by the previous test so that the checks on calls only see this test's
    // navigation.
    m_windows = {};
    // The factory captures this rather than the objects, so it always uses the current router,
    // settings router and window double; both routers must exist before the sheet asks for a
    // navigator.
    m_sheet = std::make_unique<OpenLinkSheet>([this] { return MacNavigator(*m_router, *m_settings, m_windows); });
    m_sheet->show();
}

void tst_OpenLinkSheet::cleanup()
{
    // Destroys the sheet first, since its factory refers to members that init replaces.
    m_sheet.reset();
}

void tst_OpenLinkSheet::textsBeforeAnything()
{
    QCOMPARE(m_sheet->findChild<QGroupBox *>(QStringLiteral("openLinkSection"))->title(), QStringLiteral("Open Link"));
    QCOMPARE(field()->text(), QString());
    QCOMPARE(field()->placeholderText(), WebLinks::webSiteBaseURL().toString() + QStringLiteral("/\u2026"));
    QCOMPARE(footer()->text(), hint);
    QCOMPARE(m_sheet->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(openButton()->text(), QStringLiteral("Open"));
}

void tst_OpenLinkSheet::openIsDisabledForBlankText()
{
    QVERIFY(!openButton()->isEnabled());
    QTest::keyClicks(field(), QStringLiteral("   "));
    QVERIFY(!openButton()->isEnabled());
    // Return in the blank field still tries, finds no link and says so.
    QTest::keyClick(field(), Qt::Key_Return);
    QVERIFY(m_sheet->isInvalid());
    QVERIFY(m_sheet->isVisible());
    QTest::keyClicks(field(), QStringLiteral("x"));
    QVERIFY(openButton()->isEnabled());
}

void tst_OpenLinkSheet::unusableLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain words") << "hello";
    QTest::newRow("sign-in callback") << "orvella://auth/callback?code=1";
    // A users path with no login segment is rejected even on the site's own host.
    QTest::newRow("users without a login") << "https://orvella.dev/users";
    QTest::newRow("another host") << "https://evil.example/teams/invite/X";
    QTest::newRow("another scheme") << "ftp://x/plans";
}

void tst_OpenLinkSheet::unusableLinks()
{
    QFETCH(QString, text);
    field()->setText(text);
    m_sheet->openLink();
    QVERIFY(m_sheet->isVisible());
    // The host in the message comes from WebLinks, so the expected text follows the configured
    // site.
    QCOMPARE(footer()->text(), QStringLiteral("Orvella can't open this link. Paste a %1 or orvella:// link.")
                                   .arg(WebLinks::webSiteBaseURL().host()));
    QCOMPARE(field()->text(), text);
    QVERIFY(m_windows.calls.isEmpty());
    // Editing takes the error away at once.
    QTest::keyClicks(field(), QStringLiteral("x"));
    QCOMPARE(footer()->text(), hint);
}

void tst_OpenLinkSheet::usableLinkClosesAndNavigates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selection");
    // Leading spaces and the trailing newline must be trimmed before the link is parsed; a session
    // link selects the sessions item.
    QTest::newRow("session, padded") << "  https://orvella.dev/users/ada/coding-agent/session/s1\n" << "sessions";
    QTest::newRow("app scheme") << "orvella://open/plans" << "account";
}

void tst_OpenLinkSheet::usableLinkClosesAndNavigates()
{
    QFETCH(QString, text);
    QFETCH(QString, selection);
    field()->setText(text);
    QTest::mouseClick(openButton(), Qt::LeftButton);
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    QCOMPARE(MacSidebarItems::rawValue(m_router->selection()), selection);
    // Checks only the last call: routing to a sidebar item ends by opening the main window.
    QCOMPARE(m_windows.calls.last(), QStringLiteral("open main"));
}

void tst_OpenLinkSheet::settingsLinkOpensSettings()
{
    field()->setText(QStringLiteral("https://orvella.dev/users/ada/settings/webhooks/7"));
    m_sheet->openLink();
    QVERIFY(!m_sheet->isVisible());
    // A webhooks path maps to the integrations pane and opens settings without touching the main
    // window.
    QCOMPARE(m_settings->pane(), SettingsPane::integrations);
    QVERIFY(m_windows.calls.contains(QStringLiteral("open settings")));
    QVERIFY(!m_windows.calls.contains(QStringLiteral("open main")));
}

QTEST_MAIN(tst_OpenLinkSheet)
#include "tst_OpenLinkSheet.moc"
