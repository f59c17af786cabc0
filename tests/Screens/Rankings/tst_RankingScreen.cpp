/*
 * UI tests for the ranking screen, each run against a fresh service double through
 * RankingScreenFixture. init starts the fixture and takes the ranking store from its registry.
 * show builds a RankingView over that store, the fixture's router and context, and records profile
 * requests in the fixture. Tests drive the scope buttons, chips, inspector, menus and window size,
 * then check the widgets, the router, the scene storage and the requests the double saw, saving
 * screenshots along the way. cleanup must drop the view, then the store, then stop the fixture, so
 * that no view outlives the store it shows.
 */
#include "RankingScreenFixture.h"

#include "Screens/Rankings/GlobalBoardView.h"
#include "Screens/Rankings/RankingBoardsLayout.h"
#include "Screens/Rankings/RankingPodium.h"
#include "Screens/Rankings/RankingSkeleton.h"
#include "Screens/Rankings/RankingTable.h"
#include "Screens/Rankings/RankingTableModel.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/ChoiceChips.h"
#include "UI/DashboardCard.h"
#include "UI/CurrentResourceRefresh.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/TableCellDelegate.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class tst_RankingScreen : public QObject
{
    Q_OBJECT

private:
    // One fixture is shared by every test, so init must clear whatever the previous test recorded
    // in it.
    RankingScreenFixture m_fixture;
    std::shared_ptr<RankingStore> m_store;
    std::unique_ptr<RankingView> m_view;

    // Each call makes a new view, dropping any earlier one. Its profileRequested signal is
    // appended to the fixture's list, which the profile tests read.
    void show()
    {
        m_view = std::make_unique<RankingView>(*m_store, *m_fixture.router, m_fixture.rankingContext());
        connect(m_view.get(), &RankingView::profileRequested, this,
                [this](const QString &login) { m_fixture.openedProfiles << login; });
        // 1100 by 760 is the wide layout: inspector shown and the agents' boards side by side.
        m_view->resize(1100, 760);
        m_view->show();
    }
    // True once the view's resource holds a value, which is what the QTRY_VERIFY waits on after
    // show.
    bool loaded() const { return m_view->resource().state().hasValue(); }
    void showGlobalBoard()
    {
        show();
        // Clicking the global scope button is what switches the view to the global board.
        m_view->scopeButton(RankingSection::global)->click();
    }
    // The board's card of that title and the daily chart in it.
    DailyBarChart *globalChart(const QString &title) const
    {
        // Matches a card by the text of its header's title label, then looks for a chart with the
        // expected object name inside it. Gives nullptr if no card has that title.
        for (DashboardCard *card : m_view->findChildren<DashboardCard *>()) {
            if (card->header() && card->header()->titleLabel()->text() == title)
                return card->findChild<DailyBarChart *>(QStringLiteral("globalDailyChart"));
        }
        return nullptr;
    }
    // The chart and the series' totals under it share the card without overlapping.
    static bool chartSitsAboveItsTotals(const DailyBarChart *chart)
    {
        // The totals list is looked up among the chart's sibling widgets. The strict comparison
        // means the two may not share even one pixel row, and the list must also lie fully inside
        // the card.
        const QWidget *list = chart->parentWidget()->findChild<QWidget *>(QStringLiteral("globalSeriesList"));
        return list && list->isVisible() && chart->geometry().bottom() < list->geometry().top()
               && chart->parentWidget()->rect().contains(list->geometry());
    }
    // "yyyy-MM-dd series=value …" per bar, in the chart's order.
    static QStringList chartDays(const DailyBarChartModel &model)
    {
        QStringList days;
        for (const DailyStack &stack : model.stacks) {
            // Unlike the chart-model test, this uses the local date of each stack, which is what
            // the chart shows on screen.
            QString day = stack.date.date().toString(Qt::ISODate);
            for (const DailyStack::Segment &segment : stack.segments)
                day += QStringLiteral(" %1=%2").arg(segment.series).arg(segment.value);
            days << day;
        }
        return days;
    }
    // Builds a series board as the service would answer it, with GraphQL __typename fields. Each
    // series' total is the sum of its points.
    static QJsonObject seriesBoard(const QList<QPair<QString, QList<QPair<QString, double>>>> &series)
    {
        QJsonArray list;
        for (const auto &[key, points] : series) {
            QJsonArray days;
            double total = 0;
            for (const auto &[date, value] : points) {
                days.append(QJsonObject{{"__typename", "GlobalPoint"}, {"date", date}, {"value", value}});
                total += value;
            }
            list.append(QJsonObject{{"__typename", "GlobalSeries"}, {"key", key}, {"total", total}, {"points", days}});
        }
        return QJsonObject{{"__typename", "GlobalSeriesBoard"}, {"series", list}};
    }

    QStringList chipTitles() const
    {
        QStringList titles;
        // Every button under the chips counts, in the order findChildren returns them.
        for (QAbstractButton *chip : m_view->chips()->findChildren<QAbstractButton *>())
            titles << chip->text();
        return titles;
    }

private Q_SLOTS:
    void init()
    {
        // If the double cannot listen, start returns false and the test stops here.
        QVERIFY(m_fixture.start());
        m_fixture.openedProfiles.clear();
        m_fixture.opener.opened.clear();
        // The store comes from the registry, so a view built later in the same test shares it.
        m_store = m_fixture.rankingStore();
    }
    void cleanup()
    {
        // Resets the dark appearance that globalBoardRenders may have set, so the next test's
        // screenshots start in light appearance.
        setScreenshotAppearance(false);
        m_view.reset();
        m_store.reset();
        m_fixture.stop();
    }

    // With nothing chosen in the router, the screen opens on the personal scope with Commands
    // selected.
    void opensOnPersonalCommands()
    {
        show();
        QVERIFY(m_view->scopeButton(RankingSection::personal)->isChecked());
        QCOMPARE(chipTitles(), (QStringList{"AI Usage", "Commands", "Time", "Tokens", "Cost"}));
        QCOMPARE(m_view->chips()->selection().toInt(), int(RankingCategory::commands));
        // Saved before waiting, so this screenshot shows the loading state.
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-loading")));
        QTRY_VERIFY(loaded());
        // Exactly one FetchRanking request: opening the screen must not load twice.
        QCOMPARE(m_fixture.requests("FetchRanking").size(), 1);
        QCOMPARE(m_view->footerNote()->text(), QStringLiteral("Rankings update daily based on the last 30 days."));
        // Twenty commands rows: a podium of three over a table of the other seventeen.
        QVERIFY(m_view->boardsLayout()->podium());
        // The first card in the podium's order is second place, not first.
        QCOMPARE(m_view->boardsLayout()->podium()->cards().front()->row().rank, 2);
        // The table holds every row of the board except the three shown on the podium.
        QCOMPARE(m_view->boardsLayout()->boardViews().front()->table()->rankingModel()->rowCount(),
                 int(m_view->boards().front().rows.size()) - 3);
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-loaded")));
    }

    // "About Rankings" was a text button opening a frameless grey box over the table: it is an
    // info icon whose popover is a framed panel 320 wide inside its padding.
    void aboutIsAnInfoButtonWithAFramedPopover()
    {
        show();
        QTRY_VERIFY(loaded());
        auto *about = m_view->findChild<QToolButton *>(QStringLiteral("aboutRankingsButton"));
        QVERIFY(about);
        QCOMPARE(about->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!about->icon().isNull());
        // The button being narrower than its own text would need shows that it draws only the
        // icon.
        QVERIFY(about->width() < about->fontMetrics().horizontalAdvance(about->text()));
        QCOMPARE(about->toolTip(), QStringLiteral("About Rankings"));
        about->click();
        auto *popover = m_view->findChild<QFrame *>(QStringLiteral("rankingAboutPopover"));
        QVERIFY(popover);
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(popover->frameWidth() > 0);
        // 320 for the content plus 16 of padding on each side.
        QCOMPARE(popover->width(), 320 + 2 * 16);
        QVERIFY(Screenshots::save(popover, QStringLiteral("ranking-about-popover")));
        // Closed here so the popover is not left open when cleanup drops the view.
        popover->close();
    }

    // The header holds the scope picker, "Jump to Me", the share menu, Refresh and the inspector
    // toggle in that order, and View › Show Inspector acts on the column.
    void headerCarriesTheScreensToolbar()
    {
        show();
        QTRY_VERIFY(loaded());
        QCOMPARE(m_view->header()->title(), QStringLiteral("Ranking"));
        // Only the prefix is checked, because the time that follows depends on when the board was
        // fetched.
        QVERIFY(m_view->header()->subtitleLabel()->text().startsWith(QStringLiteral("Last 30 days · Updated ")));
        QStringList items;
        // Separators are skipped. An action without a name is a widget action, so the name of the
        // widget shown for it is used instead.
        for (QAction *action : m_view->header()->toolbar()->actions()) {
            if (!action->isSeparator())
                items << (action->objectName().isEmpty()
                              ? m_view->header()->toolbar()->widgetForAction(action)->objectName()
                              : action->objectName());
        }
        QCOMPARE(items, (QStringList{"rankingScopePicker", "jumpToMeAction", "shareMenu", "refreshAction",
                                     "inspectorToggle"}));

        // The View menu's inspector command reaches the view through FocusedValues; toggling it
        // must both hide the column and store false in the window's scene.
        FocusedValues *values = FocusedValues::of(m_view.get());
        QVERIFY(values->inspectorAction());
        values->inspectorAction()->toggle();
        QVERIFY(!m_view->splitView()->column()->isVisible());
        // The default given is true, so this passes only if false was actually written.
        QVERIFY(!m_fixture.scene().layoutFlag(RankingView::inspectorKey, true));
        values->inspectorAction()->toggle();
        QVERIFY(m_view->splitView()->column()->isVisible());
    }

    // Each window keeps its own choice.
    void inspectorIsKeptPerWindow()
    {
        show();
        RankingView::Context second = m_fixture.rankingContext();
        // A second window with its own scene key, "main-2", sharing the same defaults.
        second.scene = SceneStorage(m_fixture.defaults->defaults(), QStringLiteral("main-2"));
        RankingView other(*m_store, *m_fixture.router, second);
        // Turning the inspector off in the main window must not change the other window.
        m_view->setShowsInspector(false);
        QVERIFY(other.showsInspector());
        // A view reopened on the main scene reads the stored choice back.
        RankingView reopened(*m_store, *m_fixture.router, m_fixture.rankingContext());
        QVERIFY(!reopened.showsInspector());
    }

    // An answer without rows is the empty state, not a table of headers alone.
    void emptyAnswerShowsNoRankingsYet()
    {
        // The double is set to answer FetchRanking with zero rankings and no edges.
        m_fixture.service->setOperationResponse(
            QStringLiteral("FetchRanking"),
            QJsonObject{{"data", QJsonObject{{"ranking", QJsonObject{{"__typename", "Rankings"}, {"count", 0},
                                                                       {"edges", QJsonArray{}}}}}}});
        show();
        QTRY_COMPARE(m_view->loadStateView()->stateKind(), PageStateKind::Empty);
        // No boards layout is built for an empty answer.
        QVERIFY(!m_view->boardsLayout());
        QStringList texts;
        // Only visible labels count, so hidden labels of other states in the load view cannot
        // satisfy the check.
        for (QLabel *label : m_view->loadStateView()->findChildren<QLabel *>()) {
            if (label->isVisible())
                texts << label->text();
        }
        QVERIFY2(texts.contains(QStringLiteral("No Rankings Yet")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Rankings update daily from the last 30 days of activity.")));
    }

    // At the main window's smallest detail width the podium's cards and the value column stay
    // whole: the inspector steps aside, and returns when there is room.
    void narrowWindowKeepsTheBoardWhole()
    {
        show();
        QTRY_VERIFY(loaded());
        // 660 is too narrow for the inspector column beside the boards.
        m_view->resize(660, 600);
        QTRY_VERIFY(!m_view->splitView()->column()->isVisible());
        // The stored preference stays on. The column is only hidden while there is no room, which
        // is why it returns at the end.
        QVERIFY(m_view->showsInspector());
        RankingBoardsLayout *boards = m_view->boardsLayout();
        const QWidget *viewport = boards->parentWidget();
        // The viewport must be at least the layout's minimum width, so the board fits without the
        // horizontal scroll bar.
        QTRY_VERIFY(viewport->width() >= boards->minimumSizeHint().width());
        auto *area = qobject_cast<QScrollArea *>(viewport->parentWidget());
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        // The toolbar keeps Refresh and the inspector toggle on screen, not in its overflow menu.
        QToolBar *toolbar = m_view->header()->toolbar();
        // Both the Refresh command's action and the inspector toggle must have a visible widget in
        // the toolbar.
        for (QAction *action : {m_view->refresh()->command()->action(), static_cast<QAction *>(m_view->inspectorToggle())}) {
            const QWidget *button = toolbar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->objectName()));
        }
        for (QWidget *card : boards->podium()->cards()) {
            // Each card's top-right corner is mapped into viewport coordinates; if it lies
            // outside, the card is clipped. The message prints the geometry for diagnosis.
            const QRect onViewport(card->mapTo(viewport, QPoint(0, 0)), card->size());
            QVERIFY2(viewport->rect().contains(onViewport.topRight()),
                     qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7 of %8")
                                    .arg(card->objectName()).arg(onViewport.x()).arg(onViewport.y())
                                    .arg(onViewport.width()).arg(onViewport.height()).arg(viewport->width())
                                    .arg(viewport->height()).arg(m_view->width())));
        }
        RankingTable *table = boards->boardViews().front()->table();
        // The right edge of the last column must lie inside the table's viewport, so the value
        // column is not cut off.
        const int last = table->model()->columnCount() - 1;
        QVERIFY(table->horizontalHeader()->sectionViewportPosition(last) + table->horizontalHeader()->sectionSize(last)
                <= table->viewport()->width());
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-narrow")));
        // Widening again must bring the inspector column back on its own.
        m_view->resize(1100, 760);
        QTRY_VERIFY(m_view->splitView()->column()->isVisible());
    }

    // The two agents' boards stand side by side only where each still shows the user's name
    // whole before its star and "You" capsule; narrower, they stand one above the other. (At
    // the main window's least width they stood side by side and read "Maya … ★ You".)
    void dualBoardsKeepNamesWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // At 1100 the boards stand side by side; at 676 they must stack.
        QTest::newRow("wide") << 1100 << true;
        QTest::newRow("main window at its least") << 676 << false;
    }

    void dualBoardsKeepNamesWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        // The tokens category gives two boards, one per agent, as the size check below confirms.
        m_fixture.router->setRankingCategory(RankingCategory::tokens);
        show();
        QTRY_VERIFY(loaded());
        // The boards take the whole width, as in a main window whose inspector is hidden.
        if (m_view->splitView()->isColumnShown())
            m_view->inspectorToggle()->trigger();
        m_view->resize(width, 600);
        RankingBoardsLayout *boards = m_view->boardsLayout();
        QCOMPARE(boards->boardViews().size(), size_t(2));
        QTRY_COMPARE(boards->isSideBySide(), sideBySide);
        // Wide enough for the old rule, which put the boards side by side from 640 points.
        QVERIFY2(boards->width() >= RankingBoardsLayout::sideBySideWidth, qPrintable(QString::number(boards->width())));
        QVERIFY(Screenshots::saveLightAndDark(m_view.get(), QStringLiteral("ranking-dual-") + QString::number(width)));
        for (RankingBoardView *board : boards->boardViews()) {
            RankingTable *table = board->table();
            // 1842 is the fixture's signed-in user id, so the row must exist in both boards.
            const int row = table->rankingModel()->rowOf(1842);
            QVERIFY(row >= 0);
            // Column 1 is the User column.
            const QModelIndex user = table->model()->index(row, 1);
            auto *delegate = qobject_cast<TableCellDelegate *>(table->itemDelegate());
            // Builds the style option the delegate would paint this cell with, so the capsule
            // rects are computed for the real geometry.
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.font = table->font();
            option.rect = table->visualRect(user);
            const QList<QRectF> capsules = delegate->capsuleRects(option, user);
            QCOMPARE(capsules.size(), 1);
            // The capsule follows the whole name (after the avatar and the star) and ends inside the cell.
            const int name = QFontMetrics(option.font).horizontalAdvance(QStringLiteral("Maya Chen"));
            // The capsule must start after the whole name plus the fixed offsets before and after
            // it; if the name were elided, it would start earlier.
            QVERIFY2(capsules.front().left() >= option.rect.left() + 28 + name + 20,
                     qPrintable(QStringLiteral("capsule at %1, cell from %2").arg(capsules.front().left()).arg(option.rect.left())));
            QVERIFY(capsules.front().right() <= option.rect.right());
            // Each table must be wide enough to show whole rows.
            QVERIFY(table->width() >= table->wholeRowsWidth());
        }
    }

    void loadingShowsOneBoardsSkeleton()
    {
        // A failure with only a delay, applied to one request: the answer arrives 300 ms late,
        // which leaves time to see the loading state.
        ServiceDouble::Failure slow;
        slow.delay = std::chrono::milliseconds(300);
        m_fixture.service->setFailure("FetchRanking", slow, 1);
        show();
        // Checked right after show, before any event processing, so the state must be Loading from
        // the start.
        QCOMPARE(m_view->loadStateView()->stateKind(), PageStateKind::Loading);
        auto *skeleton = m_view->loadStateView()->findChild<RankingSkeleton *>();
        QVERIFY(skeleton);
        QVERIFY(skeleton->isVisible());
        QCOMPARE(skeleton->findChildren<QWidget *>(QStringLiteral("rankingSkeletonPodiumCard")).size(), 3);
        // The list card stands for the ranks under the podium: 4 to 12.
        QStringList ranks;
        auto *list = skeleton->findChild<QWidget *>(QStringLiteral("rankingSkeletonList"));
        QVERIFY(list);
        // Only labels whose whole text parses as an integer are kept, which leaves out the
        // placeholder names.
        for (QLabel *text : list->findChildren<QLabel *>()) {
            bool isNumber = false;
            text->text().toInt(&isNumber);
            if (isNumber)
                ranks << text->text();
        }
        QCOMPARE(ranks, (QStringList{"4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        QTRY_VERIFY(loaded());
        // The same skeleton widget must be hidden once the board has loaded.
        QVERIFY(!skeleton->isVisible());
    }

    void chipsAndScopeWriteTheRouter()
    {
        show();
        // Chip 4 is the fifth in the personal order, Cost.
        m_view->chips()->chip(4)->click();
        QCOMPARE(m_fixture.router->rankingCategory(), RankingCategory::cost);
        // Moving to the team scope keeps the metric and maps it to the team category. Commands has
        // no team version, so its chip goes away.
        m_view->scopeButton(RankingSection::team)->click();
        QCOMPARE(m_fixture.router->rankingCategory(), RankingCategory::teamCost);
        QCOMPARE(chipTitles(), (QStringList{"AI Usage", "Time", "Tokens", "Cost"}));
        // Going back maps the team category to the personal one again.
        m_view->scopeButton(RankingSection::personal)->click();
        QCOMPARE(m_fixture.router->rankingCategory(), RankingCategory::cost);
    }

    void globalBoardHidesThePersonalChrome()
    {
        // The inspector is stored as on, so the test can show that the global scope hides it
        // without changing that choice.
        m_fixture.scene().setLayoutFlag(RankingView::inspectorKey, true);
        show();
        m_view->scopeButton(RankingSection::global)->click();
        QCOMPARE(m_fixture.router->rankingCategory(), RankingCategory::global);
        QVERIFY(!m_view->chips());
        QVERIFY(!m_view->inspectorToggle()->isVisible());
        QVERIFY(!m_view->jumpToMeAction()->isVisible());
        QVERIFY(!m_view->isInspectorPresented());
        QVERIFY(!m_view->splitView()->column()->isVisible());
        // In the global scope the View menu's inspector command is withdrawn.
        QCOMPARE(FocusedValues::of(m_view.get())->inspectorAction(), std::nullopt);
        QCOMPARE(m_view->footerNote()->text(), QStringLiteral("Updated hourly from the last 30 days. Days are UTC."));
        // This call made in the global scope must not overwrite the stored choice; the check after
        // going back proves it.
        m_view->setShowsInspector(false); // as a collapsed column would
        QTRY_VERIFY(loaded());
        QVERIFY(m_view->resource().state().value()->globalBoard());
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-global")));

        m_view->scopeButton(RankingSection::personal)->click();
        // The default given is false, so this passes only if true is still stored.
        QVERIFY(m_fixture.scene().layoutFlag(RankingView::inspectorKey, false));
        QVERIFY(m_view->isInspectorPresented());
        QVERIFY(m_view->splitView()->column()->isVisible());
    }

    // The page ends under its last card (the word cloud): no window's height of blank space.
    void globalBoardEndsAtItsLastCard()
    {
        showGlobalBoard();
        QTRY_VERIFY(loaded());
        // The global board's own scroll area, not the view's.
        auto *scroll = m_view->findChild<GlobalBoardView *>()->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QWidget *words = scroll->widget()->findChild<QWidget *>(QStringLiteral("globalWords"));
        QVERIFY(words);
        // Waits until the content is taller than the viewport, so there is something to scroll to.
        QTRY_VERIFY(scroll->widget()->height() > scroll->viewport()->height());
        // Every word is shown: none is laid out below the cloud's height.
        for (QLabel *word : words->findChildren<QLabel *>())
            QVERIFY2(words->rect().contains(word->geometry()), qPrintable(word->text()));
        // The bottom of the word cloud in the content widget's coordinates.
        const int lastBottom = words->mapTo(scroll->widget(), QPoint(0, words->height())).y();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-global-end")));
        // Less than 80 pixels may be left below the last card.
        QVERIFY2(scroll->widget()->height() - lastBottom < 80,
                 qPrintable(QStringLiteral("%1 below %2").arg(scroll->widget()->height()).arg(lastBottom)));
    }

    void globalBoardDrawsTheDailyChartsOfTheAnswer_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QStringList>("days");

        // Each row names a card and the legend and days it must show from the answer built in the
        // test.
        QTest::newRow("commands") << "Top Commands" << QStringList{"git", "ls"}
                                  << QStringList{"2026-12-01 git=5", "2026-12-02 git=7 ls=3", "2026-12-03 ls=4"};
        QTest::newRow("models") << "Top Models" << QStringList{"gpt-5"} << QStringList{"2026-12-02 gpt-5=900"};
        // Agent keys are shown under display names, and a day with only one agent's value gets one
        // segment.
        QTest::newRow("agents") << "Coding Agents" << QStringList{"Claude Code", "Codex"}
                                << QStringList{"2026-12-01 Claude Code=10 Codex=20", "2026-12-03 Claude Code=30"};
    }

    // Each series card draws the answer's days as a chart, shown as soon as the board arrives:
    // a rendering taken in that turn once came out blank.
    void globalBoardDrawsTheDailyChartsOfTheAnswer()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, legend);
        QFETCH(QStringList, days);

        // One answer with all three series boards and a single word. Each data row checks one card
        // of it.
        const QJsonObject board{
            {"__typename", "GlobalBoard"},
            {"days", 30},
            {"commands", seriesBoard({{"git", {{"2026-12-01", 5}, {"2026-12-02", 7}}}, {"ls", {{"2026-12-02", 3}, {"2026-12-03", 4}}}})},
            {"models", seriesBoard({{"gpt-5", {{"2026-12-02", 900}}}})},
            {"agents", seriesBoard({{"claude_code", {{"2026-12-01", 10}, {"2026-12-03", 30}}}, {"codex", {{"2026-12-01", 20}}}})},
            {"words", QJsonArray{QJsonObject{{"__typename", "GlobalWord"}, {"word", "regex"}, {"count", 9}}}}};
        m_fixture.service->setOperationResponse(QStringLiteral("FetchGlobalBoard"),
                                                QJsonObject{{"data", QJsonObject{{"globalBoard", board}}}});
        showGlobalBoard();
        QTRY_VERIFY(loaded());

        auto *view = m_view->findChild<GlobalBoardView *>();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        DailyBarChart *chart = globalChart(card);
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        // One chart per series card, three in all.
        QCOMPARE(m_view->findChildren<DailyBarChart *>().size(), 3);
        QStringList names;
        for (const ChartSeries &series : chart->model().series)
            names << series.name;
        QCOMPARE(names, legend);
        QCOMPARE(chartDays(chart->model()), days);
        QCOMPARE(chart->model().format, ChartValueFormat::count);
        // The chart must get a real size, at least 180 high, once the layout settles.
        QTRY_VERIFY(chart->width() > 0 && chart->height() >= 180);
        QTRY_VERIFY(chartSitsAboveItsTotals(chart));
    }

    void globalBoardRenders_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The board over the double's month of data, a day of the commands chart hovered; the
    // bars must be there in their series' colours.
    void globalBoardRenders()
    {
        QFETCH(bool, dark);
        // Sets light or dark appearance before the view is built; cleanup resets it.
        setScreenshotAppearance(dark);
        showGlobalBoard();
        // Tall enough for all three cards to get their full height.
        m_view->resize(1100, 1500);
        QTRY_VERIFY(loaded());
        DailyBarChart *chart = globalChart(QStringLiteral("Top Commands"));
        QVERIFY(chart);
        QTRY_VERIFY(chart->height() >= 180 && chart->width() > 400);
        for (const QString &title : {QStringLiteral("Top Commands"), QStringLiteral("Top Models"), QStringLiteral("Coding Agents")})
            QTRY_VERIFY2(chartSitsAboveItsTotals(globalChart(title)), qPrintable(title));
        // The double's default board gives 30 days and 8 commands.
        QCOMPARE(chart->model().stacks.size(), 30);
        QCOMPARE(chart->model().series.size(), 8);

        // Counts the pixels painted in exactly the first series' resolved colour. Over 200 shows
        // its bars were drawn rather than only the axes.
        const QImage bars = chart->grab().toImage();
        const QColor first = chart->model().series.constFirst().color.resolved(chart->palette());
        qsizetype painted = 0;
        for (int y = 0; y < bars.height(); ++y) {
            for (int x = 0; x < bars.width(); ++x)
                painted += bars.pixelColor(x, y).rgb() == first.rgb() ? 1 : 0;
        }
        QVERIFY2(painted > 200, qPrintable(QString::number(painted)));

        const QRectF plot = chart->plotRect();
        // A point 90% of the way across the plot, at its vertical middle, so it lands on one of
        // the last days.
        const QPoint point = QPointF(plot.left() + plot.width() * 0.9, plot.center().y()).toPoint();
        QMouseEvent move(QEvent::MouseMove, point, chart->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move at once, so the readout is checked without waiting.
        QCoreApplication::sendEvent(chart, &move);
        QVERIFY(chart->readoutRect());
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-global-") + (dark ? "dark" : "light")));
    }

    void jumpToMeSelectsTheClaudeCodeRow()
    {
        // The tokens category loads one board per agent, hence two FetchCCTokenRanking requests.
        m_fixture.router->setRankingCategory(RankingCategory::tokens);
        show();
        QTRY_VERIFY(loaded());
        const QList<ServiceDouble::RecordedRequest> requests = m_fixture.requests("FetchCCTokenRanking");
        QCOMPARE(requests.size(), 2);
        // The two boards must hold different rows, so each board is shown from its own request.
        QVERIFY(m_view->boards().at(0).rows != m_view->boards().at(1).rows);
        QVERIFY(m_view->jumpToMeAction()->isVisible());
        m_view->jumpToMeAction()->trigger();
        // The user's row is selected in the first board, and one scroll request is issued.
        QCOMPARE(m_view->selection(), std::optional(RankingSelection{"claude", 1842}));
        QCOMPARE(m_view->scrollRequest(), 1);
        QCOMPARE(m_view->boardsLayout()->boardViews().at(0)->table()->selectedRowId(), std::optional<qint64>(1842));
        // Only the first board's table selects the user's row.
        QCOMPARE(m_view->boardsLayout()->boardViews().at(1)->table()->selectedRowId(), std::nullopt);
        QCOMPARE(m_view->inspector()->presentation(), RankingInspector::Presentation::person);
        // A person selected in the inspector loads that profile once.
        QTRY_COMPARE(m_fixture.requests("FetchPublicProfile").size(), 1);
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-dual-selected")));

        // Selecting in the Codex board moves the selection there.
        RankingTable *codex = m_view->boardsLayout()->boardViews().at(1)->table();
        // Selecting a row in the second table moves the view's selection to that board and clears
        // the first table.
        codex->selectRow(0);
        QCOMPARE(m_view->selection()->boardId, QStringLiteral("codex"));
        QCOMPARE(m_view->boardsLayout()->boardViews().at(0)->table()->selectedRowId(), std::nullopt);
    }

    void teamBoardsHaveNoJumpToMe()
    {
        m_fixture.router->setRankingCategory(RankingCategory::teamAiUsage);
        show();
        QTRY_VERIFY(loaded());
        QVERIFY(!m_view->jumpToMeAction()->isVisible());
        const RankingBoard board = m_view->boards().front();
        // The first row of a team board is selected directly, since there is no Jump to Me here.
        m_view->setSelection(RankingSelection{board.id(), board.rows.front().id});
        QCOMPARE(m_view->inspector()->presentation(), RankingInspector::Presentation::team);
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-team-inspector")));
    }

    void inspectorPlaceholders()
    {
        show();
        QTRY_VERIFY(loaded());
        // Before any selection the inspector shows its no-selection placeholder.
        QCOMPARE(m_view->inspector()->presentation(), RankingInspector::Presentation::noSelection);
        const RankingBoard board = m_view->boards().front();
        const auto anonymous = std::find_if(board.rows.begin(), board.rows.end(), [](const RankingRow &row) {
            return row.isAnonymous;
        });
        QVERIFY(anonymous != board.rows.end());
        // The store count is compared after selecting, to show that no profile store is made for
        // an anonymous row.
        const qsizetype storesBefore = m_fixture.registry->storeCount();
        m_view->setSelection(RankingSelection{board.id(), anonymous->id});
        QCOMPARE(m_view->inspector()->presentation(), RankingInspector::Presentation::anonymous);
        QCOMPARE(m_fixture.registry->storeCount(), storesBefore); // no profile store is made

        // The anonymous row's menu: only the private note and a disabled "Copy Name".
        RankingTable *table = m_view->boardsLayout()->boardViews().front()->table();
        std::unique_ptr<QMenu> menu(table->contextMenu({anonymous->id}, nullptr));
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << action->objectName() + (action->isEnabled() ? "" : "(off)");
        // Both entries are present but disabled.
        QCOMPARE(entries, (QStringList{"privateNote(off)", "copyName(off)"}));
        // The primary action, as on a double click, asks for no profile for an anonymous row.
        table->performPrimaryAction({anonymous->id});
        QVERIFY(m_fixture.openedProfiles.isEmpty());
    }

    void rowMenusAndDoubleClick()
    {
        show();
        QTRY_VERIFY(loaded());
        RankingTable *table = m_view->boardsLayout()->boardViews().front()->table();
        const std::vector<RankingRow> &rows = table->rankingModel()->rows();
        // The first row of a named user, so the profile entries are present in its menu.
        const auto person = std::find_if(rows.begin(), rows.end(), [](const RankingRow &row) {
            return row.isUser() && !row.isAnonymous;
        });
        std::unique_ptr<QMenu> menu(table->contextMenu({person->id}, nullptr));
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{"View Profile", "Copy Profile Link", "Open on orvella.dev", "Copy Name"}));
        // The third entry opens the profile on the web through the fixture's opener, which records
        // the link instead of opening it.
        menu->actions().at(2)->trigger();
        QCOMPARE(m_fixture.opener.opened.size(), 1);
        QVERIFY(m_fixture.opener.opened.first().path().endsWith("/users/" + person->login()));
        // The primary action reaches the host through profileRequested; View Profile then asks a
        // second time.
        table->performPrimaryAction({person->id});
        QCOMPARE(m_fixture.openedProfiles, QStringList{person->login()});
        menu->actions().at(0)->trigger();
        QCOMPARE(m_fixture.openedProfiles, (QStringList{person->login(), person->login()}));
        // Empty space: an empty menu.
        std::unique_ptr<QMenu> none(table->contextMenu({}, nullptr));
        // An empty list of row ids stands for a click on empty space.
        QVERIFY(none->isEmpty());
    }

    // "View Profile" on a podium card and in the inspector reaches the screen's host too.
    void podiumAndInspectorAskForTheProfile()
    {
        show();
        QTRY_VERIFY(loaded());
        QVERIFY(m_view->boardsLayout()->podium());
        const auto &cards = m_view->boardsLayout()->podium()->cards();
        // A podium card for a named user with a login, whose menu has View Profile.
        const auto card = std::find_if(cards.begin(), cards.end(), [](const RankingPodiumCard *card) {
            return card->row().isUser() && !card->row().isAnonymous && !card->row().login().isEmpty();
        });
        QVERIFY(card != cards.end());
        const QString login = (*card)->row().login();
        std::unique_ptr<QMenu> menu((*card)->contextMenu(nullptr));
        auto *view = menu->findChild<QAction *>(QStringLiteral("viewProfile"));
        QVERIFY(view);
        view->trigger();
        QCOMPARE(m_fixture.openedProfiles, QStringList{login});

        // Selecting the same row fills the inspector, whose button must ask for the same login
        // again.
        m_view->setSelection(RankingSelection{m_view->boards().front().id(), (*card)->row().id});
        QCOMPARE(m_view->inspector()->presentation(), RankingInspector::Presentation::person);
        auto *button = m_view->inspector()->findChild<QPushButton *>(QStringLiteral("viewProfileButton"));
        QVERIFY(button);
        button->click();
        QCOMPARE(m_fixture.openedProfiles, (QStringList{login, login}));
    }

    void teamRowMenuOnlyCopiesTheName()
    {
        m_fixture.router->setRankingCategory(RankingCategory::teamCost);
        show();
        QTRY_VERIFY(loaded());
        // The team cost category makes one FetchTeamRankingCost request.
        QCOMPARE(m_fixture.requests("FetchTeamRankingCost").size(), 1);
        RankingTable *table = m_view->boardsLayout()->boardViews().front()->table();
        const qint64 team = m_view->boards().front().rows.back().id;
        std::unique_ptr<QMenu> menu(table->contextMenu({team}, nullptr));
        // A team row's menu has Copy Name alone, and it is enabled.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copy Name"));
        QVERIFY(menu->actions().first()->isEnabled());
        // The primary action on a team row asks for no profile.
        table->performPrimaryAction({team});
        QVERIFY(m_fixture.openedProfiles.isEmpty());
    }

    void failureShowsTheErrorState()
    {
        // An HTTP 500 with an empty JSON body for every FetchRanking request.
        m_fixture.service->setFailure("FetchRanking", ServiceDouble::Failure{500, "{}"});
        show();
        QTRY_COMPARE(m_view->loadStateView()->stateKind(), PageStateKind::Error);
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-error")));
        // The error state carries a message that is not empty.
        QVERIFY(m_view->resource().state().errorMessage().size() > 0);

        // The preset the screen shows when the service has no rankings at all.
        m_view->loadStateView()->setState(PageStateKind::Empty);
        QVERIFY(Screenshots::save(m_view.get(), QStringLiteral("ranking-empty")));
    }
};

QTEST_MAIN(tst_RankingScreen)
#include "tst_RankingScreen.moc"
