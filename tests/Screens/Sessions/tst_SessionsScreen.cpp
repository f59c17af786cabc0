/*
 * Drives the Sessions screen against a local service double and checks the results: how typed
 * search text, router seeds, header clicks and selections become store queries and the filter
 * variables of FetchCodingAgentSessions requests. Before each test slot, init starts the service
 * and builds the defaults, router and store. After each slot, cleanup tears them down so that each
 * object goes before the things it refers to. The show helper builds the screen on that store,
 * records open and open-in-window signals into lists, and attaches a model tester. By default it
 * also waits for the first load to settle. Some tests also save screenshots or inspect grabbed
 * pixels.
 */
#include "Stores/Sessions/SessionsTestService.h"

#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRouter.h"
#include "Screens/Sessions/SessionInspector.h"
#include "Screens/Sessions/SessionsScreen.h"
#include "Screens/Sessions/SessionsTableModel.h"
#include "Screens/Sessions/SessionTimeRange.h"
#include "Stores/Sessions/ProjectIdentifier.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"
#include "UI/InspectorSplitView.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"

#include "ScreenshotAppearance.h"
#include "TestDefaults.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

namespace SessionsScreenTests {

namespace {

// True only if some QLabel under root has exactly this text and would be visible when root is
// shown. Hidden labels don't count, so a replaced empty-state label must really be hidden for a
// negative check to pass.
bool showsText(const QWidget *root, const QString &text)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->isVisibleTo(root) && label->text() == text; });
}

QJsonObject lastFilter(const SessionsTestService &test)
{
    // A missing "filter" key gives an empty object. QJsonValue::isNull is true only for an
    // explicit JSON null, not for an absent key, so the tests that call isNull on this object
    // require the key to be sent as null.
    return test.variables("FetchCodingAgentSessions").value(QStringLiteral("filter")).toObject();
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    // QVERIFY inside a void helper returns only from the helper, so a failed save is recorded as a
    // failure but the calling test keeps running.
    QVERIFY(Screenshots::save(widget, name));
}

