/*
 * Runs Qt Test cases against an IntegrationsPane built on a SettingsFixture, whose service double
 * records each GraphQL request by operation name and can be told to fail one. Every test calls
 * show(), which builds the pane with a fixed clock, waits until both tables hold three rows,
 * widens the pane to the width it asks for and attaches model testers. form() then finds the
 * IntegrationsForm child that the assertions work through. init and cleanup give each test a fresh
 * fixture and release the pane before it. The cases cover layout without cut text, row menus,
 * confirmations, the token and webhook sheets, webhook details, refresh and the active switch.
 */
#include "Settings/IntegrationsPane.h"

#include "ScreenshotAppearance.h"
#include "SettingsFixture.h"
#include "Settings/ApiTokenRevealSheet.h"
#include "Settings/ApiTokensTable.h"
#include "Settings/IntegrationsForm.h"
#include "Settings/SettingsPaneSize.h"
#include "Settings/NewApiTokenSheet.h"
#include "Settings/NewWebhookSheet.h"
#include "Settings/SettingsTableActionBar.h"
#include "Settings/WebhookDetailsSheet.h"
#include "Settings/WebhooksTable.h"

#include "App/Navigation/SettingsRouter.h"
#include "Core/UserDefaults.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/LoadStateView.h"
#include "UI/StyledCellDelegate.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/TableSupport.h"

#include "CutTexts.h"
#include "TaskRunner.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace IntegrationsPaneTests {

namespace {

// After the CI token's expiry (Jan 23, 2027), before nothing else matters.
const QDateTime fixedNow(QDate(2027, 2, 1), QTime(12, 0), Qt::UTC);

// Scans every application widget for a visible message box with that object name and returns the
// first one, or nullptr. Error alerts open asynchronously, so callers poll this inside
// QTRY_VERIFY.
QMessageBox *visibleMessageBox(const QString &objectName)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->objectName() == objectName)
            return box;
    }
    return nullptr;
}

QString cellText(const QAbstractItemModel *model, int row, int column)
{
    // Reads the display role as text; an index outside the model gives an invalid QVariant and so
    // an empty string.
    return model->index(row, column).data().toString();
}

