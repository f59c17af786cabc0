/*
 * Widget-level tests of the notifications inbox. init() builds a local service double, a network
 * service with a fixed token, a shell fixture and a NotificationsStore for one account. show()
 * then builds a NotificationsContent over that store with a fixed clock, the UTC zone and,
 * optionally, a manual dwell timer, and routes its open requests to the shell. Each test drives
 * the content through its widgets or the store. It then checks state kinds, texts, menus, the
 * requests the double recorded, and the shell's router and browser links.
 */
#include "Screens/Notifications/NotificationListModel.h"
#include "Screens/Notifications/NotificationReadingPane.h"
#include "Screens/Notifications/NotificationsContent.h"
#include "Screens/Notifications/NotificationsScreen.h"
#include "Screens/Notifications/NotificationsSkeleton.h"
#include "Stores/Notifications/NotificationDwell.h"
#include "Stores/Notifications/NotificationsStore.h"

#include "App/Navigation/MacRouter.h"
#include "Stores/MacStoreRegistry.h"
#include "Services/NetworkService.h"
#include "UI/ContentUnavailableView.h"
#include "UI/ErrorAlert.h"
#include "UI/ErrorBanner.h"
#include "UI/FocusedValues.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentedPicker.h"

#include "ServiceDouble.h"
#include "ShellFixture.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace NotificationsScreenTests {

namespace {

// The account the store is created for; answer() echoes it as the user's id.
constexpr qint64 userId = 1842;
// The fixed clock given to show(); the day sections and row times below are computed against it in
// UTC.
const QDateTime now(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);

// Builds one notification edge in the service's shape. Content is the title plus a suffix, which
// the Copy check relies on; readAt and expiresAt are null.
QJsonObject edge(qint64 id, const QString &title, const QString &createdAt, bool read, const QJsonValue &actionUrl,
                 const QJsonValue &actionText, const QString &type = QStringLiteral("INFO"))
{
    return QJsonObject{{"__typename", "Notification"}, {"id", id}, {"title", title},
                       {"content", title + QStringLiteral(" in full.")}, {"type", type}, {"actionUrl", actionUrl},
                       {"actionText", actionText}, {"read", read}, {"readAt", QJsonValue::Null},
                       {"expiresAt", QJsonValue::Null}, {"createdAt", createdAt}};
}

// Wraps edges into a FetchUserNotifications answer. totalCount is the edge count, while
// unreadCount is set on its own and may disagree with the rows, as markAllNeedsSomethingUnread
// uses.
QJsonObject answer(const QJsonArray &edges, qint64 unread)
{
    const QJsonObject notifications{{"__typename", "NotificationConnection"}, {"edges", edges},
                                    {"totalCount", edges.size()}, {"unreadCount", unread}};
    return QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", userId},
                                                                       {"notifications", notifications}}}}}};
}

// Today, yesterday, earlier this year, last year and undated; two unread.
QJsonArray fiveDays()
{
    const QJsonValue none = QJsonValue::Null;
    // Tests refer to these ids through item(). Id 1 is unread with no link, 2 is read with a site
    // link and no label, 3 is unread with a labelled report link, 4 is read with a labelled link
    // to another host, and 5 has no date.
    return {edge(1, "Quota at 80%", "2026-12-14T09:27:00Z", false, none, none, "WARNING"),
            edge(2, "Plans changed", "2026-12-13T18:05:00Z", true, "https://orvella.dev/plans", none),
            edge(3, "Weekly report ready", "2026-03-02T08:00:00Z", false, "https://orvella.dev/users/maya/report/2026/w/10",
                 "Open Report", "SUCCESS"),
            edge(4, "Webhook failing", "2025-07-04T10:00:00Z", true, "https://status.example.com/incidents/42",
                 "View Status", "ERROR"),
            edge(5, "Welcome to Orvella", "", true, none, none)};
}

// Flattens a menu for comparison: separators become "-" and disabled actions get " (off)", so the
// enabled state is checked along with the text.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// The dwell's wait, ended by the test.
class ManualDwellTimer : public DwellTimer
{
public:
    // Ignores the duration and only keeps the callback, so the dwell fires only when the test
    // calls fire().
    void start(std::chrono::milliseconds, std::function<void()> fire) override { m_fire = std::move(fire); }
    void stop() override { m_fire = {}; }
    // Takes the callback out before running it, so a restart made inside the callback is kept and
    // a second fire without a new start does nothing. Returns whether anything ran.
    bool fire()
    {
        auto fire = std::exchange(m_fire, {});
        if (fire)
            fire();
        return bool(fire);
    }

private:
    // Empty when no wait is pending.
    std::function<void()> m_fire;
};

