/*
 * Tests the shell aliases screen against ServiceDouble, a local fake of the remote service,
 * reached through a NetworkService whose token provider always returns a token. init builds the
 * double, network and store. show() then builds the screen on test defaults under the scene
 * "main", attaches a QAbstractItemModelTester to the table model and waits for the first fetch to
 * finish. Tests cover counts, search and keys, the inspector, the context menu and copy, disabling
 * with confirmation, failure and progress, the empty state's import sheet, and status capsule
 * layout. cleanup destroys everything in the reverse of its dependencies: tester, screen, store,
 * network, double.
 */
#include "Screens/ShellAliases/ShellAliasImportSheet.h"
#include "Screens/ShellAliases/ShellAliasInspector.h"
#include "Screens/ShellAliases/ShellAliasesScreen.h"
#include "Screens/ShellAliases/ShellAliasesTable.h"

#include "Core/UserDefaults.h"
#include "UI/InspectorSplitView.h"
#include "Services/NetworkService.h"
#include "UI/ContentUnavailableView.h"
#include "UI/CopyButton.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/ErrorAlert.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace ShellAliasesScreenTests {

namespace {

// The user whose aliases the store fetches; the empty-list response echoes it as the user's id.
constexpr qint64 userId = 1842;

// Flattens a menu into its titles, with "---" for each separator, so a whole menu layout compares
// as one list.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->isSeparator() ? QStringLiteral("---") : action->text());
    return titles;
}

// First action whose text matches exactly, or null if none does.
QAction *menuAction(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

class tst_ShellAliasesScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void countsTheWindowAndTheServiceTotal();
    void searchOverlayAndKeys();
    void inspectorFollowsTheSelection();
    void contextMenuAndCopy();
    void disablesAfterConfirmation();
    void failedDisableShowsTheAlertOnce();
    void runningDisableDimsTheRowAndItsButton();
    void emptyListOffersTheImportSheet();
    void statusCapsulesFitTheirCells_data();
    void statusCapsulesFitTheirCells();

private:
    void show();
    int activeCount() const;

    // The fake service; the network talks to it, and the store is built on the network, which
    // fixes the order of destruction in cleanup.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<ShellAliasesStore> m_store;
    std::unique_ptr<ShellAliasesScreen> m_screen;
    // Checks the table model's invariants on every change for as long as the screen lives.
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    // Counts setUpThisMacRequested emissions; reset in init.
    int m_setUpRequests = 0;
};

void tst_ShellAliasesScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    // Port 0 lets the system choose a free port; baseUrl() reflects the chosen one.
    QVERIFY(m_double->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_defaults = std::make_unique<TestDefaults>();
    m_store = std::make_unique<ShellAliasesStore>(*m_network, userId);
    m_setUpRequests = 0;
}

void tst_ShellAliasesScreen::cleanup()
{
    // Restores the light appearance after the dark rows of the capsule test.
    setScreenshotAppearance(false);
    // The tester observes the screen's model, so it goes before the screen.
    m_modelTester.reset();
    m_screen.reset();
    m_store.reset();
    m_network.reset();
    m_double.reset();
}

void tst_ShellAliasesScreen::show()
{
    ShellAliasesScreen::Context context;
    context.storage = &m_defaults->defaults();
    context.scene = SceneStorage(m_defaults->defaults(), QStringLiteral("main"));
    m_screen = std::make_unique<ShellAliasesScreen>(*m_store, std::move(context));
    connect(m_screen.get(), &ShellAliasesScreen::setUpThisMacRequested, this, [this] { ++m_setUpRequests; });
    m_modelTester = std::make_unique<QAbstractItemModelTester>(m_screen->table()->model());
    m_screen->resize(1200, 760);
    m_screen->show();
    // Loading is asynchronous; show returns only after the first fetch has finished.
    QTRY_VERIFY(!m_store->aliases().state().isLoading());
}

int tst_ShellAliasesScreen::activeCount() const
{
    // Dereferences loaded(), so this is valid only once show() has finished loading. The result is
    // the active count the status bar should report.
    const auto &rows = m_store->loaded()->rows;
    return int(std::count_if(rows.begin(), rows.end(), [](const auto &row) { return row.isActive; }));
}

