#include "CommandsScreenFixture.h"
#include "WorkerReleases.h"

#include "Screens/Commands/ClipboardText.h"
#include "Screens/Commands/CommandHeader.h"
#include "Screens/Commands/CommandInspector.h"
#include "Screens/Commands/CommandsScreen.h"
#include "Screens/Commands/CommandsSelectionCopy.h"
#include "Screens/Commands/CommandsTable.h"
#include "Screens/Commands/CommandsView.h"
#include "Screens/Commands/TopCommandsStrip.h"

#include "App/Model/SceneStorage.h"
#include "App/Navigation/FilterSeeds.h"
#include "Core/UserDefaults.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/Commands/CommandDetailStore.h"
#include "Stores/Commands/CommandsStore.h"
#include "Stores/WorkerRelease.h"
#include "UI/BandedPainting.h"
#include "UI/ErrorBanner.h"
#include "UI/FilterMenu.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include "UI/CodeBlock.h"
#include "handlers/CommandsHandlers.h"
#include "OnePassPainting.h"
#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

namespace CommandsScreenTests {

namespace {

const QString kFetchCommands = QStringLiteral("FetchCommands");

QStringList texts(const QWidget *root)
{
    QStringList list;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root->window()))
            list.append(label->text());
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(root->window()))
            list.append(button->text());
    }
    return list;
}

// Why a label does not show its whole text, or nothing when it does: a wrapping label breaks
// between words only and is as tall as its wrapped lines; a one-line label fits its text, or
// elides it and keeps the whole text as its tooltip.
QString cutText(const QLabel *label)
{
    const QString text = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->contentsRect().width();
    // Nothing between the label and the inspector cuts it off at the side.
    for (const QWidget *child = label; child->parentWidget() && !child->isWindow(); child = child->parentWidget()) {
        const QRect inParent = child->geometry();
        if (inParent.left() < 0 || inParent.right() > child->parentWidget()->rect().right())
            return QStringLiteral("cut at the side of %1").arg(child->parentWidget()->objectName());
    }
    if (label->wordWrap()) {
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > width)
                return QStringLiteral("word \"%1\" wider than %2").arg(word).arg(width);
        }
        if (label->height() < label->heightForWidth(label->width()))
            return QStringLiteral("%1 high for %2 wrapped").arg(label->height()).arg(label->heightForWidth(label->width()));
        return {};
    }
    if (metrics.horizontalAdvance(text) <= width)
        return {};
    if (text.endsWith(QChar(0x2026)) && label->toolTip().startsWith(text.chopped(1)))
        return {};
    return QStringLiteral("%1 wide in %2").arg(metrics.horizontalAdvance(text)).arg(width);
}

QStringList actionTexts(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    return list;
}

} // namespace

class tst_CommandsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void loadsTheHistoryWithStripAndStatus();
    void typedTextIsAppliedOnceAfterThePause();
    void deletedTextBeforeThePauseSendsNothing();
    void exitStatusMenuAppliesAtOnce();
    void emptyHistoryOffersSetUp();
    void filteredEmptyOffersReset();
    void failedFirstPageShowsCouldntLoad();
    void failedRefreshKeepsRowsUnderABanner();
    void failedLaterPageShowsTheBottomBanner();
    void loadMoreEndsWithTheLastPage();
    void pageArrivingPaintsTheTableOnce();
    void stepPaintsOnlyWhatChanged_data();
    void stepPaintsOnlyWhatChanged();
    void paintedInBandsAsInOnePass_data();
    void paintedInBandsAsInOnePass();
    void refreshWithTheSameHostsAndTopCommandsKeepsTheirWidgets();
    void contextMenuForOneAndSeveralRows();
    void copyCopyLinkAndSpace();
    void aLongCopyShowsItsProgressAndCanBeCancelled();
    void aLongCopyMakesItsTextAtItsLengthOnce();
    void aLongCopiedTextIsFreedOnAWorker_data();
    void aLongCopiedTextIsFreedOnAWorker();
    void pendingRouterFilterAppliedOnFirstShowing();
    void secondOfThreeVisibilityChangesFails();
    void failureWithTheScreenGoneStaysForThePicker();
    void markupShowsVerbatim();
    void selectionDrivesTheInspector();
    void selectAllBuildsNoIdsForTheViewsThatCount();
    void inspectorKeepsItsWidgetsForTheNextCommand();
    void defaultWindowSizeLayout();
    void inspectorShowsWholeValuesAtItsMinimumWidth();
    void headerCarriesTitleAndToolbar();
    void eachWindowKeepsItsOwnLayout();

private:
    CommandsView *showScreen();
    void waitForRows();

    CommandsScreenFixture m_fixture;
    std::unique_ptr<QWidget> m_window;
    CommandsScreen *m_screen = nullptr;
};

void tst_CommandsScreen::init()
{
    // A blinking text cursor would paint the search field between any two steps.
    QApplication::setCursorFlashTime(0);
    QVERIFY(m_fixture.start());
}

void tst_CommandsScreen::cleanup()
{
    m_window.reset();
    m_screen = nullptr;
    QApplication::processEvents();
    m_fixture.stop();
}

CommandsView *tst_CommandsScreen::showScreen()
{
    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QStringLiteral("main"));
    m_window->resize(1240, 820);
    auto *layout = new QVBoxLayout(m_window.get());
    m_screen = new CommandsScreen(m_fixture.environment(), SceneStorage(m_fixture.defaults->defaults(), QStringLiteral("main")),
                                  m_window.get());
    connect(m_screen, &CommandsScreen::setUpThisMacRequested, this, [this] { ++m_fixture.setUpRequests; });
    layout->addWidget(m_screen);
    m_window->show();
    return m_screen->view();
}

void tst_CommandsScreen::waitForRows()
{
    QTRY_VERIFY(m_screen->view()->store().list().state().hasValue());
    QTRY_VERIFY(m_screen->view()->store().topCommands().state().hasValue());
    QTRY_VERIFY(m_screen->view()->store().hosts().state().hasValue());
}