// The colours of a rendering.
QSet<QRgb> coloursOf(const QImage &image)
{
    // Collects each distinct pixel value; the skeleton test expects exactly two.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

} // namespace

class tst_NotificationsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the locale so day names, month names and 12-hour times match the English texts in the
    // tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void screenSharesTheRegistryStoreAndFollowsTheAccount();
    void loadingShowsTheSkeleton();
    void failedFirstPageRetriesTheLoad();
    void emptyStatesFollowTheFilter_data();
    void emptyStatesFollowTheFilter();
    void daySectionsTimesAndSubtitle();
    void headerHoldsTheFiltersMarkAllAndRefresh();
    void filtersReloadAndLabelTheMenu();
    void rowMenus();
    void readingPaneAndOpening();
    void openingAfterTheDwellMarksOnce();
    void failedMarkShowsTheAlert();
    void markAllNeedsSomethingUnread();
    void pagingAndItsErrorBanner();

private:
    void show(const std::optional<QJsonObject> &body, bool waitForLoad = true);
    int rowOf(qint64 id) const { return m_content->listModel()->rowOfId(id); }
    // Dereferences the model's item without a check, so it is only for ids present in the loaded
    // list.
    const NotificationItem &item(qint64 id) const { return *m_content->listModel()->item(rowOf(id)); }

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<NotificationsStore> m_store;
    std::unique_ptr<NotificationsContent> m_content;
    ManualDwellTimer *m_dwellTimer = nullptr; // owned by the content's dwell, when a test sets it
    // Set by a test before show(). show() moves it into the context and keeps the raw pointer in
    // m_dwellTimer.
    std::unique_ptr<ManualDwellTimer> m_nextDwellTimer;
};

// listen(0) takes a free port. The content is not built here but in show(), so a test can set
// filters, failures and timers first.
void tst_NotificationsScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_shell = std::make_unique<ShellFixture>(true);
    m_store = std::make_unique<NotificationsStore>(*m_network, userId, &m_shell->model->accountStatus());
}

void tst_NotificationsScreen::cleanup()
{
    // Released in reverse order of creation: the content uses the store, the store uses the
    // network, and the network points at the double.
    m_content.reset();
    m_store.reset();
    m_shell.reset();
    m_network.reset();
    m_double.reset();
}

