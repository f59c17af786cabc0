/*
 * Tests the AI query history screen, its detail screen, inspector and table pieces against a
 * service double that answers their network calls. For each test, init starts the double on a free
 * port, points a network service with a fixed token at it, and builds a history store for a fixed
 * user id. cleanup tears these down in reverse order. showHistory builds the screen, records its
 * open-detail and open-preferences signals into fields, wraps the table model in a model tester
 * and waits for the first load to end. Tests then drive the widgets and check what the double
 * recorded, what is shown and what reached the clipboard.
 */
#include "Screens/AiHistory/AiQueryDetailScreen.h"
#include "Screens/AiHistory/AiQueryHistoryCellDelegate.h"
#include "Screens/AiHistory/AiQueryHistoryTableModel.h"
#include "Screens/AiHistory/AiQueryHistoryScreen.h"
#include "Screens/AiHistory/AiQueryInspector.h"
#include "Screens/AiHistory/AiQueryViews.h"
#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "Stores/AiHistory/AiQueryFormatting.h"
#include "Platform/ResourceUsagePreference.h"
#include "Services/NetworkService.h"
#include "UI/Badges.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/InspectorSplitView.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "HeaderWidths.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace AiQueryHistoryScreenTests {

namespace {

constexpr qint64 userId = 1842;
// The detail tests expect the double to answer this id with a failed call that has no answer, and
// the next id with no query at all.
constexpr qint64 failedQueryId = 3300;
constexpr qint64 missingQueryId = 3299;

// True when any QLabel under root matches text exactly. isVisibleTo(root) judges visibility
// relative to root alone, so hidden labels are skipped even before root itself has been shown.
bool showsText(const QWidget *root, const QString &text)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->isVisibleTo(root) && label->text() == text; });
}

// How many pixels of `rect` are within a small distance of `color`.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &color, int tolerance = 40)
{
    // Distance is the sum of the absolute red, green and blue differences, and alpha is ignored.
    // With the default 40, a pixel 10 off in each channel (sum 30) counts, and one 15 off in each
    // (sum 45) does not. Both rect edges are inclusive, so rect must lie inside image.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue()) < tolerance)
                ++count;
        }
    }
    return count;
}

QStringList actionTexts(const QMenu *menu)
{
    // Separators are dropped, so callers compare only the labelled items, in menu order.
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

} // namespace

// QtTest runs every slot on this one object and calls init before and cleanup after each. Each
// pair of a _data slot and a slot of the same name runs the slot once per row that the _data slot
// adds.
class tst_AiQueryHistoryScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesThroughTheHistory();
    void columnsFillTheTable();
    void scrollingToTheEndLoadsTheNextPage_data();
    void scrollingToTheEndLoadsTheNextPage();
    void statusAndModelCells_data();
    void statusAndModelCells();
    void selectionInspectorAndCopies();
    void refreshesReloadTheListAndTheOpenedAnswers();
    void contextMenus();
    void detailOfAFailedCall();
    void creditsBadge_data();
    void creditsBadge();
    void detailThatIsGone();
    void emptyHistoryExplainsTheCommand();
    void withoutUserShowsTheErrorAndSendsNothing();

private:
    void showHistory(ResourceUsagePreference *resourceUsage = nullptr);
    std::optional<qint64> lastIdSent() const;

    // Owned test fixtures. cleanup releases them in reverse of the order in which they depend on
    // one another.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<AiQueryHistoryStore> m_store;
    std::unique_ptr<AiQueryHistoryScreen> m_screen;
    // Checks the screen's table model for consistency on every change for as long as the test
    // runs.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Ids emitted by openDetailRequested, in emission order.
    QList<qint64> m_opened;
    int m_preferencesOpened = 0;
};