void tst_CommandsScreen::loadsTheHistoryWithStripAndStatus()
{
    CommandsView *view = showScreen();
    // The first page is on its way: the list's own skeleton stands in for it.
    auto *loadState = view->findChild<LoadStateView *>(QStringLiteral("commandsLoadState"));
    QVERIFY(loadState);
    const QWidget *skeleton = loadState->findChild<QWidget *>(QStringLiteral("commandsSkeleton"));
    QVERIFY(skeleton);
    QVERIFY(loadState->currentView() && loadState->currentView()->isAncestorOf(skeleton));
    Screenshots::save(m_window.get(), QStringLiteral("commands-loading"));
    waitForRows();
    QCOMPARE(view->listArea()->currentIndex(), 0);
    QCOMPARE(view->table()->model()->rowCount(), 100);
    QCOMPARE(view->statusBar()->summaryLabel()->text(), QStringLiteral("1234 commands · 100 loaded"));
    QVERIFY(view->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
    auto *strip = view->findChild<TopCommandsStrip *>();
    QVERIFY(strip);
    QTRY_COMPARE(strip->visibleTiles().size(), 5);
    FilterMenu *hosts = view->filterMenu(SearchToken::Kind::Host);
    hosts->rebuildMenu();
    QStringList hostItems;
    for (QAction *action : hosts->optionsMenu()->actions())
        hostItems.append(action->text());
    QCOMPARE(hostItems, (QStringList{"MacBook Pro (maya-mbp.local)", "Dev Box (devbox-01)",
                                     "Mac Studio (maya-studio.local)", "Travel laptop (old-thinkpad)",
                                     "CI Runner (ci-runner-east)", "Tokyo Mini (tokyo-mini.local)", "lab-pi",
                                     "vpn-gateway"}));
    view->table()->selectRow(0);
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("commandHeader")));
    Screenshots::save(m_window.get(), QStringLiteral("commands-loaded"));
}

void tst_CommandsScreen::typedTextIsAppliedOnceAfterThePause()
{
    CommandsView *view = showScreen();
    waitForRows();
    view->table()->selectRow(0);
    m_fixture.service->clearRequests();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(view->searchField()->lineEdit(), QStringLiteral("git"));
    QVERIFY(view->searchDebounce().isActive());
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), 0);
    // Typed but not applied: the subtitle still speaks of the unfiltered list.
    QVERIFY(!view->subtitleLabel()->text().startsWith(QStringLiteral("Filtered")));

    QTRY_COMPARE(m_fixture.requests(kFetchCommands).size(), 1);
    QVERIFY(clock.elapsed() >= CommandsView::kSearchDebounceMs - 20);
    QCOMPARE(m_fixture.lastFilter().value("command").toString(), QStringLiteral("git"));
    QVERIFY(view->selection().isEmpty());
    QTRY_VERIFY(view->subtitleLabel()->text().startsWith(QStringLiteral("Filtered · ")));
}

void tst_CommandsScreen::deletedTextBeforeThePauseSendsNothing()
{
    CommandsView *view = showScreen();
    waitForRows();
    m_fixture.service->clearRequests();
    QTest::keyClicks(view->searchField()->lineEdit(), QStringLiteral("git"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view->searchField()->lineEdit(), Qt::Key_Backspace);
    // The query equals the store's again: nothing waits to be applied.
    QVERIFY(!view->searchDebounce().isActive());
    QApplication::processEvents();
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), 0);
}

void tst_CommandsScreen::exitStatusMenuAppliesAtOnce()
{
    CommandsView *view = showScreen();
    waitForRows();
    m_fixture.service->clearRequests();
    FilterMenu *menu = view->filterMenu(SearchToken::Kind::Status);
    menu->setSelection({QStringLiteral("0")});
    QVERIFY(!view->searchDebounce().isActive());
    QTRY_COMPARE(m_fixture.requests(kFetchCommands).size(), 1);
    QCOMPARE(m_fixture.lastFilter().value("result").toArray(), QJsonArray{0});

    menu->setSelection({QStringLiteral("0"), QStringLiteral("127")});
    QTRY_COMPARE(m_fixture.requests(kFetchCommands).size(), 2);
    QCOMPARE(m_fixture.lastFilter().value("result").toArray(), (QJsonArray{0, 127}));
    QCOMPARE(view->searchField()->tokenLabels(), (QStringList{"status:success", "status:127"}));
    QTRY_VERIFY(view->subtitleLabel()->text().startsWith(QStringLiteral("Filtered · ")));
    Screenshots::save(m_window.get(), QStringLiteral("commands-filtered"));
}

void tst_CommandsScreen::emptyHistoryOffersSetUp()
{
    m_fixture.answerNoCommands();
    CommandsView *view = showScreen();
    QTRY_VERIFY(view->store().list().state().isEmpty());
    QWidget *page = view->listArea()->currentWidget();
    QVERIFY(texts(page).contains(QStringLiteral("No Commands Yet")));
    Screenshots::save(m_window.get(), QStringLiteral("commands-empty"));
    QPushButton *setUp = nullptr;
    for (auto *button : page->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Set Up This Computer…"))
            setUp = button;
    }
    QVERIFY(setUp);
    // The set-up assistant exists only while the launch gate is closed: Settings › This Computer opens.
    setUp->click();
    QCOMPARE(m_fixture.setUpRequests, 1);
}

void tst_CommandsScreen::filteredEmptyOffersReset()
{
    CommandsView *view = showScreen();
    waitForRows();
    view->addToken({SearchToken::Kind::Program, QStringLiteral("no-such-program"), std::nullopt});
    QTRY_VERIFY(view->store().list().state().isEmpty());
    QWidget *page = view->listArea()->currentWidget();
    QCOMPARE(page->objectName(), QStringLiteral("filteredEmptyState"));
    QVERIFY(texts(page).contains(QStringLiteral("No Results")));
    Screenshots::save(m_window.get(), QStringLiteral("commands-filtered-empty"));
    QPushButton *reset = nullptr;
    for (auto *button : page->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Reset Filters"))
            reset = button;
    }
    QVERIFY(reset);
    reset->click();
    QVERIFY(view->search().tokens.empty());
    QTRY_VERIFY(view->store().list().state().hasValue());
    QVERIFY(view->store().query().isEmpty());
}

void tst_CommandsScreen::failedFirstPageShowsCouldntLoad()
{
    m_fixture.service->setFailure(kFetchCommands, CommandsScreenFixture::graphQLFailure("Service unavailable"));
    CommandsView *view = showScreen();
    QTRY_VERIFY(view->store().list().state().isError());
    const QStringList shown = texts(view->listArea()->currentWidget());
    QVERIFY2(shown.contains(QStringLiteral("Couldn't Load")), qPrintable(shown.join(", ")));
    QVERIFY(shown.contains(QStringLiteral("Service unavailable")));
    Screenshots::save(m_window.get(), QStringLiteral("commands-failed"));
}

void tst_CommandsScreen::failedRefreshKeepsRowsUnderABanner()
{
    CommandsView *view = showScreen();
    waitForRows();
    m_fixture.service->setFailure(kFetchCommands, CommandsScreenFixture::graphQLFailure("Service unavailable"));
    auto *banner = view->findChild<ErrorBanner *>(QStringLiteral("refreshErrorBanner"));
    QVERIFY(banner && !banner->isVisible());
    view->findChild<QAction *>(QStringLiteral("refreshAction"))->trigger();
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(banner->message(), QStringLiteral("Service unavailable"));
    QCOMPARE(view->table()->model()->rowCount(), 100);
    QCOMPARE(view->listArea()->currentIndex(), 0);
}