void tst_NotificationsScreen::show(const std::optional<QJsonObject> &body, bool waitForLoad)
{
    // Without a body the double answers with its own notifications, which the paging test relies
    // on for more than one page.
    if (body)
        m_double->setOperationResponse(QStringLiteral("FetchUserNotifications"), *body);
    NotificationsContent::Context context;
    context.defaults = &m_shell->defaults.defaults();
    context.model = m_shell->model.get();
    context.webSite = QUrl(QStringLiteral("https://orvella.dev"));
    context.now = [] { return now; };
    context.zone = QTimeZone::utc();
    // Only when a test prepared a manual timer; otherwise the context's dwellTimer is left as it
    // is.
    if (m_nextDwellTimer) {
        m_dwellTimer = m_nextDwellTimer.get();
        context.dwellTimer = std::move(m_nextDwellTimer);
    }
    m_content = std::make_unique<NotificationsContent>(*m_store, std::move(context));
    ShellFixture *shell = m_shell.get();
    // Routes the content's open signals to the shell, so tests can observe the router's selection
    // and the recorded browser links.
    connect(m_content.get(), &NotificationsContent::openDestinationRequested, this,
            [shell](const DeepLinkDestination &destination) { shell->navigator().open(destination); });
    connect(m_content.get(), &NotificationsContent::openUrlRequested, this,
            [shell](const QUrl &url) { shell->environment->openURL(url); });
    // Checks the list model's signals and indexes for consistency throughout, reporting through
    // QtTest; it is parented to the content, so it goes with it.
    new QAbstractItemModelTester(m_content->listModel(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 m_content.get());
    m_content->resize(1100, 700);
    m_content->show();
    // With waitForLoad false the caller sees the content while the first page is still pending.
    if (waitForLoad)
        QTRY_VERIFY(!m_store->resource().state().isLoading());
}

void tst_NotificationsScreen::screenSharesTheRegistryStoreAndFollowsTheAccount()
{
    // The store comes from the environment's registry, is shared with the screen's content, and
    // belongs to the registry's account.
    NotificationsScreen screen(*m_shell->environment, m_shell->navigatorFactory());
    const std::shared_ptr<NotificationsStore> shared = NotificationsScreen::store(*m_shell->environment);
    QCOMPARE(&screen.content()->store(), shared.get());
    QCOMPARE(shared->userId(), m_shell->model->registry().accountId());
    QPointer<NotificationsContent> first = screen.content();

    // Another account: a new store and a new inbox; the old one goes.
    m_shell->model->registry().reset(2);
    QVERIFY(screen.content() != first);
    QCOMPARE(screen.content()->store().userId(), std::optional<qint64>(2));
    // The old content is only deleted once posted events are processed, so they are drained before
    // the QPointer is checked.
    TestSupport::drainPostedEvents();
    QVERIFY(!first);
}

void tst_NotificationsScreen::loadingShowsTheSkeleton()
{
    // The delay keeps the first load pending long enough to inspect the skeleton; the count of 1
    // limits it to one request.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(300);
    m_double->setFailure(QStringLiteral("FetchUserNotifications"), slow, 1);
    show(answer(fiveDays(), 2), false);
    QCOMPARE(m_content->loadState()->stateKind(), PageStateKind::Loading);
    auto *skeleton = m_content->loadState()->findChild<NotificationsSkeleton *>();
    QVERIFY(skeleton);
    new QAbstractItemModelTester(skeleton->list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 skeleton);
    QCOMPARE(skeleton->list()->model()->rowCount(), NotificationsSkeleton::rowCount);
    // Redacted rows: blocks of one tone over the background, no placeholder sentence in glyphs.
    const QSet<QRgb> colours = coloursOf(skeleton->list()->viewport()->grab().toImage());
    QCOMPARE(colours.size(), 2);
    Screenshots::save(m_content.get(), QStringLiteral("notifications-loading"));
    // Waits for the delayed answer so the test does not end with the request still in flight.
    QTRY_COMPARE(m_content->loadState()->stateKind(), PageStateKind::Loaded);
}

void tst_NotificationsScreen::failedFirstPageRetriesTheLoad()
{
    ServiceDouble::Failure failure;
    // A GraphQL error rather than a transport failure; its message becomes the error view's
    // description.
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Inbox unavailable"}}};
    m_double->setFailure(QStringLiteral("FetchUserNotifications"), failure, 1);
    show(answer(fiveDays(), 2));
    QCOMPARE(m_content->loadState()->stateKind(), PageStateKind::Error);
    auto *error = qobject_cast<ContentUnavailableView *>(m_content->loadState()->currentView());
    QVERIFY(error);
    QCOMPARE(error->title(), QStringLiteral("Couldn't Load"));
    QCOMPARE(error->description(), std::optional(QStringLiteral("Inbox unavailable")));
    Screenshots::save(m_content.get(), QStringLiteral("notifications-error"));
    const auto buttons = error->findChildren<QPushButton *>();
    const auto retry = std::find_if(buttons.begin(), buttons.end(),
                                    [](QPushButton *button) { return button->text() == QStringLiteral("Retry"); });
    QVERIFY(retry != buttons.end());
    (*retry)->click();
    // The failure covered only the first request, so the retry loads and the double counts two
    // fetches.
    QTRY_COMPARE(m_content->loadState()->stateKind(), PageStateKind::Loaded);
    QCOMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 2);
}

void tst_NotificationsScreen::emptyStatesFollowTheFilter_data()
{
    // A true kind means filtering to errors. Either filter turns the plain empty message into the
    // no-match one with a different symbol.
    QTest::addColumn<bool>("unreadOnly");
    QTest::addColumn<bool>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("message");
    QTest::newRow("no filter") << false << false << "No Notifications" << "bell"
                               << "Reports and account news will appear here.";
    QTest::newRow("unread") << true << false << "No Matching Notifications" << "bell.slash"
                            << "Nothing matches the current filter.";
    QTest::newRow("a kind") << false << true << "No Matching Notifications" << "bell.slash"
                            << "Nothing matches the current filter.";
}

