/*
 * Tests the general settings pane against a SettingsFixture whose doubles record what the pane
 * does: login-item calls, launcher badge counts, opened links and REST requests. Each test gets a
 * new fixture, sets the doubles' status or failure flags, and then calls show(), which builds the
 * pane from the fixture's environment and login-item fake and waits for exposure. The tests click
 * switches and buttons and compare those recordings, finding message boxes among the top-level
 * widgets. versionLine is also checked on its own as a static function of a version string and a
 * server version.
 */
#include "Settings/GeneralPane.h"
#include "Core/AppSettings.h"

#include "SettingsFixture.h"
#include "Settings/SettingsSwitch.h"

#include "App/Links/ExternalLinks.h"
#include "Core/UserDefaults.h"
#include "Stores/MacStoreRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace GeneralPaneTests {

namespace {

// Only top-level widgets are searched, so this finds boxes shown as their own windows. The first
// visible one is returned whatever its name.
QMessageBox *openMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Matches by exact button text and returns nullptr when no QPushButton has that title.
QPushButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

class tst_GeneralPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<SettingsFixture>();
    }
    void cleanup()
    {
        pane.reset();
        fixture.reset();
    }

    void versionLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        // Loading shows the app version alone. Loaded appends " · Server " and the text even when
        // the text is empty, and Unavailable appends the word Unavailable instead.
        QTest::newRow("loading") << int(GeneralPane::ServerVersion::Kind::Loading) << QString()
                                 << QStringLiteral("Version 1.4.0 (57)");
        QTest::newRow("loaded") << int(GeneralPane::ServerVersion::Kind::Loaded) << QStringLiteral("1.8.3")
                                << QStringLiteral("Version 1.4.0 (57) \u00b7 Server 1.8.3");
        QTest::newRow("empty text") << int(GeneralPane::ServerVersion::Kind::Loaded) << QString()
                                    << QStringLiteral("Version 1.4.0 (57) \u00b7 Server ");
        QTest::newRow("unavailable") << int(GeneralPane::ServerVersion::Kind::Unavailable) << QString()
                                     << QStringLiteral("Version 1.4.0 (57) \u00b7 Server Unavailable");
    }
    void versionLine()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The table stores the kind as an int, so it is cast back to Kind here.
        const GeneralPane::ServerVersion server{GeneralPane::ServerVersion::Kind(kind), text};
        QTEST(GeneralPane::versionLine(QStringLiteral("1.4.0 (57)"), server), "line");
    }

    void serverVersionFromTheService_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("server");
        QTest::newRow("version") << 200 << QByteArray(R"({"version":"1.8.3","gitCommit":"4e1c9a07b2"})")
                                 << QStringLiteral("Server 1.8.3");
        // With an empty version the line falls back to the first seven characters of gitCommit. A
        // 500 status with a non-JSON body gives Unavailable.
        QTest::newRow("commit when no version") << 200 << QByteArray(R"({"version":"","gitCommit":"4e1c9a07b2"})")
                                                << QStringLiteral("Server 4e1c9a0");
        QTest::newRow("undecodable") << 500 << QByteArray("oops") << QStringLiteral("Server Unavailable");
    }
    void serverVersionFromTheService()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, server);
        fixture->service.setRestHandler("GET", QStringLiteral("/api/v1/server-info"),
                                        [status, body](const ServiceDouble::RecordedRequest &) {
                                            return ServiceDouble::Reply{status, body};
                                        });
        show();
        auto *line = pane->findChild<QLabel *>(QStringLiteral("versionLine"));
        QTRY_VERIFY2(line->text().endsWith(server), qPrintable(line->text()));
        // The server-info request is sent without an Authorization header.
        QVERIFY(!fixture->service.requests(QStringLiteral("/api/v1/server-info")).first().header("Authorization"));
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("general-") + QTest::currentDataTag()));
    }

    void failingLoginItemSnapsBack()
    {
        // failChanges makes the fake refuse changes. The switch tries once ("register"), snaps
        // back to off, and the alert shows the fake's message.
        fixture->loginItem.failChanges = true;
        show();
        auto *toggle = pane->findChild<SettingsSwitch *>(QStringLiteral("openAtLogin"));
        QVERIFY(!toggle->isChecked());
        toggle->click();
        QCOMPARE(fixture->loginItem.calls, QStringList({"register"}));
        QVERIFY(!toggle->isChecked());
        QMessageBox *alert = openMessageBox();
        QVERIFY(alert);
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Turn On Open at Login"));
        QCOMPARE(alert->informativeText(), QStringLiteral("The autostart folder is read-only."));
        alert->close();
    }

    void approvalRowFollowsTheStatus()
    {
        // RequiresApproval counts as on and shows the approval row. refreshLoginItemStatus
        // re-reads the status so the switch follows it.
        fixture->loginItem.current = LoginItemService::Status::RequiresApproval;
        show();
        pane->refreshLoginItemStatus();
        auto *toggle = pane->findChild<SettingsSwitch *>(QStringLiteral("openAtLogin"));
        auto *approval = pane->findChild<QWidget *>(QStringLiteral("loginItemApproval"));
        QVERIFY(toggle->isChecked());
        QVERIFY(approval->isVisible());
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("general-waiting-for-approval")));
        // Turning the switch off calls unregister once and hides the row. A later NotFound status
        // keeps the switch off.
        toggle->click();
        QCOMPARE(fixture->loginItem.calls, QStringList({"unregister"}));
        QVERIFY(!toggle->isChecked());
        QVERIFY(!approval->isVisible());
        fixture->loginItem.current = LoginItemService::Status::NotFound;
        pane->refreshLoginItemStatus();
        QVERIFY(!toggle->isChecked());
    }

    void clearCacheResetsTheStoresAndShowsCleared()
    {
        show();
        MacStoreRegistry &registry = fixture->model->registry();
        const qint64 generation = registry.generation();
        pane->findChild<QPushButton *>(QStringLiteral("clearCache"))->click();
        QMessageBox *confirmation = openMessageBox();
        QVERIFY(confirmation);
        QCOMPARE(confirmation->text(), QStringLiteral("Clear Cache?"));
        QCOMPARE(confirmation->icon(), QMessageBox::Warning);
        // Return does not clear: the destructive button is not the default.
        QTest::keyClick(confirmation, Qt::Key_Return);
        // Return closes the box without clearing, so the registry generation is unchanged.
        QTRY_VERIFY(!openMessageBox());
        QCOMPARE(registry.generation(), generation);
        pane->findChild<QPushButton *>(QStringLiteral("clearCache"))->click();
        confirmation = openMessageBox();
        QVERIFY(confirmation);
        buttonTitled(confirmation, QStringLiteral("Clear Cache"))->click();
        // Confirming raises the registry generation by exactly one and keeps the signed-in demo
        // account id.
        QTRY_VERIFY(pane->findChild<QWidget *>(QStringLiteral("clearedMark"))->isVisible());
        QCOMPARE(registry.generation(), generation + 1);
        QCOMPARE(registry.accountId(), std::optional<qint64>(AuthEndpoints::demoUserId));
    }

    void launcherBadgeSwitchFollowsAtOnce()
    {
        show();
        auto *badge = pane->findChild<SettingsSwitch *>(QStringLiteral("general.showsDockBadge"));
        QVERIFY(badge->isChecked());
        // Earlier counts are cleared so only this click's effect is seen. Turning the badge off
        // stores false and pushes a single nullopt count.
        fixture->dock.counts.clear();
        badge->click();
        QCOMPARE(fixture->defaults.defaults().boolValue(QStringLiteral("general.showsDockBadge"), true), false);
        QCOMPARE(fixture->dock.counts, QList<std::optional<qint64>>({std::nullopt}));
    }

    // The tray icon's setting spoke of the other platform's menu bar: on Linux it is the system tray.
    void trayIconIsNamedInTheDesktopsWords()
    {
        show();
        // The switch's object name is the setting's key name.
        auto *tray = pane->findChild<SettingsSwitch *>(AppSettings::showMenuBarExtra.name());
        QVERIFY(tray);
        QStringList texts;
        for (const QLabel *label : pane->findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("System Tray")));
        QVERIFY(texts.contains(QStringLiteral("Show Orvella in the system tray")));
        // No label in the pane may mention the menu bar, whatever the letter case.
        QVERIFY(!texts.join(u'\n').contains(QStringLiteral("menu bar"), Qt::CaseInsensitive));
    }

    void linkButtonsOpenTheirAddress_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QUrl>("address");
        // Rows cover the first and last about links and the support button, each with the address
        // it must open.
        QTest::newRow("about link") << QStringLiteral("Privacy Policy") << ExternalLinks::privacyPolicy();
        QTest::newRow("last about link") << QStringLiteral("GitHub") << ExternalLinks::sourceOrganization();
        QTest::newRow("support button") << QStringLiteral("Report an Issue") << ExternalLinks::cliIssues();
    }

    void linkButtonsOpenTheirAddress()
    {
        QFETCH(QString, title);
        QFETCH(QUrl, address);
        show();
        QPushButton *button = nullptr;
        for (QPushButton *candidate : pane->findChildren<QPushButton *>()) {
            if (candidate->text() == title)
                button = candidate;
        }
        QVERIFY(button);
        button->click();
        // The address may go to the browser list or the system list, but the two together must
        // hold exactly that one URL.
        QTRY_COMPARE(fixture->links.browserLinks + fixture->links.systemLinks, QList<QUrl>{address});
    }

private:
    void show()
    {
        // Built from the fixture's environment and login-item fake, whose status and failure flags
        // the tests set before calling show().
        pane = std::make_unique<GeneralPane>(*fixture->environment, fixture->loginItem);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    }

    std::unique_ptr<SettingsFixture> fixture;
    std::unique_ptr<GeneralPane> pane;
};

} // namespace GeneralPaneTests

using GeneralPaneTests::tst_GeneralPane;

QTEST_MAIN(tst_GeneralPane)
#include "tst_GeneralPane.moc"
