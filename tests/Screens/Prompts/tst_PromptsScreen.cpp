/*
 * Qt Test cases for the prompts screen, run against a SessionsTestService double that records each
 * request and can swap responses or delay them. init builds a fresh service and a PromptsStore
 * over it; each test then calls show to build a PromptsScreenContent on that store. The tests
 * drive the screen through typed keys, clicks, menu actions and direct store calls. They check the
 * requests the double received, the labels on show, selection published through FocusedValues, and
 * the geometry of titles, buttons and rows, saving screenshots along the way.
 */
#include "Stores/Sessions/SessionsTestService.h"

#include "Screens/Prompts/KeywordHighlight.h"
#include "Screens/Prompts/PromptsReadingPane.h"
#include "UI/ClampedLabel.h"
#include "Screens/Prompts/PromptsScreen.h"
#include "Screens/Prompts/PromptsSessionList.h"
#include "Platform/ResourceUsagePreference.h"
#include "UI/ChoiceChips.h"
#include "UI/Badges.h"
#include "UI/FocusedValues.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "Screens/Prompts/PromptsSkeleton.h"
#include "Stores/Prompts/PromptsText.h"

#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace PromptsScreenTests {

namespace {

// A label counts only when it is visible relative to root and its text matches exactly, so a label
// under a hidden parent is not counted.
bool showsText(const QWidget *root, const QString &text)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->isVisibleTo(root) && label->text() == text; });
}

// QVERIFY here returns from this helper only, so a failed save is recorded but the calling test
// keeps running.
void saveScreenshot(QWidget *widget, const QString &name)
{
    QVERIFY(Screenshots::save(widget, name));
}

} // namespace

class tst_PromptsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadsAndSelectsTheNewestSession();
    void searchSubmittedTwiceSendsOnce();
    void subtitleNamesTheFilters();
    void copyAllPrompts();
    void emptyStates();
    void loadMoreWhileSavingResources();
    void highlightMarkupEscapesTheText();
    void headerAndSkeleton();
    void selectedSessionOpensInNewWindow();
    void listAndPaneAskForTheSession();
    void longTitlesElide();
    void readingHeaderFitsItsWidth_data();
    void readingHeaderFitsItsWidth();
    void dayHeaderKeepsItsDateWhole();

private:
    // Builds the screen into m_screen, replacing any earlier one, and returns a pointer that
    // m_screen keeps owning.
    PromptsScreenContent *show();

    // Recreated per test by init; the store is built on its service and the screen on the store,
    // which sets the teardown order.
    std::unique_ptr<SessionsTestService> m_test;
    std::unique_ptr<PromptsStore> m_store;
    std::unique_ptr<PromptsScreenContent> m_screen;
    // Its address goes into the screen's context, so it must outlive m_screen; as a member it
    // does.
    FixedResourceUsagePreference m_resources;
    // Session ids from openSessionRequested, appended by the lambda that show connects.
    QStringList m_opened;
};

void tst_PromptsScreen::init()
{
    // A fresh double per test keeps request counts and fixture overrides from leaking between
    // tests.
    m_test = std::make_unique<SessionsTestService>();
    QVERIFY(m_test->start());
    m_store = std::make_unique<PromptsStore>(*m_test->service, SessionsTestService::userId);
    // Cleared here because the lambda in show only appends.
    m_opened.clear();
}

void tst_PromptsScreen::cleanup()
{
    // Reset in reverse order of building: the screen goes before the store it was built on, and
    // the store before the service it was built on.
    m_screen.reset();
    m_store.reset();
    m_test.reset();
}

PromptsScreenContent *tst_PromptsScreen::show()
{
    PromptsContext context;
    context.resourceUsage = &m_resources;
    m_screen = std::make_unique<PromptsScreenContent>(*m_store, context);
    connect(m_screen.get(), &PromptsScreenContent::openSessionRequested, this,
            [this](const QString &id, SessionTab) { m_opened << id; });
    // 1200 × 800 is the size tests start from; the width tests resize after showing.
    m_screen->resize(1200, 800);
    m_screen->show();
    return m_screen.get();
}