// Linear search for the first row whose cell in that column equals name. Returns -1 when no row
// matches, which callers check with row >= 0.
int rowNamed(const QAbstractItemModel *model, int column, const QString &name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (cellText(model, row, column) == name)
            return row;
    }
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after. A slot ending in
// _data supplies the rows of the test with the same name.
class tst_IntegrationsPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh fixture per test keeps recorded requests, set failures and stored defaults from
    // carrying into the next test.
    void init() { fixture = std::make_unique<SettingsFixture>(); }
    void cleanup()
    {
        // The pane is constructed from *fixture->context, so it is released before the fixture
        // that owns that context.
        pane.reset();
        fixture.reset();
    }

    // The tables share the pane's height instead of leaving half of it empty below them: each
    // shows all its rows, and the second section ends at the foot of the pane.
    void tablesFillThePane()
    {
        show();
        // Only the direct child scroll area is wanted; its widget holds both sections, and its
        // height is compared below with the bottom of the webhooks section.
        auto *scroll = form()->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(scroll);
        QWidget *sections = scroll->widget();
        // Assumes at least 24 pixels per row, so the three token rows need a viewport at least 72
        // pixels tall before the per-table checks start.
        QTRY_VERIFY(form()->tokensTable()->viewport()->height() >= 3 * 24);
        for (QTableView *table : {static_cast<QTableView *>(form()->tokensTable()),
                                  static_cast<QTableView *>(form()->webhooksTable())}) {
            // Each viewport must fit all its rows, and each table must be taller than
            // heightForRows for its row count, which shows it grew to share the pane.
            QTRY_VERIFY(table->viewport()->height() >= table->model()->rowCount() * 24);
            QVERIFY(table->height() > SettingsTableView::heightForRows(table->model()->rowCount()));
            // Every column title shows whole, from its first letter ("ountries" lost its C where
            // the columns ran past the table and it scrolled sideways to a cell).
            table->setCurrentIndex(table->model()->index(0, table->model()->columnCount() - 1));
            // Making a cell in the last column current would scroll sideways if the columns
            // overflowed; a scroll value of 0 shows they fit.
            QCOMPARE(table->horizontalScrollBar()->value(), 0);
            const QStringList cut = CutTexts::headerFaults(table->horizontalHeader());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        auto *webhooks = pane->findChild<QWidget *>(QStringLiteral("webhooksSection"));
        // geometry().bottom() is the last pixel row, inclusive, so the gap is one more than the
        // empty space; the +1 slack allows for that. Example: height 600, bottom 589, margin 10
        // gives 11, which passes.
        const int below = sections->height() - webhooks->geometry().bottom();
        QVERIFY2(below <= sections->layout()->contentsMargins().bottom() + 1, qPrintable(QString::number(below)));
        // A hidden vertical bar confirms the sections fit the scroll area instead of overflowing
        // it.
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("integrations-fill")));
    }

    void tablesShowTheStoresAndKeepTheirColumns()
    {
        show();
        const ApiTokensTableModel *tokens = form()->tokensTable()->tokensModel();
        // Rows are found by name, not position, so the checks do not depend on the order the model
        // sorts tokens in.
        const int mac = rowNamed(tokens, ApiTokensTableModel::Name, QStringLiteral("Orvella for Mac · Maya’s MacBook Pro"));
        const int ci = rowNamed(tokens, ApiTokensTableModel::Name, QStringLiteral("CI"));
        QVERIFY(mac >= 0 && ci >= 0);
        // A token without expiry shows "Never" in the tertiary tone.
        QCOMPARE(cellText(tokens, mac, ApiTokensTableModel::Expires), QStringLiteral("Never"));
        QCOMPARE(tokens->index(mac, ApiTokensTableModel::Expires).data(StyledCell::ToneRole).toInt(),
                 int(StyledCell::Tone::Tertiary));
        // The fixed clock falls after the CI token's expiry, so its name cell carries exactly one
        // "Expired" badge and its expiry cell the danger tone.
        const QVariantList badges = tokens->index(ci, ApiTokensTableModel::Name).data(StyledCell::BadgesRole).toList();
        QCOMPARE(badges.size(), 1);
        QCOMPARE(badges.first().value<StyledCell::Badge>().title, QStringLiteral("Expired"));
        QCOMPARE(tokens->index(ci, ApiTokensTableModel::Expires).data(StyledCell::ToneRole).toInt(),
                 int(StyledCell::Tone::Danger));
        // The last-used cell ends with the client version after a middle dot.
        QVERIFY(cellText(tokens, ci, ApiTokensTableModel::LastUsed).endsWith(QStringLiteral(" · v0.24.0")));
        QCOMPARE(cellText(tokens, ci, ApiTokensTableModel::Countries), QStringLiteral("🇺🇸 🇩🇪"));
        QVERIFY(form()->tokensTable()->height() >= SettingsTableView::heightForRows(3));

        QHeaderView *webhookHeader = form()->webhooksTable()->horizontalHeader();
        // By default the webhook Timeout and Created columns start hidden and Retries shows.
        QVERIFY(webhookHeader->isSectionHidden(WebhooksTableModel::Timeout));
        QVERIFY(webhookHeader->isSectionHidden(WebhooksTableModel::Created));
        QVERIFY(!webhookHeader->isSectionHidden(WebhooksTableModel::Retries));
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("integrations-loaded")));
        // Dates and events were cut in the pane's fixed width ("Mar 3, 2…", "Command Finis…"):
        // their columns hold their widest cell, and the table scrolls sideways where it must.
        const auto cutCells = [](const QTableView *table, std::initializer_list<int> columns) {
            // Collects the text of each cell in the listed columns whose width is smaller than the
            // view's size hint for that cell. Hidden columns are skipped, since their width says
            // nothing about cutting.
            QStringList cut;
            for (const int column : columns) {
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    const QModelIndex index = table->model()->index(row, column);
                    if (!table->isColumnHidden(column) && table->columnWidth(column) < table->sizeHintForIndex(index).width())
                        cut.append(index.data().toString());
                }
            }
            return cut;
        };
        // Column widths are set after the rows arrive, so the comparison is retried until nothing
        // is cut.
        QTRY_COMPARE(cutCells(form()->tokensTable(), {ApiTokensTableModel::Created, ApiTokensTableModel::Expires,
                                                      ApiTokensTableModel::LastUsed}),
                     QStringList());
        QTRY_COMPARE(cutCells(form()->webhooksTable(), {WebhooksTableModel::Event}), QStringList());

        // The header menu hides "Description" and cannot hide "Name"; a new window restores that.
        QHeaderView *tokenHeader = form()->tokensTable()->horizontalHeader();
        // Emitting the signal directly opens the header's column menu, which is then found as a
        // child of the header.
        Q_EMIT tokenHeader->customContextMenuRequested(QPoint(5, 5));
        QMenu *menu = tokenHeader->findChild<QMenu *>();
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            // Name is the column that cannot be hidden, so its action must be disabled.
            if (action->text() == QStringLiteral("Name"))
                QVERIFY(!action->isEnabled());
            if (action->text() == QStringLiteral("Description"))
                action->trigger();
        }
        menu->close();
        const auto storedDescriptionHidden = [this] {
            // Reads back the column customization stored under the tokens table's window key. It
            // returns false when nothing is stored yet or the description column is absent, so
            // QTRY_VERIFY waits for the write.
            const auto stored = ColumnCustomizationStorage::fromRawValue(fixture->defaults.defaults().stringValue(
                SettingsTableView::windowKey(QString::fromLatin1(ApiTokensTable::columnsKey))));
            if (!stored)
                return false;
            for (const ColumnState &column : stored->customization.columns) {
                if (column.id == QStringLiteral("description"))
                    return !column.visible;
            }
            return false;
        };
        QTRY_VERIFY(storedDescriptionHidden());
        // Rebuilding the pane proves the hidden Description column is restored from stored
        // defaults. The webhook Timeout column stays hidden by its own default.
        pane.reset();
        show();
        QVERIFY(form()->tokensTable()->horizontalHeader()->isSectionHidden(ApiTokensTableModel::Description));
        QVERIFY(form()->webhooksTable()->horizontalHeader()->isSectionHidden(WebhooksTableModel::Timeout));
    }

    // The pane was a fixed 680 points and shortened names, descriptions and events while its
    // tables' rows had room below them ("Created by th…", "Command Finis…"): it asks for the
    // width that shows every column whole, and at that width no cell is cut.
    void paneGrowsToShowEveryColumnWhole()
    {
        show();
        IntegrationsForm *integrations = form();
        // The form's size hint is wider than the fixed pane width; widthFor returns exactly that
        // hint, and show() resized the pane to it.
        QVERIFY(integrations->sizeHint().width() > SettingsPaneSize::width);
        QCOMPARE(SettingsPaneSize::widthFor(pane.get()), integrations->sizeHint().width());
        QCOMPARE(pane->width(), integrations->sizeHint().width());
        // Same cut test as above, but over every column, with the column width and the needed
        // width in each message.
        const auto cutCells = [](const QTableView *table) {
            QStringList cut;
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    const QModelIndex index = table->model()->index(row, column);
                    if (!table->isColumnHidden(column) && table->columnWidth(column) < table->sizeHintForIndex(index).width())
                        cut.append(QStringLiteral("%1 (%2 < %3)").arg(index.data().toString()).arg(table->columnWidth(column)).arg(table->sizeHintForIndex(index).width()));
                }
            }
            return cut;
        };
        QTRY_VERIFY2(cutCells(integrations->tokensTable()).isEmpty(), qPrintable(cutCells(integrations->tokensTable()).join(u", ")));
        QTRY_VERIFY2(cutCells(integrations->webhooksTable()).isEmpty(), qPrintable(cutCells(integrations->webhooksTable()).join(u", ")));
        QVERIFY(SettingsFixture::screenshot(pane.get(), QStringLiteral("integrations-whole-columns")));
    }

    void revokeAsksThenSendsTheId_data()
    {
        // In the "refused" row the service double answers RevokeOpenToken with a GraphQL error.
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    void revokeAsksThenSendsTheId()
    {
        QFETCH(bool, fails);
        if (fails) {
            ServiceDouble::Failure failure;
            failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Token is locked"}}};
            fixture->service.setFailure(QStringLiteral("RevokeOpenToken"), failure);
        }
        show();
        // Remove stays disabled until a row is selected; selecting token 88 enables it.
        QVERIFY(!form()->tokensBar()->removeButton()->isEnabled());
        form()->tokensTable()->setSelectedId(qint64(88));
        QVERIFY(form()->tokensBar()->removeButton()->isEnabled());
        form()->tokensBar()->removeButton()->click();
        // dialog() returns the pending confirmation. Only its destructive button sends the
        // request.
        QMessageBox *confirm = form()->confirmation()->dialog();
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), QStringLiteral("Revoke This Token?"));
        confirm->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("RevokeOpenToken")).size(), 1);
        // The request's variables hold just the token id.
        QCOMPARE(fixture->service.requests(QStringLiteral("RevokeOpenToken")).first().json().value("variables").toObject(),
                 (QJsonObject{{"id", 88}}));
        if (fails) {
            QMessageBox *alert = nullptr;
            // The assignment inside QTRY_VERIFY keeps the found box for the checks after it; the
            // double parentheses mark the assignment as intended.
            QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
            QCOMPARE(alert->text(), QStringLiteral("Couldn't Revoke Token"));
            // The alert's informative text carries the server's message.
            QVERIFY(alert->informativeText().contains(QStringLiteral("Token is locked")));
            alert->close();
        }
    }

    void rowMenusActOnTheirRow_data()
    {
        // Each row gives the table's object name, a row id, the column its Copy action copies and
        // the expected action texts in menu order. An empty text stands for a separator.
        QTest::addColumn<QString>("table");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("copiedColumn");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("token") << QStringLiteral("apiTokensTable") << qint64(88) << int(ApiTokensTableModel::Name)
                               << QStringList{QStringLiteral("Copy Name"), QString(), QStringLiteral("Revoke Token…")};
        QTest::newRow("webhook") << QStringLiteral("webhooksTable") << qint64(11) << int(WebhooksTableModel::Url)
                                 << QStringList{QStringLiteral("Details…"), QStringLiteral("Pause"),
                                                QStringLiteral("Copy URL"), QString(), QStringLiteral("Delete Webhook…")};
    }

    void rowMenusActOnTheirRow()
    {
        QFETCH(QString, table);
        QFETCH(qint64, id);
        QFETCH(int, copiedColumn);
        QFETCH(QStringList, actions);
        show();
        auto *view = pane->findChild<SettingsTableView *>(table);
        QVERIFY(view);
        const int row = view->rowOfId(id);
        QVERIFY(row >= 0);
        // A click below the last row asks for no menu.
        Q_EMIT view->customContextMenuRequested(QPoint(5, view->viewport()->height() + 50));
        QVERIFY(!view->findChild<QMenu *>());
        // Right-clicks the center of the row's cell in column 1.
        Q_EMIT view->customContextMenuRequested(view->visualRect(view->model()->index(row, 1)).center());
        QMenu *menu = view->findChild<QMenu *>();
        QVERIFY(menu);
        QStringList texts;
        QAction *copy = nullptr;
        for (QAction *action : menu->actions()) {
            texts.append(action->text());
            if (action->text().startsWith(QStringLiteral("Copy")))
                copy = action;
        }
        QCOMPARE(texts, actions);
        // Seeding the clipboard with other text proves the Copy action wrote to it.
        QApplication::clipboard()->setText(QStringLiteral("earlier"));
        // copy is the last action whose text starts with "Copy"; each data row lists exactly one.
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), view->model()->index(row, copiedColumn).data().toString());
        menu->close();
    }

    // The Delete key asks about the selected row only.
    void deleteKeyAsksAboutTheSelectedRow_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("question");
        QTest::newRow("token") << QStringLiteral("apiTokensTable") << qint64(88) << QStringLiteral("Revoke This Token?");
        QTest::newRow("webhook") << QStringLiteral("webhooksTable") << qint64(12) << QStringLiteral("Delete This Webhook?");
    }

    void deleteKeyAsksAboutTheSelectedRow()
    {
        QFETCH(QString, table);
        QFETCH(qint64, id);
        QFETCH(QString, question);
        show();
        auto *view = pane->findChild<SettingsTableView *>(table);
        QVERIFY(view);
        // An empty QVariant clears the selection, so Delete must open no confirmation.
        view->setSelectedId(QVariant());
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(!form()->confirmation()->dialog());
        view->setSelectedId(id);
        QTest::keyClick(view, Qt::Key_Delete);
        QMessageBox *confirm = form()->confirmation()->dialog();
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), question);
        // Rejecting dismisses the dialog without sending a request.
        confirm->reject();
    }

    void createdTokenReplacesItsSheetByTheReveal()
    {
        show();
        form()->tokensBar()->addButton()->click();
        // sheetIdentity names the sheet on show: "newToken" here, "revealToken-…" once created.
        QCOMPARE(form()->sheetIdentity(), QStringLiteral("newToken"));
        auto *sheet = qobject_cast<NewApiTokenSheet *>(form()->sheet());
        QVERIFY(sheet);
        sheet->nameField()->setText(QStringLiteral("Deploy"));
        sheet->confirmButton()->click();
        // Confirming sends the request, and when it completes the new-token sheet is replaced by
        // the reveal sheet.
        QTRY_VERIFY(qobject_cast<ApiTokenRevealSheet *>(form()->sheet()));
        QVERIFY(form()->sheetIdentity().startsWith(QStringLiteral("revealToken-")));
        // The identity must not contain the revealed token text shown by the sheet.
        QVERIFY(!form()->sheetIdentity().contains(qobject_cast<ApiTokenRevealSheet *>(form()->sheet())->tokenLabel()->text()));
        form()->sheet()->close();
        // Closing the sheet clears it from the form asynchronously.
        QTRY_VERIFY(!form()->sheet());
    }

    void newWebhookFootersAndCreate()
    {
        show();
        form()->webhooksBar()->addButton()->click();
        auto *sheet = qobject_cast<NewWebhookSheet *>(form()->sheet());
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        // The fields once kept their size hint (about 110 px) beside a stretching label.
        for (QWidget *field : {static_cast<QWidget *>(sheet->nameField()), static_cast<QWidget *>(sheet->urlField())})
            QVERIFY2(field->width() >= sheet->width() / 2, qPrintable(QString::number(field->width())));
        // Screenshots are saved in both appearances, and the light one is restored before the
        // checks that follow.
        for (const bool dark : {false, true}) {
            setScreenshotAppearance(dark);
            QVERIFY(Screenshots::save(sheet, QStringLiteral("integrations-new-webhook-") + QLatin1String(dark ? "dark" : "light")));
        }
        setScreenshotAppearance(false);
        // Confirm stays disabled while the name and URL are empty.
        QVERIFY(!sheet->confirmButton()->isEnabled());
        QVERIFY(sheet->urlFooter()->text().startsWith(QStringLiteral("Orvella sends a POST request")));
        sheet->nameField()->setText(QStringLiteral("  Alerts "));
        // An ftp URL is refused with the footer message.
        sheet->urlField()->setText(QStringLiteral("ftp://hooks.example.com/x"));
        QCOMPARE(sheet->urlFooter()->text(), QStringLiteral("Enter an http or https URL."));
        // An upper-case scheme with surrounding spaces is accepted.
        sheet->urlField()->setText(QStringLiteral("  HTTPS://hooks.example.com/webhook "));
        // "NoColon" has no colon and ": empty" has no name; both are listed in the footer in
        // order, while the X-Team line passes.
        sheet->headersEditor()->setPlainText(QStringLiteral("NoColon\n  X-Team :  ops  \n: empty"));
        QCOMPARE(sheet->headersFooter()->text(),
                 QStringLiteral("Each header needs a name, a colon and a value: NoColon, : empty"));
        QVERIFY(!sheet->confirmButton()->isEnabled());
        sheet->headersEditor()->setPlainText(QStringLiteral("  X-Team :  ops  "));
        sheet->timeoutStepper()->setValue(1);
        // The value 1 gives the singular "1 second".
        QCOMPARE(sheet->timeoutValue()->text(), QStringLiteral("1 second"));
        // The row said its value twice ("30 seconds 30"): the stepper beside the words is only arrows.
        const auto *digits = sheet->timeoutStepper()->findChild<QLineEdit *>();
        QVERIFY(digits);
        // A line edit narrower than one "0" digit means the spin box shows only its arrows.
        QVERIFY(digits->width() < digits->fontMetrics().horizontalAdvance(QStringLiteral("0")));
        QVERIFY(sheet->confirmButton()->isEnabled());
        QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("integrations-new-webhook")));
        sheet->confirmButton()->click();
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("CreateWebhook")).size(), 1);
        // The request's arguments are in variables.args.
        const QJsonObject args = fixture->service.requests(QStringLiteral("CreateWebhook")).first().json()
                                     .value("variables").toObject().value("args").toObject();
        // The name is trimmed, the URL trimmed with its case kept, and the header trimmed at its
        // ends only, so "X-Team :  ops" keeps its inner spaces.
        QCOMPARE(args.value("name").toString(), QStringLiteral("Alerts"));
        QCOMPARE(args.value("url").toString(), QStringLiteral("HTTPS://hooks.example.com/webhook"));
        QCOMPARE(args.value("headers").toArray(), (QJsonArray{"X-Team :  ops"}));
        QCOMPARE(args.value("timeoutSeconds").toInt(), 1);
        // Retries were left untouched, so the sheet's starting value of 3 is sent.
        QCOMPARE(args.value("retryCount").toInt(), 3);
        // After the request succeeds the sheet closes.
        QTRY_VERIFY(!form()->sheet());
    }

    void refusedWebhookCreationKeepsTheDraft()
    {
        ServiceDouble::Failure refused;
        refused.graphQLErrors = QJsonArray{QJsonObject{{"message", "URL is not reachable"}}};
        // Every CreateWebhook request in this test is answered with a GraphQL error.
        fixture->service.setFailure(QStringLiteral("CreateWebhook"), refused);
        show();
        form()->webhooksBar()->addButton()->click();
        auto *sheet = qobject_cast<NewWebhookSheet *>(form()->sheet());
        sheet->nameField()->setText(QStringLiteral("Alerts"));
        sheet->urlField()->setText(QStringLiteral("https://hooks.example.com/webhook"));
        sheet->confirmButton()->click();
        QMessageBox *alert = nullptr;
        QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
        QCOMPARE(alert->text(), QStringLiteral("Couldn't Create Webhook"));
        alert->close();
        // After a refusal the same sheet stays open with what was typed.
        QCOMPARE(form()->sheet(), sheet);
        QCOMPARE(sheet->nameField()->text(), QStringLiteral("Alerts"));
        // Confirm is disabled while the request runs and is enabled again once it fails.
        QTRY_VERIFY(sheet->confirmButton()->isEnabled());
    }

    void deleteAsksThenSendsTheId_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("deleted") << false;
        QTest::newRow("refused") << true;
    }

    void deleteAsksThenSendsTheId()
    {
        QFETCH(bool, fails);
        if (fails) {
            ServiceDouble::Failure refused;
            refused.graphQLErrors = QJsonArray{QJsonObject{{"message", "Webhook is busy"}}};
            fixture->service.setFailure(QStringLiteral("DeleteWebhook"), refused);
        }
        show();
        // Details is enabled only while a webhook row is selected.
        QVERIFY(!form()->detailsButton()->isEnabled());
        form()->webhooksTable()->setSelectedId(qint64(12));
        QVERIFY(form()->detailsButton()->isEnabled());
        form()->webhooksBar()->removeButton()->click();
        QMessageBox *confirm = form()->confirmation()->dialog();
        QCOMPARE(confirm->text(), QStringLiteral("Delete This Webhook?"));
        confirm->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("DeleteWebhook")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("DeleteWebhook")).first().json().value("variables").toObject(),
                 (QJsonObject{{"id", 12}}));
        if (fails) {
            QMessageBox *alert = nullptr;
            QTRY_VERIFY((alert = visibleMessageBox(QStringLiteral("errorAlert"))));
            // A refused delete reports under the "Couldn't Update Webhook" title.
            QCOMPARE(alert->text(), QStringLiteral("Couldn't Update Webhook"));
            alert->close();
        }
    }

    // The sheets show every text whole at the size they open at: the New Webhook footnote, the
    // deliveries' column titles ("tatus Code" was cut at the left) and the details' labels.
    void sheetsShowTheirTextsWhole_data()
    {
        // details picks the webhook details sheet instead of New Webhook; least shrinks the sheet
        // to its least size before checking.
        QTest::addColumn<bool>("details");
        QTest::addColumn<bool>("least");
        QTest::newRow("new webhook") << false << false;
        QTest::newRow("webhook details") << true << false;
        QTest::newRow("new webhook at its least") << false << true;
        QTest::newRow("webhook details at its least") << true << true;
    }

    void sheetsShowTheirTextsWhole()
    {
        QFETCH(bool, details);
        QFETCH(bool, least);
        show();
        QDialog *sheet = nullptr;
        if (details) {
            // The details sheet loads over the service, so the test waits for the Loaded state and
            // a visible deliveries table.
            form()->showWebhookDetails(11);
            auto *shown = qobject_cast<WebhookDetailsSheet *>(form()->sheet());
            QVERIFY(shown);
            QTRY_COMPARE(shown->loadState()->stateKind(), PageStateKind::Loaded);
            QTRY_VERIFY(shown->deliveriesTable()->isVisible());
            sheet = shown;
        } else {
            form()->webhooksBar()->addButton()->click();
            sheet = form()->sheet();
        }
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        // At its least, the sheet follows its least size as what arrives late (a page of
        // deliveries, the summary made again) changes it, as a window manager would hold it.
        const auto settled = [sheet, least] {
            // In the least case the sheet is resized to the larger of its minimum size hint and
            // its minimum size. It returns false after a resize, so the wait polls again once the
            // layout has reacted.
            if (least) {
                const QSize size = sheet->minimumSizeHint().expandedTo(sheet->minimumSize());
                if (sheet->size() != size) {
                    sheet->resize(size);
                    return false;
                }
            }
            return CutTexts::layoutStable(sheet);
        };
        // qWaitFor polls settled for up to 5000 ms and yields false if the layout never
        // stabilizes.
        QTRY_VERIFY(QTest::qWaitFor(settled, 5000));
        // The file name comes from the data tag with spaces turned into hyphens, so "new webhook
        // at its least" becomes "integrations-sheet-new-webhook-at-its-least".
        QVERIFY(Screenshots::save(sheet, QStringLiteral("integrations-sheet-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        const QStringList cut = CutTexts::cutTexts(sheet);
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    }

    void detailsShowDeliveries_data()
    {
        QTest::addColumn<qint64>("webhookId");
        QTest::addColumn<QString>("summary");
        // Webhook 11 has more deliveries than one page holds; webhook 12 has none, and its empty
        // summary selects the placeholder checks.
        QTest::newRow("many deliveries") << qint64(11) << "50 of 312 deliveries";
        QTest::newRow("no deliveries") << qint64(12) << "";
    }

    void detailsShowDeliveries()
    {
        QFETCH(qint64, webhookId);
        QFETCH(QString, summary);
        show();
        form()->showWebhookDetails(webhookId);
        auto *sheet = qobject_cast<WebhookDetailsSheet *>(form()->sheet());
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->loadState()->stateKind(), PageStateKind::Loaded);
        // The name label appears after the load completes, so its presence is polled.
        QTRY_VERIFY(sheet->findChild<QLabel *>(QStringLiteral("webhookName")));
        if (summary.isEmpty()) {
            QVERIFY(sheet->findChild<ContentUnavailableView *>(QStringLiteral("noDeliveries")));
            QVERIFY(sheet->findChild<ContentUnavailableView *>(QStringLiteral("noDeliverySelected")));
        } else {
            QCOMPARE(sheet->deliveriesStatus()->summaryLabel()->text(), summary);
            // Exactly one page of 50 rows is shown, matching the requested limit.
            QCOMPARE(sheet->deliveriesTable()->model()->rowCount(), 50);
            // The splitter once left the list about two rows.
            QTableView *table = sheet->deliveriesTable();
            QTRY_VERIFY(table->isVisible());
            // What shows of it, not its own height: the splitter overlaps panes it cannot fit.
            const int shown = table->viewport()->visibleRegion().boundingRect().height();
            // At least minimumShownDeliveries rows, each the height of row 0, must show.
            QVERIFY2(shown >= WebhookDetailsSheet::minimumShownDeliveries * table->rowHeight(0), qPrintable(QString::number(shown)));
            for (const bool dark : {false, true}) {
                setScreenshotAppearance(dark);
                QVERIFY(Screenshots::save(sheet, QStringLiteral("integrations-webhook-deliveries-") + QLatin1String(dark ? "dark" : "light")));
            }
            setScreenshotAppearance(false);
            // The first delivery is selected and its bodies shown.
            QVERIFY(sheet->selectedDeliveryId().has_value());
            QVERIFY(sheet->findChild<QWidget *>(QStringLiteral("requestBody")));
            QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("integrations-webhook-details-selected")));
            // Clearing the selection brings back the "noDeliverySelected" placeholder.
            sheet->setSelectedDeliveryId(std::nullopt);
            QVERIFY(sheet->findChild<ContentUnavailableView *>(QStringLiteral("noDeliverySelected")));
        }
        // The last detail request is checked, since a loaded sheet may have fetched more than
        // once.
        const auto variables = fixture->service.requests(QStringLiteral("FetchWebhookDetail")).last().json()
                                   .value("variables").toObject();
        QCOMPARE(variables.value("webhookId").toInteger(), webhookId);
        // The first page asks with the lastId 536870912 and a limit of 50, matching the 50 rows
        // above.
        QCOMPARE(variables.value("pagination").toObject(), (QJsonObject{{"lastId", 536870912}, {"limit", 50}}));
        QVERIFY(SettingsFixture::screenshot(sheet, QStringLiteral("integrations-webhook-details-%1").arg(webhookId)));
    }

    void webhookLinkOpensItsDetailsEachTime()
    {
        show();
        SettingsRouter &router = fixture->model->settingsRouter();
        // Two attempts, closing the sheet between them, show the router opens the details again
        // after the first sheet is gone.
        for (int attempt = 0; attempt < 2; ++attempt) {
            router.open(SettingsPane::integrations, 14);
            QCOMPARE(form()->sheetIdentity(), QStringLiteral("webhookDetails-14"));
            // Opening the details consumes the router's focus id, leaving it empty.
            QCOMPARE(router.focusWebhookId(), std::nullopt);
            QCOMPARE(form()->webhooksTable()->selectedId().toLongLong(), qint64(14));
            form()->sheet()->close();
            QTRY_VERIFY(!form()->sheet());
        }
    }

    void refreshReloadsBothListsAndLoadedDetails()
    {
        show();
        form()->showWebhookDetails(11);
        auto *sheet = qobject_cast<WebhookDetailsSheet *>(form()->sheet());
        QTRY_COMPARE(sheet->loadState()->stateKind(), PageStateKind::Loaded);
        // Counts the recorded requests for one GraphQL operation name.
        const auto count = [this](const char *operation) {
            return fixture->service.requests(QString::fromLatin1(operation)).size();
        };
        const auto tokens = count("FetchUserOpenTokens");
        const auto webhooks = count("FetchUserWebhooks");
        const auto details = count("FetchWebhookDetail");
        // guardedRefresh is started as a task. The command reports busy at once, and the test then
        // polls until the task finishes.
        const auto outcome = TestSupport::startTask(form()->refreshCommand()->guardedRefresh());
        QVERIFY(form()->refreshCommand()->isBusy());
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(count("FetchUserOpenTokens"), tokens + 1);
        QCOMPARE(count("FetchUserWebhooks"), webhooks + 1);
        // Because a details sheet is loaded, the refresh also fetches its detail once more,
        // besides both lists.
        QCOMPARE(count("FetchWebhookDetail"), details + 1);
    }

    void detailSwitchAsksTheStoreAndKeepsTheLoadedValue()
    {
        show();
        form()->showWebhookDetails(11);
        auto *sheet = qobject_cast<WebhookDetailsSheet *>(form()->sheet());
        QTRY_VERIFY(sheet->activeSwitch());
        QVERIFY(sheet->activeSwitch()->isChecked());
        // The click sends ToggleWebhookStatus, but the switch keeps the loaded value (checked)
        // instead of flipping locally.
        sheet->activeSwitch()->click();
        QVERIFY(sheet->activeSwitch()->isChecked());
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("ToggleWebhookStatus")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("ToggleWebhookStatus")).first().json()
                     .value("variables").toObject(), (QJsonObject{{"id", 11}}));
    }

    void switchFollowsTheStore()
    {
        show();
        WebhooksTableModel *model = form()->webhooksTable()->webhooksModel();
        const int row = rowNamed(model, WebhooksTableModel::Name, QStringLiteral("Deploy notifier"));
        const QModelIndex active = model->index(row, WebhooksTableModel::Active);
        QCOMPARE(active.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // setData refuses the edit and returns false, leaving the check state unchanged, yet it
        // still sends ToggleWebhookStatus for webhook 11.
        QVERIFY(!model->setData(active, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(active.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QTRY_COMPARE(fixture->service.requests(QStringLiteral("ToggleWebhookStatus")).size(), 1);
        QCOMPARE(fixture->service.requests(QStringLiteral("ToggleWebhookStatus")).first().json()
                     .value("variables").toObject(), (QJsonObject{{"id", 11}}));
    }

private:
    void show()
    {
        // Passing a clock that always returns fixedNow makes expiry badges and relative dates the
        // same on every run.
        pane = std::make_unique<IntegrationsPane>(*fixture->context, [] { return fixedNow; });
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QTRY_VERIFY(form());
        // The fixture's service serves three tokens and three webhooks; rows arrive
        // asynchronously, so both counts are polled.
        QTRY_COMPARE(form()->tokensTable()->model()->rowCount(), 3);
        QTRY_COMPARE(form()->webhooksTable()->model()->rowCount(), 3);
        // As the Settings window gives the pane the width its tables ask for once their rows are in.
        QTRY_VERIFY(SettingsPaneSize::widthFor(pane.get()) > SettingsPaneSize::width);
        // Only the width changes; the height stays what the pane opened at.
        pane->resize(SettingsPaneSize::widthFor(pane.get()), pane->height());
        for (QTableView *table : {static_cast<QTableView *>(form()->tokensTable()),
                                  static_cast<QTableView *>(form()->webhooksTable())})
            new QAbstractItemModelTester(table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, table);
    }
    // The form is looked up on each call and is nullptr until the pane has built it, which is why
    // show() polls form().
    IntegrationsForm *form() const { return pane->findChild<IntegrationsForm *>(); }

    // Owns the service double, the stored defaults and the context the pane is built from.
    std::unique_ptr<SettingsFixture> fixture;
    // Rebuilt by each show(); tablesShowTheStoresAndKeepTheirColumns resets it to rebuild from
    // stored state.
    std::unique_ptr<IntegrationsPane> pane;
};

} // namespace IntegrationsPaneTests

using IntegrationsPaneTests::tst_IntegrationsPane;

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(tst_IntegrationsPane)
#include "tst_IntegrationsPane.moc"