// The rightmost column of `rect` in which the image differs from the cell's background (taken
// at its top-left corner), or -1.
int rightmostInk(const QImage &image, const QRect &rect)
{
    const QRgb background = image.pixel(rect.topLeft());
    // Columns are scanned right to left and each column top to bottom, so the first pixel that
    // differs belongs to the rightmost inked column. For a cell spanning x 100..199 with digits
    // ending at 190, columns 199 down to 191 are read fully before 190 is returned.
    for (int x = rect.right(); x >= rect.left(); --x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test function on one shared object, with init before and
// cleanup after each one. The members below therefore persist across tests unless init or cleanup
// resets them.
class tst_SessionsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadingState();
    void searchIsSentOnReturnOnly();
    void typedProjectTokenBecomesAPath();
    void seedIsUsedOnce();
    void seedLeftWhileHiddenIsTakenWhenShownAgain();
    void headerShowsTitleCountAndToolbar();
    void headerClicksSortThroughTheService();
    void statusBarCounts();
    void primaryActionOpensRoutesOrWindows();
    void menusAndCopy();
    void timeRange();
    void suggestions();
    void chosenSuggestionFiltersByItsTokenOnly_data();
    void chosenSuggestionFiltersByItsTokenOnly();
    void selectionInspector();
    void emptyStates();
    void numbersAreRightAligned_data();
    void numbersAreRightAligned();

private:
    void show(bool waitForLoad = true);
    QTableView *view() const { return m_screen->table()->tableView(); }
    void selectRows(const QList<int> &rows);

    std::unique_ptr<SessionsTestService> m_test;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacRouter> m_router;
    std::unique_ptr<SessionsStore> m_store;
    std::unique_ptr<SessionsScreenContent> m_screen;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Filled in emission order by the openRequested connection made in show, as (session id, tab)
    // pairs.
    QList<std::pair<QString, SessionTab>> m_opened;
    // Session ids from openInWindowRequested, in emission order.
    QStringList m_windows;
    // Handed to the screen through context.modifiers, so the screen reads this value instead of
    // the real keyboard state; it starts as Qt::NoModifier.
    Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
};

void tst_SessionsScreen::init()
{
    m_test = std::make_unique<SessionsTestService>();
    // The service must be running before the store below is built on it; a failed start aborts
    // init and so fails the test.
    QVERIFY(m_test->start());
    m_defaults = std::make_unique<TestDefaults>();
    m_router = std::make_unique<MacRouter>();
    m_store = std::make_unique<SessionsStore>(*m_test->service, SessionsTestService::userId);
    // The lists are members of the one test object, so entries from an earlier test would
    // otherwise leak into the next comparison.
    m_opened.clear();
    m_windows.clear();
}

void tst_SessionsScreen::cleanup()
{
    // Reset order matters: the tester watches the screen's model, the screen refers to the store
    // and router, and the store refers to the service. m_defaults is not reset here; the next init
    // replaces it, after the screen that points at it is gone.
    m_tester.reset();
    m_screen.reset();
    m_store.reset();
    m_router.reset();
    m_test.reset();
}

void tst_SessionsScreen::show(bool waitForLoad)
{
    SessionsTable::Context context;
    context.storage = &m_defaults->defaults();
    context.scene = SceneStorage(m_defaults->defaults(), QStringLiteral("main"));
    context.storagePrefix = QStringLiteral("sessions");
    context.siteHost = QStringLiteral("orvella.dev");
    // A row's web link is a fixed prefix followed by its session id.
    context.webURL = [](const SessionEdgeData &row) {
        return std::optional(QUrl(QStringLiteral("https://orvella.dev/users/mchen/coding-agent/session/") + row.sessionId));
    };
    // Captures this, which is only valid because cleanup destroys the screen before the test
    // object could go away.
    context.modifiers = [this] { return m_modifiers; };
    m_screen = std::make_unique<SessionsScreenContent>(*m_store, *m_router, context);
    connect(m_screen->table(), &SessionsTable::openRequested, this,
            [this](const QString &id, SessionTab tab) { m_opened.append({id, tab}); });
    connect(m_screen->table(), &SessionsTable::openInWindowRequested, this, [this](const QString &id) { m_windows.append(id); });
    // Checks the model's change signals and index consistency for the whole test, so a bad reset
    // or row insertion fails the test even if no assertion looks at it.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_screen->table()->model());
    m_screen->resize(1100, 700);
    m_screen->show();
    // Waits for either loaded rows or an empty result; a failed load satisfies neither and times
    // out.
    if (waitForLoad)
        QTRY_VERIFY(m_store->sessions().state().hasValue() || m_store->sessions().state().isEmpty());
}

void tst_SessionsScreen::selectRows(const QList<int> &rows)
{
    // Clearing first makes the selection exactly the given rows. Rows selects every column of each
    // row, and rows are added in the order given, which some tests vary on purpose.
    view()->clearSelection();
    for (int row : rows)
        view()->selectionModel()->select(view()->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void tst_SessionsScreen::loadingState()
{
    // A 3 s delay on one FetchCodingAgentSessions call keeps the first load pending. show(false)
    // skips the wait for the load, so the screen can be checked while it is still loading.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(3000);
    m_test->double_->setFailure(QStringLiteral("FetchCodingAgentSessions"), slow, 1);
    show(false);
    QTRY_COMPARE(m_test->requests("FetchCodingAgentSessions").size(), 1);
    QCOMPARE(m_screen->table()->loadStateView()->stateKind(), PageStateKind::Loading);
    // No count is known yet, so the header subtitle stays empty instead of showing a zero.
    QVERIFY(m_screen->subtitle().isEmpty());
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-loading"));
}

void tst_SessionsScreen::searchIsSentOnReturnOnly()
{
    show();
    QCOMPARE(m_test->requests("FetchCodingAgentSessions").size(), 1);
    QLineEdit *edit = m_screen->searchField()->lineEdit();
    QTest::keyClicks(edit, QStringLiteral("crash"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Had typing queried, every keystroke would have sent a request before this one.
    QTRY_VERIFY(!m_store->isApplyingQuery() && m_store->query().prompt == QStringLiteral("crash"));
    // Exactly two requests: the initial load and the one sent by Return.
    QCOMPARE(m_test->requests("FetchCodingAgentSessions").size(), 2);
    QCOMPARE(lastFilter(*m_test).value(QStringLiteral("prompt")).toString(), QStringLiteral("crash"));

    // Clearing the field drops the prompt at once (the unfiltered list may come from the cache).
    edit->selectAll();
    // With the whole text selected, Backspace empties the field. The prompt must be gone at once,
    // which is why this is QVERIFY rather than QTRY.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(m_store->query().prompt.isEmpty());
    QVERIFY(!m_store->query().isFiltered());
    QTRY_VERIFY(m_store->sessions().state().hasValue());
}

void tst_SessionsScreen::typedProjectTokenBecomesAPath()
{
    show();
    QLineEdit *edit = m_screen->searchField()->lineEdit();
    // Only the project token is left as a label and the edit is emptied, so the "status:ok" part
    // is consumed without a label of its own. The project value goes out as "pwd", with projectId
    // explicitly null.
    QTest::keyClicks(edit, QStringLiteral("project:app status:ok"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(m_test->requests("FetchCodingAgentSessions").size(), 2);
    QCOMPARE(lastFilter(*m_test).value(QStringLiteral("pwd")).toString(), QStringLiteral("app"));
    QVERIFY(lastFilter(*m_test).value(QStringLiteral("projectId")).isNull());
    QCOMPARE(m_screen->searchField()->tokenLabels(), QStringList{QStringLiteral("project:app")});
    QCOMPARE(edit->text(), QString());
}

void tst_SessionsScreen::seedIsUsedOnce()
{
    const QString project = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/payments-api"));
    // The seed carries a project, a host and an agent brand. The request sends the projectId and
    // the brand as clientType "claude_code", while the host is sent as null.
    m_router->setPendingSessionsFilter(SessionsFilterSeed{project, QStringLiteral("devbox-01"), AgentBrand::claude});
    show();
    QTRY_VERIFY(m_store->query().projectId.has_value());
    // The router's pending seed is cleared once the screen takes it, so it cannot be applied a
    // second time.
    QCOMPARE(m_router->pendingSessionsFilter(), std::nullopt);
    QTRY_VERIFY(!m_store->isApplyingQuery());
    const QJsonObject filter = lastFilter(*m_test);
    QCOMPARE(filter.value(QStringLiteral("projectId")).toString(), project);
    QVERIFY(filter.value(QStringLiteral("host")).isNull());
    QCOMPARE(filter.value(QStringLiteral("clientType")).toString(), QStringLiteral("claude_code"));
    // The project token's label shows the last path component, not the full identifier.
    QCOMPARE(m_screen->searchField()->tokenLabels(), QStringList{QStringLiteral("project:payments-api")});
    // Recorded so the next check can prove exactly one more request was sent.
    const auto sent = m_test->requests("FetchCodingAgentSessions").size();

    // A seed left while the screen is shown is taken over at once, and only once.
    m_router->setPendingSessionsFilter(SessionsFilterSeed{std::nullopt, QStringLiteral("devbox-01"), std::nullopt});
    QTRY_COMPARE(m_test->requests("FetchCodingAgentSessions").size(), sent + 1);
    QCOMPARE(m_router->pendingSessionsFilter(), std::nullopt);
    // The new seed replaces the whole query: host is now set, and the clientType from the first
    // seed is sent as null.
    QCOMPARE(lastFilter(*m_test).value(QStringLiteral("host")).toString(), QStringLiteral("devbox-01"));
    QVERIFY(lastFilter(*m_test).value(QStringLiteral("clientType")).isNull());
}

// The screen had been shown once, then another screen became current and left a seed ("Show
// Sessions" in Projects): coming back must filter, not only the very first show.
void tst_SessionsScreen::seedLeftWhileHiddenIsTakenWhenShownAgain()
{
    show();
    // While hidden, the screen must not take the seed, as the check right after setting it shows.
    m_screen->hide();
    const QString project = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/payments-api"));
    m_router->setPendingSessionsFilter(SessionsFilterSeed{project, std::nullopt, std::nullopt});
    QVERIFY(m_router->pendingSessionsFilter());
    m_screen->show();
    // The seed is taken during show itself, without waiting; the query and request that follow are
    // awaited with QTRY.
    QCOMPARE(m_router->pendingSessionsFilter(), std::nullopt);
    QCOMPARE(m_screen->searchField()->tokenLabels(), QStringList{QStringLiteral("project:payments-api")});
    QTRY_COMPARE(m_store->query().projectId, std::optional(project));
    QTRY_VERIFY(!m_store->isApplyingQuery());
    QTRY_COMPARE(lastFilter(*m_test).value(QStringLiteral("projectId")).toString(), project);
}

void tst_SessionsScreen::headerShowsTitleCountAndToolbar()
{
    show();
    ScreenHeader *header = m_screen->header();
    QCOMPARE(header->title(), QStringLiteral("Sessions"));
    // The count reflects the fixture's totalCount, not the number of rows loaded.
    QTRY_COMPARE(header->subtitleLabel()->text(), QStringLiteral("120 sessions"));
    QStringList items;
    // Visible, non-separator toolbar actions in order; the search field's widget action has no
    // objectName, so it appears as an empty string.
    for (QAction *action : header->toolbar()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items << action->objectName();
    }
    // The search field in the toolbar, then Refresh and the inspector toggle.
    QCOMPARE(items, (QStringList{QString(), QStringLiteral("refreshAction"), QStringLiteral("inspectorToggle")}));
    QCOMPARE(m_screen->searchField()->parentWidget(), header->toolbar());
    QAction *toggle = header->toolbar()->actions().last();
    QCOMPARE(toggle, static_cast<QAction *>(m_screen->table()->inspectorToggle()));
    // The inspector starts presented, so one trigger hides both the split view's inspector and its
    // column.
    toggle->trigger();
    QVERIFY(!m_screen->table()->splitView()->isInspectorPresented());
    QVERIFY(!m_screen->table()->inspectorColumn()->isVisible());
}

void tst_SessionsScreen::headerClicksSortThroughTheService()
{
    show();
    // section() returns an optional column position; dereferencing it assumes the tokens column is
    // present in the table.
    const int tokens = *m_screen->table()->model()->section(SessionsTableModel::Column::tokens);
    QHeaderView *header = view()->horizontalHeader();
    // The middle of the tokens header section, in viewport coordinates.
    const QPoint centre(header->sectionViewportPosition(tokens) + header->sectionSize(tokens) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(m_store->query().sortField, SessionsQuery::SortField::tokens);
    // The first click on a column sorts it descending; the second click flips it to ascending.
    QVERIFY(!m_store->query().ascending);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("Sorted by Tokens ↓")));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(m_store->query().ascending);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("Sorted by Tokens ↑")));
    // The sort reaches the service as orderBy, compared as compact JSON.
    QTRY_COMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentSessions").value(QStringLiteral("orderBy"))),
                 QByteArray(R"({"direction":"ASC","field":"TOKENS"})"));
}

void tst_SessionsScreen::statusBarCounts()
{
    // When a total is known it comes first with the loaded count after it; without a total, only
    // the loaded count is shown. One session takes the singular noun.
    QCOMPARE(sessionsSummaryText(50, 120), QStringLiteral("120 sessions · 50 loaded"));
    QCOMPARE(sessionsSummaryText(50, std::nullopt), QStringLiteral("50 sessions"));
    QCOMPARE(sessionsSummaryText(1, 1), QStringLiteral("1 session"));
    show();
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("120 sessions · 50 loaded")));
    // The shorter text is the header subtitle, shown alongside the full status text.
    QVERIFY(showsText(m_screen.get(), QStringLiteral("120 sessions")));
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-no-selection"));
}

void tst_SessionsScreen::primaryActionOpensRoutesOrWindows()
{
    show();
    const auto &rows = m_screen->table()->model()->rows();
    selectRows({0});
    // Return on a single row opens it in place on the summary tab; with Alt it opens a window
    // instead.
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(m_opened, (QList<std::pair<QString, SessionTab>>{{rows[0].sessionId, SessionTab::summary}}));
    QTest::keyClick(view(), Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(m_windows, QStringList{rows[0].sessionId});
    m_windows.clear();
    // With several rows selected, Return opens each in a window, in row order 0, 1, 2 whatever the
    // selection order. It emits no further openRequested, so m_opened still holds only the first
    // open.
    selectRows({2, 0, 1});
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(m_windows, (QStringList{rows[0].sessionId, rows[1].sessionId, rows[2].sessionId}));
    QCOMPARE(m_opened.size(), 1);
}

void tst_SessionsScreen::menusAndCopy()
{
    show();
    const auto &rows = m_screen->table()->model()->rows();
    // The menu has no parent, so the caller owns it. An empty text marks a separator.
    const std::unique_ptr<QMenu> several(m_screen->table()->contextMenu({rows[0], rows[1]}, nullptr));
    QStringList texts;
    for (QAction *action : several->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Open in New Windows", "", "Copy Session IDs"}));
    // Copy joins the session ids with newlines, in the order the rows were passed.
    several->actions().last()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), rows[0].sessionId + QLatin1Char('\n') + rows[1].sessionId);

    const std::unique_ptr<QMenu> one(m_screen->table()->contextMenu({rows[0]}, nullptr));
    texts.clear();
    for (QAction *action : one->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Open", "Open in New Window", "Show Timeline", "", "Show Sessions in This Project",
                                 "Show Sessions on This Machine", "", "Copy Session ID", "Copy Link", "Open on orvella.dev"}));
    // No rows means no menu at all.
    QVERIFY(!m_screen->table()->contextMenu({}, nullptr));

    // The copy shortcut, too, yields row order, even though row 1 was selected first.
    selectRows({1, 0});
    QTest::keySequence(view(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), rows[0].sessionId + QLatin1Char('\n') + rows[1].sessionId);
}