// After the first load, the front of the store's list is the one selected, its facts line shows,
// and the open button reports its sessionId, not the list id.
void tst_PromptsScreen::loadsAndSelectsTheNewestSession()
{
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    const PromptsSessionData newest = m_store->sessions().state().value()->front();
    QTRY_COMPARE(m_screen->sessionList()->selection(), newest.id);
    QVERIFY(showsText(m_screen->readingPane(), PromptsReadingPane::factsLine(newest, m_screen->locale())));
    QVERIFY(!m_screen->sessionList()->sectionTitles().isEmpty());
    saveScreenshot(m_screen.get(), QStringLiteral("prompts-loaded"));
    auto *open = m_screen->readingPane()->findChild<QPushButton *>(QStringLiteral("readingOpenSession"));
    QVERIFY(open);
    open->click();
    // Selection is compared by id but the open request carries sessionId, so the two fields are
    // distinct identifiers.
    QCOMPARE(m_opened, QStringList{newest.sessionId});
}

// Typing "auth " and pressing Return sends a second fetch whose prompt filter is "auth" with the
// trailing space gone. Pressing Return again on the same text sends nothing more.
void tst_PromptsScreen::searchSubmittedTwiceSendsOnce()
{
    show();
    // show alone sends the first fetch.
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), 1);
    QTest::keyClicks(m_screen->searchField(), QStringLiteral("auth "));
    QTest::keyClick(m_screen->searchField(), Qt::Key_Return);
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), 2);
    // Waits for the second fetch to settle, holding either sessions or an empty result, before the
    // repeat Return is pressed.
    QTRY_VERIFY(m_store->sessions().state().hasValue() || m_store->sessions().state().isEmpty());
    QTest::keyClick(m_screen->searchField(), Qt::Key_Return);
    // Gives a queued send a chance to go out before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(m_test->requests("FetchUserPrompts").size(), 2);
    QCOMPARE(m_test->variables("FetchUserPrompts")[QStringLiteral("filter")][QStringLiteral("prompt")].toString(),
             QStringLiteral("auth"));
    // Clearing the field drops the keyword at once.
    m_screen->searchField()->clear();
    // Clearing sends a third fetch with no Return key and leaves the store with no keyword.
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), 3);
    QVERIFY(m_store->keyword().isEmpty());
}

// The default subtitle names only the range. After apply, client, range and the quoted keyword are
// joined by middle dots, the header label shows the same text, and the range picker follows the
// store.
void tst_PromptsScreen::subtitleNamesTheFilters()
{
    show();
    QCOMPARE(m_screen->subtitle(), QStringLiteral("Last 30 Days"));
    QVERIFY(TestSupport::runTask(m_store->apply(QStringLiteral("auth"), PromptsClientTypeFilter::codex,
                                                PromptsDateRangeFilter::ninetyDays)).finished);
    QCOMPARE(m_screen->subtitle(), QStringLiteral("Codex · Last 90 Days · “auth”"));
    QVERIFY(showsText(m_screen.get(), QStringLiteral("Codex · Last 90 Days · “auth”")));
    QCOMPARE(m_screen->rangePicker()->currentText(), QStringLiteral("Last 90 Days"));
}