void tst_CommandsScreen::failedLaterPageShowsTheBottomBanner()
{
    CommandsView *view = showScreen();
    waitForRows();
    m_fixture.service->setFailure(kFetchCommands, CommandsScreenFixture::graphQLFailure("Page failed"));
    auto *banner = view->findChild<ErrorBanner *>(QStringLiteral("loadMoreErrorBanner"));
    QVERIFY(banner);
    // The next page, asked for from the status bar (scrolling asks the same way).
    QTRY_COMPARE(view->table()->model()->rowCount(), 100);
    QPushButton *loadMore = view->statusBar()->loadMoreButton();
    QTRY_VERIFY(loadMore->isVisible() && loadMore->isEnabled());
    loadMore->click();
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(banner->message(), QStringLiteral("Page failed"));
    QCOMPARE(view->table()->model()->rowCount(), 100);
    QVERIFY(view->statusBar()->loadMoreButton()->isVisible());
}

// The last page is full, so it still names a next cursor: the list then holds every command the
// service counts, and neither the button nor the table's last row asks for more.
void tst_CommandsScreen::loadMoreEndsWithTheLastPage()
{
    CommandsHandlers::setCommandCount(200);
    const auto restore = qScopeGuard([] { CommandsHandlers::setCommandCount(1234); });
    CommandsView *view = showScreen();
    waitForRows();
    QPushButton *loadMore = view->statusBar()->loadMoreButton();
    QTRY_VERIFY(loadMore->isVisible() && loadMore->isEnabled());
    QCOMPARE(view->statusBar()->summaryLabel()->text(), QStringLiteral("200 commands · 100 loaded"));
    loadMore->click();
    QTRY_COMPARE(view->statusBar()->summaryLabel()->text(), QStringLiteral("200 commands · 200 loaded"));
    QTRY_VERIFY(!view->store().list().isLoadingMore());
    QVERIFY(view->store().list().nextCursor().has_value());
    QVERIFY(!loadMore->isVisible());
    const qsizetype asked = m_fixture.requests(kFetchCommands).size();
    view->table()->scrollToBottom();
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), asked);
    QVERIFY(!loadMore->isVisible());
}

namespace {

// Counts the paint events of the widgets it watches, by object name.
class PaintCounter : public QObject
{
public:
    QMap<QString, int> counts;
    int total = 0;

    // Delivers what is due (layouts, update requests and what they post in turn) until a round
    // of it paints nothing watched; false when the watched widgets keep painting. The test has
    // waited for the answers and loads it started before, so nothing it counts comes later.
    bool settle()
    {
        for (int round = 0; round < 20; ++round) {
            const int before = total;
            TestSupport::drainPostedEvents();
            if (total == before)
                return true;
        }
        return false;
    }

    void watch(QWidget *widget, const QString &name)
    {
        m_names.insert(widget, name);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++counts[m_names.value(watched)];
            ++total;
        }
        return false;
    }

private:
    QHash<QObject *, QString> m_names;
};

// Whether the screen's loads have landed: the list, the strip's top commands and the hosts.
bool loadsLanded(const CommandsStore &store)
{
    const auto landed = [](const auto &resource) { return !resource.state().isLoading() && !resource.isRefreshing(); };
    return landed(store.list()) && !store.list().isLoadingMore() && landed(store.topCommands()) && landed(store.hosts());
}

} // namespace

// A page of the list is painted once, when it arrives. The status bar's height changed while the
// page loaded (the busy indicator is shorter than the button), so the table above it was resized,
// laid out and painted whole when the load started and again when it ended.
void tst_CommandsScreen::pageArrivingPaintsTheTableOnce()
{
    CommandsView *view = showScreen();
    waitForRows();
    QTRY_VERIFY(view->statusBar()->loadMoreButton()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    PaintCounter counter;
    counter.watch(view->table()->viewport(), QStringLiteral("rows"));
    counter.watch(view->table()->horizontalHeader(), QStringLiteral("header"));
    counter.watch(view->statusBar(), QStringLiteral("statusBar"));
    // The first load's last layouts and paints (the strip, the hosts menu) are done.
    QTRY_VERIFY(loadsLanded(view->store()));
    QVERIFY(counter.settle());
    counter.counts.clear();
    QMap<QString, int> atArrival;
    connect(view->table()->model(), &QAbstractItemModel::rowsInserted, &counter, [&] { atArrival = counter.counts; });
    view->statusBar()->loadMoreButton()->click();
    QTRY_COMPARE(view->table()->model()->rowCount(), 200);
    QCOMPARE(atArrival.value(QStringLiteral("rows")), 0);
    QVERIFY(counter.settle());
    QVERIFY(counter.counts.value(QStringLiteral("statusBar")) > 0);
    QCOMPARE(counter.counts.value(QStringLiteral("rows")), 1);
    QCOMPARE(counter.counts.value(QStringLiteral("header")), 0);
    QCOMPARE(view->statusBar()->summaryLabel()->text(), QStringLiteral("1234 commands · 200 loaded"));
}

void tst_CommandsScreen::stepPaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("step");
    // The widgets the step leaves as they were: none of them is painted again.
    QTest::addColumn<QStringList>("unchanged");
    QTest::newRow("search applied") << QStringLiteral("search")
                                    << QStringList{"title", "strip", "menus", "searchField", "inspector"};
    QTest::newRow("refresh") << QStringLiteral("refresh")
                             << QStringList{"title", "strip", "menus", "searchField", "inspector"};
    QTest::newRow("selection") << QStringLiteral("selection")
                               << QStringList{"header", "strip", "statusBar", "header-row"};
}

