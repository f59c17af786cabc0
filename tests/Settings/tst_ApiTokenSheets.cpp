/*
 * Tests the sheet that creates an API token and the sheet that reveals it, against a scripted
 * GraphQL client that answers CreateOpenToken with id 9 and a fixed token. init builds a new
 * client and an ApiTokensStore whose clock returns the test's now field, so expiry timestamps are
 * predictable. A created token comes back through the callback given to NewApiTokenSheet, and that
 * value then feeds the reveal sheet. The reveal test also scans captured log output to check that
 * no message contains the token.
 */
#include "Settings/ApiTokenRevealSheet.h"
#include "Settings/NewApiTokenSheet.h"

#include "LogCapture.h"
#include "ScreenshotAppearance.h"
#include "Stores/ScriptedGraphQLClient.h"

#include "Stores/Integrations/ApiTokensStore.h"
#include "UI/CopyButton.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {

// This is the token the scripted client hands back. The callback, the reveal label and the
// clipboard are all compared against it.
const QString secret = QStringLiteral("orv_live_7Qx2mN4pL9sK1vB8");

} // namespace

class tst_ApiTokenSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(QStringLiteral("CreateOpenToken"),
                               QJsonObject{{"createOpenToken", QJsonObject{{"id", 9}, {"token", secret}}}});
        now = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        // The clock lambda reads now each time it is called, so the field's value at call time
        // decides the expiry base.
        store = std::make_unique<ApiTokensStore>(*client, 7, [this] { return now; });
    }

    void createsWithTrimmedFieldsAndTheChosenLifetime()
    {
        QString created;
        NewApiTokenSheet sheet(*store, [&created](const QString &token) { created = token; });
        sheet.show();
        // The lifetime picker starts on 30 days.
        QCOMPARE(sheet.lifetimePicker()->currentText(), QStringLiteral("30 days"));
        // The footnote was cut at "source control": the whole sentence shows.
        auto *note = sheet.findChild<QLabel *>(QStringLiteral("tokenSecretNote"));
        QTRY_VERIFY(note->isVisible() && note->width() > 0);
        // Either the label is wide enough for its whole text on one line, or it wraps and is at
        // least as tall as its wrapped text needs at that width.
        QVERIFY(note->width() >= note->fontMetrics().horizontalAdvance(note->text())
                || (note->wordWrap() && note->height() >= note->heightForWidth(note->width())));
        // Screenshots are taken in both appearances. The appearance is then set back to light so
        // the later screenshot matches the default.
        for (const bool dark : {false, true}) {
            setScreenshotAppearance(dark);
            QVERIFY(Screenshots::save(&sheet, QStringLiteral("integrations-new-token-") + QLatin1String(dark ? "dark" : "light")));
        }
        setScreenshotAppearance(false);
        QVERIFY(!sheet.confirmButton()->isEnabled());
        sheet.nameField()->setText(QStringLiteral(" \n "));
        QVERIFY(!sheet.confirmButton()->isEnabled());
        sheet.nameField()->setText(QStringLiteral("  CI  "));
        sheet.descriptionField()->setText(QStringLiteral("   "));
        // Index 3 is the "1 year" entry, as the next line checks.
        sheet.lifetimePicker()->setCurrentIndex(3);
        QCOMPARE(sheet.lifetimePicker()->currentText(), QStringLiteral("1 year"));
        QVERIFY(Screenshots::save(&sheet, QStringLiteral("integrations-new-token")));
        sheet.confirmButton()->click();
        QTRY_COMPARE(created, secret);
        // The name arrives trimmed and the whitespace-only description arrives empty. expireAt is
        // a fixed base timestamp plus 365 days of 86400 seconds.
        const QJsonObject args{{"name", "CI"}, {"description", ""}, {"expireAt", 1767225600 + 365 * 86400}};
        QCOMPARE(client->last(QStringLiteral("CreateOpenToken")).variables(), (QJsonObject{{"args", args}}));
    }

    void revealShowsAndCopiesExactlyTheToken()
    {
        LogCapture log;
        // Debug output is enabled for every category so debug messages are captured too. The rules
        // are reset at the end of the test.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        auto outcome = std::make_unique<QString>();
        NewApiTokenSheet sheet(*store, [&](const QString &token) { *outcome = token; });
        sheet.nameField()->setText(QStringLiteral("CI"));
        sheet.confirmButton()->click();
        QTRY_COMPARE(*outcome, secret);

        ApiTokenRevealSheet reveal(*outcome);
        reveal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reveal));
        QCOMPARE(reveal.tokenLabel()->text(), secret);
        QCOMPARE(reveal.tokenLabel()->accessibleName(), QStringLiteral("New API token"));
        QVERIFY(Screenshots::save(&reveal, QStringLiteral("integrations-reveal-token")));
        QApplication::clipboard()->clear();
        reveal.copyButton()->click();
        // The clipboard must hold exactly the token as text, plus the password-manager hint with
        // the value "secret" that marks the content as sensitive.
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), secret);
        QCOMPARE(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        QVERIFY(reveal.copyButton()->didCopy());
        reveal.doneButton()->click();

        // Every captured message is checked, and QVERIFY2 prints the offending one.
        for (const LogCapture::Entry &entry : log.entries())
            QVERIFY2(!entry.message.contains(secret), qPrintable(entry.message));
        QLoggingCategory::setFilterRules(QString());
    }

    void refusedCreateKeepsTheFields()
    {
        // Only the next CreateOpenToken call fails, with the message "Too many tokens".
        client->failNext(QStringLiteral("CreateOpenToken"), StoreError(QStringLiteral("Too many tokens")));
        bool called = false;
        NewApiTokenSheet sheet(*store, [&called](const QString &) { called = true; });
        sheet.show();
        sheet.nameField()->setText(QStringLiteral("CI"));
        sheet.confirmButton()->click();
        QWidget *alert = nullptr;
        // The alert is searched for among the sheet's children. After it appears, the callback has
        // not run, the name is kept and busy is cleared.
        QTRY_VERIFY((alert = sheet.findChild<QWidget *>(QStringLiteral("errorAlert"))));
        QVERIFY(!called);
        QCOMPARE(sheet.nameField()->text(), QStringLiteral("CI"));
        QVERIFY(!sheet.isBusy());
        alert->close();
    }

private:
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<ApiTokensStore> store;
    QDateTime now;
};

QTEST_MAIN(tst_ApiTokenSheets)
#include "tst_ApiTokenSheets.moc"