void tst_PromptsScreen::copyAllPrompts()
{
    // Prompts are given as b, a, c; a is five seconds older than b and c, which share a timestamp,
    // and the copied text comes out a, b, c joined by blank lines.
    PromptsSessionData session;
    const QDateTime t(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
    session.prompts = {{2, QStringLiteral("b"), t, std::nullopt, std::nullopt},
                       {1, QStringLiteral("a"), t.addSecs(-5), std::nullopt, std::nullopt},
                       {3, QStringLiteral("c"), t, std::nullopt, std::nullopt}};
    show();
    // The menu is built with no parent, so the unique_ptr owns and deletes it.
    const std::unique_ptr<QMenu> menu(m_screen->sessionList()->contextMenu(session, nullptr));
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    // The empty string is the separator's text.
    QCOMPARE(texts, (QStringList{"Open Session", "Open in New Window", "", "Copy All Prompts"}));
    menu->actions().last()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\n\nb\n\nc"));
}

void tst_PromptsScreen::emptyStates()
{
    // QJsonObject values are copies, so each nested level from sessionSearch back up to the body
    // is written back before the edited body is set as the response.
    QJsonObject body = m_test->double_->fixture(QStringLiteral("FetchUserPrompts"));
    QJsonObject data = body[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject search = otel[QStringLiteral("sessionSearch")].toObject();
    search[QStringLiteral("edges")] = QJsonArray{};
    search[QStringLiteral("totalCount")] = 0;
    search[QStringLiteral("promptsCount")] = 0;
    otel[QStringLiteral("sessionSearch")] = search;
    user[QStringLiteral("aiCodeOtel")] = otel;
    data[QStringLiteral("fetchUser")] = user;
    body[QStringLiteral("data")] = data;
    m_test->double_->setOperationResponse(QStringLiteral("FetchUserPrompts"), body);
    show();
    // With no filters the empty list reads "No Prompts Yet"; once a keyword is searched it reads
    // "No Results".
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No Prompts Yet")));
    saveScreenshot(m_screen.get(), QStringLiteral("prompts-empty"));
    QTest::keyClicks(m_screen->searchField(), QStringLiteral("nothing"));
    QTest::keyClick(m_screen->searchField(), Qt::Key_Return);
    QTRY_VERIFY(showsText(m_screen.get(), QStringLiteral("No Results")));
    const auto sent = m_test->requests("FetchUserPrompts").size();
    // resetFilters sends exactly one more fetch, empties the search field and clears the store's
    // filters.
    m_screen->resetFilters();
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), sent + 1);
    QVERIFY(m_screen->searchField()->text().isEmpty());
    QVERIFY(!m_store->hasActiveFilters());
}

void tst_PromptsScreen::loadMoreWhileSavingResources()
{
    // With reduced resources the load-more button shows and only one fetch is sent on show; one
    // click brings the list to 60 sessions.
    m_resources.setPrefersReducedResources(true);
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    QPushButton *loadMore = m_screen->sessionList()->loadMoreButton();
    QVERIFY(loadMore->isVisibleTo(m_screen.get()));
    QCOMPARE(m_test->requests("FetchUserPrompts").size(), 1);
    loadMore->click();
    QTRY_COMPARE(m_store->sessions().state().value()->size(), std::size_t(60));
}

void tst_PromptsScreen::highlightMarkupEscapesTheText()
{
    // "aaaa" holds two non-overlapping "aa" matches, hence two spans; the tags in the input come
    // out escaped, never as live markup.
    const QString html = keywordHighlightedText(QStringLiteral("<b>aaaa</b>"), QStringLiteral("aa"), Qt::red);
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;")));
    QCOMPARE(html.count(QStringLiteral("<span")), 2);
    QVERIFY(!html.contains(QStringLiteral("<b>")));
}

} // namespace PromptsScreenTests

using PromptsScreenTests::tst_PromptsScreen;

void tst_PromptsScreen::headerAndSkeleton()
{
    // Delaying one FetchUserPrompts reply by 3000 ms keeps the first load pending, so the
    // assertions below see the loading state.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(3000);
    m_test->double_->setFailure(QStringLiteral("FetchUserPrompts"), slow, 1);
    show();
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), 1);
    // The screen's own placeholder, not the generic one.
    QCOMPARE(m_screen->loadStateView()->stateKind(), PageStateKind::Loading);
    // The current view of the load state holds a PromptsSkeleton and is visible during loading.
    QVERIFY(m_screen->loadStateView()->currentView()->findChild<PromptsSkeleton *>());
    QVERIFY(m_screen->loadStateView()->currentView()->isVisible());
    QCOMPARE(m_screen->header()->title(), QStringLiteral("Prompts"));
    QCOMPARE(m_screen->header()->subtitleLabel()->text(), QStringLiteral("Last 30 Days"));
    // The search field and both pickers must be children of the header's toolbar itself.
    const QList<QWidget *> tools{m_screen->searchField(), m_screen->clientPicker(), m_screen->rangePicker()};
    for (QWidget *tool : tools)
        QCOMPARE(tool->parentWidget(), m_screen->header()->toolbar());
    const QList<QAction *> actions = m_screen->header()->toolbar()->actions();
    // A visible action named refreshAction must be on the toolbar.
    QVERIFY(std::any_of(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->isVisible() && action->objectName() == QLatin1String("refreshAction");
    }));
    saveScreenshot(m_screen.get(), QStringLiteral("prompts-loading"));
}