// A step repaints the widgets it changes, not the window: a widget that changed its size, or a
// layout run anew, repainted the whole screen around the table and the subtitle.
void tst_CommandsScreen::stepPaintsOnlyWhatChanged()
{
    QFETCH(QString, step);
    QFETCH(QStringList, unchanged);
    CommandsView *view = showScreen();
    waitForRows();
    QTRY_VERIFY(view->statusBar()->loadMoreButton()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *strip = view->findChild<TopCommandsStrip *>();
    QTRY_VERIFY(strip && strip->visibleTiles().size() == 5);
    // The selection's command is loaded once ahead, so the step shows it at once.
    const qint64 selected = view->table()->tableModel().rows()[2].id;
    view->table()->selectIds({selected});
    QTRY_VERIFY(view->findChild<CommandInspector *>() && view->findChild<CommandInspector *>()->store()
                && view->findChild<CommandInspector *>()->store()->resource().state().hasValue());
    view->table()->selectIds({view->table()->tableModel().rows()[1].id});
    QTRY_VERIFY(view->findChild<CommandInspector *>()->store()->resource().state().hasValue());

    PaintCounter counter;
    counter.watch(view->header()->findChild<QLabel *>(QStringLiteral("screenTitle")), QStringLiteral("title"));
    counter.watch(view->header(), QStringLiteral("header"));
    counter.watch(view->header()->toolbar(), QStringLiteral("header-row"));
    counter.watch(strip, QStringLiteral("strip"));
    counter.watch(view->filterMenu(SearchToken::Kind::Shell)->parentWidget(), QStringLiteral("menus"));
    counter.watch(view->searchField(), QStringLiteral("searchField"));
    counter.watch(view->inspectorColumn(), QStringLiteral("inspector"));
    counter.watch(view->statusBar(), QStringLiteral("statusBar"));
    counter.watch(view->table()->viewport(), QStringLiteral("rows"));
    QTRY_VERIFY(loadsLanded(view->store()));
    QVERIFY(counter.settle());
    counter.counts.clear();

    if (step == QLatin1String("search")) {
        CommandsQuery query;
        query.text = QStringLiteral("git");
        TestSupport::startTask(view->store().apply(query));
        QTRY_VERIFY(view->store().list().state().hasValue() && !view->store().list().isRefreshing());
    } else if (step == QLatin1String("refresh")) {
        view->findChild<QAction *>(QStringLiteral("refreshAction"))->trigger();
        QTRY_VERIFY(!view->store().list().isRefreshing() && !view->store().hosts().isRefreshing()
                    && !view->store().topCommands().isRefreshing());
    } else {
        view->table()->selectIds({selected});
    }
    QTRY_VERIFY(loadsLanded(view->store()));
    QVERIFY(counter.settle());
    QVERIFY(counter.counts.value(QStringLiteral("rows")) > 0);
    for (const QString &name : unchanged)
        QVERIFY2(counter.counts.value(name) == 0, qPrintable(name + QStringLiteral(" painted again")));
}

void tst_CommandsScreen::paintedInBandsAsInOnePass_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The table's card, its corners and the inspector's code block are painted a band of rows at a
// time; the screen comes out as painted in one pass, pixel for pixel.
void tst_CommandsScreen::paintedInBandsAsInOnePass()
{
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    CommandsView *view = showScreen();
    waitForRows();
    view->table()->selectIds({918442});
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("executionGrid")));
    auto *platter = view->findChild<QWidget *>(QStringLiteral("tablePlatter"));
    QVERIFY(platter);
    QVERIFY(platter->height() > 3 * BandedPainting::bandSize());
    QApplication::processEvents();
    const QImage banded = m_window->grab().toImage();
    const QImage onePass = TestSupport::renderedInOnePass([this] { return m_window->grab().toImage(); });
    setScreenshotAppearance(false);
    QVERIFY(drawsBesidesBackground(banded));
    QCOMPARE(banded, onePass);
}

// A refresh whose hosts and top commands are those shown keeps the hosts menu and the strip's
// tiles: making them anew laid out the toolbar and the strip, and so the whole screen, again.
void tst_CommandsScreen::refreshWithTheSameHostsAndTopCommandsKeepsTheirWidgets()
{
    CommandsView *view = showScreen();
    waitForRows();
    auto *strip = view->findChild<TopCommandsStrip *>();
    QVERIFY(strip);
    QTRY_COMPARE(strip->visibleTiles().size(), 5);
    const QPointer<FilterMenu> hostsMenu = view->filterMenu(SearchToken::Kind::Host);
    QVERIFY(hostsMenu);
    const QList<TopCommandTile *> shownTiles = strip->visibleTiles();
    QList<QPointer<TopCommandTile>> tiles(shownTiles.begin(), shownTiles.end());
    const auto hostsSent = m_fixture.requests(QStringLiteral("FetchUserHosts")).size();
    const auto topSent = m_fixture.requests(QStringLiteral("FetchTopCommands")).size();

    view->findChild<QAction *>(QStringLiteral("refreshAction"))->trigger();
    QTRY_COMPARE(m_fixture.requests(QStringLiteral("FetchUserHosts")).size(), hostsSent + 1);
    QTRY_COMPARE(m_fixture.requests(QStringLiteral("FetchTopCommands")).size(), topSent + 1);
    QTRY_VERIFY(!view->store().hosts().isRefreshing() && !view->store().topCommands().isRefreshing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(view->filterMenu(SearchToken::Kind::Host), hostsMenu.data());
    QVERIFY(hostsMenu);
    for (const QPointer<TopCommandTile> &tile : tiles)
        QVERIFY(tile);
    QCOMPARE(strip->visibleTiles(), shownTiles);
}

void tst_CommandsScreen::contextMenuForOneAndSeveralRows()
{
    CommandsView *view = showScreen();
    waitForRows();
    const CommandsTableModel::Rows rows = view->table()->tableModel().rows();
    // 918442: git with the alias "glo", on the host aliased "MacBook Pro", exit 0.
    const int gitRow = view->table()->tableModel().rowOfId(918442);
    QVERIFY(gitRow >= 0);
    // A row in a selection of several stands for it; the screen copies it as Ctrl+C does.
    view->table()->selectIds({rows[0].id, rows[1].id, rows[2].id});
    QMenu several;
    view->populateContextMenu(several, 1);
    QCOMPARE(actionTexts(several), (QStringList{"Copy Commands", "—", "Change Visibility"}));
    several.actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringList({rows[0].command, rows[1].command, rows[2].command}).join(QLatin1Char('\n')));
    // A row outside the selection stands for itself.
    view->table()->clearSelection();
    QMenu one;
    view->populateContextMenu(one, gitRow);
    QCOMPARE(actionTexts(one),
             (QStringList{"Copy Command", "Copy Original", "—", "Filter by Program “git”",
                          "Filter by Host “MacBook Pro”", "Filter by Shell “Zsh”", "Filter by Exit Status 0", "—",
                          "Change Visibility", "—", "Copy Link",
                          QStringLiteral("Open on ") + CommandsEnvironment::siteHost()}));
    one.actions().at(4)->trigger();
    QCOMPARE(view->searchField()->tokenLabels(), QStringList{"host:MacBook Pro (maya-mbp.local)"});
    one.actions().at(6)->trigger();
    QCOMPARE(view->searchField()->tokenLabels().last(), QStringLiteral("status:success"));

    QMenu none;
    view->populateContextMenu(none, -1);
    QVERIFY(none.actions().isEmpty());
}

