/*
 * Tests the virtual invoices list and detail screens against a BillingShell whose service double
 * answers FetchUserVirtualInvoices with canned JSON or scripted failures. Each test sets the
 * answer, builds a screen on the store from the shell's environment and waits with QTRY until the
 * asynchronous load fills the table. Cells and split-bar geometry are checked on the model alone.
 * Other tests cover selection and the inspector, context menus, per-window column and inspector
 * choices kept through SceneStorage under each window's name, refresh on activation and on show,
 * scroll position across refreshes, and the detail screen's paper, share file and header.
 */
#include "App/Model/SceneStorage.h"
#include "../Billing/BillingShell.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "Screens/Invoices/InvoicePdfExporter.h"
#include "Screens/Invoices/InvoiceSavePrompt.h"
#include "Screens/Invoices/InvoiceViews.h"
#include "Screens/Invoices/VirtualInvoiceDetailScreen.h"
#include "Screens/Invoices/VirtualInvoicesScreen.h"
#include "Stores/Invoices/VirtualInvoicesStore.h"
#include "Stores/Invoices/VirtualInvoicesTableModel.h"
#include "Core/UserDefaults.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"

#include "TaskRunner.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPaintEngine>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>

namespace VirtualInvoicesScreensTests {

namespace {

// Screens are handed this store and tests read it back the same way, so what a test checks on it
// is the state the screens show.
std::shared_ptr<VirtualInvoicesStore> invoicesStore(BillingShell &shell)
{
    return VirtualInvoicesScreen::store(*shell.environment);
}

// The n-th of twelve monthly invoices, newest first, from December 2026 back.
QJsonObject invoiceNode(int n, double work = 9000, double personal = 1000)
{
    // n counts months back from December 2026: n=0 is December, n=3 September 2026.
    const QDate start = QDate(2026, 12, 1).addMonths(-n);
    const QDateTime from(start, QTime(0, 0), Qt::UTC);
    const QDateTime to(start.addMonths(1).addDays(-1), QTime(23, 59, 59), Qt::UTC);
    QJsonArray careers;
    // Only the newest invoice (n=0) gets seven careers; for any other n the condition fails at
    // once and the list stays empty.
    for (int i = 0; n == 0 && i < 7; ++i)
        careers.append(QJsonObject{{"__typename", "Career"}, {"id", 10 + i}, {"companyName", QStringLiteral("Company %1").arg(i)},
                                   {"title", "Engineer"}, {"monthlySalary", 1000.0}, {"location", "Berlin"}});
    // Ids run down from 3300, so the fourth row, n=3, is 3297; the defaults 9000 and 1000 total
    // 10000 and split 90 to 10.
    return {{"__typename", "VirtualInvoice"}, {"id", 3300 - n}, {"startDate", double(from.toSecsSinceEpoch())},
            {"endDate", double(to.toSecsSinceEpoch())}, {"workCompensation", work}, {"personalCompensation", personal},
            {"commandRatio", 0.25}, {"aiCodingRatio", 0.5}, {"manualCodingRatio", 0.25}, {"workCommandSeconds", 3000.0},
            {"personalCommandSeconds", 60.0}, {"personalCommandCompensation", 100.0},
            {"workingAICodingDurationSeconds", 900.0}, {"personalAICodingDurationSeconds", 0.0},
            {"workingAICodingCompensation", 0.0}, {"personalAICodingCompensation", 200.0},
            {"workingManualCodingDurationSeconds", 0.0}, {"personalManualCodingDurationSeconds", 0.0},
            {"workingManualCodingCompensation", 0.0}, {"personalManualCodingCompensation", 700.0},
            {"workingCareers", careers}};
}

QJsonObject invoicesAnswer(int count, qint64 total)
{
    QJsonArray nodes;
    for (int n = 0; n < count; ++n)
        nodes.append(invoiceNode(n));
    // total may exceed the nodes sent, as with 12 of 20, which drives the "Last 12 of 20 months"
    // summary.
    return {{"data", QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 1842},
                                                             {"virtualInvoices", QJsonObject{{"__typename", "VirtualInvoiceEdge"},
                                                                                             {"nodes", nodes},
                                                                                             {"total", total}}}}}}}};
}

// A paint device that keeps the texts drawn on it, each time it is drawn.
class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating anything, so text arrives at
    // drawTextItem as text items.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    // Every text item is appended, so a string painted twice shows up twice in texts.
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}
    // paintEngine is const but the engine must record, which is why m_engine is mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Width and height come from the given size, depth is 32 and every other metric, including
        // resolution, is 96.
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