void tst_AiQueryHistoryScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    // Port 0 lets the system choose a free port. If listening fails, QVERIFY ends init and the
    // test is skipped as failed.
    QVERIFY(m_double->listen(0));
    // The token callback yields the same value every time, and requests go to the double's base
    // URL.
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_defaults = std::make_unique<TestDefaults>();
    // Built for userId. withoutUserShowsTheErrorAndSendsNothing swaps it for a store that has no
    // user.
    m_store = std::make_unique<AiQueryHistoryStore>(*m_network, userId);
    // The test object outlives each test function, so the recorded signals must be reset here.
    m_opened.clear();
    m_preferencesOpened = 0;
}

void tst_AiQueryHistoryScreen::cleanup()
{
    // The tester and screen read from the store, the store sends through the network service, and
    // that service targets the double, so each goes before what it uses. m_defaults is left alone
    // and replaced by the next init.
    m_tester.reset();
    m_screen.reset();
    m_store.reset();
    m_network.reset();
    m_double.reset();
}

void tst_AiQueryHistoryScreen::showHistory(ResourceUsagePreference *resourceUsage)
{
    AiQueryHistoryScreen::Context context;
    context.resourceUsage = resourceUsage;
    context.storage = &m_defaults->defaults();
    // The scene storage is keyed "main" over the same defaults. selectionInspectorAndCopies opens
    // it again under that key to read the saved inspector flag.
    context.scene = SceneStorage(m_defaults->defaults(), QStringLiteral("main"));
    context.siteHost = QStringLiteral("orvella.dev");
    context.login = [] { return QStringLiteral("mchen"); };
    m_screen = std::make_unique<AiQueryHistoryScreen>(*m_store, std::move(context));
    connect(m_screen.get(), &AiQueryHistoryScreen::openDetailRequested, this, [this](qint64 id) { m_opened.append(id); });
    connect(m_screen.get(), &AiQueryHistoryScreen::openPreferencesRequested, this, [this] { ++m_preferencesOpened; });
    // The tester is attached before show so that the rows inserted by the first load are checked
    // too.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_screen->tableView()->model());
    m_screen->resize(1100, 700);
    m_screen->show();
    // This waits only for loading to end, not for success, so the no-user test can reuse it to
    // reach the error state.
    QTRY_VERIFY(!m_store->history().state().isLoading());
}

std::optional<qint64> tst_AiQueryHistoryScreen::lastIdSent() const
{
    // Reads variables.pagination.lastId of the last recorded history request, or nullopt if none
    // was sent. A request without lastId reads as 0.
    const auto requests = m_double->requests(QStringLiteral("FetchAiQueryHistory"));
    if (requests.isEmpty())
        return std::nullopt;
    return requests.last().json().value("variables").toObject().value("pagination").toObject().value("lastId").toInteger();
}

void tst_AiQueryHistoryScreen::pagesThroughTheHistory()
{
    showHistory();
    const auto first = m_double->requests(QStringLiteral("FetchAiQueryHistory")).first().json().value("variables").toObject();
    // The first page starts from cursor 0 and asks for 50 rows.
    QCOMPARE(first.value("pagination").toObject(), (QJsonObject{{"lastId", 0}, {"limit", 50}}));
    TableStatusBar *bar = m_screen->statusBar();
    QCOMPARE(bar->summaryLabel()->text(), QStringLiteral("50 of 120 queries loaded"));
    QVERIFY(bar->loadMoreButton()->isVisible());
    QVERIFY(m_screen->frame().subtitleLabel()->text().startsWith(QStringLiteral("120 queries")));
    QCOMPARE(m_screen->frame().header()->title(), QStringLiteral("AI Query History"));
    QStringList items;
    // Visible, non-separator toolbar actions by object name, in toolbar order.
    for (QAction *action : m_screen->frame().header()->toolbar()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items << action->objectName();
    }
    QCOMPARE(items, (QStringList{QStringLiteral("refreshAction"), QStringLiteral("inspectorToggle")}));
    Screenshots::save(m_screen.get(), QStringLiteral("ai-query-history-first-page"));

    // The next page's cursor must be the id of the last row loaded so far.
    const qint64 lastRow = m_store->history().state().value()->back().id;
    bar->loadMoreButton()->click();
    // The double reports 120 in total, so pages grow the list 50 → 100 → 120. The third page
    // brings only 20 rows.
    QTRY_COMPARE(m_store->history().state().value()->size(), size_t(100));
    QCOMPARE(lastIdSent(), std::optional(lastRow));
    QCOMPARE(bar->summaryLabel()->text(), QStringLiteral("100 of 120 queries loaded"));

    bar->loadMoreButton()->click();
    QTRY_COMPARE(m_store->history().state().value()->size(), size_t(120));
    // Once loaded equals total, the summary drops its "of" form and the load-more button hides.
    QCOMPARE(bar->summaryLabel()->text(), QStringLiteral("120 queries"));
    QVERIFY(!bar->loadMoreButton()->isVisible());
    QCOMPARE(m_screen->tableView()->model()->rowCount(), 120);
}

