/*
 * Tests the Notifications and Preferences panes against the service double held by a fresh
 * SettingsFixture for each test. Each test first sets any failures or delays on the double, then
 * builds a pane through showPreferences or showNotifications, which wait until the pane's form has
 * loaded. Controls are driven through the forms found inside the panes. Results are read back from
 * the requests the double recorded, chiefly the update operation's input, and from the forms'
 * status lines, alerts and tables. Both panes can be alive at once, built on the same fixture
 * context, so a save made in one can be checked in the other.
 */
#include "Settings/NotificationsPane.h"
#include "Settings/PreferencesPane.h"

#include "SettingsFixture.h"
#include "Settings/PhoneTables.h"
#include "Settings/SettingsSection.h"
#include "UI/SegmentedPicker.h"
#include "UI/TableCells.h"
#include "Settings/SettingsSwitch.h"
#include "Settings/SignedInSettingsPane.h"

#include "Services/LanguageService.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/LoadStateView.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace PreferencePanesTests {

namespace {

// Every preference save goes out under this operation name, so tests count its requests and read
// the input of the last one.
const QString updateOperation = QStringLiteral("UpdateUserPreference");

// The error alert is looked for among all application widgets rather than inside the pane.
// Returning null while it is not yet shown lets QTRY_VERIFY keep polling until it appears.
QMessageBox *visibleMessageBox(const QString &objectName)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->objectName() == objectName)
            return box;
    }
    return nullptr;
}

} // namespace

