#include "App/Navigation/MacRouter.h"
#include "App/Shell/DetailHost.h"
#include "App/Shell/MainWindowRoot.h"
#include "Screens/SetupAssistant/SetupAssistantView.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Stores/Timeline/TimelineTreeModel.h"

#include "DoubleAppFixture.h"
#include "PseudoTranslator.h"
#include "UntranslatedTexts.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include <tuple>

namespace {

const QString sessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

// A route's screen built under the translator, or shown before the switch; the two views the
// main window shows before its split view, built before the switch.
enum class Screen { route, routeSwitched, welcome, setupAssistant };

// The screen the main window's detail column shows.
QWidget *shownScreen(MainWindow *main)
{
    auto *host = main->findChild<DetailHost *>();
    auto *stack = host ? host->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return stack ? stack->currentWidget() : nullptr;
}

// Whether an entry of a turn shows its event name translated.
bool anyEventNameWrapped(QAbstractItemModel *model)
{
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int turn = 0; turn < model->rowCount(); ++turn) {
        const QModelIndex parent = model->index(turn, 0);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            if (PseudoTranslator::isWrapped(model->index(row, TimelineTreeModel::Event, parent).data().toString()))
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(MacSidebarItem)
Q_DECLARE_METATYPE(MacRoutePath)

// The activity screens, the welcome view and the set-up assistant over the service double with
// a translator that wraps what it translates: every visible label, button, action and column
// header is wrapped, or is data. Screens a store host rebuilds are built under the translator, and
// the sessions list and the session workspace are also shown before the switch; the welcome view
// and the set-up assistant are built first and must follow the switch by themselves.
class tst_ActivityScreensLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void fixedTextsAreTranslated_data();
    void fixedTextsAreTranslated();
    void timelineRowsFollowTheLanguage();

private:
    std::unique_ptr<QWidget> build(Screen screen);
    void waitForQuiet();
    QWidget *showRoute(MacSidebarItem item, const MacRoutePath &path);

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<UntranslatedTexts> m_untranslated;
    PseudoTranslator m_pseudo;
};

void tst_ActivityScreensLanguage::initTestCase()
{
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    m_untranslated = std::make_unique<UntranslatedTexts>(m_app->service.fixtureDirectory());
    // What the screens make of the fixtures' data (a home-relative path, a folder's name, model
    // and terminal names, a shortened pull-request link) and the names of the badge's formats.
    m_untranslated->addData({QStringLiteral("~/src/orvella-desktop"), QStringLiteral("dotfiles"),
                             QStringLiteral("Claude Sonnet 4.5"), QStringLiteral("Claude Haiku 4.5"),
                             QStringLiteral("Ghostty"), QStringLiteral("orvella/…top#1287"),
                             QStringLiteral("Markdown"), QStringLiteral("HTML"), QStringLiteral("URL")});
    m_app->main->resize(1400, 900);
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
}

void tst_ActivityScreensLanguage::cleanupTestCase()
{
    m_untranslated.reset();
    m_app.reset();
}

void tst_ActivityScreensLanguage::cleanup()
{
    QCoreApplication::removeTranslator(&m_pseudo);
}

std::unique_ptr<QWidget> tst_ActivityScreensLanguage::build(Screen screen)
{
    AppServices &services = m_app->model->services();
    std::unique_ptr<QWidget> view;
    if (screen == Screen::welcome)
        view = std::make_unique<WelcomeView>(services.auth(), m_app->defaults.defaults(), services.browser());
    else
        view = std::make_unique<SetupAssistantView>(m_app->model->localSetup(), services.auth(), services.network());
    view->resize(820, 720);
    view->show();
    return view;
}

// The double has had no new request for a few rounds of the event loop: the screen shows its data.
void tst_ActivityScreensLanguage::waitForQuiet()
{
    qsizetype last = -1;
    int quietRounds = 0;
    // A screen that keeps asking is checked as it stands: the checks that follow say what it lacks.
    std::ignore = QTest::qWaitFor([&] {
        const qsizetype count = m_app->service.requests().size();
        quietRounds = count == last ? quietRounds + 1 : 0;
        last = count;
        return quietRounds >= 4;
    }, 10000);
}

QWidget *tst_ActivityScreensLanguage::showRoute(MacSidebarItem item, const MacRoutePath &path)
{
    // Leaves the item first, so its screen is built anew under the translator.
    m_app->model->router().navigate(MacSidebarItem::overview);
    QCoreApplication::processEvents();
    m_app->model->router().navigate(item, path);
    waitForQuiet();
    return shownScreen(m_app->main);
}

void tst_ActivityScreensLanguage::fixedTextsAreTranslated_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<MacRoutePath>("path");
    const auto route = [](const char *name, MacSidebarItem item, MacRoutePath path = {}) {
        QTest::newRow(name) << Screen::route << item << path;
    };
    route("sessions", MacSidebarItem::sessions);
    route("session summary", MacSidebarItem::sessions, {MacRoute::session(sessionId)});
    route("session timeline", MacSidebarItem::sessions, {MacRoute::session(sessionId, SessionTab::timeline)});
    route("projects", MacSidebarItem::projects);
    route("prompts", MacSidebarItem::prompts);
    route("overview", MacSidebarItem::overview);
    route("coding activity", MacSidebarItem::codingActivity);
    route("reports", MacSidebarItem::reports);
    route("ranking", MacSidebarItem::ranking);
    route("team", MacSidebarItem::team);
    route("notifications", MacSidebarItem::notifications);
    route("shell aliases", MacSidebarItem::shellAliases);
    route("badges", MacSidebarItem::badges);
    route("project", MacSidebarItem::projects, {MacRoute::project(QStringLiteral("29a21752910331d525350166"))});
    route("all teams", MacSidebarItem::team, {MacRoute::allTeams()});
    route("security log", MacSidebarItem::account, {MacRoute::auditLog()});
    const auto switched = [](const char *name, MacSidebarItem item, MacRoutePath path = {}) {
        QTest::newRow(name) << Screen::routeSwitched << item << path;
    };
    switched("sessions, switched while shown", MacSidebarItem::sessions);
    switched("session summary, switched while shown", MacSidebarItem::sessions, {MacRoute::session(sessionId)});
    switched("session timeline, switched while shown", MacSidebarItem::sessions,
             {MacRoute::session(sessionId, SessionTab::timeline)});
    QTest::newRow("welcome, switched while shown") << Screen::welcome << MacSidebarItem::overview << MacRoutePath{};
    QTest::newRow("set-up assistant, switched while shown")
        << Screen::setupAssistant << MacSidebarItem::overview << MacRoutePath{};
}