// The query column takes the width the others leave: no empty band beside the last column
// while queries are cut.
void tst_AiQueryHistoryScreen::columnsFillTheTable()
{
    showHistory();
    QTableView *view = m_screen->tableView();
    QHeaderView *header = view->horizontalHeader();
    // The section widths settle only after layout events run, hence QTRY.
    QTRY_COMPARE(shownSectionsWidth(header), view->viewport()->width());
    QVERIFY(header->sectionSize(1) > 260);
    // The first column keeps 150 px at both window widths.
    QCOMPARE(header->sectionSize(0), 150);
    // A wider window widens the query column alone.
    m_screen->resize(1400, 700);
    QTRY_COMPARE(shownSectionsWidth(header), view->viewport()->width());
    QCOMPARE(header->sectionSize(0), 150);

    // "30.00 sec" was cut: the duration column fits its longest value, even squeezed by hand.
    const int duration = int(AiQueryHistoryTableModel::Column::duration);
    // Squeezed to 10 px, the section must still come back wide enough for each sample duration
    // plus 12 px.
    header->resizeSection(duration, 10);
    // The font comes from the first row's FontRole, which is why a row must exist.
    const QFontMetrics metrics(view->model()->index(0, duration).data(Qt::FontRole).value<QFont>());
    QVERIFY(view->model()->rowCount() > 0);
    // Samples range from under a second to the largest duration checked here.
    for (const qint64 milliseconds : {qint64(850), qint64(30'000), qint64(999'990)}) {
        const QString text = formatAiQueryDuration(milliseconds);
        QVERIFY2(header->sectionSize(duration) - 12 >= metrics.horizontalAdvance(text), qPrintable(text));
    }
}

void tst_AiQueryHistoryScreen::scrollingToTheEndLoadsTheNextPage_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::newRow("normal") << false;
    QTest::newRow("power saver: only the button") << true;
}

void tst_AiQueryHistoryScreen::scrollingToTheEndLoadsTheNextPage()
{
    QFETCH(bool, reduced);
    // Fixes the preference to the row's value. It can be changed later through
    // setPrefersReducedResources.
    FixedResourceUsagePreference resourceUsage(reduced);
    showHistory(&resourceUsage);
    QTableView *view = m_screen->tableView();
    // In reduced mode canFetchMore reports false, so the view never asks for the next page by
    // itself.
    QCOMPARE(view->model()->canFetchMore({}), !reduced);

    view->scrollToBottom();
    if (reduced) {
        // The view asks on a zero timer once the last row shows; run it, then check nothing was sent.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(m_double->requests(QStringLiteral("FetchAiQueryHistory")).size(), 1);
        QCOMPARE(view->model()->rowCount(), 50);
        m_screen->statusBar()->loadMoreButton()->click();
        QTRY_COMPARE(view->model()->rowCount(), 100);
    } else {
        QTRY_COMPARE(view->model()->rowCount(), 100);
    }
    // One request per page: the appended rows push the last row out of view again.
    QCOMPARE(m_double->requests(QStringLiteral("FetchAiQueryHistory")).size(), 2);
    // Row 49 is the last row of the first page, so its id is the cursor that was sent.
    QCOMPARE(lastIdSent(), std::optional(m_store->history().state().value()->at(49).id));

    // Leaving the power saver lets the view ask again.
    resourceUsage.setPrefersReducedResources(false);
    view->scrollToBottom();
    QTRY_COMPARE(view->model()->rowCount(), 120);
    QVERIFY(!view->model()->canFetchMore({}));
}