void tst_NotificationsScreen::emptyStatesFollowTheFilter()
{
    QFETCH(bool, unreadOnly);
    QFETCH(bool, kind);
    QFETCH(QString, title);
    QFETCH(QString, symbol);
    QFETCH(QString, message);
    // The filter is set before show(), so the first load already uses it. An empty answer with no
    // unread leaves Mark All disabled and the pane on its placeholder.
    m_store->setFilter({unreadOnly, kind ? std::optional(NotificationItem::Kind::error) : std::nullopt});
    show(answer({}, 0));
    QCOMPARE(m_content->loadState()->stateKind(), PageStateKind::Empty);
    auto *empty = qobject_cast<ContentUnavailableView *>(m_content->loadState()->currentView());
    QVERIFY(empty);
    QCOMPARE(empty->title(), title);
    QCOMPARE(empty->systemImage(), symbol);
    QCOMPARE(empty->description(), std::optional(message));
    QVERIFY(!m_content->markAllButton()->isEnabled());
    QVERIFY(m_content->readingPane()->showsPlaceholder());
    Screenshots::save(m_content.get(), QStringLiteral("notifications-empty-") + QTest::currentDataTag());
}

void tst_NotificationsScreen::daySectionsTimesAndSubtitle()
{
    show(answer(fiveDays(), 2));
    NotificationListModel *model = m_content->listModel();
    QStringList headers;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const auto *header = model->header(row))
            headers.append(header->title);
    }
    // The header forms run from Today and Yesterday, to a weekday with a date within this year, to
    // a full date with the year for older items, and Earlier for the item with no date.
    QCOMPARE(headers, QStringList({"Today", "Yesterday", "Monday, March 2", "July 4, 2025", "Earlier"}));
    QCOMPARE(model->rowCount(), 10); // five headers, five rows, no more pages
    const QLocale locale;
    // Rows from today and yesterday show a clock time; older rows show a short month and day.
    QCOMPARE(NotificationListText::rowTime(*item(1).createdAt, now, QTimeZone::utc(), locale), QStringLiteral("9:27 AM"));
    QCOMPARE(NotificationListText::rowTime(*item(2).createdAt, now, QTimeZone::utc(), locale), QStringLiteral("6:05 PM"));
    QCOMPARE(NotificationListText::rowTime(*item(4).createdAt, now, QTimeZone::utc(), locale), QStringLiteral("Jul 4"));
    QCOMPARE(item(5).createdAt, std::nullopt);
    // The accessible description names unread rows and is empty for read ones.
    QCOMPARE(model->data(model->index(rowOf(1)), Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Unread"));
    QCOMPARE(model->data(model->index(rowOf(2)), Qt::AccessibleDescriptionRole).toString(), QString());

    // The count of 2 comes from the answer's unreadCount.
    QVERIFY(m_content->subtitleLabel()->text().startsWith(QStringLiteral("2 unread · Updated ")));
    QVERIFY(m_content->markAllButton()->isEnabled());
    QVERIFY(m_content->readingPane()->showsPlaceholder());
    QVERIFY(Screenshots::saveLightAndDark(m_content.get(), QStringLiteral("notifications-loaded")));

    // The count is the account's, not the rows': nothing unread leaves only the refresh status.
    m_shell->model->accountStatus().setUnreadNotificationCount(0);
    QVERIFY(m_content->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
}

// The screen's own items come first in the header's toolbar, in their order, then Refresh,
// which asks for the first page again; the inbox has no inspector toggle.
void tst_NotificationsScreen::headerHoldsTheFiltersMarkAllAndRefresh()
{
    show(answer(fiveDays(), 2));
    ScreenHeader *header = m_content->header();
    QCOMPARE(header->title(), QStringLiteral("Notifications"));
    QList<QObject *> shown;
    // Only visible actions count. The screen's own controls are compared by widget and every other
    // action by itself, so the list checks both order and which entries belong to the screen.
    for (QAction *action : header->toolbar()->actions()) {
        if (!action->isVisible())
            continue;
        QWidget *widget = header->toolbar()->widgetForAction(action);
        shown.append(widget == m_content->showPicker() || widget == m_content->kindMenuButton()
                             || widget == m_content->markAllButton()
                         ? static_cast<QObject *>(widget)
                         : action);
    }
    auto *refresh = m_content->findChild<QAction *>(QStringLiteral("refreshAction"));
    QVERIFY(refresh);
    QCOMPARE(shown, (QList<QObject *>{m_content->showPicker(), m_content->kindMenuButton(), m_content->markAllButton(),
                                      refresh}));
    QCOMPARE(m_content->showPicker()->accessibleName(), QStringLiteral("Show"));
    // Refresh sends a second fetch, and afterwards the subtitle still reports two unread.
    refresh->trigger();
    QTRY_COMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 2);
    QTRY_VERIFY(!m_store->resource().isRefreshing());
    QVERIFY(m_content->subtitleLabel()->text().startsWith(QStringLiteral("2 unread · Updated ")));
}

void tst_NotificationsScreen::filtersReloadAndLabelTheMenu()
{
    show(answer(fiveDays(), 2));
    QCOMPARE(m_content->kindMenuButton()->text(), QStringLiteral("All Types"));
    QVERIFY(m_content->allButton()->isChecked());
    QStringList entries = menuTexts(m_content->kindMenuButton()->menu());
    QCOMPARE(entries, QStringList({"All Types", "-", "Info", "Success", "Warning", "Error"}));

    // Index 4 skips All Types, the separator, Info and Success, so it is Warning; choosing it
    // relabels the button and fetches again.
    m_content->kindMenuButton()->menu()->actions().at(4)->trigger();
    QCOMPARE(m_content->kindMenuButton()->text(), QStringLiteral("Warning"));
    QTRY_COMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 2);
    QTRY_VERIFY(!m_store->resource().state().isLoading());
    // Unread adds to the kind filter, so the third request carries both WARNING and unreadOnly.
    m_content->unreadButton()->click();
    QTRY_COMPARE(m_double->requests(QStringLiteral("FetchUserNotifications")).size(), 3);
    const QJsonObject filter = m_double->requests(QStringLiteral("FetchUserNotifications")).last().json()
                                   .value("variables").toObject().value("filter").toObject();
    QCOMPARE(filter, (QJsonObject{{"type", "WARNING"}, {"unreadOnly", true}}));
    QCOMPARE(m_store->filter(), (NotificationsFilter{true, NotificationItem::Kind::warning}));
}