// The Notifications and Preferences panes over their shared preferences store, against the
// service double.
class tst_PreferencePanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new fixture per test keeps failures and recorded requests from one test out of the next.
    void init() { fixture = std::make_unique<SettingsFixture>(); }
    void cleanup()
    {
        // The panes are destroyed before the fixture, while the context they were built from still
        // exists.
        notifications.reset();
        preferences.reset();
        fixture.reset();
    }

    void darkSendsOnlyTheThemeAndTheStatusFollows()
    {
        showPreferences();
        QCOMPARE(prefs()->statusLine()->text(), QStringLiteral("Changes are saved as you make them."));
        QVERIFY(SettingsFixture::screenshot(preferences.get(), QStringLiteral("preferences-loaded")));
        ServiceDouble::Failure slow;
        // The 300 ms delay holds the update open long enough for the "Saving…" status to be seen
        // before the "Saved at" one.
        slow.delay = std::chrono::milliseconds(300);
        fixture->service.setFailure(updateOperation, slow, 1);
        prefs()->themePicker()->segment(2)->click();
        QCOMPARE(prefs()->themePicker()->currentIndex(), 2);
        QTRY_COMPARE(prefs()->statusLine()->text(), QStringLiteral("Saving…"));
        QTRY_VERIFY(prefs()->statusLine()->text().startsWith(QStringLiteral("Saved at ")));
        // Only the changed key is sent; the input carries the theme alone and no other preference.
        QCOMPARE(lastInput(), (QJsonObject{{"theme", "DARK"}}));
        // Picking the shown value sends nothing.
        prefs()->themePicker()->segment(2)->click();
        // Running pending events first means a request queued by the second click would already be
        // counted.
        QTest::qWait(0);
        QCOMPARE(fixture->service.requests(updateOperation).size(), 1);
    }

    void refusedSaveRestoresTheControl_data()
    {
        QTest::addColumn<bool>("inNotifications");
        QTest::addColumn<QString>("title");
        QTest::newRow("preferences") << false << "Couldn't Save Preferences";
        QTest::newRow("notifications") << true << "Couldn't Save Notification Settings";
    }

    void refusedSaveRestoresTheControl()
    {
        QFETCH(bool, inNotifications);
        QFETCH(QString, title);
        ServiceDouble::Failure refused;
        // A GraphQL error in the reply makes the save a refusal rather than a transport failure.
        refused.graphQLErrors = QJsonArray{QJsonObject{{"message", "Preferences are locked"}}};
        fixture->service.setFailure(updateOperation, refused);
        if (inNotifications) {
            showNotifications();
            QVERIFY(notes()->emailSwitch()->isChecked());
            notes()->emailSwitch()->click();
            // The switch flips at once, before the reply, and the next check waits for it to flip
            // back once the refusal arrives.
            QVERIFY(!notes()->emailSwitch()->isChecked());
            QTRY_VERIFY(notes()->emailSwitch()->isChecked());
            // The refused input still carries the new value the user picked, not the one the
            // control was restored to.
            QCOMPARE(lastInput(), (QJsonObject{{"emailNotifications", false}}));
        } else {
            showPreferences();
            QVERIFY(prefs()->queryHistorySwitch()->isChecked());
            prefs()->queryHistorySwitch()->click();
            QTRY_VERIFY(prefs()->queryHistorySwitch()->isChecked());
            QCOMPARE(lastInput(), (QJsonObject{{"aiQueryHistoryEnabled", false}}));
        }
        QMessageBox *alert = nullptr;
        // The assignment inside the check keeps the found alert, so its texts can be read after
        // the wait ends.
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), title);
        QVERIFY(alert->informativeText().contains(QStringLiteral("Preferences are locked")));
        alert->close();
    }

    void aChangeInOnePaneShowsInTheOther()
    {
        showNotifications();
        showPreferences();
        // The notifications pane starts with the third threshold segment selected from the
        // double's stored preferences.
        QCOMPARE(notes()->thresholdPicker()->currentIndex(), 2);
        notes()->thresholdPicker()->segment(0)->click();
        QTRY_COMPARE(fixture->service.requests(updateOperation).size(), 1);
        QCOMPARE(lastInput(), (QJsonObject{{"aiCodingAgentQuotaThreshold", "THIRTY"}}));
        // The Preferences pane's status line reports a save made from the Notifications pane.
        // Waiting for it also keeps the next change a separate request, so the count reaches 2.
        QTRY_VERIFY(prefs()->statusLine()->text().startsWith(QStringLiteral("Saved at ")));
        prefs()->timeFormatPicker()->segment(0)->click();
        QTRY_COMPARE(fixture->service.requests(updateOperation).size(), 2);
        QCOMPARE(lastInput(), (QJsonObject{{"timeFormat", "H12"}}));
        QTRY_COMPARE(prefs()->timeFormatPicker()->currentIndex(), 0);
    }

    void aiContextRevertAndSave()
    {
        showPreferences();
        QPlainTextEdit *editor = prefs()->aiContextEditor();
        QCOMPARE(editor->toPlainText(), QStringLiteral("I mostly work in Go and TypeScript; prefer short answers."));
        // Save and Revert stay disabled while the editor holds the stored text, and editing
        // enables them.
        QVERIFY(!prefs()->saveButton()->isEnabled());
        QVERIFY(!prefs()->revertButton()->isEnabled());
        editor->setPlainText(QStringLiteral("Rust"));
        QVERIFY(prefs()->saveButton()->isEnabled());
        prefs()->revertButton()->click();
        QCOMPARE(editor->toPlainText(), QStringLiteral("I mostly work in Go and TypeScript; prefer short answers."));
        editor->clear();
        editor->setFocus();
        // Ctrl+S in the editor saves without the button.
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(fixture->service.requests(updateOperation).size(), 1);
        // An emptied editor is sent as a JSON null for aiContext, not as an empty string.
        QCOMPARE(lastInput(), (QJsonObject{{"aiContext", QJsonValue::Null}}));
        QTRY_VERIFY(!prefs()->saveButton()->isEnabled());
        // After the save the emptied text becomes the stored value, so the editor stays empty and
        // Save is disabled again.
        QCOMPARE(editor->toPlainText(), QString());
    }

    void phonesAndAlerts()
    {
        showNotifications();
        QTRY_COMPARE(notes()->phonesTable()->model()->rowCount(), 2);
        QVERIFY(notes()->alertsSection()->isVisible());
        QCOMPARE(notes()->alertsTable()->model()->rowCount(), 2);
        // Cancel stays disabled until an alert row is selected.
        QVERIFY(!notes()->cancelAlertButton()->isEnabled());
        // Row 1 is the second paired device, which the double's data muted with no end, so its
        // cell reads "Permanently".
        const QModelIndex ipad = notes()->phonesTable()->model()->index(1, PairedPhonesModel::MutedUntil);
        QCOMPARE(ipad.data().toString(), QStringLiteral("Permanently"));
        QVERIFY(SettingsFixture::screenshot(notifications.get(), QStringLiteral("notifications-loaded")));

        // Device 21 is muted with no end. The request carries mutedUntil as that fixed millisecond
        // value, the same one the tables test expects to read as "Permanently".
        notes()->phonesTable()->mute(21, MuteOption::permanently);
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("MuteDevice")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("MuteDevice")).first().json().value("variables").toObject(),
                 (QJsonObject{{"input", QJsonObject{{"id", 21}, {"mutedUntil", qint64(253370764800000)}}}}));

        notes()->alertsTable()->setSelectedId(QStringLiteral("sj_7f30a4"));
        QVERIFY(notes()->cancelAlertButton()->isEnabled());
        notes()->cancelAlertButton()->click();
        // The click only raises a confirmation; nothing is sent until its destructive button is
        // pressed.
        QMessageBox *confirm = notes()->confirmation()->dialog();
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), QStringLiteral("Cancel This Alert?"));
        confirm->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("CancelScheduledJob")).size(), 1);
    }

    // The phones' Last Seen and the alerts' Fires At show their dates and times whole (they
    // were cut to "Dec 14, 2026, 0…").
    void phoneDatesShowWhole()
    {
        showNotifications();
        QTRY_COMPARE(notes()->phonesTable()->model()->rowCount(), 2);
        QTRY_COMPARE(notes()->alertsTable()->model()->rowCount(), 2);
        const struct
        {
            // Each entry pairs a table with its date column so both tables go through the same
            // width check.
            QTableView *table;
            int column;
        } dates[] = {{notes()->phonesTable(), PairedPhonesModel::LastSeen},
                     {notes()->alertsTable(), ScheduledAlertsModel::FiresAt}};
        for (const auto &[table, column] : dates) {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString text = table->model()->index(row, column).data().toString();
                // A column must fit the text's advance plus 12 pixels, the room the check leaves
                // for cell padding.
                const int needs = table->fontMetrics().horizontalAdvance(text) + 12;
                QVERIFY2(table->horizontalHeader()->sectionSize(column) >= needs,
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(text).arg(table->horizontalHeader()->sectionSize(column)).arg(needs)));
            }
        }
        // Where the pane has the room, as wide as a date of a past year, which carries the year too.
        const QDateTime now = static_cast<PairedPhonesModel *>(notes()->phonesTable()->model())->now();
        // A timestamp from the year before now's is formatted in its longest form, with the year
        // included. Sizing against it covers dates longer than any in the loaded rows.
        const QString pastYear = TableCells::timestampText(QDateTime(QDate(now.date().year() - 1, 12, 28), QTime(22, 58)),
                                                           TimestampCell::Style::DateTime, now, QLocale());
        QTableView *phones = notes()->phonesTable();
        QVERIFY2(phones->horizontalHeader()->sectionSize(PairedPhonesModel::LastSeen)
                     >= phones->fontMetrics().horizontalAdvance(pastYear) + 12,
                 qPrintable(pastYear));
        QVERIFY(Screenshots::saveLightAndDark(notifications.get(), QStringLiteral("notifications-phone-dates")));
    }

    void noDevicesLoadedMeansNoAlertsSection()
    {
        ServiceDouble::Failure down;
        // A 500 status makes only the device fetch fail; the preferences themselves still load.
        down.status = 500;
        fixture->service.setFailure(QStringLiteral("FetchUserDevices"), down);
        showNotifications();
        QTRY_VERIFY(!fixture->service.requests(QStringLiteral("FetchUserDevices")).isEmpty());
        // The email switch appearing shows the rest of the pane loaded despite the failed device
        // fetch.
        QTRY_VERIFY(notes()->emailSwitch()->isVisibleTo(notes()));
        // isVisibleTo judges against the form itself, so the section counts as hidden whether or
        // not the window is shown.
        QVERIFY(!notes()->alertsSection()->isVisibleTo(notes()));
        QVERIFY(SettingsFixture::screenshot(notifications.get(), QStringLiteral("notifications-devices-failed")));
    }

    void failedFirstLoadShowsItsErrorAndRetries()
    {
        ServiceDouble::Failure down;
        down.status = 500;
        fixture->service.setFailure(QStringLiteral("FetchUserPreference"), down);
        // The pane is built here by hand because showPreferences would wait for a Loaded state
        // that never comes.
        preferences = std::make_unique<PreferencesPane>(*fixture->context);
        preferences->show();
        QVERIFY(QTest::qWaitForWindowExposed(preferences.get()));
        QTRY_VERIFY(prefs() && prefs()->loadState()->stateKind() == PageStateKind::Error);
        QVERIFY(SettingsFixture::screenshot(preferences.get(), QStringLiteral("preferences-load-failed")));
        QPushButton *retry = nullptr;
        for (QPushButton *button : prefs()->loadState()->findChildren<QPushButton *>()) {
            // Only a visible button with that text counts, so a hidden one elsewhere in the load
            // state view is passed over.
            if (button->text() == QStringLiteral("Retry") && button->isVisible())
                retry = button;
        }
        QVERIFY(retry);
        // Failures are cleared before the click, so the retried fetch succeeds and the state
        // reaches Loaded.
        fixture->service.clearFailures();
        retry->click();
        QTRY_COMPARE(prefs()->loadState()->stateKind(), PageStateKind::Loaded);
    }