void tst_AiQueryHistoryScreen::statusAndModelCells_data()
{
    QTest::addColumn<bool>("isSuccess");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownModel");
    QTest::newRow("success, agent's model") << true << "claude-haiku-4-5" << "Success" << "claude-haiku-4-5";
    QTest::newRow("failed, other family") << false << "gemini-2.5-pro" << "Failed" << "gemini-2.5-pro";
    // An empty model name is shown as a dash.
    QTest::newRow("failed, no model") << false << "" << "Failed" << "—";
}

void tst_AiQueryHistoryScreen::statusAndModelCells()
{
    QFETCH(bool, isSuccess);
    QFETCH(QString, modelName);
    QFETCH(QString, title);
    QFETCH(QString, shownModel);

    const auto outcome = AiQueryHistoryCellDelegate::outcome(isSuccess);
    QCOMPARE(outcome.title, title);
    QVERIFY(outcome.tint == (isSuccess ? VisualColors::success() : VisualColors::danger()));
    const auto mark = AiQueryHistoryCellDelegate::modelMark(modelName);
    // Only a prefix of at most six characters of the expected name is compared, so the mark text
    // need not match in full.
    QVERIFY(mark.text.startsWith(shownModel.left(6)));
    QVERIFY(mark.brand == modelFamilyStyle(modelName).brand);

    // Drawn, not written: the capsule's tint fills part of the status cell and the mark's colour
    // the start of the model cell, where plain text would leave only the text colour.
    AiQueryHistoryTableModel model;
    QAbstractItemModelTester tester(&model);
    AiQueryHistoryRow row;
    row.id = 1;
    row.query = QStringLiteral("list files");
    row.aiModelName = modelName;
    row.isSuccess = isSuccess;
    model.setRows({row});
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new AiQueryHistoryCellDelegate(&view));
    view.resize(700, 120);
    view.setColumnWidth(int(AiQueryHistoryTableModel::Column::model), 160);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    const QRect status = view.visualRect(model.index(0, int(AiQueryHistoryTableModel::Column::status)));
    // More than 10 status-cell pixels must be within the default distance of the tint resolved
    // against the view's palette.
    QVERIFY(pixelsNear(image, status, outcome.tint.resolved(view.palette())) > 10);
    const QRect modelCell = view.visualRect(model.index(0, int(AiQueryHistoryTableModel::Column::model)));
    // Only the first 6 + 14 = 20 px of the model cell are searched, with the looser tolerance of
    // 90.
    const QRect markArea(modelCell.left(), modelCell.top(), 6 + 14, modelCell.height());
    QVERIFY(pixelsNear(image, markArea, mark.color.resolved(view.palette()), 90) > 0);
    // The display role still carries the title, even though the delegate draws a capsule.
    QCOMPARE(model.index(0, int(AiQueryHistoryTableModel::Column::status)).data().toString(), title);
}