void tst_NotificationsScreen::rowMenus()
{
    show(answer(fiveDays(), 2));
    // The caller owns the returned menu. Mark as Read is off for read items, and a link entry
    // appears only with an actionUrl, using actionText or else View Details.
    std::unique_ptr<QMenu> unreadWithoutLink(m_content->contextMenu(item(1)));
    QCOMPARE(menuTexts(unreadWithoutLink.get()), QStringList({"Mark as Read", "-", "Copy"}));
    std::unique_ptr<QMenu> readWithLink(m_content->contextMenu(item(2)));
    QCOMPARE(menuTexts(readWithLink.get()), QStringList({"Mark as Read (off)", "View Details", "-", "Copy"}));
    std::unique_ptr<QMenu> labelled(m_content->contextMenu(item(4)));
    QCOMPARE(menuTexts(labelled.get()), QStringList({"Mark as Read (off)", "View Status", "-", "Copy"}));

    // Copy is the last action; it puts the title, a blank line and the content on the clipboard.
    labelled->actions().last()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Webhook failing\n\nWebhook failing in full."));

    // An open menu pauses the timed mark-read of the selection; closing it resumes it.
    m_store->setSelection(1);
    // Selecting an unread item starts the dwell's wait.
    QVERIFY(m_content->dwell()->isWaiting());
    unreadWithoutLink->popup(QPoint(10, 10));
    QVERIFY(m_content->dwell()->isPaused());
    QVERIFY(!m_content->dwell()->isWaiting());
    unreadWithoutLink->close();
    QVERIFY(!m_content->dwell()->isPaused());
    QVERIFY(m_content->dwell()->isWaiting());

    // The item shows as read at once, before the double records the request.
    unreadWithoutLink->actions().first()->trigger();
    QVERIFY(item(1).isRead);
    QTRY_COMPARE(m_double->requests(QStringLiteral("MarkNotificationAsRead")).size(), 1);
}