class NoSavePrompt : public InvoiceSavePrompt
{
public:
    // Answers cancel at once, so no screen under test leaves a dialog waiting.
    void ask(QWidget *, const QString &, Done done) override { done(std::nullopt); }
};

} // namespace

class tst_VirtualInvoicesScreens : public QObject
{
    Q_OBJECT

    NoSavePrompt m_prompt;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void tableCells()
    {
        VirtualInvoicesTableModel model;
        // The tester checks the model's contract on every change setRows causes.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<VirtualInvoiceListItem> rows{VirtualInvoiceListItem{VirtualInvoiceNode(invoiceNode(0, 300, 100))},
                                                 VirtualInvoiceListItem{VirtualInvoiceNode(invoiceNode(1, 0, 0))},
                                                 VirtualInvoiceListItem{VirtualInvoiceNode(invoiceNode(2, 1234.5, 0.4))}};
        model.setRows(rows);
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return model.data(model.index(row, column), role).toString();
        };
        // The period cell shows the month name and its tooltip the day range, collapsed to one
        // month.
        QCOMPARE(cell(0, VirtualInvoicesTableModel::period), QStringLiteral("December 2026"));
        QCOMPARE(cell(0, VirtualInvoicesTableModel::period, Qt::ToolTipRole), QStringLiteral("Dec 1 \u2013 31, 2026"));
        // 300 work and 100 personal give 75 and 25, joined by a middle dot.
        QCOMPARE(cell(0, VirtualInvoicesTableModel::split), QStringLiteral("75 \u00B7 25"));
        // Zero work and zero personal give no split, shown as a dash.
        QCOMPARE(cell(1, VirtualInvoicesTableModel::split), QStringLiteral("\u2014"));
        // 1234.5 + 0.4 = 1234.9: the cell rounds to whole dollars, $1,235, while the tooltip keeps
        // cents.
        QCOMPARE(cell(2, VirtualInvoicesTableModel::total), QStringLiteral("$1,235"));
        QCOMPARE(cell(2, VirtualInvoicesTableModel::total, Qt::ToolTipRole), QStringLiteral("$1,234.90"));
        // commandRatio 0.25 is shown as a percent.
        QCOMPARE(cell(0, VirtualInvoicesTableModel::commands), QStringLiteral("25%"));
        // The work column starts hidden, which columnsAreKeptPerWindow relies on.
        QVERIFY(VirtualInvoicesTableModel::startsHidden(VirtualInvoicesTableModel::work));
        // The split bar: three quarters work, one quarter personal, 2 points apart.
        const auto frames = ShareSegments::frames({{0, 0.75, {}}, {1, 0.25, {}}}, 102);
        QCOMPARE(frames[0]->second, 75.0);
        QCOMPARE(frames[1]->first, 77.0);
        // A zero share yields no frame for its segment.
        QVERIFY(ShareSegments::frames({{0, 0, {}}, {1, -1, {}}}, 100)[0] == std::nullopt);
    }

    // Another account's store replaces the screens over the one before, on the list and the
    // invoice's page alike.
    void hostsShowTheNextAccountsStore()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(
            VirtualInvoicesScreen::host(*shell.environment, SceneStorage(shell.defaults.defaults(), QStringLiteral("main"))));
        layout->addWidget(VirtualInvoiceDetailScreen::host(*shell.environment, 3300));
        QPointer<VirtualInvoicesScreen> list = window.findChild<VirtualInvoicesScreen *>();
        QPointer<VirtualInvoiceDetailScreen> page = window.findChild<VirtualInvoiceDetailScreen *>();
        QVERIFY(list && page);
        // Switching the registry to another account's id replaces the store, and the hosts delete
        // their screens, which the QPointers see as null.
        shell.model->registry().reset(1843);
        QTRY_VERIFY(!list && !page);
        // Each host puts a new screen in place, so exactly one of each remains.
        QCOMPARE(window.findChildren<VirtualInvoicesScreen *>().size(), 1);
        QCOMPARE(window.findChildren<VirtualInvoiceDetailScreen *>().size(), 1);
    }

    void listShowsTwelveOfTwentyAndTheInspector()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(12, 20));
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        screen.resize(1200, 700);
        screen.show();
        auto *table = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"));
        // Waits for the asynchronous fetch to reach the table.
        QTRY_COMPARE(table->model()->rowCount(), 12);
        QCOMPARE(screen.findChild<TableStatusBar *>()->summaryLabel()->text(), QStringLiteral("Last 12 of 20 months"));
        QVERIFY(screen.findChild<QLabel *>(QStringLiteral("virtualInvoicesSubtitle"))->text().startsWith(QStringLiteral("20 months")));
        // Nothing selected: the placeholder, and no export.
        QVERIFY(screen.findChild<InspectorPlaceholder *>());
        QVERIFY(!screen.findChild<QToolButton *>(QStringLiteral("exportPDFButton"))->isEnabled());
        // With nothing selected, the screen offers no export action to the focused values either.
        QVERIFY(!FocusedValues::of(&screen)->exportAction());
        table->selectRow(0);
        // Selecting one row swaps the placeholder for the inspector of that invoice, December 2026
        // with 9000 + 1000 = $10,000.00.
        QTRY_VERIFY(screen.findChild<VirtualInvoiceInspector *>());
        QVERIFY(screen.findChild<QToolButton *>(QStringLiteral("exportPDFButton"))->isEnabled());
        QVERIFY(FocusedValues::of(&screen)->exportAction());
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("inspectorMonth"))->text(), QStringLiteral("December 2026"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("inspectorTotal"))->text(), QStringLiteral("$10,000.00"));
        Screenshots::save(&screen, QStringLiteral("invoices-list"));
        // Two rows: the multiple-selection placeholder.
        table->selectionModel()->select(table->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTRY_VERIFY(screen.findChild<InspectorPlaceholder *>());
        QVERIFY(!FocusedValues::of(&screen)->exportAction());
        // Double-clicking opens the invoice's page.
        table->selectRow(3);
        // Row 3 holds id 3297, and Return routes to that invoice's page.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(shell.model->router().currentPath().last(), MacRoute::virtualInvoice(3297));
        // Space hides the inspector that was showing.
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(!screen.showsInspector());
    }

    // The split cell painted its "90 · 10" twice: beside the bar and, through the style, under it.
    void splitCellPaintsItsTextOnce()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(3, 3));
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        screen.resize(1200, 500);
        screen.show();
        auto *table = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"));
        QTRY_COMPARE(table->model()->rowCount(), 3);
        table->selectRow(1); // the selected row's panel is painted by the style too
        const QModelIndex split = table->model()->index(1, VirtualInvoicesTableModel::split);
        const QString text = split.data().toString();
        // Invoice n=1 carries the default 9000 and 1000, so the split reads 90 and 10.
        QCOMPARE(text, QStringLiteral("90 \u00B7 10"));
        TextRecordingDevice device(table->viewport()->size());
        // Renders only the split cell's rectangle into the recording device, so other cells' texts
        // are not collected.
        table->viewport()->render(&device, {}, table->visualRect(split));
        QCOMPARE(device.texts().count(text), 1);
        for (const bool dark : {false, true}) {
            setScreenshotAppearance(dark);
            QVERIFY(Screenshots::save(table, QStringLiteral("invoices-split-cell-") + QLatin1String(dark ? "dark" : "light")));
        }
        // Restores the light appearance for the tests that follow.
        setScreenshotAppearance(false);
    }

    void contextMenuOffersOneInvoice_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("clickedRow");
        QTest::addColumn<QStringList>("items");
        const QStringList both{QStringLiteral("Open Invoice"), QStringLiteral("Export PDF\u2026")};
        QTest::newRow("on the selected row") << QList<int>{2} << 2 << both;
        // A click outside the selection still offers both items for the clicked row.
        QTest::newRow("on a row outside the selection") << QList<int>{0, 1} << 4 << both;
        // Clicking one of two selected rows has no single invoice to act on, so no menu appears.
        QTest::newRow("on two selected rows") << QList<int>{0, 1} << 1 << QStringList();
        // A point 5 pixels above the viewport bottom lies below all six rows in a 900-high screen,
        // so no menu appears.
        QTest::newRow("below the rows") << QList<int>{} << -1 << QStringList();
    }

    void contextMenuOffersOneInvoice()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, clickedRow);
        QFETCH(QStringList, items);
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        screen.resize(1200, 900);
        screen.show();
        auto *table = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"));
        QTRY_COMPARE(table->model()->rowCount(), 6);
        for (int row : selected)
            table->selectionModel()->select(table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QPoint position = clickedRow >= 0 ? table->visualRect(table->model()->index(clickedRow, 0)).center()
                                                : QPoint(10, table->viewport()->height() - 5);
        // Emits the signal directly, so the screen's handler runs with the given viewport point
        // without a real right-click.
        Q_EMIT table->customContextMenuRequested(position);
        QMenu *menu = nullptr;
        // The screen's visible menu, if any, is the one the click opened.
        for (QMenu *shown : screen.findChildren<QMenu *>()) {
            if (shown->isVisible())
                menu = shown;
        }
        QCOMPARE(menu != nullptr, !items.isEmpty());
        if (!menu)
            return;
        QStringList titles;
        for (const QAction *action : menu->actions())
            titles.append(action->text());
        QCOMPARE(titles, items);
        // Id of the clicked row through the model's role; the first item, Open Invoice, must route
        // to it.
        const qint64 id = table->model()->index(clickedRow, 0).data(VirtualInvoicesTableModel::InvoiceIdRole).toLongLong();
        menu->actions().first()->trigger();
        QCOMPARE(shell.model->router().currentPath().last(), MacRoute::virtualInvoice(id));
        // Closes the menu so it does not stay open into the next data row.
        menu->close();
    }

    void escapeHidesTheInspectorAndTheChoiceIsKept()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        {
            VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
            screen.show();
            auto *table = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"));
            QTRY_COMPARE(table->model()->rowCount(), 6);
            // A window with no stored choice shows the inspector.
            QVERIFY(screen.showsInspector());
            QTest::keyClick(table, Qt::Key_Escape);
            QVERIFY(!screen.showsInspector());
            // A second Escape leaves it hidden.
            QTest::keyClick(table, Qt::Key_Escape);
            // Escape only hides; it never shows the inspector back.
            QVERIFY(!screen.showsInspector());
        }
        // A new screen under the same window name reads the stored choice and starts hidden.
        VirtualInvoicesScreen again(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        QVERIFY(!again.showsInspector());
        // The "second" window has no stored choice and keeps the default.
        VirtualInvoicesScreen otherWindow(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("second")), &m_prompt);
        QVERIFY(otherWindow.showsInspector());
    }

    void columnsAreKeptPerWindow()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        const int work = VirtualInvoicesTableModel::work;
        const int total = VirtualInvoicesTableModel::total;
        {
            VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
            screen.show();
            QHeaderView *header = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"))->horizontalHeader();
            QVERIFY(header->isSectionHidden(work));
            header->setSectionHidden(work, false);
            header->resizeSection(total, 211);
            // Moves total to the first visual position.
            header->moveSection(header->visualIndex(total), 0);
            // The header state may be saved after the change, so this waits until the key appears
            // under windows/main/.
            QTRY_VERIFY(shell.environment->defaults().contains(
                QStringLiteral("windows/main/%1").arg(QString::fromLatin1(VirtualInvoicesScreen::columnsKey))));
        }
        VirtualInvoicesScreen again(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        QHeaderView *header = again.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"))->horizontalHeader();
        QVERIFY(!header->isSectionHidden(work));
        QCOMPARE(header->sectionSize(total), 211);
        // Total is first on screen again, so the order was restored with the widths and hidden
        // columns.
        QCOMPARE(header->logicalIndex(0), total);
        VirtualInvoicesScreen otherWindow(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("second")), &m_prompt);
        QHeaderView *otherHeader = otherWindow.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"))->horizontalHeader();
        QVERIFY(otherHeader->isSectionHidden(work));
        // The "second" window keeps the default layout, untouched by what main stored.
        QVERIFY(otherHeader->logicalIndex(0) != total);
    }

    // The screen's activation refresh was once never told how old the list was, so coming back
    // to the window never reloaded it.
    void staleListReloadsWhenTheWindowIsActivated()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        QDateTime now = QDateTime::currentDateTimeUtc();
        // The activation refresh reads this clock, so the test moves time without waiting.
        screen.activationRefresh()->setClock([&now] { return now; });
        QWidget otherWindow;
        otherWindow.show();
        screen.show();
        const auto activate = [](QWidget *window) {
            QApplication::setActiveWindow(window);
            // QTRY inside the lambda fails the test if the window never becomes active.
            QTRY_VERIFY(window->isActiveWindow());
        };
        activate(&screen);
        QTRY_COMPARE(screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"))->model()->rowCount(), 6);
        const auto requests = [&shell] { return shell.service.requests(QStringLiteral("FetchUserVirtualInvoices")).size(); };
        const qsizetype loaded = requests();
        // Back within five minutes: nothing; after more: one reload.
        activate(&otherWindow);
        // Four minutes since the load, under the five-minute limit.
        now = now.addSecs(4 * 60);
        activate(&screen);
        // Lets any refresh started by the activation send its request before counting.
        QCoreApplication::processEvents();
        QCOMPARE(requests(), loaded);
        activate(&otherWindow);
        // Six minutes in total now, past five, so this activation reloads once.
        now = now.addSecs(2 * 60);
        activate(&screen);
        QTRY_COMPARE(requests(), loaded + 1);
    }

    // The list is asked for on every show while it has none: a screen the user comes back to
    // after a failed load tries again, and one with its list asks for nothing more.
    void failedListIsAskedForAgainWhenTheScreenShowsAgain()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        // Only the first request fails, with status 500; later ones get the canned answer.
        shell.service.setFailure(QStringLiteral("FetchUserVirtualInvoices"), ServiceDouble::Failure{500, "{}"}, 1);
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        const auto requests = [&shell] { return shell.service.requests(QStringLiteral("FetchUserVirtualInvoices")).size(); };
        auto *table = screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"));
        screen.show();
        QTRY_COMPARE(invoicesStore(shell)->invoices().stateKind(), PageStateKind::Error);
        QCOMPARE(requests(), 1);
        screen.hide();
        // Showing again while the list is in error asks for it again.
        screen.show();
        QTRY_COMPARE(table->model()->rowCount(), 6);
        QCOMPARE(requests(), 2);
        screen.hide();
        screen.show();
        // Gives any request started by the show a chance to be sent before counting.
        QCoreApplication::processEvents();
        QCOMPARE(requests(), 2);
    }

    // The toolbar's Refresh once ran the list's refresh without following it: its tooltip never
    // said when the list was updated, and it stayed enabled while a refresh ran.
    void refreshFollowsTheList()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(6, 6));
        VirtualInvoicesScreen screen(*shell.environment, invoicesStore(shell), SceneStorage(shell.defaults.defaults(), QStringLiteral("main")), &m_prompt);
        auto *refresh = screen.findChild<QAction *>(QStringLiteral("refreshAction"));
        QVERIFY(refresh);
        // Before a load the tooltip has no middle-dot part, which after a load tells when the list
        // was updated.
        QVERIFY(!refresh->toolTip().contains(QStringLiteral(" \u00B7 ")));
        screen.show();
        QTRY_COMPARE(screen.findChild<QTableView *>(QStringLiteral("virtualInvoicesTable"))->model()->rowCount(), 6);
        QVERIFY(refresh->toolTip().startsWith(QStringLiteral("Refresh (")));
        QVERIFY(refresh->toolTip().contains(QStringLiteral(" \u00B7 ")));
        // The 300 ms delay keeps this refresh running long enough to see the action disabled.
        shell.service.setFailure(QStringLiteral("FetchUserVirtualInvoices"),
                                 ServiceDouble::Failure{0, {}, "application/json", {}, std::chrono::milliseconds(300)}, 1);
        // A refresh started elsewhere (the activation refresh, another screen on the same store).
        const auto refreshed = TestSupport::startTask(invoicesStore(shell)->invoices().refresh());
        QVERIFY(invoicesStore(shell)->invoices().isRefreshing());
        // The action follows the store's refreshing state even though it did not start this
        // refresh.
        QVERIFY(!refresh->isEnabled());
        QTRY_VERIFY(refreshed->finished);
        QVERIFY(refresh->isEnabled());
    }

    void refreshedInvoiceKeepsItsScrollPosition()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(12, 20));
        // Id 3300 is the newest invoice, with seven careers, tall enough to scroll in 400 pixels.
        VirtualInvoiceDetailScreen screen(*shell.environment, invoicesStore(shell), 3300, &m_prompt);
        screen.resize(900, 400);
        screen.show();
        QTRY_VERIFY(screen.findChild<QScrollArea *>(QStringLiteral("invoicePaperScroll")));
        QPointer<QScrollArea> before = screen.findChild<QScrollArea *>(QStringLiteral("invoicePaperScroll"));
        // Waits until the layout gives more than 150 of scroll range, so setting 150 is not
        // clamped.
        QTRY_VERIFY(before->verticalScrollBar()->maximum() > 150);
        before->verticalScrollBar()->setValue(150);
        auto *store = invoicesStore(shell).get();
        // A refresh rebuilds the paper, deleting the old scroll area, which the QPointer then sees
        // as null.
        QVERIFY(TestSupport::runTask(store->invoices().refresh()).finished);
        QTRY_VERIFY(!before);
        auto *after = screen.findChild<QScrollArea *>(QStringLiteral("invoicePaperScroll"));
        QVERIFY(after);
        // The new scroll area is put back at the old offset.
        QTRY_COMPARE(after->verticalScrollBar()->value(), 150);
    }

    void detailShowsThePaperOrNotFound()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(12, 20));
        VirtualInvoiceDetailScreen screen(*shell.environment, invoicesStore(shell), 3300, &m_prompt);
        screen.resize(1000, 1400);
        screen.show();
        QTRY_VERIFY(screen.row());
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("screenTitle"))->text(), QStringLiteral("December 2026"));
        QTRY_VERIFY(screen.shareFile());
        // The share file uses the same year-month name as the saved PDF.
        QCOMPARE(screen.shareFile()->filename, QStringLiteral("Orvella-Invoice-2026-12.pdf"));
        // One company label per career of invoice 3300.
        QCOMPARE(screen.findChildren<QLabel *>(QStringLiteral("careerCompany")).size(), 7);
        // "Share" copies the PDF: its bytes and its file, which lies in the private folder.
        screen.findChild<QAction *>(QStringLiteral("copyPDFAction"))->trigger();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        // The clipboard carries the PDF bytes and also a file URL to the rendered copy.
        QCOMPARE(copied->data(QStringLiteral("application/pdf")), screen.shareFile()->data);
        QCOMPARE(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(screen.shareFile()->path)});
        // The rendered copy lies in the store's temporary folder.
        QVERIFY(screen.shareFile()->path.startsWith(invoicesStore(shell)->temporaryFolder()));
        Screenshots::save(&screen, QStringLiteral("invoices-detail"));

        // The same store serves an id it does not hold: no paper, no export.
        VirtualInvoiceDetailScreen missing(*shell.environment, invoicesStore(shell), 1, &m_prompt);
        missing.show();
        QTRY_VERIFY(missing.findChild<QWidget *>(QStringLiteral("invoiceNotFound")));
        QCOMPARE(missing.findChild<QLabel *>(QStringLiteral("screenTitle"))->text(), QStringLiteral("Virtual Invoice"));
        QVERIFY(!FocusedValues::of(&missing)->exportAction());
        QVERIFY(missing.findChild<QToolButton *>(QStringLiteral("exportPDFButton"))->isHidden());
        // Both screens used the one list: a single request.
        QCOMPARE(shell.service.requests(QStringLiteral("FetchUserVirtualInvoices")).size(), 1);
        Screenshots::save(&missing, QStringLiteral("invoices-not-found"));
    }

    // The page left the window titled "Orvella" and headed itself unlike every other screen.
    void detailIsHeadedAsEveryScreen()
    {
        BillingShell shell(BillingShell::profile(std::nullopt));
        shell.service.setOperationResponse(QStringLiteral("FetchUserVirtualInvoices"), invoicesAnswer(12, 20));
        VirtualInvoiceDetailScreen screen(*shell.environment, invoicesStore(shell), 3300, &m_prompt);
        screen.resize(1000, 700);
        screen.show();
        QTRY_VERIFY(screen.shareFile());
        // What the window's title is made of: "December 2026 — Orvella".
        QCOMPARE(FocusedValues::of(&screen)->screenTitle(), std::optional(QStringLiteral("December 2026")));
        auto *header = screen.findChild<ScreenHeader *>();
        QVERIFY(header);
        QCOMPARE(header->title(), QStringLiteral("December 2026"));
        QVERIFY(header->subtitleLabel()->isVisible());
        QStringList items;
        // Collects visible toolbar items by widget object name, or by action text where the widget
        // has none, so the button order can be compared.
        for (QAction *action : header->toolbar()->actions()) {
            QWidget *widget = header->toolbar()->widgetForAction(action);
            if (action->isVisible() && widget)
                items.append(widget->objectName().isEmpty() ? action->text() : widget->objectName());
        }
        QCOMPARE(items, (QStringList{QStringLiteral("exportPDFButton"), QStringLiteral("shareButton"),
                                     QStringLiteral("Refresh")}));
        Screenshots::save(&screen, QStringLiteral("invoices-detail-header"));
    }
};

} // namespace VirtualInvoicesScreensTests

using VirtualInvoicesScreensTests::tst_VirtualInvoicesScreens;

QTEST_MAIN(tst_VirtualInvoicesScreens)
#include "tst_VirtualInvoicesScreens.moc"