void tst_ShellAliasesScreen::countsTheWindowAndTheServiceTotal()
{
    show();
    // The service reports 250 aliases while only the newest 100 are loaded. The subtitle shows the
    // service total, and the status bar shows the loaded window.
    QVERIFY(m_screen->frame().subtitleLabel()->text().startsWith(QStringLiteral("250 aliases")));
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("100 aliases · %1 active").arg(activeCount()));
    const auto labels = m_screen->statusBar()->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
        return label->text() == QStringLiteral("Showing the newest 100 of 250");
    }));
    // Newest first; "Type" and "CLI Version" start hidden.
    const auto &rows = m_screen->table()->aliasModel()->rows();
    QVERIFY(std::is_sorted(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.updatedAt > b.updatedAt; }));
    QVERIFY(m_screen->table()->isColumnHidden(int(ShellAliasSort::Column::type)));
    QVERIFY(m_screen->table()->isColumnHidden(int(ShellAliasSort::Column::cliVersion)));
    QVERIFY(!m_screen->table()->isColumnHidden(int(ShellAliasSort::Column::status)));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("shell-aliases-loaded")));
}

void tst_ShellAliasesScreen::searchOverlayAndKeys()
{
    show();
    ShellAliasesTable *table = m_screen->table();
    // A whitespace-only search filters nothing: all 100 rows stay and no overlay appears.
    m_screen->setSearchText(QStringLiteral("   "));
    QCOMPARE(table->model()->rowCount(), 100);
    QVERIFY(!m_screen->searchOverlay()->isVisible());

    // Upper case and a trailing space still match some rows but not all.
    m_screen->setSearchText(QStringLiteral("GIT "));
    QVERIFY(table->model()->rowCount() > 0);
    QVERIFY(table->model()->rowCount() < 100);

    // No match leaves zero rows and shows the overlay, whose title quotes the search. The summary
    // then counts shown rows of loaded ones.
    m_screen->setSearchText(QStringLiteral("zzz"));
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(m_screen->searchOverlay()->isVisible());
    const auto overlay = m_screen->searchOverlay()->findChild<ContentUnavailableView *>();
    QVERIFY(overlay);
    QCOMPARE(overlay->title(), QStringLiteral("No Results for “zzz”"));
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("0 of 100 aliases · %1 active").arg(activeCount()));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("shell-aliases-no-results")));

    table->setFocus();
    // The first Escape clears the search. The second hides the inspector and stores false under
    // "shellAliases.inspector" in scene "main". The default passed to layoutFlag is the opposite
    // each time, so each check proves a stored value.
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(m_screen->searchText(), QString());
    QVERIFY(m_screen->frame().splitView()->isInspectorPresented());
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!m_screen->frame().splitView()->isInspectorPresented());
    const SceneStorage window(m_defaults->defaults(), QStringLiteral("main"));
    QCOMPARE(window.layoutFlag(QStringLiteral("shellAliases.inspector"), true), false);
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(m_screen->frame().splitView()->isInspectorPresented());
    QCOMPARE(window.layoutFlag(QStringLiteral("shellAliases.inspector"), false), true);
}

void tst_ShellAliasesScreen::inspectorFollowsTheSelection()
{
    show();
    QVERIFY(qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent()));
    // Two selected ids give the "Multiple Selection" placeholder instead of an inspector.
    m_screen->setSelection({740, 741});
    auto *placeholder = qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent());
    QVERIFY(placeholder);
    QCOMPARE(placeholder->title(), QStringLiteral("Multiple Selection"));

    m_screen->setSelection({744}); // kctx: inactive
    auto *inspector = qobject_cast<ShellAliasInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector);
    QCOMPARE(inspector->row().key, QStringLiteral("kctx"));
    // An inactive alias has no disable button: the accessor returns null.
    QVERIFY(!inspector->disableButton());
    inspector->copyDefinitionButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), inspector->row().definition());
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("shell-aliases-inspector-inactive")));

    // A selected alias that the search hides leaves the inspector (it showed a row the table did
    // not), and comes back when the search is cleared: the selection keeps it.
    m_screen->setSelection({740});
    // The "kubectl" search hides the selected gs row, so the inspector falls back to "No
    // Selection". Clearing the search brings gs back because the selection kept it.
    m_screen->setSearchText(QStringLiteral("kubectl"));
    QVERIFY(qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent()));
    QCOMPARE(qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent())->title(), QStringLiteral("No Selection"));
    m_screen->setSearchText(QString());
    inspector = qobject_cast<ShellAliasInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector);
    QCOMPARE(inspector->row().key, QStringLiteral("gs"));
    QVERIFY(inspector->disableButton() && inspector->disableButton()->isEnabled());
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("shell-aliases-inspector")));
}