private:
    // Digs variables.input out of the last recorded update request. Callers need at least one such
    // request, or last() has nothing to return.
    QJsonObject lastInput() const
    {
        return fixture->service.requests(updateOperation).last().json().value("variables").toObject().value("input").toObject();
    }

    void showPreferences()
    {
        preferences = std::make_unique<PreferencesPane>(*fixture->context);
        preferences->show();
        QVERIFY(QTest::qWaitForWindowExposed(preferences.get()));
        // Both the form's existence and its Loaded state are polled, because the form can appear
        // only after the pane is shown.
        QTRY_VERIFY(prefs() && prefs()->loadState()->stateKind() == PageStateKind::Loaded);
    }

    void showNotifications()
    {
        notifications = std::make_unique<NotificationsPane>(*fixture->context);
        notifications->show();
        QVERIFY(QTest::qWaitForWindowExposed(notifications.get()));
        QTRY_VERIFY(notes());
        // The email switch becoming visible serves as the sign that the notifications form has
        // loaded.
        QTRY_VERIFY(notes()->emailSwitch()->isVisibleTo(notes()));
    }

    // The forms are looked up on every call, not stored, and give null while their pane is absent
    // or has no form yet.
    PreferencesForm *prefs() const { return preferences ? preferences->findChild<PreferencesForm *>() : nullptr; }
    NotificationsForm *notes() const { return notifications ? notifications->findChild<NotificationsForm *>() : nullptr; }

    std::unique_ptr<SettingsFixture> fixture;
    std::unique_ptr<PreferencesPane> preferences;
    std::unique_ptr<NotificationsPane> notifications;
};

} // namespace PreferencePanesTests

using PreferencePanesTests::tst_PreferencePanes;

// Builds the test's main, which creates the application object and runs each private slot as a
// test function.
QTEST_MAIN(tst_PreferencePanes)
#include "tst_PreferencePanes.moc"