void tst_CommandsScreen::copyCopyLinkAndSpace()
{
    CommandsView *view = showScreen();
    waitForRows();
    const CommandsTableModel::Rows rows = view->table()->tableModel().rows();
    QApplication::clipboard()->clear();
    view->table()->setFocus();
    QTest::keySequence(view->table(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString());

    view->table()->selectIds({rows[2].id, rows[0].id, rows[1].id});
    QTest::keySequence(view->table(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), rows[0].command + "\n" + rows[1].command + "\n" + rows[2].command);
    QVERIFY(texts(view->statusBar()).contains(QStringLiteral("3 selected")));
    QVERIFY(!FocusedValues::of(view)->copyLinkAction());

    view->table()->selectIds({rows[0].id});
    const auto link = FocusedValues::of(view)->copyLinkAction();
    QVERIFY(link);
    QCOMPARE(link->url.path(), QStringLiteral("/users/mchen/commands/%1").arg(rows[0].id));

    QVERIFY(view->showsInspector());
    QTest::keyClick(view->table(), Qt::Key_Space);
    QVERIFY(!view->showsInspector());
    QVERIFY(!view->inspectorColumn()->isVisible());
    QCOMPARE(m_fixture.defaults->defaults().boolValue(QStringLiteral("windows/main/commands.inspector"), true), false);
    QTest::keyClick(view->table(), Qt::Key_Space);
    QVERIFY(view->inspectorColumn()->isVisible());
}

// A long selection is copied a slice of rows per pass of the event loop, its progress shown under
// the table with a Cancel button; a cancelled copy leaves the clipboard alone.
void tst_CommandsScreen::aLongCopyShowsItsProgressAndCanBeCancelled()
{
    CommandsView *view = showScreen();
    waitForRows();
    const int count = CommandsSelectionCopy::kRowsPerPass * 2 + 10;
    std::vector<CommandListItem> rows;
    for (int i = 0; i < count; ++i) {
        CommandListItem row = view->table()->tableModel().rows()[size_t(i % 100)];
        row.id = 90000000 - i;
        row.command = QStringLiteral("echo %1").arg(i);
        rows.push_back(row);
    }
    view->table()->setRows(std::move(rows));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    auto *progress = view->copyProgress();
    auto *text = progress->findChild<QLabel *>(QStringLiteral("copyProgressText"));
    auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("cancelCopy"));
    QVERIFY(text && cancel);
    QVERIFY(!progress->isVisible());

    view->table()->setFocus();
    view->table()->selectAll();
    QTest::keySequence(view->table(), QKeySequence::Copy);
    QVERIFY(progress->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Copying %1 of %2 commands…").arg(CommandsSelectionCopy::kRowsPerPass).arg(count));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QVERIFY(!progress->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // The rows replaced end a copy under way too.
    QTest::keySequence(view->table(), QKeySequence::Copy);
    QVERIFY(progress->isVisible());
    view->table()->setRows(std::vector<CommandListItem>(view->table()->tableModel().rows().begin(),
                                                        view->table()->tableModel().rows().end()));
    QVERIFY(!progress->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Left to run, it copies every selected line in list order.
    view->table()->selectAll();
    QTest::keySequence(view->table(), QKeySequence::Copy);
    QTRY_VERIFY(!progress->isVisible());
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), qsizetype(count));
    QCOMPARE(lines.first(), QStringLiteral("echo 0"));
    QCOMPARE(lines.at(CommandsSelectionCopy::kRowsPerPass), QStringLiteral("echo %1").arg(CommandsSelectionCopy::kRowsPerPass));
    QCOMPARE(lines.last(), QStringLiteral("echo %1").arg(count - 1));
}

// A long copy adds up its lines' length first, a few slices a pass, then writes the text made
// at that length: it never grows, so no pass moves what it holds.
void tst_CommandsScreen::aLongCopyMakesItsTextAtItsLengthOnce()
{
    CommandsView *view = showScreen();
    waitForRows();
    const int count = CommandsSelectionCopy::kRowsMeasuredPerPass + CommandsSelectionCopy::kRowsPerPass + 10;
    std::vector<CommandListItem> rows;
    for (int i = 0; i < count; ++i) {
        CommandListItem row = view->table()->tableModel().rows()[size_t(i % 100)];
        row.id = 90000000 - i;
        // An empty command is an empty line.
        row.command = i == 1 ? QString() : QStringLiteral("echo %1").arg(i);
        rows.push_back(row);
    }
    view->table()->setRows(std::move(rows));
    view->table()->selectAll();
    CommandsSelectionCopy copy(view->table()->tableModel(), view->table()->selectedSpans());
    QSignalSpy passes(&copy, &CommandsSelectionCopy::progressed);
    QSignalSpy finished(&copy, &CommandsSelectionCopy::finished);
    copy.start();
    // The first pass measures the first rows, the second the rest and takes the first slice.
    QCOMPARE(copy.done(), qsizetype(0));
    QTRY_COMPARE(finished.size(), 1);
    const int slices = (count + CommandsSelectionCopy::kRowsPerPass - 1) / CommandsSelectionCopy::kRowsPerPass;
    QCOMPARE(passes.size(), 1 + slices - 1);
    const QString text = finished.first().first().toString();
    QVERIFY(text.capacity() - text.size() <= 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), qsizetype(count));
    QCOMPARE(lines.at(1), QString());
    for (int i : {0, 2, CommandsSelectionCopy::kRowsPerPass, count - 1})
        QCOMPARE(lines.at(i), QStringLiteral("echo %1").arg(i));
}

// The clipboard drops the text it held when another copy replaces it: a long one, held by the
// screen too, is then freed on a worker, never where the next copy is made.
void tst_CommandsScreen::aLongCopiedTextIsFreedOnAWorker_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("replacedHere");
    QTest::addColumn<bool>("onWorker");
    QTest::newRow("long, replaced by the next copy") << ClipboardText::kHeldFrom << true << true;
    QTest::newRow("long, replaced in another application") << ClipboardText::kHeldFrom << false << true;
    QTest::newRow("short") << ClipboardText::kHeldFrom - 1 << true << false;
}

void tst_CommandsScreen::aLongCopiedTextIsFreedOnAWorker()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, replacedHere);
    QFETCH(bool, onWorker);
    TestSupport::waitForWorkerReleases();
    ClipboardText clipboard;
    clipboard.setText(QString(length, QLatin1Char('x')));
    QCOMPARE(QApplication::clipboard()->text().size(), length);
    QVERIFY(!WorkerRelease::isPending());

    if (replacedHere)
        clipboard.setText(QStringLiteral("next"));
    else
        QApplication::clipboard()->setText(QStringLiteral("next"));
    QCOMPARE(WorkerRelease::isPending(), onWorker);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("next"));
    TestSupport::waitForWorkerReleases();
}