void tst_ShellAliasesScreen::contextMenuAndCopy()
{
    show();
    ShellAliasesTable *table = m_screen->table();
    // The caller owns the returned menu; unique_ptr deletes it.
    std::unique_ptr<QMenu> one(table->contextMenuFor({747}, nullptr)); // ll = ls -la
    QCOMPARE(menuTitles(one.get()), QStringList({"Copy Definition", "Copy Alias Name", "Copy Expansion", "---", "Disable…"}));
    menuAction(one.get(), QStringLiteral("Copy Definition"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alias ll='ls -lah'"));

    // With two inactive rows the menu offers only "Copy Definitions" and no Disable.
    std::unique_ptr<QMenu> inactive(table->contextMenuFor({744, 750}, nullptr));
    QCOMPARE(menuTitles(inactive.get()), QStringList({"Copy Definitions"}));
    menuAction(inactive.get(), QStringLiteral("Copy Definitions"))->trigger();
    // Two definitions joined by line feeds with none after the last give exactly one '\n'.
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 1);

    // Copy: one line per selected row, in table order (newest first: 741 before 740).
    m_screen->setSelection({741, 740});
    table->setFocus();
    // The Copy key sequence copies the selection in table order, not in the order passed to
    // setSelection.
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("alias glo='git log --oneline -20'\nalias gs='git status'"));
}

void tst_ShellAliasesScreen::disablesAfterConfirmation()
{
    show();
    // Three selected, one of them inactive: the request names two.
    m_screen->requestDisable({740, 741, 744});
    // The dialog counts only the active aliases: 744 is left out, so it reads "Disable 2
    // Aliases?".
    QMessageBox *dialog = m_screen->confirmation()->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->text(), QStringLiteral("Disable 2 Aliases?"));
    QCOMPARE(dialog->informativeText(), QStringLiteral("Disabled aliases are marked inactive on every host."));
    dialog->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
    // Accepts either seeing the disable in flight or seeing it already done, so a fast request is
    // not missed before the waits below.
    QTRY_VERIFY(!m_store->disables().busyIds().isEmpty() || !m_store->loaded()->find(741)->isActive);
    QTRY_VERIFY(m_store->disables().busyIds().isEmpty());
    QTRY_VERIFY(!m_store->loaded()->find(741)->isActive);
    // One DisableShellAlias request per active alias disabled.
    QCOMPARE(m_double->requests(QStringLiteral("DisableShellAlias")).size(), 2);
    QVERIFY(!m_screen->pendingDisable());

    // Both ids are inactive, so there is nothing to disable and no dialog opens.
    m_screen->requestDisable({744, 750});
    QVERIFY(!m_screen->confirmation()->dialog());

    m_screen->setSelection({742});
    auto *inspector = qobject_cast<ShellAliasInspector *>(m_screen->inspectorContent());
    inspector->disableButton()->click();
    // A single alias is named in curly quotes instead of counted.
    QCOMPARE(m_screen->confirmation()->dialog()->text(), QStringLiteral("Disable “gp”?"));
    Screenshots::save(m_screen->confirmation()->dialog(), QStringLiteral("shell-aliases-confirm-disable"));
    // Dismissed so the dialog does not outlive the screen.
    m_screen->confirmation()->dismiss();
}

void tst_ShellAliasesScreen::failedDisableShowsTheAlertOnce()
{
    show();
    ServiceDouble::Failure failure;
    // Makes DisableShellAlias answer with a GraphQL error carrying "Alias is locked".
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Alias is locked"}}};
    m_double->setFailure(QStringLiteral("DisableShellAlias"), failure, 1);
    m_screen->requestDisable({740, 741, 742});
    m_screen->confirmation()->dialog()->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
    QTRY_VERIFY(m_screen->errorAlert()->alert());
    QMessageBox *alert = m_screen->errorAlert()->alert();
    // The alert's title may sit in windowTitle or in text depending on the style, so either is
    // accepted.
    QCOMPARE(alert->windowTitle().isEmpty() ? alert->text() : alert->windowTitle(), QStringLiteral("Couldn't Disable Alias"));
    QTRY_VERIFY(m_store->disables().busyIds().isEmpty());
    // After the error only the first of the three disables was sent. The aliases were fetched
    // twice: once on load and once more after the failure.
    QCOMPARE(m_double->requests(QStringLiteral("DisableShellAlias")).size(), 1);
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserShellAliases")).size(), 2);
    Screenshots::save(alert, QStringLiteral("shell-aliases-disable-failed"));
    alert->close();
    // Closing the alert clears the store's disable error and removes the alert, so it is shown
    // once.
    QTRY_COMPARE(m_store->disables().error(), std::nullopt);
    QTRY_VERIFY(!m_screen->errorAlert()->alert());
}