void tst_SessionsScreen::timeRange()
{
    // A fixed locale keeps the formatted text stable across machines.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 5), Qt::LocalTime);
    // When start and end fall on the same day, the end shows only its time.
    QCOMPARE(SessionTimeRange::text(start, start.addSecs(3600), english), QStringLiteral("Mar 4, 9:05 AM – 10:05 AM"));
    // Past midnight the end names its day.
    QCOMPARE(SessionTimeRange::text(start, QDateTime(QDate(2026, 3, 5), QTime(0, 30), Qt::LocalTime), english),
             QStringLiteral("Mar 4, 9:05 AM – Mar 5, 12:30 AM"));
}

void tst_SessionsScreen::suggestions()
{
    show();
    // Nothing is suggested before anything is typed.
    QVERIFY(m_screen->suggestions().empty());
    QTest::keyClicks(m_screen->searchField()->lineEdit(), QStringLiteral("o"));
    // Every machine and project of the loaded rows once, at most eight.
    const auto offered = m_screen->suggestions();
    QCOMPARE(offered.size(), std::size_t(8));
    QSet<QString> ids;
    for (const SearchToken &token : offered)
        ids.insert(token.id());
    QCOMPARE(ids.size(), 8);
    m_screen->searchField()->lineEdit()->selectAll();
    // "PAYMÉNTS" still matches "payments-api", so matching ignores case and the accent on É.
    QTest::keyClicks(m_screen->searchField()->lineEdit(), QStringLiteral("PAYMÉNTS"));
    QCOMPARE(m_screen->suggestions().size(), std::size_t(1));
    QCOMPARE(m_screen->suggestions().front().displayText(), QStringLiteral("project:payments-api"));
    // Typing and suggesting never query the service; only the initial load was sent.
    QCOMPARE(m_test->requests("FetchCodingAgentSessions").size(), 1);
}