void tst_NotificationsScreen::readingPaneAndOpening()
{
    show(answer(fiveDays(), 2));
    NotificationReadingPane *pane = m_content->readingPane();
    // The commands are offered to the menus. With nothing selected there is no markSelectedRead,
    // while markAllRead exists because items are unread.
    FocusedValues *focused = FocusedValues::of(m_content.get());
    QVERIFY(focused->notificationActions());
    QVERIFY(!focused->notificationActions()->markSelectedRead);
    QVERIFY(focused->notificationActions()->markAllRead);

    // Setting the view's current index updates the store's selection, which drives the pane.
    m_content->listView()->setCurrentIndex(m_content->listModel()->index(rowOf(2)));
    QCOMPARE(m_store->selection(), std::optional<qint64>(2));
    QCOMPARE(pane->titleLabel()->text(), QStringLiteral("Plans changed"));
    QCOMPARE(pane->actionButton()->text(), QStringLiteral("View Details"));
    // A site link gets a forward arrow; item 4's link to another host gets an outward arrow below.
    QCOMPARE(pane->actionButton()->property("systemImage").toString(), QStringLiteral("arrow.forward.circle"));
    QVERIFY(!pane->markReadButton()->isEnabled());
    QVERIFY(!focused->notificationActions()->markSelectedRead);
    QVERIFY(Screenshots::saveLightAndDark(m_content.get(), QStringLiteral("notifications-reading")));

    // Item 5 has no date and no link, so the meta line holds only its type and the action button
    // is hidden.
    m_store->setSelection(5);
    QCOMPARE(pane->metaLabel()->text(), QStringLiteral("Info"));
    QVERIFY(pane->actionButton()->isHidden());
    m_store->setSelection(4);
    QCOMPARE(pane->actionButton()->property("systemImage").toString(), QStringLiteral("arrow.up.right"));

    // The report link opens the report in the app, and the notification is marked read.
    m_store->setSelection(3);
    QVERIFY(pane->markReadButton()->isEnabled());
    QVERIFY(focused->notificationActions()->markSelectedRead);
    // The report link moves the router to reports with the week parsed from the link, and marks
    // the item read.
    pane->actionButton()->click();
    QCOMPARE(m_shell->model->router().selection(), MacSidebarItem::reports);
    QCOMPARE(m_shell->model->router().reportPeriod(), ReportPeriod::week(2026, 10));
    QVERIFY(item(3).isRead);
    QVERIFY(!pane->markReadButton()->isEnabled());
    QTRY_COMPARE(m_double->requests(QStringLiteral("MarkNotificationAsRead")).size(), 1);

    // Another host goes to the browser, read or not.
    m_content->open(item(4));
    QCOMPARE(m_shell->links.browserLinks, QList<QUrl>({QUrl(QStringLiteral("https://status.example.com/incidents/42"))}));

    // A selection the list no longer holds shows the placeholder.
    m_store->setSelection(77);
    QVERIFY(pane->showsPlaceholder());

    // A hidden inbox offers no commands to the menus.
    m_content->hide();
    QVERIFY(!focused->notificationActions());
    m_content->show();
    QVERIFY(focused->notificationActions());
}

// A notification the dwell already marked read is not marked again when it is opened.
void tst_NotificationsScreen::openingAfterTheDwellMarksOnce()
{
    // A manual timer lets the test decide when the dwell fires.
    m_nextDwellTimer = std::make_unique<ManualDwellTimer>();
    // The service accepts every mark (its own list does not hold these ids).
    m_double->setOperationResponse(QStringLiteral("MarkNotificationAsRead"), QJsonObject{{"data", QJsonObject{
        {"markNotificationAsRead", QJsonObject{{"__typename", "Notification"}, {"id", 3}, {"type", "SUCCESS"},
                                               {"title", "Weekly report ready"}, {"content", "Weekly report ready in full."},
                                               {"read", true}, {"readAt", "2026-12-14T12:00:00Z"},
                                               {"createdAt", "2026-03-02T08:00:00Z"}}}}}});
    show(answer(fiveDays(), 2));
    m_store->setSelection(3);
    // Firing the dwell marks item 3 read and sends its one mark request.
    QVERIFY(m_dwellTimer->fire());
    QVERIFY(item(3).isRead);
    QTRY_COMPARE(m_double->requests(QStringLiteral("MarkNotificationAsRead")).size(), 1);

    // Opening the item, which is now read, navigates without sending a mark of its own.
    m_content->readingPane()->actionButton()->click();
    QCOMPARE(m_shell->model->router().selection(), MacSidebarItem::reports);
    // A mark of another notification, sent after the opening, is the next one the service sees.
    TestSupport::runTask(m_store->markRead(1));
    QTRY_COMPARE(m_double->requests(QStringLiteral("MarkNotificationAsRead")).size(), 2);
    // The ids are sorted so only the set matters; 1 and 3 alone show the opening added no second
    // mark for 3.
    QList<qint64> marked;
    for (const auto &request : m_double->requests(QStringLiteral("MarkNotificationAsRead")))
        marked.append(request.json().value(QStringLiteral("variables")).toObject().value(QStringLiteral("id")).toInteger());
    std::sort(marked.begin(), marked.end());
    QCOMPARE(marked, (QList<qint64>{1, 3}));
}

