#include "Screens/Timeline/SessionTimelineView.h"
#include "Screens/Timeline/TimelineCategoryChips.h"
#include "Screens/Timeline/TimelineItemDelegate.h"
#include "Screens/Timeline/TimelineTableRegion.h"

#include "Core/AwaitSignal.h"
#include "Core/UserDefaults.h"
#include "Services/NetworkService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "Stores/Timeline/TimelineTurnBuilder.h"
#include "UI/ContentUnavailableView.h"
#include "UI/ErrorBanner.h"
#include "UI/ErrorStateView.h"
#include "UI/LoadStateView.h"
#include "UI/TableSupport.h"

#include "HeaderWidths.h"
#include "OnePassPainting.h"
#include "ScreenshotAppearance.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"
#include "Stores/Timeline/HeldJobs.h"
#include "Stores/Timeline/TimelineAnswerBody.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <coroutine>
#include <memory>

namespace SessionTimelineViewTests {

namespace {

constexpr qint64 kUserId = 1842;
const QString kOperation = QStringLiteral("FetchCodingAgentSessionTimeline");
const QString kLongSession = QStringLiteral("c4a8e2f1-6b3d-4e9a-8f70-2d5b9c1e7a34");

QStringList visibleColumnTitles(QTreeView *tree)
{
    QStringList titles;
    QHeaderView *header = tree->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            titles << tree->model()->headerData(logical, Qt::Horizontal).toString();
    }
    return titles;
}

int allRows(const QAbstractItemModel *model)
{
    int rows = model->rowCount();
    for (int row = 0; row < model->rowCount(); ++row)
        rows += model->rowCount(model->index(row, 0));
    return rows;
}

QPushButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// The timeline's delegate, counting the rows the tree measures.
class CountingDelegate : public TimelineItemDelegate
{
public:
    using TimelineItemDelegate::TimelineItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return TimelineItemDelegate::sizeHint(option, index);
    }

    mutable int measured = 0;
};

// Counts the paints of the object it filters.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }

    int count = 0;
};

} // namespace