void tst_SessionsScreen::chosenSuggestionFiltersByItsTokenOnly_data()
{
    // Each data row runs the test once: choosing the suggestion by mouse click, then by keyboard.
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

// "maya" and the host suggestion used to search for the host and the prompt "maya": No Results.
void tst_SessionsScreen::chosenSuggestionFiltersByItsTokenOnly()
{
    QFETCH(bool, byMouse);
    show();
    QLineEdit *edit = m_screen->searchField()->lineEdit();
    // "mbp" must match at least one host suggestion, which is located below.
    QTest::keyClicks(edit, QStringLiteral("mbp"));
    QListWidget *list = m_screen->searchField()->suggestionList();
    QTRY_VERIFY(list->isVisible());
    const auto offered = m_screen->suggestions();
    const auto host = std::find_if(offered.begin(), offered.end(),
                                   [](const SearchToken &token) { return token.kind == SearchToken::Kind::Host; });
    QVERIFY(host != offered.end());
    const int row = int(host - offered.begin());
    if (byMouse) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    } else {
        // The first Down highlights item 0, so row + 1 presses reach the host's item. For a host
        // at index 2 that is three presses, then Return.
        for (int i = 0; i <= row; ++i)
            QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The chosen token replaces the typed fragment instead of keeping it as a prompt, so the edit
    // is empty and no prompt is sent.
    QCOMPARE(m_screen->searchField()->tokenLabels(), QStringList{host->displayText()});
    QCOMPARE(edit->text(), QString());
    QTRY_COMPARE(m_store->query().host, std::optional(host->value));
    QVERIFY(m_store->query().prompt.isEmpty());
    QTRY_VERIFY(!m_store->isApplyingQuery());
    QVERIFY(lastFilter(*m_test).value(QStringLiteral("prompt")).toString().isEmpty());
}

void tst_SessionsScreen::selectionInspector()
{
    show();
    selectRows({0});
    // The inspector's content type follows the selection: SessionInspector for one row,
    // SessionsSelectionInspector for several.
    QTRY_VERIFY(qobject_cast<SessionInspector *>(m_screen->table()->inspectorContent()));
    QTRY_VERIFY(m_screen->table()->inspectorContent()->isVisible());
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-one-selected"));
    // The one selected session is what the menus' "Open in New Window" opens.
    const auto selected = FocusedValues::of(m_screen.get())->selectedSession();
    QVERIFY(selected);
    QCOMPARE(selected->id, m_screen->table()->selectedSessions().front().sessionId);
    selectRows({0, 1});
    QTRY_VERIFY(qobject_cast<SessionsSelectionInspector *>(m_screen->table()->inspectorContent()));
    // With several rows selected, there is no single focused session.
    QVERIFY(!FocusedValues::of(m_screen.get())->selectedSession());
    QTRY_VERIFY(m_screen->table()->inspectorContent()->isVisible());
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-several-selected"));

    // Two sessions with the same start, lasting 90 s and 30 s; their 120 s total shows as "2m".
    SessionEdgeData a;
    a.startTime = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    a.endTime = a.startTime.addSecs(90);
    SessionEdgeData b = a;
    b.endTime = b.startTime.addSecs(30);
    SessionsSelectionInspector inspector({a, b});
    QVERIFY(showsText(&inspector, QStringLiteral("2 sessions selected")));
    QVERIFY(showsText(&inspector, QStringLiteral("2m")));

    // Space hides and shows the inspector; Escape clears the selection, then hides it.
    QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(!m_screen->table()->splitView()->isInspectorPresented());
    QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(m_screen->table()->splitView()->isInspectorPresented());
    QTest::keyClick(view(), Qt::Key_Escape);
    // The first Escape only clears the selection; the inspector stays presented until the second
    // Escape.
    QVERIFY(!view()->selectionModel()->hasSelection());
    QVERIFY(m_screen->table()->splitView()->isInspectorPresented());
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!m_screen->table()->splitView()->isInspectorPresented());
    // Hiding is persisted under "sessions.inspector" in the "main" scene, so reading it back with
    // a default of true must give false.
    QCOMPARE(SceneStorage(m_defaults->defaults(), QStringLiteral("main")).layoutFlag(QStringLiteral("sessions.inspector"), true),
             false);
}