void tst_ActivityScreensLanguage::fixedTextsAreTranslated()
{
    QFETCH(Screen, screen);
    QFETCH(MacSidebarItem, item);
    QFETCH(MacRoutePath, path);
    std::unique_ptr<QWidget> own;
    QWidget *root = nullptr;
    if (screen == Screen::route) {
        QCoreApplication::installTranslator(&m_pseudo);
        root = showRoute(item, path);
    } else {
        own = screen == Screen::routeSwitched ? nullptr : build(screen);
        root = own ? own.get() : showRoute(item, path);
        QVERIFY(root);
        // Without the translator the screen shows its English texts, which the check must see.
        QVERIFY(!m_untranslated->under(root).isEmpty());
        QCoreApplication::installTranslator(&m_pseudo);
    }
    QVERIFY(root);
    // The data arrives from the double after the screen is built, and a store host builds its
    // content again after the event loop's turn: wait for the texts.
    QTRY_VERIFY2_WITH_TIMEOUT(m_untranslated->under(root).isEmpty(),
                              qPrintable(u'\n' + m_untranslated->under(root).join(u'\n')), 10000);
}

void tst_ActivityScreensLanguage::timelineRowsFollowTheLanguage()
{
    QWidget *root = showRoute(MacSidebarItem::sessions, {MacRoute::session(sessionId, SessionTab::timeline)});
    QVERIFY(root);
    const auto shownEntries = [root] {
        auto *timeline = root->findChild<SessionTimelineView *>();
        return timeline && timeline->isVisible() ? timeline->tree()->model() : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownEntries() && shownEntries()->rowCount() > 0, 10000);
    QVERIFY(!anyEventNameWrapped(shownEntries()));
    // The entries' event names are derived from the loaded events with the timeline's texts,
    // which the timeline shown after the switch has derived again.
    QCoreApplication::installTranslator(&m_pseudo);
    QTRY_VERIFY_WITH_TIMEOUT(shownEntries() && anyEventNameWrapped(shownEntries()), 10000);
}

QTEST_MAIN(tst_ActivityScreensLanguage)
#include "tst_ActivityScreensLanguage.moc"