// Refresh and the refresh on activation run the store's refresh, which reloads the list and the
// answers already opened, not the list alone.
void tst_AiQueryHistoryScreen::refreshesReloadTheListAndTheOpenedAnswers()
{
    // A second window lets the test move activation away and back to trigger the activation
    // refresh.
    QWidget otherWindow;
    otherWindow.show();
    showHistory();
    const auto activate = [](QWidget *window) {
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
    };
    activate(m_screen.get());
    // Selecting 3310 opens its answer in the store, so a later refresh has an opened answer to
    // reload.
    m_screen->selectRows({3310});
    QTRY_VERIFY(m_store->detail(3310).state().hasValue());
    const auto requests = [this](const char *operation) {
        return m_double->requests(QString::fromLatin1(operation)).size();
    };
    // Baseline counts, taken after the first load and the detail load, so only the refreshes are
    // measured.
    const qsizetype pages = requests("FetchAiQueryHistory");
    const qsizetype answers = requests("FetchAiQueryDetail");
    auto *refresh = m_screen->findChild<QAction *>(QStringLiteral("refreshAction"));
    QVERIFY(refresh->toolTip().startsWith(QStringLiteral("Refresh (")));
    QVERIFY(refresh->toolTip().contains(QStringLiteral(" \u00B7 ")));
    refresh->trigger();
    QTRY_COMPARE(requests("FetchAiQueryDetail"), answers + 1);
    QCOMPARE(requests("FetchAiQueryHistory"), pages + 1);
    // Waiting for the action to be enabled again makes sure the refresh has finished before
    // activation is tested.
    QTRY_VERIFY(refresh->isEnabled());

    // Back in the window more than five minutes later: the same refresh once more.
    m_screen->frame().activation()->setClock([] { return QDateTime::currentDateTimeUtc().addSecs(6 * 60); });
    // Deactivating and then reactivating the screen triggers the activation check against the
    // shifted clock.
    activate(&otherWindow);
    activate(m_screen.get());
    QTRY_COMPARE(requests("FetchAiQueryDetail"), answers + 2);
    QCOMPARE(requests("FetchAiQueryHistory"), pages + 2);
}

void tst_AiQueryHistoryScreen::selectionInspectorAndCopies()
{
    showHistory();
    // With nothing selected, the inspector shows a placeholder in place of an AiQueryInspector.
    auto *placeholder = qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent());
    QVERIFY(placeholder);
    QCOMPARE(placeholder->title(), QStringLiteral("No Selection"));

    m_screen->selectRows({3310});
    auto *inspector = qobject_cast<AiQueryInspector *>(m_screen->inspectorContent());
    QVERIFY(inspector);
    // QTRY because the copy button only exists once the selected query's detail has loaded.
    QTRY_VERIFY(inspector->copyAnswerButton());
    QVERIFY(inspector->copyAnswerButton()->isEnabled());
    inspector->openDetailsButton()->click();
    QCOMPARE(m_opened, QList<qint64>({3310}));
    Screenshots::save(m_screen.get(), QStringLiteral("ai-query-history-inspector"));

    m_screen->selectRows({3310, 3309});
    QCOMPARE(qobject_cast<InspectorPlaceholder *>(m_screen->inspectorContent())->title(),
             QStringLiteral("Multiple Selection"));
    m_screen->tableView()->setFocus();
    // The Copy shortcut joins the selected queries with newlines, in the order selectedRows
    // returns them.
    QTest::keySequence(m_screen->tableView(), QKeySequence::Copy);
    const auto rows = m_screen->selectedRows();
    QCOMPARE(QApplication::clipboard()->text(), rows[0].query + QLatin1Char('\n') + rows[1].query);

    // Space toggles the inspector and Escape closes it.
    QTest::keyClick(m_screen->tableView(), Qt::Key_Space);
    QVERIFY(!m_screen->frame().splitView()->isInspectorPresented());
    QTest::keyClick(m_screen->tableView(), Qt::Key_Space);
    QVERIFY(m_screen->frame().splitView()->isInspectorPresented());
    QTest::keyClick(m_screen->tableView(), Qt::Key_Escape);
    QVERIFY(!m_screen->frame().splitView()->isInspectorPresented());
    // The flag is read with a default of true, so false proves that closing the inspector saved it
    // under this key.
    QVERIFY(!SceneStorage(m_defaults->defaults(), QStringLiteral("main"))
                 .layoutFlag(QStringLiteral("aiQueryHistory.inspector"), true));
}