void tst_CommandsScreen::pendingRouterFilterAppliedOnFirstShowing()
{
    CommandsFilterSeed seed;
    seed.program = QStringLiteral("cmake");
    m_fixture.router->setPendingCommandsFilter(seed);
    CommandsView *view = showScreen();
    QCOMPARE(m_fixture.router->pendingCommandsFilter(), std::optional<CommandsFilterSeed>());
    QCOMPARE(view->searchField()->tokenLabels(), QStringList{"program:cmake"});
    QTRY_VERIFY(view->store().list().state().hasValue());
    QCOMPARE(view->store().query().programs, QStringList{"cmake"});
    for (const CommandListItem &row : view->table()->tableModel().rows())
        QCOMPARE(row.program, QStringLiteral("cmake"));
}

void tst_CommandsScreen::secondOfThreeVisibilityChangesFails()
{
    CommandsView *view = showScreen();
    waitForRows();
    const CommandsTableModel::Rows rows = view->table()->tableModel().rows();
    // The service refuses the change of a command it does not know.
    const qint64 unknown = 12;
    const QList<qint64> ids{rows[3].id, unknown, rows[5].id};
    const QString change = QStringLiteral("ChangeCommandVisibility");
    view->setVisibility(ShareLevel::public_, ids);

    QMessageBox *alert = nullptr;
    QTRY_VERIFY((alert = view->findChild<QMessageBox *>(QStringLiteral("visibilityErrorAlert"))));
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Change Visibility"));
    QCOMPARE(alert->informativeText(), QStringLiteral("Command not found"));
    QCOMPARE(alert->buttons().size(), 1);
    QCOMPARE(alert->buttons().first()->text(), QStringLiteral("OK"));
    const auto sent = m_fixture.requests(change);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.last().json().value("variables").toObject().value("input").toObject().value("commandId").toInteger(),
             unknown);

    auto storeOf = [this](qint64 id) {
        return m_fixture.registry->store<CommandDetailStore>(CommandDetailStore::registryKey(id),
                                                             [] { return static_cast<CommandDetailStore *>(nullptr); });
    };
    QCOMPARE(storeOf(ids[0])->shareLevel(), ShareLevel::public_);
    // The screen took the error: the inspector will not show it again.
    QVERIFY(!storeOf(unknown)->mutationError());
    alert->close();
}

void tst_CommandsScreen::failureWithTheScreenGoneStaysForThePicker()
{
    CommandsView *view = showScreen();
    waitForRows();
    // The service refuses the change of a command it does not know.
    const qint64 id = 12;
    const QString change = QStringLiteral("ChangeCommandVisibility");
    view->setVisibility(ShareLevel::public_, {id});
    // The screen goes away before the change has even been sent; the run goes on without it.
    delete m_screen;
    m_screen = nullptr;
    QTRY_COMPARE(m_fixture.requests(change).size(), 1);
    auto store = m_fixture.registry->store<CommandDetailStore>(CommandDetailStore::registryKey(id), [] {
        return static_cast<CommandDetailStore *>(nullptr);
    });
    QVERIFY(store);
    QTRY_VERIFY(store->mutationError().has_value());
    QCOMPARE(store->mutationError()->message(), QStringLiteral("Command not found"));
}

void tst_CommandsScreen::markupShowsVerbatim()
{
    CommandsView *view = showScreen();
    waitForRows();
    const int row = view->table()->tableModel().rowOfId(918455);
    QVERIFY(row >= 0);
    const QModelIndex cell = view->table()->model()->index(row, CommandsTableModel::Command);
    const QString command = QStringLiteral("echo '<b>x</b>' > notes.html");
    QCOMPARE(cell.data().toString(), command);
    // The tooltip is rich text that holds the command escaped, so the tags show as written.
    const QString toolTip = cell.data(Qt::ToolTipRole).toString();
    QTextDocument document;
    document.setHtml(toolTip);
    QCOMPARE(document.toPlainText(), command);

    view->table()->selectIds({918455});
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("commandCode")));
    auto *code = view->findChild<CodeBlock *>(QStringLiteral("commandCode"));
    QVERIFY(code);
    QCOMPARE(code->textArea()->toPlainText(), command);
}

void tst_CommandsScreen::selectionDrivesTheInspector()
{
    CommandsView *view = showScreen();
    waitForRows();
    auto placeholderTexts = [view] { return texts(view->inspectorColumn()); };
    QVERIFY(placeholderTexts().contains(QStringLiteral("No Selection")));
    const CommandsTableModel::Rows rows = view->table()->tableModel().rows();
    view->table()->selectIds({rows[0].id, rows[1].id});
    QTRY_VERIFY(placeholderTexts().contains(QStringLiteral("2 Commands Selected")));
    QVERIFY(texts(view->statusBar()).contains(QStringLiteral("2 selected")));
    view->table()->selectIds({918442});
    QTRY_VERIFY(view->findChild<QPushButton *>(QStringLiteral("showDetailsButton")));
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("executionGrid")));
    view->findChild<QPushButton *>(QStringLiteral("showDetailsButton"))->click();
    QCOMPARE(m_fixture.router->paths().value(m_fixture.router->selection()).last(), MacRoute::command(918442));

    // Another command, through the placeholder and back: the same inspector shows it, with
    // that command's store and detail action.
    auto *inspector = view->findChild<CommandInspector *>();
    QVERIFY(inspector);
    view->table()->clearSelection();
    QTRY_VERIFY(placeholderTexts().contains(QStringLiteral("No Selection")));
    view->table()->selectIds({rows[2].id});
    QTRY_COMPARE(inspector->store()->commandId(), rows[2].id);
    QCOMPARE(view->findChildren<CommandInspector *>().size(), 1);
    QVERIFY(inspector->isVisible());
    QTRY_VERIFY(inspector->store()->resource().state().hasValue());
    QTRY_VERIFY(inspector->findChild<QWidget *>(QStringLiteral("executionGrid")));
    QVERIFY(!placeholderTexts().contains(QStringLiteral("No Selection")));
    inspector->showDetailsButton()->click();
    QCOMPARE(m_fixture.router->paths().value(m_fixture.router->selection()).last(), MacRoute::command(rows[2].id));
}