void tst_ShellAliasesScreen::runningDisableDimsTheRowAndItsButton()
{
    show();
    ServiceDouble::Failure slow;
    // The 400 ms delay keeps the request in flight long enough to observe the busy state.
    slow.delay = std::chrono::milliseconds(400);
    m_double->setFailure(QStringLiteral("DisableShellAlias"), slow, 1);
    m_screen->setSelection({742});
    // Delete in the focused table asks to disable the selection.
    m_screen->table()->setFocus();
    // Delete in the focused table opens the same confirmation as the inspector's button.
    QTest::keyClick(m_screen->table(), Qt::Key_Delete);
    QMessageBox *dialog = m_screen->confirmation()->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->text(), QStringLiteral("Disable “gp”?"));
    dialog->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->click();
    QTRY_VERIFY(m_store->disables().busyIds().contains(742));

    auto *inspector = qobject_cast<ShellAliasInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector && inspector->disableButton());
    // While the id is busy, the inspector's disable button is disabled and the table cell reports
    // IsDisablingRole.
    QVERIFY(!inspector->disableButton()->isEnabled());
    const auto row = m_screen->table()->aliasModel()->rowOf(742);
    QVERIFY(row);
    QVERIFY(m_screen->table()->model()->index(*row, 4).data(ShellAliasesTableModel::IsDisablingRole).toBool());

    // When the request ends, the row is inactive, so its inspector shows no button and the cell no
    // longer reports disabling.
    QTRY_VERIFY(m_store->disables().busyIds().isEmpty());
    inspector = qobject_cast<ShellAliasInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector);
    QVERIFY(!inspector->disableButton()); // inactive now: no button
    QVERIFY(!m_screen->table()->model()->index(*m_screen->table()->aliasModel()->rowOf(742), 4)
                 .data(ShellAliasesTableModel::IsDisablingRole).toBool());
}

void tst_ShellAliasesScreen::emptyListOffersTheImportSheet()
{
    // The response reports a count of 3 but no edges. With no rows loaded, the screen shows its
    // empty view anyway.
    m_double->setOperationResponse(QStringLiteral("FetchUserShellAliases"), QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId},
        {"shellAliases", QJsonObject{{"__typename", "ShellAliasEdge"}, {"count", 3}, {"edges", QJsonArray()}}}}}}}});
    show();
    QVERIFY(m_screen->emptyView()->isVisible());
    QCOMPARE(m_screen->emptyView()->title(), QStringLiteral("No Shell Aliases"));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("shell-aliases-empty")));
    m_screen->emptyView()->findChild<QPushButton *>(QStringLiteral("emptyImportButton"))->click();
    ShellAliasImportSheet *sheet = m_screen->importSheet();
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());

    const QStringList expected{"orvella alias import", "orvella alias import --zsh-config ~/.zshrc",
                               "orvella alias import --fish-config ~/.config/fish/config.fish",
                               "orvella alias import --fully-refresh"};
    // The sheet's four copy buttons, in child order, put the four import commands on the clipboard
    // in the listed order.
    const auto copyButtons = sheet->findChildren<CopyButton *>();
    QCOMPARE(copyButtons.size(), 4);
    QStringList copied;
    for (CopyButton *button : copyButtons) {
        button->click();
        copied.append(QGuiApplication::clipboard()->text());
    }
    QCOMPARE(copied, expected);
    QVERIFY(Screenshots::saveLightAndDark(sheet, QStringLiteral("shell-aliases-import-sheet")));

    // Set Up emits setUpThisMacRequested once and leaves the sheet open. Done closes it, after
    // which importSheet() returns null.
    sheet->setUpButton()->click();
    QCOMPARE(m_setUpRequests, 1);
    QVERIFY(sheet->isVisible());
    sheet->doneButton()->click();
    QTRY_VERIFY(!m_screen->importSheet());
}


