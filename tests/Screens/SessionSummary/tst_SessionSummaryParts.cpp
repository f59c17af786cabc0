/*
 * Drives a real session workspace view, opened on the summary tab, against a local service double
 * through the network client, and checks the summary's share menu and how a refresh updates the
 * page. Each test builds its view from context(). That context wires in the client, the test
 * defaults and summary parts whose save-location chooser records each suggested name and answers
 * at once with a path in a temporary folder. init starts the service and builds the client,
 * defaults and registry. cleanup destroys the view first and then the objects it was built over.
 * Checks on the loaded detail wait until the workspace reports a session.
 */
#include "Screens/SessionSummary/SessionHeaderStrip.h"
#include "Screens/SessionSummary/SessionSummaryParts.h"
#include "Screens/SessionSummary/SessionSummaryView.h"
#include "Screens/SessionSummary/ShareSessionImageSheet.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"

#include "Platform/UrlOpener.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/ShareMenu.h"

#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

namespace SessionSummaryPartsTests {

namespace {

// One id feeds both the registry and the context's stored user id.
constexpr qint64 kUserId = 1842;
const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

// Records every URL handed to it and reports success, without opening anything.
class RecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

// Looks up a share-menu action by object name and returns null when no action has that name.
QAction *menuItem(ShareMenu *menu, const QString &objectName)
{
    for (QAction *action : menu->shareMenu()->actions()) {
        if (action->objectName() == objectName)
            return action;
    }
    return nullptr;
}

} // namespace

// The summary's parts inside a real workspace over the service double.
class tst_SessionSummaryParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sharingFollowsTheDetail();
    void refreshUpdatesThePageInPlace();

private:
    SessionWorkspaceContext context();
    void saveRendering(const QString &name);

    // These objects are owned through pointers so that init can rebuild them and cleanup can
    // destroy them in a set order for each test.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacStoreRegistry> m_registry;
    std::unique_ptr<SessionWorkspaceView> m_view;
    // The opener and the temporary folder live as long as the test object, so every test shares
    // the opener's recorded list and the same folder.
    RecordingOpener m_opener;
    QTemporaryDir m_folder;
    // Holds the names the save-location chooser was asked to suggest; init clears it so each test
    // counts from zero.
    QStringList m_defaultNames;
};

void tst_SessionSummaryParts::init()
{
    m_service = std::make_unique<ServiceDouble>();
    // The service must be listening before the client is built from its base URL.
    QVERIFY(m_service->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_service->baseUrl());
    m_defaults = std::make_unique<TestDefaults>();
    m_registry = std::make_unique<MacStoreRegistry>(kUserId);
    m_defaultNames.clear();
}

void tst_SessionSummaryParts::cleanup()
{
    // The view goes first because it holds the registry, the defaults and the client; resetting
    // any of those earlier would leave it pointing at freed objects.
    m_view.reset();
    m_registry.reset();
    m_defaults.reset();
    m_network.reset();
    m_service.reset();
}

SessionWorkspaceContext tst_SessionSummaryParts::context()
{
    SessionWorkspaceContext context;
    context.client = m_network.get();
    context.storedUserId = [] { return std::optional<qint64>(kUserId); };
    context.login = [] { return QStringLiteral("octo"); };
    context.defaults = &m_defaults->defaults();
    context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Pauses finish at once, so any waiting the workspace does costs no time in the test.
    context.pause = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };

    SessionSummaryParts::Facilities facilities;
    facilities.summary.opener = &m_opener;
    facilities.summary.reveal = [](const QUrl &) {};
    facilities.siteHost = QStringLiteral("orvella.dev");
    facilities.login = [] { return QStringLiteral("octo"); };
    facilities.avatarUrl = [] { return std::optional<QUrl>(); };
    // Stands in for a save dialog: it records the suggested name and calls back at once with that
    // name inside the temporary folder.
    facilities.share.chooseSaveLocation = [this](QWidget *, const QString &name, auto chosen) {
        m_defaultNames << name;
        chosen(m_folder.filePath(name));
    };
    context.parts = SessionSummaryParts::make(facilities);
    return context;
}

void tst_SessionSummaryParts::saveRendering(const QString &name)
{
    // Saves light and dark renderings of the whole view, named after the case.
    QVERIFY(Screenshots::saveLightAndDark(m_view.get(), QStringLiteral("session-summary-") + name));
}