// The status bar's count, the inspector's placeholder and the copy-link action read the
// selection's count and its single row: a change builds no list of ids, and the list asked for
// twice is built once.
void tst_CommandsScreen::selectAllBuildsNoIdsForTheViewsThatCount()
{
    CommandsView *view = showScreen();
    waitForRows();
    CommandsTable *table = view->table();
    const int built = table->selectedIdsBuilt();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(texts(view->inspectorColumn()).contains(QStringLiteral("100 Commands Selected")));
    QVERIFY(texts(view->statusBar()).contains(QStringLiteral("100 selected")));
    QVERIFY(!FocusedValues::of(view)->copyLinkAction());
    QCOMPARE(table->selectedIdsBuilt(), built);

    const QRect second = table->visualRect(table->tableModel().index(1, CommandsTableModel::Command));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    QTRY_VERIFY(texts(view->inspectorColumn()).contains(QStringLiteral("99 Commands Selected")));
    QVERIFY(texts(view->statusBar()).contains(QStringLiteral("99 selected")));
    QCOMPARE(table->selectedIdsBuilt(), built);
    QCOMPARE(view->selection().size(), qsizetype(99));
    QVERIFY(!view->selection().contains(table->tableModel().rows()[1].id));
    QCOMPARE(table->selectedIdsBuilt(), built + 1);

    // A refresh keeps the selection without building its ids either.
    const auto refresh = TestSupport::startTask(view->store().refresh());
    QTRY_VERIFY(refresh->finished);
    QCOMPARE(table->selectedCount(), qsizetype(99));
    QCOMPARE(table->selectedIdsBuilt(), built + 1);
}

// The inspector is filled again for the next command instead of being made anew: a command of
// the same kind makes or deletes no widget, one without location and metadata hides those
// sections, and every value shown is the new command's.
void tst_CommandsScreen::inspectorKeepsItsWidgetsForTheNextCommand()
{
    CommandsView *view = showScreen();
    waitForRows();
    const CommandsTableModel::Rows rows = view->table()->tableModel().rows();
    const qint64 bareId = 918455; // no location, no metadata
    // Two commands with the same rows and blocks: the same outcome, alias, terminal and multiplexer.
    const auto kind = [](const CommandListItem &row) {
        const CommandOrigin &origin = row.origin();
        return QList<bool>{row.exitCode == 0, row.originalCommand.isEmpty(), origin.terminal.isEmpty(),
                           origin.multiplexer.isEmpty(),
                           origin.hostAlias.isEmpty() || origin.hostAlias == origin.hostname};
    };
    QMap<QList<bool>, std::vector<CommandListItem>> byKind;
    std::vector<CommandListItem> sameKind;
    for (const CommandListItem &row : rows) {
        std::vector<CommandListItem> &group = byKind[kind(row)];
        if (row.id != bareId && sameKind.empty())
            group.push_back(row);
        if (group.size() == 2)
            sameKind = group;
    }
    QCOMPARE(sameKind.size(), size_t(2));
    QVERIFY(sameKind[0].command != sameKind[1].command);

    const auto show = [view](qint64 id) -> CommandInspector * {
        view->table()->selectIds({id});
        auto *inspector = view->findChild<CommandInspector *>();
        if (!inspector)
            return nullptr;
        if (!QTest::qWaitFor([inspector, id] {
                return inspector->store() && inspector->store()->commandId() == id
                    && inspector->store()->resource().state().hasValue();
            }))
            return nullptr;
        // Widgets replaced would be deleted later: let that happen before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return inspector;
    };
    const auto sectionShown = [](CommandInspector *inspector, const char *grid) {
        return inspector->findChild<QWidget *>(QLatin1StringView(grid))->isVisibleTo(inspector);
    };

    CommandInspector *inspector = show(sameKind[0].id);
    QVERIFY(inspector);
    auto *code = inspector->findChild<CodeBlock *>(QStringLiteral("commandCode"));
    QVERIFY(code);
    QCOMPARE(code->textArea()->toPlainText(), sameKind[0].command);
    const QList<QWidget *> made = inspector->findChildren<QWidget *>();
    QList<QPointer<QWidget>> kept(made.begin(), made.end());

    QCOMPARE(show(sameKind[1].id), inspector);
    QCOMPARE(inspector->findChildren<QWidget *>().size(), made.size());
    for (const QPointer<QWidget> &widget : kept)
        QVERIFY(widget);
    QCOMPARE(inspector->findChild<CodeBlock *>(QStringLiteral("commandCode")), code);
    QCOMPARE(code->textArea()->toPlainText(), sameKind[1].command);
    QVERIFY(texts(inspector).contains(CommandHeader::startText(*inspector->store()->resource().state().value())));
    QVERIFY(sectionShown(inspector, "locationGrid"));
    QVERIFY(sectionShown(inspector, "metadataGrid"));

    QCOMPARE(show(bareId), inspector);
    QVERIFY(!sectionShown(inspector, "locationGrid"));
    QVERIFY(!sectionShown(inspector, "metadataGrid"));
    QVERIFY(!texts(inspector).contains(QStringLiteral("Favorite")));
    QVERIFY(sectionShown(inspector, "executionGrid"));

    // Commands of every other kind (another exit code, an alias or none, no terminal) make no
    // widget either: every row is made once, and the outcome badge is given the new code.
    const QWidget *badge = inspector->findChild<QWidget *>(QStringLiteral("outcomeBadge"));
    QVERIFY(badge);
    QMap<QList<bool>, CommandListItem> firstOfKind;
    for (const CommandListItem &row : rows)
        firstOfKind.insert(kind(row), row);
    QVERIFY(firstOfKind.size() > 2);
    for (const CommandListItem &row : std::as_const(firstOfKind)) {
        QCOMPARE(show(row.id), inspector);
        QCOMPARE(inspector->findChildren<QWidget *>().size(), made.size());
        QCOMPARE(inspector->findChild<QWidget *>(QStringLiteral("outcomeBadge")), badge);
        const qint64 code = row.exitCode;
        QCOMPARE(badge->accessibleName(), code == 0 ? QStringLiteral("Success") : QStringLiteral("Exit %1").arg(code));
    }
    for (const QPointer<QWidget> &widget : kept)
        QVERIFY(widget);

    QCOMPARE(show(sameKind[0].id), inspector);
    QVERIFY(sectionShown(inspector, "locationGrid"));
    QVERIFY(texts(inspector).contains(QStringLiteral("Favorite")));
    QCOMPARE(code->textArea()->toPlainText(), sameKind[0].command);
}