void tst_ShellAliasesScreen::statusCapsulesFitTheirCells_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("width");
    // The narrow window leaves every column its minimum width.
    QTest::newRow("light") << false << 1200;
    QTest::newRow("dark") << true << 1200;
    QTest::newRow("light, narrow") << false << 760;
    QTest::newRow("dark, narrow") << true << 760;
}

// Each status capsule lies whole inside its cell, and none reaches into the host column beside
// it: the host cell's leading margin, before its text, shows only its row's background.
void tst_ShellAliasesScreen::statusCapsulesFitTheirCells()
{
    QFETCH(bool, dark);
    QFETCH(int, width);
    setScreenshotAppearance(dark);
    show();
    // The screen is resized after it is shown, so the narrow rows test the table shrinking to 760
    // px.
    m_screen->resize(width, 760);
    ShellAliasesTable *table = m_screen->table();
    const auto &rows = table->aliasModel()->rows();
    // The first inactive row; the test also checks the row after it, so both capsule kinds are
    // examined.
    const auto disabled = std::find_if(rows.begin(), rows.end(), [](const auto &row) { return !row.isActive; });
    QVERIFY(disabled != rows.end());
    const int disabledRow = int(disabled - rows.begin());
    const int status = int(ShellAliasSort::Column::status), host = int(ShellAliasSort::Column::host);
    QCOMPARE(table->model()->index(disabledRow, status).data().toString(), QStringLiteral("Disabled"));
    // Scrolling the disabled row to the top keeps it and the row after it inside the grabbed
    // viewport.
    table->scrollTo(table->model()->index(disabledRow, status), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    QVERIFY(Screenshots::save(m_screen.get(), QStringLiteral("shell-aliases-status-%1%2").arg(width)
                                                  .arg(dark ? QStringLiteral("-dark") : QString())));

    const auto *delegate = qobject_cast<TableCellDelegate *>(table->itemDelegate());
    QVERIFY(delegate);
    const QImage viewport = table->viewport()->grab().toImage();
    // The grab is in device pixels, so widget points are scaled: with a ratio of 2, the point (10,
    // 5) reads pixel (20, 10).
    const qreal scale = viewport.devicePixelRatio();
    for (const int row : {disabledRow, disabledRow + 1}) {
        const QModelIndex cell = table->model()->index(row, status);
        QStyleOptionViewItem option;
        // The option is built as the view builds it for painting, so capsuleRects returns the
        // geometry actually drawn.
        option.initFrom(table->viewport());
        option.widget = table;
        option.rect = table->visualRect(cell);
        const QList<QRectF> capsules = delegate->capsuleRects(option, cell);
        QCOMPARE(capsules.size(), 1);
        QVERIFY2(QRectF(option.rect).contains(capsules.front()),
                 qPrintable(QStringLiteral("row %1: capsule %2+%3 in a cell %4+%5 wide").arg(row)
                                .arg(capsules.front().left()).arg(capsules.front().width())
                                .arg(option.rect.left()).arg(option.rect.width())));
        const QRect hostCell = table->visualRect(table->model()->index(row, host));
        // The host cell must begin at the pixel right after the status cell's last column.
        QCOMPARE(hostCell.left(), option.rect.right() + 1);
        // The host cell's top-left pixel serves as the reference background. Every pixel in its
        // first three columns, from the second row to the one before its bottom, must match it, so
        // any capsule overhang would show.
        const QRgb background = viewport.pixel(QPoint(hostCell.left(), hostCell.top()) * scale);
        for (int y = hostCell.top() + 1; y < hostCell.bottom(); ++y) {
            for (int x = hostCell.left(); x < hostCell.left() + 3; ++x)
                QCOMPARE(viewport.pixel(QPoint(x, y) * scale), background);
        }
    }
}

} // namespace ShellAliasesScreenTests

using ShellAliasesScreenTests::tst_ShellAliasesScreen;

// Creates the QApplication and runs each private slot, with init before and cleanup after every
// test.
QTEST_MAIN(tst_ShellAliasesScreen)
#include "tst_ShellAliasesScreen.moc"