class tst_SessionTimelineView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<TestDefaults> m_window;
    std::unique_ptr<SessionTimelineStore> m_store;
    std::unique_ptr<SessionTimelineViewState> m_state;
    std::unique_ptr<SessionTimelineView> m_view;
    std::function<void()> m_resumePause;
    // The searches the view started, run when the test says so; on the thread pool instead
    // while m_searchOnPool is set.
    std::vector<std::function<void()>> m_searchJobs;
    bool m_searchOnPool = false;
    // From how many turns the view filters categories on its worker; its own default when unset.
    std::optional<std::size_t> m_filterOnWorkerFrom;
    // The full derivations the store started on its worker, run when the test says so.
    HeldJobs m_derivations;
    int m_pauses = 0;
    int m_resumed = 0;

    QList<qint64> requestedOffsets() const
    {
        QList<qint64> offsets;
        for (const ServiceDouble::RecordedRequest &request : m_service->requests(kOperation))
            offsets.append(request.json()[QStringLiteral("variables")][QStringLiteral("pagination")][QStringLiteral("offset")].toInteger());
        return offsets;
    }

    // A pause that ends when the test says so, so no test waits out the 100 ms.
    QCoro::Task<> pause(std::chrono::milliseconds)
    {
        ++m_pauses;
        QTimer resume;
        resume.setSingleShot(true);
        m_resumePause = [&resume] { resume.start(0); };
        co_await awaitSignal(&resume, &QTimer::timeout);
        ++m_resumed;
    }

    // Every page of the session's events loaded into the store, as a scroll to the end would.
    void loadAllEvents()
    {
        TestSupport::runTask(m_store->events().loadIfNeeded());
        while (m_store->events().nextCursor())
            TestSupport::runTask(m_store->events().loadMore());
    }

    void makeView(const QString &sessionId, bool show = true, bool waitForLoad = true)
    {
        if (!m_store)
            m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, sessionId);
        SessionTimelineView::Context context;
        context.defaults = &m_defaults->defaults();
        context.scene = SceneStorage(m_window->defaults(), QStringLiteral("main"));
        context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        context.pause = [this](std::chrono::milliseconds d) { return pause(d); };
        if (!m_searchOnPool)
            context.searchRunner = [this](std::function<void()> job) { m_searchJobs.push_back(std::move(job)); };
        if (m_filterOnWorkerFrom)
            context.filterOnWorkerFrom = *m_filterOnWorkerFrom;
        m_view = std::make_unique<SessionTimelineView>(*m_store, *m_state, context);
        m_view->resize(1100, 700);
        if (!show)
            return;
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        if (waitForLoad)
            QTRY_VERIFY(!m_store->events().isLoadingFirstPage() && m_store->events().state().kind() != PageStateKind::Loading);
    }

    // Runs the searches started so far, oldest first, and lets their answers arrive.
    void answerSearches()
    {
        for (const std::function<void()> &job : std::exchange(m_searchJobs, {}))
            job();
        QCoreApplication::processEvents();
    }

    // A store of a made-up session whose every answer is `count` events from `firstId`, ten to a
    // turn (of system events, all shown), and whose full derivations wait for m_derivations.runAll().
    void makeStoreAnswering(qint64 firstId, int count, int total)
    {
        setAnswer(firstId, count, total);
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("made-up"));
        m_store->setDerivationRunner(m_derivations.runner());
        m_store->toggleCategory(TimelineCategory::System);
    }

    void setAnswer(qint64 firstId, int count, int total)
    {
        m_service->setOperationResponse(kOperation, TimelineAnswerBody::events(m_service->fixture(kOperation),
                                                                                QStringLiteral("2026-12-01T10:00:00Z"),
                                                                                firstId, count, total, 10));
    }

    // The row ids of these turns shown with the store's categories.
    QStringList filteredRowIds() const
    {
        QStringList ids;
        for (const TimelineFilter::VisibleTurn &turn :
             TimelineFilter::visibleTurns(m_store->derived().turns, m_store->enabledCategories())) {
            ids << turn.turn.id;
            for (const TimelineItem &item : turn.items)
                ids << item.id();
        }
        return ids;
    }

    QStringList shownRowIds() const
    {
        QStringList ids;
        const TimelineTreeModel *model = m_view->model();
        for (int turn = 0; turn < model->rowCount(); ++turn) {
            const QModelIndex parent = model->index(turn, 0);
            ids << parent.data(TimelineTreeModel::RowIdRole).toString();
            for (int item = 0; item < model->rowCount(parent); ++item)
                ids << model->index(item, 0, parent).data(TimelineTreeModel::RowIdRole).toString();
        }
        return ids;
    }

    void saveRendering(const QString &name)
    {
        for (const bool dark : {false, true}) {
            setScreenshotAppearance(dark);
            QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("timeline-%1-%2").arg(name, dark ? u"dark" : u"light")));
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<ServiceDouble>();
        QVERIFY(m_service->listen(0));
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
        m_defaults = std::make_unique<TestDefaults>();
        m_window = std::make_unique<TestDefaults>();
        m_state = std::make_unique<SessionTimelineViewState>();
        m_pauses = 0;
        m_resumed = 0;
        m_searchJobs.clear();
        m_searchOnPool = false;
        m_filterOnWorkerFrom.reset();
        m_derivations.jobs.clear();
    }

    void cleanup()
    {
        m_view.reset();
        m_store.reset();
        m_state.reset();
        m_window.reset();
        m_defaults.reset();
        m_network.reset();
        m_service.reset();
    }

    void columnsDefaultAndRestoredPerWindow()
    {
        makeView(kLongSession);
        QAbstractItemModelTester tester(m_view->tree()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(visibleColumnTitles(m_view->tree()),
                 (QStringList{"Time", "Event", "Summary", "Duration", "Tokens", "Cost", "Status"}));
        m_view->tree()->header()->moveSection(TimelineTreeModel::Status, 0);
        // The layout is written once the event loop is idle (the fitted widths may have written it before).
        const QString key = SceneStorage(m_window->defaults(), QStringLiteral("main"))
                                .storedKey(QString::fromLatin1(SessionTimelineView::columnsKey));
        QTRY_VERIFY(m_window->defaults().stringValue(key).indexOf(QStringLiteral("status"))
                    < m_window->defaults().stringValue(key).indexOf(QStringLiteral("\"time\"")));

        m_view.reset();
        makeView(kLongSession);
        QCOMPARE(visibleColumnTitles(m_view->tree()),
                 (QStringList{"Status", "Time", "Event", "Summary", "Duration", "Tokens", "Cost"}));
    }

    void columnsTakeTheirWidthsAndSummaryTheRest_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("roomForAll");
        QTest::newRow("default") << 1100 << true;
        QTest::newRow("session window") << 860 << true;
        QTest::newRow("narrow") << 440 << false;
    }

    void columnsTakeTheirWidthsAndSummaryTheRest()
    {
        QFETCH(int, width);
        QFETCH(bool, roomForAll);
        makeView(kLongSession);
        m_view->resize(width, 600);
        QTreeView *tree = m_view->tree();
        QHeaderView *header = tree->header();
        QTRY_COMPARE(tree->width(), std::max(width, m_view->minimumSizeHint().width()));
        // The hidden Model column held its place as a gap the header drew without a title.
        QCOMPARE(header->length(), shownSectionsWidth(header));
        int previousEnd = 0;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical))
                continue;
            QCOMPARE(header->sectionViewportPosition(logical), previousEnd);
            previousEnd += header->sectionSize(logical);
        }
        if (!roomForAll) {
            QCOMPARE(header->sectionSize(TimelineTreeModel::Summary), 160);
            return;
        }
        QCOMPARE(header->length(), tree->viewport()->width());
        // The time starts no narrower than a whole clock time in a child row needs.
        const int timeIdeal = std::max(118, TimelineItemDelegate::timeColumnMinimum(tree->font(), tree->indentation(),
                                                                                    QLocale(QLocale::English, QLocale::UnitedStates)));
        const QList<std::pair<int, int>> ideals{{TimelineTreeModel::Time, timeIdeal}, {TimelineTreeModel::Event, 150},
                                                {TimelineTreeModel::Duration, 70}, {TimelineTreeModel::Tokens, 70},
                                                {TimelineTreeModel::Cost, 70}, {TimelineTreeModel::Status, 48}};
        for (const auto &[column, ideal] : ideals)
            QCOMPARE(header->sectionSize(column), ideal);
        QVERIFY(header->sectionSize(TimelineTreeModel::Summary) >= 280);
        QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
    }

    void childRowsShowTheirWholeTime_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("default") << 1100;
        QTest::newRow("the session window's least") << 720;
        QTest::newRow("narrower than the columns") << 440;
    }

    // The Time column cut an event's time under its turn ("11:44:06 …"): the clock time is the
    // row's main datum and shows whole, AM/PM included, at any width.
    void childRowsShowTheirWholeTime()
    {
        QFETCH(int, width);
        makeView(kLongSession);
        m_view->resize(width, 600);
        QTreeView *tree = m_view->tree();
        QTRY_COMPARE(tree->width(), std::max(width, m_view->minimumSizeHint().width()));
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(tree->font().pointSizeF() * 0.92);
        const QFontMetrics metrics(fixed);
        int children = 0;
        for (QModelIndex index = m_view->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index)) {
            const QRect cell = tree->visualRect(index);
            if (!index.parent().isValid() || !cell.intersects(tree->viewport()->rect()))
                continue;
            ++children;
            const QString time = index.data().toString();
            QVERIFY2(time.endsWith(QStringLiteral("AM")) || time.endsWith(QStringLiteral("PM")), qPrintable(time));
            QVERIFY2(cell.width() - 8 >= metrics.horizontalAdvance(time),
                     qPrintable(QStringLiteral("%1 in %2").arg(time).arg(cell.width())));
        }
        QVERIFY(children > 0);
    }

    void chipsFlipTheirCategory()
    {
        makeView(kLongSession);
        TintedChip *system = m_view->chips()->chip(TimelineCategory::System);
        QVERIFY(!system->isChecked());
        QVERIFY(m_view->chips()->toolTip().contains(QKeySequence(Qt::ALT | Qt::Key_1).toString(QKeySequence::NativeText)));
        const int rowsBefore = allRows(m_view->model());

        QTest::mouseClick(system, Qt::LeftButton);
        QVERIFY(m_store->enabledCategories().contains(TimelineCategory::System));
        QVERIFY(system->isChecked());
        QVERIFY(allRows(m_view->model()) > rowsBefore);
        // The menu's toggle reaches the same store, and the chip follows it.
        m_view->toggleCategory(TimelineCategory::System);
        QVERIFY(!system->isChecked());
        QCOMPARE(allRows(m_view->model()), rowsBefore);
        QCOMPARE(m_store->enabledCategories(), TimelineCategorySet::defaultEnabled());

        // Counts are always shown, grouped in the count locale.
        QVERIFY(!system->countText().isEmpty());
        TimelineCategoryChips chips{QLocale(QLocale::English)};
        chips.setCounts({{TimelineCategory::Tools, 1234}});
        QCOMPARE(chips.chip(TimelineCategory::Tools)->countText(), QStringLiteral("1,234"));
        QCOMPARE(chips.chip(TimelineCategory::Api)->countText(), QStringLiteral("0"));
    }

    // The capsules are painted a few rows at a time, so that Qt fills them on this thread
    // instead of handing them to its fill threads: the pixels are those of one pass.
    void chipsPaintedInBandsAsInOnePass()
    {
        TimelineCategoryChips chips{QLocale(QLocale::English)};
        chips.setCounts({{TimelineCategory::Tools, 1234}, {TimelineCategory::Prompts, 7}});
        chips.setEnabledCategories({TimelineCategory::Prompts, TimelineCategory::Tools});
        chips.resize(chips.sizeHint());
        const auto render = [&chips] { return chips.grab().toImage(); };
        const QImage banded = render();
        QVERIFY(chips.chip(TimelineCategory::Tools)->height() > BandedPainting::bandSize() / 4);
        QCOMPARE(banded, TestSupport::renderedInOnePass(render));
    }

    void chipsShowTheirWholeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("default") << 1100;
        // The timeline's share of a session window at its minimum size, inspector shown.
        QTest::newRow("narrow") << 440;
    }

    void chipsShowTheirWholeText()
    {
        QFETCH(int, width);
        makeView(kLongSession);
        m_view->resize(width, 600);
        QTest::mouseClick(m_view->chips()->chip(TimelineCategory::System), Qt::LeftButton);
        // Counts that grow after the chips were laid out, on chips that are on: a chip kept its
        // first width and drew "Prompts 17" as "Prompts 1", and the last chip was cut at the edge.
        m_view->chips()->setCounts({{TimelineCategory::Prompts, 17000}, {TimelineCategory::Tools, 1234},
                                    {TimelineCategory::Api, 88}, {TimelineCategory::Errors, 5},
                                    {TimelineCategory::System, 123456}});
        for (TimelineCategory category : allTimelineCategories) {
            TintedChip *chip = m_view->chips()->chip(category);
            QVERIFY(chip->isChecked());
            QTRY_VERIFY2(chip->width() >= chip->sizeHint().width(), qPrintable(chip->text()));
            QTRY_COMPARE(chip->visibleRegion().boundingRect(), chip->rect());
        }
        saveRendering(QStringLiteral("chips-%1").arg(width));
    }

    void offsetsPersistAndChangeTheTimeColumn()
    {
        makeView(kLongSession);
        const QModelIndex first = m_view->model()->index(1, TimelineTreeModel::Time);
        QVERIFY(!first.data().toString().startsWith(QLatin1Char('+')));
        QAction *offsets = m_view->viewOptionsButton()->menu()->findChild<QAction *>(QStringLiteral("showTimeOffsets"));
        QVERIFY(offsets);
        offsets->trigger();
        QCOMPARE(m_defaults->defaults().boolValue(QStringLiteral("timeline.showsOffsets"), false), true);
        QVERIFY(m_view->model()->index(1, TimelineTreeModel::Time).data().toString().startsWith(QLatin1Char('+')));

        m_view.reset();
        makeView(kLongSession);
        QVERIFY(m_view->model()->index(1, TimelineTreeModel::Time).data().toString().startsWith(QLatin1Char('+')));
        saveRendering(QStringLiteral("loaded-offsets"));
    }

    void expandAndCollapseAllTurns()
    {
        makeView(kLongSession);
        QMenu *menu = m_view->viewOptionsButton()->menu();
        menu->findChild<QAction *>(QStringLiteral("collapseAllTurns"))->trigger();
        QCOMPARE(m_state->collapsed().size(), qsizetype(m_store->derived().turns.size()));
        QVERIFY(!m_view->tree()->isExpanded(m_view->model()->index(1, 0)));
        menu->findChild<QAction *>(QStringLiteral("expandAllTurns"))->trigger();
        QVERIFY(m_state->collapsed().isEmpty());
        QVERIFY(m_view->tree()->isExpanded(m_view->model()->index(1, 0)));

        // Collapsing by hand writes the id; the expansion survives a rebuild by a search.
        const QModelIndex turn = m_view->model()->index(1, 0);
        const QString id = turn.data(TimelineTreeModel::RowIdRole).toString();
        m_view->tree()->collapse(turn);
        QVERIFY(m_state->collapsed().contains(id));
        m_view->searchField()->setText(QStringLiteral("zzz-nothing"));
        answerSearches();
        QCOMPARE(m_view->model()->rowCount(), 0);
        m_view->searchField()->clear();
        QVERIFY(!m_view->tree()->isExpanded(m_view->model()->indexOfId(id)));
    }

    void footerCountsAndPagesAtTheLastRow()
    {
        makeView(kLongSession);
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), QStringLiteral("100 of 340 events loaded"));
        QVERIFY(m_view->statusBar()->loadMoreButton()->isVisible());
        QCOMPARE(m_view->statusBar()->loadMoreButton()->text(), QStringLiteral("Load More"));
        QCOMPARE(requestedOffsets(), QList<qint64>{0});

        m_view->tree()->scrollToBottom();
        QTRY_COMPARE(requestedOffsets(), (QList<qint64>{0, 100}));
        QTRY_COMPARE(m_view->statusBar()->summaryLabel()->text(), QStringLiteral("200 of 340 events loaded"));
        saveRendering(QStringLiteral("loaded"));

        QCOMPARE(TimelineTableRegion::loadedCountText(1, std::nullopt), QStringLiteral("1 event"));
        QCOMPARE(TimelineTableRegion::loadedCountText(340, 340), QStringLiteral("340 events"));
        QCOMPARE(TimelineTableRegion::loadedCountText(0, std::nullopt), QStringLiteral("0 events"));
        // Grouped as the category chips' counts beside it are.
        QCOMPARE(TimelineTableRegion::loadedCountText(3400, 20000), QStringLiteral("3,400 of 20,000 events loaded"));
        QCOMPARE(TimelineTableRegion::loadedCountText(20000, 20000), QStringLiteral("20,000 events"));
    }

    void noRequestWithoutANextCursor()
    {
        makeView(QStringLiteral("generated-60"));
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), QStringLiteral("60 events"));
        QVERIFY(!m_view->statusBar()->loadMoreButton()->isVisible());
        m_view->tree()->scrollToBottom();
        // A page asked for would be under way at once; nothing need be waited for.
        QCoreApplication::processEvents();
        QVERIFY(!m_store->events().isLoadingMore());
        QCOMPARE(requestedOffsets(), QList<qint64>{0});
    }

    void nothingVisibleStates()
    {
        makeView(kLongSession);
        m_view->searchField()->setText(QStringLiteral("  zzz-nothing "));
        answerSearches();
        auto *state = qobject_cast<ContentUnavailableView *>(m_view->nothingVisibleView());
        QVERIFY(state);
        QCOMPARE(state->title(), QStringLiteral("No Matching Events Loaded Yet"));
        QCOMPARE(state->description(),
                 std::optional(QStringLiteral("Only part of the timeline is loaded. Load more events to keep looking.")));
        QVERIFY(buttonWithText(state, QStringLiteral("Load More")));
        saveRendering(QStringLiteral("nothing-visible-more-pages"));

        QPushButton *loadMore = buttonWithText(state, QStringLiteral("Load More"));
        QTest::mouseClick(loadMore, Qt::LeftButton);
        QTRY_COMPARE(requestedOffsets(), (QList<qint64>{0, 100}));
        while (m_store->events().nextCursor()) {
            QTRY_VERIFY(!m_store->events().isLoadingMore());
            QTest::mouseClick(m_view->statusBar()->loadMoreButton(), Qt::LeftButton);
            QTRY_VERIFY(!m_store->events().isLoadingMore());
        }
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200, 300}));
        answerSearches();

        state = qobject_cast<ContentUnavailableView *>(m_view->nothingVisibleView());
        QVERIFY(state);
        QVERIFY(state->title().contains(QStringLiteral("“  zzz-nothing ”")));
        saveRendering(QStringLiteral("nothing-visible-search"));

        // A search of spaces and tabs is blank: the categories' state shows.
        m_view->searchField()->setText(QStringLiteral(" \t "));
        m_store->setEnabledCategories({});
        QCOMPARE(m_view->model()->rowCount(), 0);
        state = qobject_cast<ContentUnavailableView *>(m_view->nothingVisibleView());
        QVERIFY(state);
        QCOMPARE(state->title(), QStringLiteral("No Events in These Categories"));
        QVERIFY(!state->description());
        saveRendering(QStringLiteral("nothing-visible-categories"));
        QTest::mouseClick(buttonWithText(state, QStringLiteral("Show All Categories")), Qt::LeftButton);
        QCOMPARE(m_store->enabledCategories().size(), 5);
        QVERIFY(!m_view->nothingVisibleView());
        QVERIFY(m_view->model()->rowCount() > 0);
    }

    void copyUsesTheSelectedRowEvenWhenHidden()
    {
        makeView(kLongSession);
        const QModelIndex turn = m_view->model()->index(1, 0);
        m_view->tree()->setCurrentIndex(turn);
        const QString id = turn.data(TimelineTreeModel::RowIdRole).toString();
        QCOMPARE(m_state->selection(), std::optional(id));
        const auto row = TimelineRow::find(id, m_store->derived().turns);
        QVERIFY(row);
        QVERIFY(!row->copyText().isEmpty());
        m_store->setEnabledCategories({});
        QApplication::clipboard()->clear();
        m_view->copySelection();
        QCOMPARE(QApplication::clipboard()->text(), row->copyText());
        QCOMPARE(m_state->selection(), std::optional(id));
    }

    void focusLoadsThePagesItNeeds()
    {
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("generated-2500"));
        makeView(QStringLiteral("generated-2500"));
        m_state->setSearch(QStringLiteral("zzz"));
        TimelineCategorySet categories = m_store->enabledCategories();
        categories.remove(TimelineCategory::Prompts);
        m_store->setEnabledCategories(categories);

        m_state->setFocusPromptId(QStringLiteral("generated-prompt-35"));
        QTRY_COMPARE(m_pauses, 1);
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200, 300}));
        QCOMPARE(m_state->search(), QString());
        QCOMPARE(m_view->searchField()->text(), QString());
        QVERIFY(m_store->enabledCategories().contains(TimelineCategory::Prompts));
        QCOMPARE(m_state->focusPromptId(), std::nullopt);
        const std::optional<QString> selected = m_state->selection();
        QVERIFY(selected);
        const QModelIndex turn = m_view->model()->indexOfId(*selected);
        QVERIFY(turn.isValid());
        QCOMPARE(turn.siblingAtColumn(TimelineTreeModel::Summary).data().toString(), QStringLiteral("Generated prompt 35"));
        QVERIFY(m_view->tree()->isExpanded(turn));
        QVERIFY(m_view->tree()->selectionModel()->isRowSelected(turn.row(), turn.parent()));

        m_resumePause();
        QTRY_COMPARE(m_view->tree()->indexAt(QPoint(1, 1)), turn);
    }

    void focusGivesUpAfterTwentyPages()
    {
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("generated-2300"));
        makeView(QStringLiteral("generated-2300"));
        m_state->setSearch(QStringLiteral("keep"));
        m_state->setFocusPromptId(QStringLiteral("generated-prompt-215"));
        QTRY_COMPARE(m_state->focusPromptId(), std::nullopt);
        QCOMPARE(requestedOffsets().size(), 21);
        QCOMPARE(m_state->search(), QStringLiteral("keep"));
        QCOMPARE(m_state->selection(), std::nullopt);
        QCOMPARE(m_pauses, 0);
    }

    void focusScrollsOnlyALivingView()
    {
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("generated-300"));
        makeView(QStringLiteral("generated-300"));
        m_state->setFocusPromptId(QStringLiteral("generated-prompt-5"));
        QTRY_COMPARE(m_pauses, 1);
        m_view.reset();
        m_resumePause();
        // The awaiting task runs on as soon as the pause ends: it finds its view gone and
        // touches nothing.
        QTRY_COMPARE(m_resumed, 1);
        QVERIFY(m_state->selection());
    }

    void failedFirstPageOffersRetry()
    {
        m_service->setFailure(kOperation, {.status = 500, .body = "{}"}, 1);
        makeView(kLongSession);
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Error);
        auto *error = m_view->loadState()->findChild<ErrorStateView *>();
        QVERIFY(error && error->isVisible());
        const QStringList texts = [&] {
            QStringList all;
            for (QLabel *label : error->findChildren<QLabel *>())
                all << label->text();
            return all;
        }();
        QVERIFY(texts.contains(QStringLiteral("Couldn't Load")));
        QVERIFY(!m_view->statusBar()->isVisible());
        QVERIFY(m_view->chips()->isVisible());
        saveRendering(QStringLiteral("error"));

        QTest::mouseClick(buttonWithText(error, QStringLiteral("Retry")), Qt::LeftButton);
        QTRY_COMPARE(m_view->loadState()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 0}));
    }

    void failedFurtherPageShowsTheBanner()
    {
        makeView(kLongSession);
        m_service->setFailure(kOperation, {.status = 500, .body = "{}"}, 1);
        QTest::mouseClick(m_view->statusBar()->loadMoreButton(), Qt::LeftButton);
        QTRY_VERIFY(m_view->loadMoreBanner());
        auto *retry = m_view->loadMoreBanner()->findChild<QAbstractButton *>(QStringLiteral("bannerRetryButton"));
        QVERIFY(retry && retry->isVisible());
        QCOMPARE(retry->text(), QStringLiteral("Retry"));
        QCOMPARE(m_view->loadMoreBanner()->message(), m_store->events().loadMoreError()->message());
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), QStringLiteral("100 of 340 events loaded"));
        QVERIFY(m_view->model()->rowCount() > 0);
        saveRendering(QStringLiteral("load-more-error"));

        auto *dismiss = m_view->loadMoreBanner()->findChild<QAbstractButton *>(QStringLiteral("bannerDismissButton"));
        QVERIFY(dismiss);
        QCOMPARE(dismiss->text(), QStringLiteral("Dismiss"));
        QTest::mouseClick(dismiss, Qt::LeftButton);
        QTRY_VERIFY(!m_view->loadMoreBanner());
        QVERIFY(!m_store->events().loadMoreError());
        QVERIFY(m_view->model()->rowCount() > 0);
    }

    void aLongerSessionRebuildsQuickly()
    {
        makeView(QStringLiteral("generated-3000"), false);
        loadAllEvents();
        QCOMPARE(m_store->events().state().value()->size(), std::size_t(3000));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QCOMPARE(m_view->model()->rowCount(), 300);

        // Each input change rebuilds the rows once: collapse all, a search, a category.
        QSignalSpy resets(m_view->model(), &QAbstractItemModel::modelReset);
        QSignalSpy layouts(m_view->model(), &QAbstractItemModel::layoutChanged);
        m_view->viewOptionsButton()->menu()->findChild<QAction *>(QStringLiteral("collapseAllTurns"))->trigger();
        m_view->searchField()->setText(QStringLiteral("Generated prompt 299"));
        answerSearches();
        QCOMPARE(m_view->model()->rowCount(), 1);
        m_view->searchField()->clear();
        m_store->toggleCategory(TimelineCategory::Api);
        QCOMPARE(m_view->model()->rowCount(), 300);
        // Four changes (a search typed, answered and cleared, and a category): a rebuild per row
        // instead of per change counts in the hundreds.
        QVERIFY2(resets.count() + layouts.count() <= 4,
                 qPrintable(QStringLiteral("%1 resets, %2 layout changes").arg(resets.count()).arg(layouts.count())));
        QVERIFY(!m_view->tree()->isExpanded(m_view->model()->index(299, 0)));
    }

    void aShownTabGrowsItsRowsPerPage()
    {
        // While the tab is shown, each loaded page adds its rows to the table instead of
        // replacing them all (a reset per page made streaming a long session quadratic): the
        // selection, a collapsed turn and the top row stay, and the new turns come expanded.
        const QString session = QStringLiteral("generated-500");
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, session);
        makeView(session);
        TimelineTreeModel *model = m_view->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView *tree = m_view->tree();
        QCOMPARE(model->rowCount(), 10);
        const QString collapsedId = model->index(1, 0).data(TimelineTreeModel::RowIdRole).toString();
        tree->collapse(model->index(1, 0));
        const QString selectedId = model->index(3, 0, model->index(2, 0)).data(TimelineTreeModel::RowIdRole).toString();
        m_state->setSelection(selectedId);
        tree->scrollTo(model->index(4, 0), QAbstractItemView::PositionAtTop);
        const QString topId = tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString();
        QVERIFY(!topId.isEmpty());
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);

        while (m_store->events().nextCursor())
            TestSupport::runTask(m_store->events().loadMore());

        QCOMPARE(model->rowCount(), 50);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserts.count(), 4);
        QCOMPARE(m_state->selection(), std::optional(selectedId));
        const QModelIndexList selected = tree->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), qsizetype(1));
        QCOMPARE(selected.first().data(TimelineTreeModel::RowIdRole).toString(), selectedId);
        QVERIFY(!tree->isExpanded(model->indexOfId(collapsedId)));
        QVERIFY(tree->isExpanded(model->index(10, 0)));
        QVERIFY(tree->isExpanded(model->index(49, 0)));
        QCOMPARE(tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString(), topId);
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), TimelineTableRegion::loadedCountText(500, 500));
    }

    void aPageWhileShownChangesOnlyTheRowsFromItsFirstChangedTurn_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QList<int>>("off");
        QTest::addColumn<bool>("joinsAShownTurn");
        QTest::newRow("turns across pages") << kLongSession << QList<int>{} << true;
        QTest::newRow("turns across pages, API off") << kLongSession << QList<int>{int(TimelineCategory::Api)} << true;
        QTest::newRow("whole turns per page, prompts off")
            << QStringLiteral("generated-500") << QList<int>{int(TimelineCategory::Prompts)} << false;
    }

    // A page loaded while the tab is shown re-filters the turns from the first one it changed:
    // the rows before it are neither replaced nor announced, and the rows are those a whole
    // filter of the turns gives.
    void aPageWhileShownChangesOnlyTheRowsFromItsFirstChangedTurn()
    {
        QFETCH(QString, session);
        QFETCH(QList<int>, off);
        QFETCH(bool, joinsAShownTurn);
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, session);
        for (int category : off)
            m_store->toggleCategory(TimelineCategory(category));
        makeView(session);
        TimelineTreeModel *model = m_view->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        // The first turn row each page announced or inserted rows at.
        int touched = INT_MAX;
        const auto turnRow = [](const QModelIndex &index) { return index.parent().isValid() ? index.parent().row() : index.row(); };
        connect(model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &topLeft) { touched = std::min(touched, turnRow(topLeft)); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &parent, int first) {
            touched = std::min(touched, parent.isValid() ? parent.row() : first);
        });
        bool joined = false;
        while (m_store->events().nextCursor()) {
            const std::size_t turnsBefore = m_store->derived().turns.size();
            const std::vector<TimelineFilter::VisibleTurn> shown = model->turns();
            touched = INT_MAX;
            TestSupport::runTask(m_store->events().loadMore());
            const SessionTimelineStore::Derived &derived = m_store->derived();
            joined = joined || derived.firstChangedTurn < turnsBefore;
            const auto firstRow = std::count_if(shown.begin(), shown.end(), [&](const TimelineFilter::VisibleTurn &turn) {
                return turn.index < derived.firstChangedTurn;
            });
            QVERIFY2(touched >= firstRow, qPrintable(QStringLiteral("row %1 touched, %2 kept").arg(touched).arg(firstRow)));
            QVERIFY(touched < INT_MAX);
            QCOMPARE(model->turns(), TimelineFilter::visibleTurns(derived.turns, m_store->enabledCategories()));
        }
        QCOMPARE(joined, joinsAShownTurn);
        QCOMPARE(resets.count(), 0);
    }

    void aHiddenTabRebuildsOnceWhenShown()
    {
        // 20,000 events come in 200 pages. Behind another tab, none of them rebuilds the rows;
        // showing the tab rebuilds them once. A rebuild per page makes the loading quadratic.
        const QString session = QStringLiteral("generated-20000");
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, session);
        makeView(session, false);
        QStackedWidget tabs;
        tabs.resize(1100, 700);
        tabs.addWidget(new QWidget);
        tabs.addWidget(m_view.get());
        const auto release = qScopeGuard([this] { m_view->setParent(nullptr); });
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QSignalSpy rebuilds(m_view->model(), &QAbstractItemModel::modelReset);

        loadAllEvents();
        QCOMPARE(m_store->events().state().value()->size(), std::size_t(20000));
        QCOMPARE(rebuilds.count(), 0);

        tabs.setCurrentWidget(m_view.get());
        QCOMPARE(rebuilds.count(), 1);
        QCOMPARE(m_view->model()->rowCount(), 2000);
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), TimelineTableRegion::loadedCountText(20000, 20000));
    }

    void onlyTheRowsOnScreenAreMeasured()
    {
        // A long session shown, searched, grown by a page and scrolled: the tree measures a few
        // rows, never each of its 1,900 (measuring every row on show took most of a frame and
        // more at 20,000 events).
        const QString session = QStringLiteral("generated-2000");
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, session);
        makeView(session, false);
        TestSupport::runTask(m_store->events().loadIfNeeded());
        for (int page = 0; page < 18; ++page)
            TestSupport::runTask(m_store->events().loadMore());
        auto *delegate = new CountingDelegate(m_view->tree());
        m_view->tree()->setItemDelegate(delegate);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QApplication::processEvents();
        QCOMPARE(allRows(m_view->model()), 1900); // 190 turns, each with its 9 other events
        // Each row on screen is measured once per shown column, and again when the tree lays
        // itself out anew (a page, a search); a frame's worth of rows, not the session's.
        const int onScreen = m_view->tree()->viewport()->height() / 24 + 1;
        const int few = 3 * onScreen * (m_view->model()->columnCount() - 1);
        QVERIFY2(delegate->measured <= few, qPrintable(QString::number(delegate->measured)));

        for (const QString &step : {QStringLiteral("search"), QStringLiteral("page"), QStringLiteral("scroll")}) {
            delegate->measured = 0;
            if (step == QStringLiteral("search")) {
                m_view->searchField()->setText(QStringLiteral("generated"));
                answerSearches();
            }
            else if (step == QStringLiteral("page"))
                TestSupport::runTask(m_store->events().loadMore());
            else
                m_view->tree()->verticalScrollBar()->setValue(m_view->tree()->verticalScrollBar()->maximum());
            m_view->tree()->viewport()->repaint();
            QApplication::processEvents();
            QVERIFY2(delegate->measured <= few, qPrintable(step + QStringLiteral(": ") + QString::number(delegate->measured)));
        }
        QCOMPARE(m_store->events().state().value()->size(), std::size_t(2000));
    }

    void rowHeightsFollowTheFont()
    {
        // The delegate keeps the line height of the font it measured last; another font is
        // measured anew.
        makeView(kLongSession);
        QTreeView *tree = m_view->tree();
        const QModelIndex turn = m_view->model()->index(0, 0);
        QVERIFY(m_view->model()->rowCount(turn) > 0);
        const QModelIndex entry = m_view->model()->index(0, 0, turn);
        QStyleOptionViewItem option;
        option.font = tree->font();
        option.font.setPointSizeF(10);
        const int small = tree->itemDelegate()->sizeHint(option, entry).height();
        option.font.setPointSizeF(40);
        const int large = tree->itemDelegate()->sizeHint(option, entry).height();
        QVERIFY2(large > small + 20, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
        QVERIFY(tree->itemDelegate()->sizeHint(option, turn).height() >= large);
        option.font.setPointSizeF(10);
        QCOMPARE(tree->itemDelegate()->sizeHint(option, entry).height(), small);
    }

    void aSelectionFarAwayIsRevealedMeasuringAScreenful_data()
    {
        QTest::addColumn<QString>("rebuild");
        QTest::addColumn<int>("topTurn");
        QTest::addColumn<int>("selectedTurn");
        QTest::newRow("below, after a cleared search") << QStringLiteral("search") << 0 << 150;
        QTest::newRow("above, after a category shown again") << QStringLiteral("category") << 180 << 10;
    }

    void aSelectionFarAwayIsRevealedMeasuringAScreenful()
    {
        // Rows set anew have no heights yet. A row selected far from the top one is scrolled
        // to, and only the rows around it are measured, not every row between the two.
        QFETCH(QString, rebuild);
        QFETCH(int, topTurn);
        QFETCH(int, selectedTurn);
        const QString session = QStringLiteral("generated-2000");
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, session);
        makeView(session, false);
        TestSupport::runTask(m_store->events().loadIfNeeded());
        for (int page = 0; page < 18; ++page)
            TestSupport::runTask(m_store->events().loadMore());
        auto *delegate = new CountingDelegate(m_view->tree());
        QTreeView *tree = m_view->tree();
        tree->setItemDelegate(delegate);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        if (rebuild == QStringLiteral("search")) {
            m_view->searchField()->setText(QStringLiteral("generated"));
            answerSearches();
            m_view->searchField()->clear();
        } else {
            m_store->toggleCategory(TimelineCategory::Api);
            m_store->toggleCategory(TimelineCategory::Api);
        }
        QApplication::processEvents();
        TimelineTreeModel *model = m_view->model();
        QCOMPARE(allRows(model), 1900);
        tree->scrollTo(model->index(topTurn, 0), QAbstractItemView::PositionAtTop);
        const QString selectedId = model->index(4, 0, model->index(selectedTurn, 0)).data(TimelineTreeModel::RowIdRole).toString();
        QVERIFY(!tree->viewport()->rect().intersects(tree->visualRect(model->indexOfId(selectedId))));

        delegate->measured = 0;
        m_state->setSelection(selectedId);

        const int onScreen = tree->viewport()->height() / 24 + 1;
        const int few = 3 * onScreen * (model->columnCount() - 1);
        QVERIFY2(delegate->measured <= few, qPrintable(QString::number(delegate->measured)));
        const QModelIndexList selected = tree->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), qsizetype(1));
        QCOMPARE(selected.first().data(TimelineTreeModel::RowIdRole).toString(), selectedId);
        QVERIFY(tree->viewport()->rect().contains(tree->visualRect(model->indexOfId(selectedId))));
    }

    void aSearchFindsOnAWorker()
    {
        // The search reads every loaded event off the GUI thread and answers with their rows.
        m_searchOnPool = true;
        makeView(QStringLiteral("generated-2000"));
        while (m_store->events().nextCursor())
            TestSupport::runTask(m_store->events().loadMore());
        QTRY_COMPARE(m_view->model()->rowCount(), 200);
        m_view->searchField()->setText(QStringLiteral("Generated prompt 19"));
        QTRY_COMPARE(allRows(m_view->model()), 11 * 10); // prompts 19 and 190 to 199, with their events
        m_view->searchField()->setText(QStringLiteral("GENERATED PROMPT 199"));
        QTRY_COMPARE(allRows(m_view->model()), 10);
        m_view->searchField()->clear();
        QCOMPARE(m_view->model()->rowCount(), 200);
    }

    void theRowsStayUntilTheSearchAnswers()
    {
        makeView(kLongSession);
        const QStringList before = shownRowIds();
        QSignalSpy resets(m_view->model(), &QAbstractItemModel::modelReset);
        m_view->searchField()->setText(QStringLiteral("zzz-nothing"));
        QApplication::processEvents();
        QCOMPARE(shownRowIds(), before);
        QCOMPARE(resets.count(), 0);
        QVERIFY(!m_view->nothingVisibleView());

        answerSearches();
        QCOMPARE(m_view->model()->rowCount(), 0);
        QVERIFY(m_view->nothingVisibleView());
    }

    void aSupersededSearchIsDropped_data()
    {
        QTest::addColumn<bool>("answeredFirst");
        // Answered before the newer query was typed, its answer still on its way: the GUI
        // drops it. Answered after: the worker stops it and nothing is posted.
        QTest::newRow("answer in flight") << true;
        QTest::newRow("answered late") << false;
    }

    void aSupersededSearchIsDropped()
    {
        QFETCH(bool, answeredFirst);
        makeView(kLongSession);
        QAbstractItemModelTester tester(m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = shownRowIds();
        m_view->searchField()->setText(QStringLiteral("zzz-nothing"));
        QCOMPARE(m_searchJobs.size(), std::size_t(1));
        std::function<void()> older = std::move(m_searchJobs.front());
        m_searchJobs.clear();
        if (answeredFirst)
            older();
        m_view->searchField()->setText(QStringLiteral("bash"));
        if (!answeredFirst)
            older();
        QApplication::processEvents();
        QCOMPARE(shownRowIds(), before);
        QVERIFY(!m_view->nothingVisibleView());

        answerSearches();
        QStringList expected;
        for (const TimelineFilter::VisibleTurn &turn : TimelineFilter::visibleMatchingTurns(
                 m_store->derived().turns, m_store->enabledCategories(), QStringLiteral("bash"), QLocale(QLocale::English))) {
            expected << turn.turn.id;
            for (const TimelineItem &item : turn.items)
                expected << item.id();
        }
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected.size() < before.size());
        QCOMPARE(shownRowIds(), expected);
    }

    // A long session's categories are filtered off the GUI thread: the rows shown stay until
    // the answer replaces them in one layout change, which keeps a collapsed turn collapsed, the
    // selection selected and the top row on top, and expands the turns that come back.
    void aLongSessionsCategoriesAreFilteredOnAWorker()
    {
        m_filterOnWorkerFrom = 0;
        makeView(kLongSession);
        TimelineTreeModel *model = m_view->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView *tree = m_view->tree();
        QVERIFY(model->rowCount() > 4);
        const QString collapsedId = model->index(1, 0).data(TimelineTreeModel::RowIdRole).toString();
        tree->collapse(model->index(1, 0));
        const QString selectedId = model->index(3, 0).data(TimelineTreeModel::RowIdRole).toString();
        m_state->setSelection(selectedId);
        tree->scrollTo(model->index(2, 0), QAbstractItemView::PositionAtTop);
        const QString topId = tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString();
        QStringList changes;
        connect(model, &QAbstractItemModel::modelReset, this, [&changes] { changes << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [&changes] { changes << QStringLiteral("rearranged"); });
        const QStringList before = shownRowIds();

        m_store->toggleCategory(TimelineCategory::Tools);
        QApplication::processEvents();
        QVERIFY(!m_view->chips()->chip(TimelineCategory::Tools)->isChecked());
        QCOMPARE(shownRowIds(), before);
        QCOMPARE(changes, QStringList());
        QCOMPARE(m_searchJobs.size(), std::size_t(1));

        answerSearches();
        QCOMPARE(changes, QStringList{QStringLiteral("rearranged")});
        QVERIFY(shownRowIds() != before);
        QCOMPARE(shownRowIds(), filteredRowIds());
        const auto expectExpansion = [&] {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex turn = model->index(row, 0);
                const bool expanded = model->rowCount(turn) > 0
                    && turn.data(TimelineTreeModel::RowIdRole).toString() != collapsedId;
                QCOMPARE(tree->isExpanded(turn), expanded);
            }
        };
        expectExpansion();
        QCOMPARE(m_state->collapsed(), QSet<QString>{collapsedId});
        const QModelIndexList selected = tree->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), qsizetype(1));
        QCOMPARE(selected.first().data(TimelineTreeModel::RowIdRole).toString(), selectedId);
        QCOMPARE(tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString(), topId);

        // And back: the entries that come back are shown under their expanded turns.
        m_store->toggleCategory(TimelineCategory::Tools);
        QCOMPARE(m_searchJobs.size(), std::size_t(1));
        answerSearches();
        QCOMPARE(changes, (QStringList{QStringLiteral("rearranged"), QStringLiteral("rearranged")}));
        QCOMPARE(shownRowIds(), before);
        expectExpansion();
        QCOMPARE(m_state->selection(), std::optional(selectedId));
        QCOMPARE(tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString(), topId);
    }

    // A search that leaves one turn has the tree forget the others' expansion; when it is
    // cleared they come back expanded, all but the turn the user collapsed, and the forgetting
    // changes nothing the user chose.
    void expansionComesBackAfterASearchNarrowedToOneTurn()
    {
        m_filterOnWorkerFrom = 0;
        makeView(QStringLiteral("generated-3000"), false);
        loadAllEvents();
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        TimelineTreeModel *model = m_view->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView *tree = m_view->tree();
        QCOMPARE(model->rowCount(), 300);
        QTRY_VERIFY(tree->isExpanded(model->index(299, 0)));
        const QString collapsedId = model->index(5, 0).data(TimelineTreeModel::RowIdRole).toString();
        tree->collapse(model->index(5, 0));

        m_view->searchField()->setText(QStringLiteral("Generated prompt 299"));
        answerSearches();
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(tree->isExpanded(model->index(0, 0)));
        m_view->searchField()->clear();
        answerSearches();

        QCOMPARE(model->rowCount(), 300);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex turn = model->index(row, 0);
            QCOMPARE(tree->isExpanded(turn), turn.data(TimelineTreeModel::RowIdRole).toString() != collapsedId);
        }
        QCOMPARE(m_state->collapsed(), QSet<QString>{collapsedId});
    }

    void aSupersededCategoryAnswerIsDropped_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("answeredFirst");
        // Answered before the newer change, its answer still on its way: the GUI drops it.
        // Answered after: the worker stops it and nothing is posted. Changed back before the
        // answer: the rows shown are already those of the categories, and nothing is asked.
        QTest::newRow("a newer change, answer in flight") << int(TimelineCategory::Api) << true;
        QTest::newRow("a newer change, answered late") << int(TimelineCategory::Api) << false;
        QTest::newRow("changed back") << int(TimelineCategory::Tools) << false;
    }

    void aSupersededCategoryAnswerIsDropped()
    {
        QFETCH(int, second);
        QFETCH(bool, answeredFirst);
        m_filterOnWorkerFrom = 0;
        makeView(kLongSession);
        QAbstractItemModelTester tester(m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = shownRowIds();
        m_store->toggleCategory(TimelineCategory::Tools);
        QCOMPARE(m_searchJobs.size(), std::size_t(1));
        std::function<void()> older = std::move(m_searchJobs.front());
        m_searchJobs.clear();
        if (answeredFirst)
            older();
        m_store->toggleCategory(TimelineCategory(second));
        if (!answeredFirst)
            older();
        QApplication::processEvents();
        QCOMPARE(shownRowIds(), before);

        answerSearches();
        QCOMPARE(shownRowIds(), filteredRowIds());
        QCOMPARE(shownRowIds() == before, second == int(TimelineCategory::Tools));
    }

    void rowsBelowTheFirstScreenfulExpandABatchAPass_data()
    {
        QTest::addColumn<bool>("changedBeforeTheLastBatch");
        QTest::newRow("batches run out") << false;
        QTest::newRow("the rows change before they do") << true;
    }

    // The first rows of a long session are expanded down to the screen's at once and the rest
    // in later passes, each laying out the rows once: nothing on screen moves, a collapsed turn
    // stays collapsed, and rows that change meanwhile find every turn expanded.
    void rowsBelowTheFirstScreenfulExpandABatchAPass()
    {
        QFETCH(bool, changedBeforeTheLastBatch);
        makeView(QStringLiteral("generated-3000"), false);
        loadAllEvents();
        const std::vector<TimelineTurn> &turns = m_store->derived().turns;
        QCOMPARE(turns.size(), std::size_t(300));
        const QString collapsedId = turns[290].id;
        m_state->setCollapsed({collapsedId});
        // Shown: the rows are set, and the first turns expanded, before the event loop runs.
        m_view->show();
        TimelineTreeModel *model = m_view->model();
        QTreeView *tree = m_view->tree();
        QCOMPARE(model->rowCount(), 300);
        QVERIFY(tree->isExpanded(model->index(0, 0)));
        QVERIFY(!tree->isExpanded(model->index(299, 0)));

        if (changedBeforeTheLastBatch) {
            m_store->toggleCategory(TimelineCategory::Api);
            QVERIFY(tree->isExpanded(model->index(299, 0)));
        }
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QTRY_VERIFY(tree->isExpanded(model->index(299, 0)));
        QVERIFY(tree->isExpanded(model->index(289, 0)));
        QVERIFY(!tree->isExpanded(model->indexOfId(collapsedId)));
        QCOMPARE(m_state->collapsed(), QSet<QString>{collapsedId});
        QCOMPARE(tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString(), turns.front().id);
    }

    void aLongAnswerShowsLoadingUntilItsTurnsLand()
    {
        // One answer of more events than are grouped at once: the worker groups them while the
        // loading state shows (an empty table would read as "nothing in these categories").
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 200;
        makeStoreAnswering(1, count, count + 100);
        makeView(QStringLiteral("made-up"));
        QAbstractItemModelTester tester(m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m_store->events().state().value()->size(), std::size_t(count));
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Loading);
        QCOMPARE(m_view->model()->rowCount(), 0);
        QVERIFY(!m_view->nothingVisibleView());

        m_derivations.runAll();
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(m_view->model()->rowCount(), (count + 9) / 10);
        QCOMPARE(m_view->model()->turns(),
                 TimelineFilter::visibleTurns(m_store->derived().turns, m_store->enabledCategories()));
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), TimelineTableRegion::loadedCountText(count, count + 100));
    }

    void landingRowsPaintTheTableOnce()
    {
        // The chips' counts that come with the rows wrap them onto a second line, so the header
        // grows and the table shrinks, and the table's first show fits its summary column. Laid
        // out a level per round of the event loop, the table was painted at its old size and
        // again at its new one, and the resized columns once more from a timer; laid out before
        // the frame and repainted with it, the table is painted once.
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 200;
        makeStoreAnswering(1, count, count + 100);
        makeView(QStringLiteral("made-up"), false);
        // Wide enough for the chips on one line with no counts, too narrow with the session's.
        m_view->resize(850, 700);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QTRY_COMPARE(m_derivations.jobs.size(), std::size_t(1));
        QApplication::processEvents();
        const int chipsHeight = m_view->chips()->height();
        PaintCounter paints;
        m_view->tree()->viewport()->installEventFilter(&paints);

        m_derivations.runAll();
        for (int round = 0; round < 5; ++round)
            QApplication::processEvents();
        QVERIFY(m_view->chips()->height() > chipsHeight);
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(paints.count, 1);
    }

    void aLongRefreshKeepsTheRowsUntilItsTurnsLand()
    {
        // A refresh of a long session is grouped on the worker: the rows, the chips' counts and
        // the footer stay those of the events before until its turns land, and a page arriving
        // meanwhile is taken onto them.
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 200;
        const int total = count + 100;
        makeStoreAnswering(1, count, total);
        makeView(QStringLiteral("made-up"));
        m_derivations.runAll();
        QAbstractItemModelTester tester(m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = shownRowIds();
        const TimelineFilter::CategoryCounts countsBefore = m_store->derived().counts;
        const QString footerBefore = m_view->statusBar()->summaryLabel()->text();
        QCOMPARE(footerBefore, TimelineTableRegion::loadedCountText(count, total));

        // Fewer events than before once the page is in, so the footer tells which are counted.
        const int refreshed = count - 150;
        setAnswer(50001, refreshed, total);
        TestSupport::runTask(m_store->events().refresh());
        setAnswer(50001 + refreshed, 100, total);
        TestSupport::runTask(m_store->events().loadMore());
        QCOMPARE(m_store->events().state().value()->size(), std::size_t(refreshed + 100));
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        QCOMPARE(shownRowIds(), before);
        QCOMPARE(m_store->derived().counts, countsBefore);
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), footerBefore);
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Loaded);

        m_derivations.runAll();
        const std::vector<TimelineTurn> expected =
            TimelineTurnBuilder::buildSharedTimelineTurns(*m_store->events().state().value());
        QCOMPARE(m_store->derived().turns, expected);
        QCOMPARE(m_view->model()->turns(), TimelineFilter::visibleTurns(expected, m_store->enabledCategories()));
        QCOMPARE(m_view->model()->index(0, 0).data(TimelineTreeModel::RowIdRole).toString(), expected.front().id);
        QCOMPARE(m_view->statusBar()->summaryLabel()->text(), TimelineTableRegion::loadedCountText(refreshed + 100, total));
        QVERIFY(m_derivations.jobs.empty());
    }

    void skeletonAndEmptyRenderings()
    {
        m_service->setFailure(kOperation, {.delay = std::chrono::milliseconds(400)}, 1);
        makeView(kLongSession, true, false);
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Loading);
        QVERIFY(m_view->findChild<QWidget *>(QStringLiteral("timelineSkeleton"))->isVisible());
        saveRendering(QStringLiteral("skeleton"));
        QTRY_COMPARE(m_view->loadState()->stateKind(), PageStateKind::Loaded);

        m_view.reset();
        m_store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("generated-0"));
        makeView(QStringLiteral("generated-0"));
        QCOMPARE(m_view->loadState()->stateKind(), PageStateKind::Empty);
        QVERIFY(!m_view->statusBar()->isVisible());
        saveRendering(QStringLiteral("no-events"));
    }
};

} // namespace SessionTimelineViewTests

using SessionTimelineViewTests::tst_SessionTimelineView;

QTEST_MAIN(tst_SessionTimelineView)
#include "tst_SessionTimelineView.moc"