void tst_CommandsScreen::defaultWindowSizeLayout()
{
    CommandsView *view = showScreen();
    // The main window's default width less its sidebar's ideal width.
    m_window->resize(1240 - 224, 820);
    waitForRows();
    QTRY_VERIFY(view->table()->isVisible());
    Screenshots::save(m_window.get(), QStringLiteral("commands-default-size"));
    QCOMPARE(view->searchField()->lineEdit()->placeholderText(), QStringLiteral("Search commands"));

    // Where the columns do not all fit, each keeps its ideal width (the table scrolls sideways)
    // instead of every column giving way down to its minimum and cutting its text short; the
    // command line takes what is left, at least its minimum.
    QHeaderView *header = view->table()->horizontalHeader();
    QCOMPARE(CommandsTableModel::columnWidths(CommandsTableModel::Time), (QList<int>{100, 120, 0}));
    for (int column = 0; column < CommandsTableModel::ColumnCount; ++column) {
        if (header->isSectionHidden(column) || column == CommandsTableModel::Command)
            continue;
        QCOMPARE(header->sectionSize(column), CommandsTableModel::columnWidths(column).at(1));
    }
    QCOMPARE(header->sectionSize(CommandsTableModel::Command), 180);
    QVERIFY(view->table()->horizontalScrollBar()->maximum() > 0);
    // With room to spare the command line takes it all.
    m_window->resize(1900, 820);
    QTRY_COMPARE(header->sectionSize(CommandsTableModel::Command),
                 view->table()->viewport()->width() - (120 + 44 + 90 + 72 + 56 + 110 + 90));
    QCOMPARE(view->table()->horizontalScrollBar()->maximum(), 0);

    // The inspector, showing a command, narrows to its minimum when its divider is dragged.
    view->table()->selectRow(0);
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("commandHeader")));
    auto *splitter = view->findChild<QSplitter *>();
    QVERIFY(splitter);
    const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
    splitter->setSizes({total - 100, 100});
    QTRY_COMPARE(view->inspectorColumn()->width(), InspectorWidth::kMinimum);

    // The default size with a command in the inspector.
    m_window->resize(1240 - 224, 820);
    QVERIFY(Screenshots::saveLightAndDark(m_window.get(), QStringLiteral("commands-default-size-selected")));
}

void tst_CommandsScreen::inspectorShowsWholeValuesAtItsMinimumWidth()
{
    CommandsView *view = showScreen();
    m_window->resize(1240 - 224, 820);
    waitForRows();
    view->table()->selectIds({918442});
    QTRY_VERIFY(view->findChild<QWidget *>(QStringLiteral("metadataGrid")));
    auto *splitter = view->findChild<QSplitter *>();
    QVERIFY(splitter);
    splitter->setSizes({splitter->sizes().at(0) + splitter->sizes().at(1) - 100, 100});
    QTRY_COMPARE(view->inspectorColumn()->width(), InspectorWidth::kMinimum);
    QVERIFY(Screenshots::saveLightAndDark(view->inspectorColumn(), QStringLiteral("commands-inspector-minimum")));

    // Every text of the header and of the sections, with the badges drawn in the header.
    auto *inspector = view->findChild<CommandInspector *>();
    QVERIFY(inspector);
    int checked = 0;
    QStringList cut;
    for (const QLabel *label : inspector->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (const QString reason = cutText(label); !reason.isEmpty())
            cut.append(label->text() + QStringLiteral(": ") + reason);
        ++checked;
    }
    for (const QWidget *badge : inspector->findChildren<QWidget *>(QStringLiteral("capsuleBadge"))) {
        if (badge->isVisible() && badge->width() < badge->sizeHint().width())
            cut.append(badge->accessibleName() + QStringLiteral(": badge narrower than its text"));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    const QStringList shown = texts(inspector);
    for (const QString &value : {QStringLiteral("Started"), QStringLiteral("Location"), QStringLiteral("Last Accessed")})
        QVERIFY(shown.contains(value));
    QVERIFY(checked > 20);
}

void tst_CommandsScreen::headerCarriesTitleAndToolbar()
{
    CommandsView *view = showScreen();
    waitForRows();
    ScreenHeader *header = view->header();
    QCOMPARE(header->title(), QStringLiteral("Commands"));
    QVERIFY(header->subtitleLabel()->isVisible());
    QCOMPARE(header->subtitleLabel()->textFormat(), Qt::PlainText);
    // The screen's own items, then Refresh, then the inspector toggle.
    QToolBar *toolbar = header->toolbar();
    QStringList order;
    for (QAction *action : toolbar->actions()) {
        if (!action->isVisible())
            continue;
        QWidget *widget = toolbar->widgetForAction(action);
        if (widget == view->searchField())
            order.append(QStringLiteral("search"));
        else if (widget && widget->isAncestorOf(view->filterMenu(SearchToken::Kind::Shell)))
            order.append(QStringLiteral("menus"));
        else
            order.append(action->objectName());
    }
    QCOMPARE(order, (QStringList{"search", "menus", "refreshAction", "inspectorToggle"}));
    auto *toggle = qobject_cast<InspectorToggle *>(toolbar->actions().last());
    QVERIFY(toggle);
    toggle->trigger();
    QVERIFY(!view->showsInspector());
    QVERIFY(!view->inspectorColumn()->isVisible());
}

void tst_CommandsScreen::eachWindowKeepsItsOwnLayout()
{
    CommandsView *view = showScreen();
    waitForRows();
    QWidget second;
    second.resize(1240, 820);
    auto *layout = new QVBoxLayout(&second);
    auto *other = new CommandsScreen(m_fixture.environment(),
                                     SceneStorage(m_fixture.defaults->defaults(), QStringLiteral("second")), &second);
    layout->addWidget(other);
    second.show();

    view->setShowsInspector(false);
    QHeaderView *header = view->table()->horizontalHeader();
    header->setSectionHidden(CommandsTableModel::Status, true);
    auto storedStatusHidden = [this] {
        const auto stored = ColumnCustomizationStorage::fromRawValue(
            m_fixture.defaults->defaults().stringValue(QStringLiteral("windows/main/commands.columns")));
        if (!stored)
            return false;
        for (const ColumnState &column : stored->customization.columns) {
            if (column.id == QStringLiteral("status"))
                return !column.visible;
        }
        return false;
    };
    QTRY_VERIFY(storedStatusHidden());
    QVERIFY(other->view()->showsInspector());
    QVERIFY(!other->view()->table()->horizontalHeader()->isSectionHidden(CommandsTableModel::Status));
    QVERIFY(!m_fixture.defaults->defaults().contains(QStringLiteral("windows/second/commands.inspector")));

    // The window's screen made again (another account, a new launch) takes the window's choices.
    QWidget again;
    auto *againLayout = new QVBoxLayout(&again);
    auto *restored = new CommandsScreen(m_fixture.environment(),
                                        SceneStorage(m_fixture.defaults->defaults(), QStringLiteral("main")), &again);
    againLayout->addWidget(restored);
    QVERIFY(!restored->view()->showsInspector());
    QVERIFY(restored->view()->table()->horizontalHeader()->isSectionHidden(CommandsTableModel::Status));
}

} // namespace CommandsScreenTests

using CommandsScreenTests::tst_CommandsScreen;

QTEST_MAIN(tst_CommandsScreen)
#include "tst_CommandsScreen.moc"