// File › Open in New Window reads the selected session the screen publishes.
void tst_PromptsScreen::selectedSessionOpensInNewWindow()
{
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    const auto *loaded = m_store->sessions().state().value();
    // The published selection starts as the first loaded session and carries its sessionId. It
    // follows setSelection, and becomes empty when the selection is cleared.
    QTRY_VERIFY(FocusedValues::of(m_screen.get())->selectedSession());
    QCOMPARE(FocusedValues::of(m_screen.get())->selectedSession()->id, loaded->front().sessionId);
    m_screen->sessionList()->setSelection(loaded->back().id);
    QCOMPARE(FocusedValues::of(m_screen.get())->selectedSession()->id, loaded->back().sessionId);
    m_screen->sessionList()->setSelection(std::nullopt);
    QVERIFY(!FocusedValues::of(m_screen.get())->selectedSession());
}

// The list's keys and menu and the reading pane's buttons all reach the screen's host.
void tst_PromptsScreen::listAndPaneAskForTheSession()
{
    // The reading pane's open-window button, Alt+Return in the list and the menu's second action
    // each emit openSessionInWindowRequested. Plain Return and the menu's first action emit
    // openSessionRequested.
    show();
    QStringList windows;
    connect(m_screen.get(), &PromptsScreenContent::openSessionInWindowRequested, this,
            [&windows](const QString &id) { windows << id; });
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    const PromptsSessionData newest = m_store->sessions().state().value()->front();
    QTRY_COMPARE(m_screen->sessionList()->selection(), newest.id);

    auto *openWindow = m_screen->readingPane()->findChild<QPushButton *>(QStringLiteral("readingOpenWindow"));
    QVERIFY(openWindow);
    openWindow->click();
    QCOMPARE(windows, QStringList{newest.sessionId});
    // The window button must not also emit openSessionRequested.
    QVERIFY(m_opened.isEmpty());

    auto *list = m_screen->sessionList()->findChild<QListWidget *>();
    QVERIFY(list);
    QTest::keyClick(list, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(windows, (QStringList{newest.sessionId, newest.sessionId}));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_opened, QStringList{newest.sessionId});

    const std::unique_ptr<QMenu> menu(m_screen->sessionList()->contextMenu(newest, nullptr));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 4); // open, open in a window, a separator, copy
    actions.at(1)->trigger();
    QCOMPARE(windows.size(), 3);
    actions.at(0)->trigger();
    QCOMPARE(m_opened, (QStringList{newest.sessionId, newest.sessionId}));
}

// At 700 wide at least one title is cut and ends in U+2026; every title is shown either whole or
// ending in that ellipsis.
void tst_PromptsScreen::longTitlesElide()
{
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    m_screen->resize(700, 600);
    // Waits until the rows with titles are built after the resize.
    QTRY_VERIFY(!m_screen->sessionList()->findChildren<ClampedLabel *>(QStringLiteral("promptSessionTitle")).isEmpty());
    const auto titles = m_screen->sessionList()->findChildren<ClampedLabel *>(QStringLiteral("promptSessionTitle"));
    const bool anyElided = std::any_of(titles.begin(), titles.end(), [](const ClampedLabel *title) {
        return title->shownText() != title->text() && title->shownText().endsWith(QChar(0x2026));
    });
    QVERIFY(anyElided);
    for (const ClampedLabel *title : titles)
        QVERIFY(title->shownText() == title->text() || title->shownText().endsWith(QChar(0x2026)));
}

// Each row runs the reading-header test at one width in one appearance; 675 is used in both light
// and dark.
void tst_PromptsScreen::readingHeaderFitsItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::newRow("default, light") << 1200 << false;
    QTest::newRow("the main window's least, light") << 675 << false;
    QTest::newRow("the main window's least, dark") << 675 << true;
}