void tst_AiQueryHistoryScreen::contextMenus()
{
    showHistory();
    const auto rows = *m_store->history().state().value();
    // A null parent leaves the menu to the unique_ptr.
    std::unique_ptr<QMenu> several(m_screen->contextMenu({rows[0], rows[1]}, nullptr));
    QCOMPARE(actionTexts(several.get()), QStringList({"Copy Queries"}));
    // The one action of the several-row menu copies all their queries.
    several->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), rows[0].query + QLatin1Char('\n') + rows[1].query);

    std::unique_ptr<QMenu> one(m_screen->contextMenu({rows[0]}, nullptr));
    QCOMPARE(actionTexts(one.get()),
             QStringList({"Open Details", "Copy Query", "Copy Answer", "Copy Link", "Open on orvella.dev"}));
    // rows[0] is query 3310. The link ends with the login from the context and the query id.
    QVERIFY(m_screen->webURL(rows[0].id)->toString().endsWith(QStringLiteral("/users/mchen/settings/ai-query-history/3310")));

    // "Copy Answer" of a query never loaded fetches it first; an empty answer leaves the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // runTask runs the copy until done. The failed query's answer is empty, so the earlier
    // clipboard text must survive.
    TestSupport::runTask(m_screen->copyAnswer(failedQueryId));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    TestSupport::runTask(m_screen->copyAnswer(3310));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("find . -type f -size +100M -mtime -7"));
}

void tst_AiQueryHistoryScreen::detailOfAFailedCall()
{
    AiQueryDetailScreen detail(*m_store, failedQueryId);
    detail.resize(900, 800);
    detail.show();
    QTRY_VERIFY(m_store->detail(failedQueryId).state().hasValue());
    QTRY_VERIFY(showsText(&detail, QStringLiteral("~/src/app")));
    QTRY_VERIFY(showsText(&detail, QStringLiteral("Response failed: quota")));
    QTRY_VERIFY(showsText(&detail, QStringLiteral("🇩🇪 Berlin, DE")));
    QVERIFY(detail.copyMenuButton()->isVisible());
    const QStringList items = actionTexts(detail.copyMenuButton()->menu());
    QCOMPARE(items, QStringList({"Copy Query", "Copy Answer", "Copy Call ID"}));
    // The second item, Copy Answer, is disabled because the failed call has no answer.
    QVERIFY(!detail.copyMenuButton()->menu()->actions().at(1)->isEnabled());

    // Context rows built from the loaded detail hold both a shown value and a copyText that can
    // differ from it.
    const auto rows = aiQueryContextRows(*m_store->detail(failedQueryId).state().value());
    const auto location = std::find_if(rows.begin(), rows.end(), [](const auto &row) { return row.label == "Location"; });
    // The location copies without the flag shown in its label.
    QCOMPARE(location->copyText, QStringLiteral("Berlin, DE"));
    const auto directory = std::find_if(rows.begin(), rows.end(), [](const auto &row) { return row.label == "Directory"; });
    // The directory label shows the home-relative path, while the copy is the full path.
    QCOMPARE(directory->copyText, QStringLiteral("/Users/alice/src/app"));
    Screenshots::save(&detail, QStringLiteral("ai-query-detail-failed"));

    // The inspector of the same query shows the loaded detail at once.
    AiQueryInspector inspector(m_store->detail(failedQueryId), {});
    QVERIFY(!inspector.copyAnswerButton()->isEnabled());
    inspector.resize(320, 700);
    Screenshots::save(&inspector, QStringLiteral("ai-query-inspector-failed"));
}

void tst_AiQueryHistoryScreen::creditsBadge_data()
{
    QTest::addColumn<double>("credits");
    QTest::addColumn<QString>("title"); // empty: no badge
    // Zero credits yields no badge, and an empty title stands for that case.
    QTest::newRow("free") << 0.0 << QString();
    QTest::newRow("some") << 1.5 << QStringLiteral("1.50 credits");
}

// The credits badge the detail page and the inspector both use: none for a free query, else the
// text it is given with the credits filled in.
void tst_AiQueryHistoryScreen::creditsBadge()
{
    QFETCH(double, credits);
    QFETCH(QString, title);
    // The badge comes back owned by the caller, or null for a free query.
    std::unique_ptr<CapsuleBadge> badge(aiQueryCreditsBadge(credits, QStringLiteral("%1 credits")));
    QCOMPARE(badge ? badge->title() : QString(), title);
    if (badge)
        QCOMPARE(badge->objectName(), QStringLiteral("creditsBadge"));
}