void tst_SessionsScreen::emptyStates()
{
    // QJsonObject values are copies, so each nested level is edited and then written back up to
    // the body before the response is replaced.
    QJsonObject body = m_test->double_->fixture(QStringLiteral("FetchCodingAgentSessions"));
    QJsonObject data = body[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject search = otel[QStringLiteral("sessionSearch")].toObject();
    // Zero edges and a totalCount of 0 make the service report no sessions at all.
    search[QStringLiteral("edges")] = QJsonArray{};
    search[QStringLiteral("totalCount")] = 0;
    otel[QStringLiteral("sessionSearch")] = search;
    user[QStringLiteral("aiCodeOtel")] = otel;
    data[QStringLiteral("fetchUser")] = user;
    body[QStringLiteral("data")] = data;
    m_test->double_->setOperationResponse(QStringLiteral("FetchCodingAgentSessions"), body);

    show();
    // With no filter, an empty result shows "No Sessions Yet"; once a prompt is applied, the same
    // empty result shows "No Results" instead.
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No Sessions Yet")));
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-empty"));
    QLineEdit *edit = m_screen->searchField()->lineEdit();
    QTest::keyClicks(edit, QStringLiteral("auth"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No Results")));
    QVERIFY(!showsText(m_screen.get(), QStringLiteral("No Sessions Yet")));
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-filtered-empty"));
}

} // namespace SessionsScreenTests

using SessionsScreenTests::tst_SessionsScreen;

// Defined outside the namespace through the using declaration; it adds light and dark runs of the
// alignment test.
void tst_SessionsScreen::numbersAreRightAligned_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_SessionsScreen::numbersAreRightAligned()
{
    QFETCH(bool, dark);
    // The appearance is switched before show so that the table is built and painted in it.
    setScreenshotAppearance(dark);
    show();
    QTRY_VERIFY(view()->model()->rowCount() > 0);
    // Removing the selection and current index keeps highlight colours out of the cells, whose
    // top-left pixel is taken as background.
    view()->clearSelection();
    view()->setCurrentIndex({});
    const auto *model = qobject_cast<const SessionsTableModel *>(view()->model());
    QVERIFY(model);
    // One grab of the viewport serves every column checked below.
    const QImage image = view()->viewport()->grab().toImage();
    int numeric = 0;
    for (const auto column : {SessionsTableModel::Column::duration, SessionsTableModel::Column::events,
                              SessionsTableModel::Column::tokens, SessionsTableModel::Column::cost}) {
        const std::optional<int> section = model->section(column);
        // Columns that are absent or hidden are skipped; the count makes sure at least one was
        // checked.
        if (!section || view()->isColumnHidden(*section))
            continue;
        ++numeric;
        const QModelIndex index = model->index(0, *section);
        QCOMPARE(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The rectangle is trimmed by 2 px at the top, right and bottom so that grid lines are not
        // taken for ink.
        const QRect cell = view()->visualRect(index).adjusted(0, 2, -2, -2);
        // The number ends at the cell's inset, not somewhere after a left-aligned start.
        QVERIFY2(rightmostInk(image, cell) >= cell.right() - 12,
                 qPrintable(index.data().toString() + QStringLiteral(" ends at %1 in %2..%3")
                                                          .arg(rightmostInk(image, cell))
                                                          .arg(cell.left())
                                                          .arg(cell.right())));
    }
    QVERIFY(numeric > 0);
    saveScreenshot(m_screen.get(), QStringLiteral("sessions-table-") + (dark ? QStringLiteral("dark") : QStringLiteral("light")));
    // Restores the light appearance so that later tests and screenshots start from the default.
    setScreenshotAppearance(false);
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_SessionsScreen)
#include "tst_SessionsScreen.moc"