// At the narrowest list a day header cut its date mid-number ("日曜日 12…"): the date stays
// whole and the counts give way.
void tst_PromptsScreen::dayHeaderKeepsItsDateWhole()
{
    // At 640 wide each visible, non-empty day date must be at least as wide as its text's advance.
    // The ClampedLabel beside it must end inside their shared parent.
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    m_screen->resize(640, 600);
    QTRY_VERIFY(!m_screen->findChildren<QLabel *>(QStringLiteral("promptDayDate")).isEmpty());
    // Lets pending layout events run so widths reflect the resize.
    QTest::qWait(0);
    int checked = 0;
    for (const QLabel *date : m_screen->findChildren<QLabel *>(QStringLiteral("promptDayDate"))) {
        if (!date->isVisible() || date->text().isEmpty())
            continue;
        ++checked;
        QVERIFY2(date->width() >= date->fontMetrics().horizontalAdvance(date->text()), qPrintable(date->text()));
        const auto *counts = date->parentWidget()->findChild<ClampedLabel *>();
        QVERIFY(counts);
        QVERIFY(counts->geometry().right() < date->parentWidget()->width());
    }
    // Guards against the loop passing with nothing checked.
    QVERIFY(checked > 0);
}

// The title's second line was drawn under the facts line, and the facts line stopped mid-word
// with no ellipsis: the title takes at most two lines above the facts, which end in an ellipsis.
void tst_PromptsScreen::readingHeaderFitsItsWidth()
{
    // Picks the session whose rowTitle is longest so the title is most likely to wrap and cut.
    QFETCH(int, width);
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    show();
    QTRY_VERIFY(m_store->sessions().state().hasValue());
    const PromptsSessionData &longest = *std::max_element(
        m_store->sessions().state().value()->begin(), m_store->sessions().state().value()->end(),
        [](const auto &a, const auto &b) { return PromptsText::rowTitle(a).size() < PromptsText::rowTitle(b).size(); });
    m_screen->sessionList()->setSelection(longest.id);
    m_screen->resize(width, 600);
    auto *title = m_screen->readingPane()->findChild<ClampedLabel *>(QStringLiteral("readingTitle"));
    auto *facts = m_screen->readingPane()->findChild<ClampedLabel *>(QStringLiteral("readingFacts"));
    QTRY_VERIFY(title && facts && title->isVisible());
    // Lets layout settle after the resize before reading geometry.
    QTest::qWait(0);
    QCOMPARE(title->text(), PromptsText::rowTitle(longest));
    // At most two title lines, all above the facts line, which is a single line.
    QVERIFY(title->shownLines().size() <= 2);
    QVERIFY(title->height() >= title->heightForWidth(title->width()));
    QVERIFY(title->geometry().bottom() < facts->geometry().top());
    QCOMPARE(facts->shownLines().size(), 1);
    // Both labels must end inside their parent. A cut label's last shown line must end in U+2026,
    // and that line must fit the label's contents width.
    for (const ClampedLabel *label : {title, facts}) {
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
        const QString last = label->shownLines().constLast();
        QVERIFY2(!label->isElided() || last.endsWith(QChar(0x2026)), qPrintable(last));
        QVERIFY(label->fontMetrics().horizontalAdvance(last) <= label->contentsRect().width());
    }
    // The open buttons keep their whole labels, beside the title or under it.
    const QWidget *pane = m_screen->readingPane();
    // Each button is at least its size hint wide, lies wholly inside the pane, and starts no
    // higher than the title.
    for (const QPushButton *button : pane->findChildren<QPushButton *>()) {
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY(pane->rect().contains(QRect(button->mapTo(pane, QPoint(0, 0)), button->size())));
        QVERIFY(button->mapTo(pane, QPoint(0, 0)).y() >= title->mapTo(pane, QPoint(0, 0)).y());
    }
    // The session list's rows end inside the list, their times whole.
    const QWidget *list = m_screen->sessionList()->findChild<QWidget *>(QStringLiteral("promptsList"));
    // The right edge of each visible row, mapped into the list, must not pass the list's width.
    for (const QWidget *row : m_screen->sessionList()->findChildren<QWidget *>(QStringLiteral("promptSessionRow"))) {
        if (row->isVisible())
            QVERIFY(row->mapTo(list, QPoint(row->width(), 0)).x() <= list->width());
    }
    // Names come out as, for example, prompts-reading-675-dark.
    saveScreenshot(m_screen.get(), QStringLiteral("prompts-reading-%1-%2").arg(width).arg(dark ? u"dark" : u"light"));
    setScreenshotAppearance(false);
}

// Generates main, which runs each private slot in turn with init before and cleanup after.
QTEST_MAIN(tst_PromptsScreen)
#include "tst_PromptsScreen.moc"