void tst_AiQueryHistoryScreen::detailThatIsGone()
{
    AiQueryDetailScreen detail(*m_store, missingQueryId);
    detail.resize(900, 600);
    detail.show();
    // Empty means the load finished with no query, which is distinct from an error state.
    QTRY_VERIFY(m_store->detail(missingQueryId).state().isEmpty());
    QTRY_VERIFY(showsText(&detail, QStringLiteral("Query Not Found")));
    QVERIFY(!detail.copyMenuButton()->isVisible());
    QCOMPARE(detail.subtitle(), QString());
    // Without a loaded query, the header falls back to the generic title, while a visible refresh
    // action remains.
    QCOMPARE(detail.header()->title(), QStringLiteral("AI Query"));
    const QList<QAction *> actions = detail.header()->toolbar()->actions();
    QVERIFY(std::any_of(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->isVisible() && action->objectName() == QLatin1String("refreshAction");
    }));
    Screenshots::save(&detail, QStringLiteral("ai-query-detail-not-found"));
}

void tst_AiQueryHistoryScreen::emptyHistoryExplainsTheCommand()
{
    // Replaces the history answer with a count of 0 and no edges, so the screen switches to its
    // empty view.
    m_double->setOperationResponse(
        QStringLiteral("FetchAiQueryHistory"),
        QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
            {"__typename", "User"}, {"id", userId},
            {"aiQueryHistory", QJsonObject{{"__typename", "AIQueryConnection"}, {"count", 0}, {"edges", QJsonArray()}}}}}}}});
    showHistory();
    QVERIFY(m_screen->showsEmptyView());
    QTRY_VERIFY(showsText(m_screen->emptyView(), QStringLiteral("No AI Queries Yet")));
    m_screen->emptyView()->findChild<QPushButton *>(QStringLiteral("openPreferencesButton"))->click();
    // The preferences button emits openPreferencesRequested, which showHistory counts.
    QCOMPARE(m_preferencesOpened, 1);
    m_screen->emptyView()->findChild<QToolButton *>(QStringLiteral("copyCommandButton"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("orvella q \"\""));
    Screenshots::save(m_screen.get(), QStringLiteral("ai-query-history-empty"));
}

void tst_AiQueryHistoryScreen::withoutUserShowsTheErrorAndSendsNothing()
{
    // Replaces the store with one that has no user before the screen is built. The old store is
    // destroyed here.
    m_store = std::make_unique<AiQueryHistoryStore>(*m_network, std::nullopt);
    showHistory();
    // The error state is reached at once, without any history request being sent.
    QCOMPARE(m_screen->frame().loadState()->stateKind(), PageStateKind::Error);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No user information available.")));
    QVERIFY(m_double->requests(QStringLiteral("FetchAiQueryHistory")).isEmpty());
    Screenshots::save(m_screen.get(), QStringLiteral("ai-query-history-error"));

    AiQueryInspector inspector(m_store->detail(3310), {});
    inspector.resize(320, 600);
    inspector.show();
    // A detail asked of the same userless store also ends in an error, which the inspector shows.
    QTRY_VERIFY(m_store->detail(3310).state().isError());
    QTRY_VERIFY(showsText(&inspector, QStringLiteral("Couldn't Load")));
    Screenshots::save(&inspector, QStringLiteral("ai-query-inspector-error"));
}

} // namespace AiQueryHistoryScreenTests

using AiQueryHistoryScreenTests::tst_AiQueryHistoryScreen;

// QTEST_MAIN creates a QApplication, which the widgets and clipboard used here need, and runs
// every private slot.
QTEST_MAIN(tst_AiQueryHistoryScreen)
#include "tst_AiQueryHistoryScreen.moc"