void tst_SessionSummaryParts::sharingFollowsTheDetail()
{
    // The view is 1300 points wide, well above the 880-point breakpoint the text tests give for a
    // two-column summary.
    m_view = std::make_unique<SessionWorkspaceView>(*m_registry, kSessionId, SessionTab::summary, std::nullopt,
                                                    context());
    m_view->resize(1300, 900);
    m_view->show();
    SessionWorkspaceContent *content = m_view->content();
    auto *menu = content->findChild<ShareMenu *>();
    QVERIFY(menu);
    // While the detail loads, neither image item can be used.
    QVERIFY(!content->session());
    QVERIFY(!menuItem(menu, "shareImageItem")->isEnabled());
    QVERIFY(!menuItem(menu, "saveImageItem")->isEnabled());

    // Waits up to ten seconds for the detail to come back from the service double; only after that
    // do both image items become enabled.
    QTRY_VERIFY_WITH_TIMEOUT(content->session(), 10000);
    QVERIFY(menuItem(menu, "shareImageItem")->isEnabled());
    QVERIFY(menuItem(menu, "saveImageItem")->isEnabled());
    QVERIFY(menu->webUrl()); // the signed-in user's page of the session
    QVERIFY(content->findChild<SessionHeaderStrip *>());
    auto *summary = content->findChild<SessionSummaryView *>();
    QVERIFY(summary);
    // The switch to two columns can come a layout pass after the detail arrives, so this check
    // retries.
    QTRY_VERIFY(summary->isTwoColumn());
    saveRendering(QStringLiteral("wide"));

    // Saving goes through the chooser: the check expects exactly one suggested name, with the
    // saved-image prefix, and a file written at the chosen path.
    menuItem(menu, "saveImageItem")->trigger();
    QTRY_COMPARE(m_defaultNames.size(), 1);
    QVERIFY(m_defaultNames.first().startsWith(QStringLiteral("Orvella-Session-")));
    QVERIFY(QFile::exists(m_folder.filePath(m_defaultNames.first())));

    // Sharing opens a sheet under the content whose rendering finishes later, so the test waits
    // for it before reading the image.
    menuItem(menu, "shareImageItem")->trigger();
    auto *sheet = content->findChild<ShareSessionImageSheet *>();
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->hasRendered());
    QVERIFY(sheet->image());
}

// Checks that a refresh reuses the existing summary page by watching its scroll position survive.
void tst_SessionSummaryParts::refreshUpdatesThePageInPlace()
{
    m_view = std::make_unique<SessionWorkspaceView>(*m_registry, kSessionId, SessionTab::summary, std::nullopt,
                                                    context());
    // The view is only 420 points tall, so the summary has room to scroll past 120.
    m_view->resize(1300, 420);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    SessionWorkspaceContent *content = m_view->content();
    QTRY_VERIFY_WITH_TIMEOUT(content->session(), 10000);
    // A QPointer goes null if the page is deleted, so the later comparison cannot touch a dead
    // object.
    QPointer<SessionSummaryView> summary = content->findChild<SessionSummaryView *>();
    QVERIFY(summary);
    QTRY_VERIFY(summary->verticalScrollBar()->maximum() > 120);
    summary->verticalScrollBar()->setValue(120);

    // The refreshed detail differs, so the page has something to show anew.
    QJsonObject body = m_service->fixture(QStringLiteral("FetchCodingAgentSession"));
    // QJsonObject values are copies, so each nested level is read, the title is changed, and every
    // level is then written back up to the body in reverse order.
    QJsonObject data = body[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject session = otel[QStringLiteral("session")].toObject();
    QJsonObject aiSummary = session[QStringLiteral("summary")].toObject();
    aiSummary[QStringLiteral("title")] = QStringLiteral("Renamed after a refresh");
    session[QStringLiteral("summary")] = aiSummary;
    otel[QStringLiteral("session")] = session;
    user[QStringLiteral("aiCodeOtel")] = otel;
    data[QStringLiteral("fetchUser")] = user;
    body[QStringLiteral("data")] = data;
    // From here on, the double answers this operation with the renamed body.
    m_service->setOperationResponse(QStringLiteral("FetchCodingAgentSession"), body);

    content->findChild<QAction *>(QStringLiteral("refreshAction"))->trigger();
    QTRY_COMPARE(content->session()->displayTitle(), QStringLiteral("Renamed after a refresh"));
    // Lets any queued layout or page replacement run before the identity and scroll checks.
    QCoreApplication::processEvents();
    // The same page took the new value: a page made anew starts at the top.
    QCOMPARE(content->findChild<SessionSummaryView *>(), summary.data());
    QCOMPARE(summary->verticalScrollBar()->value(), 120);
}

} // namespace SessionSummaryPartsTests

using SessionSummaryPartsTests::tst_SessionSummaryParts;

QTEST_MAIN(tst_SessionSummaryParts)
#include "tst_SessionSummaryParts.moc"