void tst_NotificationsScreen::failedMarkShowsTheAlert()
{
    show(answer(fiveDays(), 2));
    // Only the next mark fails, with a GraphQL error.
    ServiceDouble::Failure failure;
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Notification is locked"}}};
    m_double->setFailure(QStringLiteral("MarkNotificationAsRead"), failure, 1);
    m_store->setSelection(1);
    m_content->readingPane()->markReadButton()->click();
    QTRY_VERIFY(m_content->errorAlert()->alert());
    QMessageBox *alert = m_content->errorAlert()->alert();
    // The title is accepted in either the window title or the main text, and the message in either
    // the text or the informative text.
    QCOMPARE(alert->windowTitle().isEmpty() ? alert->text() : alert->windowTitle(), QStringLiteral("Couldn't Mark as Read"));
    QVERIFY(alert->text().contains(QStringLiteral("Notification is locked"))
            || alert->informativeText().contains(QStringLiteral("Notification is locked")));
    // A failed mark leaves the item unread.
    QVERIFY(!item(1).isRead);
    Screenshots::save(alert, QStringLiteral("notifications-mark-failed"));
    alert->close();
    // Closing the alert clears the store's mark error.
    QTRY_COMPARE(m_store->marks().error(), std::nullopt);
}

void tst_NotificationsScreen::markAllNeedsSomethingUnread()
{
    // Everything loaded is read, but the account still counts unread ones elsewhere.
    QJsonArray allRead;
    for (const QJsonValue &value : fiveDays()) {
        QJsonObject entry = value.toObject();
        entry.insert("read", true);
        allRead.append(entry);
    }
    // Mark All follows the account's unread count of 3, not the rows, which are all read. Setting
    // the count to 0 disables both the button and the menu command.
    show(answer(allRead, 3));
    QVERIFY(m_content->markAllButton()->isEnabled());
    m_shell->model->accountStatus().setUnreadNotificationCount(0);
    QVERIFY(!m_content->markAllButton()->isEnabled());
    QVERIFY(!FocusedValues::of(m_content.get())->notificationActions()->markAllRead);
}

void tst_NotificationsScreen::pagingAndItsErrorBanner()
{
    show(std::nullopt); // the double's 64 notifications
    NotificationListModel *model = m_content->listModel();
    // The last row is a load-more row because the double holds more than one page.
    QCOMPARE(model->rowKind(model->rowCount() - 1), NotificationListModel::RowKind::loadMore);
    ServiceDouble::Failure failure;
    // Only the next fetch fails, so the load-more fails and shows the banner.
    failure.status = 502;
    m_double->setFailure(QStringLiteral("FetchUserNotifications"), failure, 1);
    TestSupport::runTask(m_store->resource().loadMore());
    QVERIFY(m_content->loadMoreBanner());
    QTRY_VERIFY(!m_content->loadMoreBanner()->isHidden());
    QVERIFY(!m_content->loadMoreBanner()->message().isEmpty());
    Screenshots::save(m_content.get(), QStringLiteral("notifications-load-more-failed"));

    const auto buttons = m_content->loadMoreBanner()->findChildren<QPushButton *>();
    const auto retry = std::find_if(buttons.begin(), buttons.end(),
                                    [](QPushButton *button) { return button->text() == QStringLiteral("Retry"); });
    QVERIFY(retry != buttons.end());
    (*retry)->click();
    // The retry loads the rest, 64 in all. The banner goes, and a load-more row is no longer last.
    QTRY_COMPARE(m_store->resource().state().value()->size(), size_t(64));
    QVERIFY(!m_content->loadMoreBanner());
    QVERIFY(model->rowKind(model->rowCount() - 1) != NotificationListModel::RowKind::loadMore);
}

} // namespace NotificationsScreenTests

using NotificationsScreenTests::tst_NotificationsScreen;

// A full application, since these tests create widgets, menus and use the clipboard.
QTEST_MAIN(tst_NotificationsScreen)
#include "tst_NotificationsScreen.moc"
