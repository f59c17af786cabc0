/*
 * Qt Test cases drive DotfilesScreen against a local ServiceDouble that serves a canned
 * FetchUserDotfiles response. init builds the double, a NetworkService aimed at its baseUrl,
 * TestDefaults and a DotfilesStore, then installs the response. Each test calls show, which builds
 * the screen over that store and waits for the outline to stop loading. The tests check summary
 * text, the outline model's rows and columns, the header toolbar, per-window column layout through
 * SceneStorage, context menus and the clipboard, and the empty and error states. cleanup resets
 * the screen first, then the store, the network and the double.
 */
#include "UI/ClampedLabel.h"
#include "Screens/Dotfiles/DotfilesScreen.h"

#include "App/Model/SceneStorage.h"
#include "Services/NetworkService.h"
#include "UI/Badges.h"
#include "UI/ContentUnavailableView.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"

#include "ScreenshotAppearance.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QHeaderView>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace DotfilesScreenTests {

namespace {

// The same id goes to DotfilesStore and into the canned fetchUser object.
constexpr qint64 userId = 1842;

// The app field is fixed to "x", so a file's app is known only from the files array it is placed
// in.
QJsonObject file(const QString &path, qint64 size)
{
    return QJsonObject{{"__typename", "LatestDotfileFile"}, {"path", path}, {"app", "x"},
                       {"latestRecord", QJsonObject{{"__typename", "DotfileRecord"}, {"size", size}}}};
}

// filesCount is passed apart from files, so a count can differ from the listed files, as init does
// for zsh (5 against 3 listed).
QJsonObject app(const QString &name, qint64 filesCount, const QJsonArray &files)
{
    return QJsonObject{{"__typename", "DotfileAppLatest"}, {"app", name}, {"filesCount", filesCount}, {"files", files}};
}

// Nests the apps under data.fetchUser.dotfiles.appsLatest, the shape of a GraphQL response body.
QJsonObject dotfilesBody(const QJsonArray &apps)
{
    return QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId},
        {"dotfiles", QJsonObject{{"__typename", "DotfilesResponse"}, {"appsLatest", apps}}}}}}}};
}

// Returns the text of every action in menu order, with separators included as their text.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->text());
    return titles;
}

} // namespace

// QtTest runs each private slot as a test case, calling init before it and cleanup after it.
class tst_DotfilesScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void outlineWithServiceCounts();
    void headerHasTitleAndRefresh();
    void columnsAreKeptPerWindow();
    void menusCopyPathsAndPushCommand();
    void nothingSyncedShowsThePushCommand();
    void failedLoadShowsTheError();

private:
    // With no scene the screen gets no per-window layout storage. With a SceneStorage it reads and
    // writes its column layout under that window's name.
    void show(std::optional<SceneStorage> scene = std::nullopt);

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<DotfilesStore> m_store;
    // Reset first in cleanup, before the store it was built on.
    std::unique_ptr<DotfilesScreen> m_screen;
};

void tst_DotfilesScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    // The token callback always returns the same fixed string.
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_defaults = std::make_unique<TestDefaults>();
    m_store = std::make_unique<DotfilesStore>(*m_network, userId);
    // Four apps in response order: zsh, Ghostty, Claude-Code, tmux. The service counts sum to 5 +
    // 1 + 1 + 0 = 7, while the listed files sum to 3 + 1 + 1 + 0 = 5. Tests read which of the two
    // the screen shows.
    m_double->setOperationResponse(QStringLiteral("FetchUserDotfiles"), dotfilesBody({
        app("zsh", 5, {file("~/.zshrc", 8421), file("~/.zprofile", 612), file("/home/maya/.config/zsh/aliases.zsh", 2310)}),
        app("Ghostty", 1, {file("~/.config/ghostty/config", 1200)}),
        app("Claude-Code", 1, {file("~/.claude/settings.json", 900)}),
        app("tmux", 0, {}),
    }));
}

// m_defaults is not reset here; the next init's assignment replaces it.
void tst_DotfilesScreen::cleanup()
{
    m_screen.reset();
    m_store.reset();
    m_network.reset();
    m_double.reset();
}

void tst_DotfilesScreen::show(std::optional<SceneStorage> scene)
{
    // The Context holds the defaults storage, a null second member and the optional scene.
    m_screen = std::make_unique<DotfilesScreen>(*m_store,
                                                DotfilesScreen::Context{&m_defaults->defaults(), nullptr, std::move(scene)});
    m_screen->resize(1000, 700);
    m_screen->show();
    // Polls until the outline leaves its loading state, so every test starts after the response
    // has been applied or has failed.
    QTRY_VERIFY(!m_store->outline().state().isLoading());
}

void tst_DotfilesScreen::outlineWithServiceCounts()
{
    show();
    // The file count is the service's: 5 + 1 + 1 + 0, not the seven listed files' 5.
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("4 apps · 7 files"));
    QVERIFY(m_screen->frame().subtitleLabel()->text().startsWith(QStringLiteral("4 apps · 7 files")));
    DotfilesOutlineModel *model = m_screen->model();
    // Top-level rows are the apps in response order. Row 0 is zsh, with its three listed files as
    // children.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->rowCount(model->index(0, 0)), 3);
    // Column 1 of an app row shows the service's filesCount (5), not its three children.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("5"));
    QCOMPARE(model->index(0, 1, model->index(0, 0)).data().toString(), QString()); // no count on files
    // tmux (row 3) has no files, so its size column reads 0 KB. Ghostty (row 1) has one 1200-byte
    // file and reads 1 KB.
    QCOMPARE(model->index(3, 2).data().toString(), QStringLiteral("0 KB"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("1 KB"));
    // App rows start collapsed; expandAll is only there so the screenshot shows the files.
    QVERIFY(!m_screen->treeView()->isExpanded(model->index(0, 0)));
    m_screen->treeView()->expandAll();
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("dotfiles-loaded")));
}

void tst_DotfilesScreen::headerHasTitleAndRefresh()
{
    show();
    QCOMPARE(m_screen->frame().header()->title(), QStringLiteral("Dotfiles"));
    QStringList items;
    // Only visible, non-separator actions count, so hidden toolbar entries do not change the
    // expected list.
    for (QAction *action : m_screen->frame().header()->toolbar()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items.append(action->text());
    }
    QCOMPARE(items, QStringList{QStringLiteral("Refresh")});
    QVERIFY(m_screen->frame().subtitleLabel()->isVisible());
}

// Each window keeps its own column layout under "dotfiles.columns".
void tst_DotfilesScreen::columnsAreKeptPerWindow()
{
    // The Column::size enum value is used as the size column's logical index.
    const int size = int(DotfilesOutlineModel::Column::size);
    const SceneStorage first(m_defaults->defaults(), QStringLiteral("main"));
    const SceneStorage second(m_defaults->defaults(), QStringLiteral("main-2"));
    show(first);
    // Moves the size column to visual position 0 while the screen is bound to the first scene.
    m_screen->treeView()->header()->moveSection(m_screen->treeView()->header()->visualIndex(size), 0);
    // Polled until the first scene's stored layout lists the size column first.
    QTRY_VERIFY(first.layoutValue(QStringLiteral("dotfiles.columns")).startsWith(QStringLiteral("{\"columns\":[{\"id\":\"size\"")));
    // Dropping the screen makes the next show build a fresh one that must read the stored layout.
    m_screen.reset();

    show(second);
    // The second scene never moved anything, so the size column sits at its logical position.
    QCOMPARE(m_screen->treeView()->header()->visualIndex(size), size);
    m_screen.reset();
    show(first);
    // The first scene's stored move is restored on a new screen.
    QCOMPARE(m_screen->treeView()->header()->visualIndex(size), 0);
}

void tst_DotfilesScreen::menusCopyPathsAndPushCommand()
{
    show();
    // Selection ids take the forms file:app/index/path and app:name. A single file gives the
    // singular Copy Path.
    std::unique_ptr<QMenu> one(m_screen->contextMenuFor({QStringLiteral("file:zsh/0/~/.zshrc")}, nullptr));
    QCOMPARE(menuTitles(one.get()), QStringList{"Copy Path"});
    one->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("~/.zshrc"));

    std::unique_ptr<QMenu> two(m_screen->contextMenuFor(
        {QStringLiteral("file:Ghostty/0/~/.config/ghostty/config"), QStringLiteral("file:zsh/1/~/.zprofile")}, nullptr));
    QCOMPARE(menuTitles(two.get()), QStringList{"Copy Paths"});
    two->actions().first()->trigger();
    // The ids were passed Ghostty first, yet zsh's path comes first because zsh precedes Ghostty
    // in the outline.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("~/.zprofile\n~/.config/ghostty/config"));

    std::unique_ptr<QMenu> push(m_screen->contextMenuFor({QStringLiteral("app:Ghostty")}, nullptr));
    QCOMPARE(menuTitles(push.get()), QStringList{"Copy Push Command"});
    push->actions().first()->trigger();
    // A single app row gives a push command limited to that app.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("orvella dotfiles push --apps Ghostty"));

    std::unique_ptr<QMenu> apps(m_screen->contextMenuFor({QStringLiteral("app:zsh"), QStringLiteral("app:tmux")}, nullptr));
    // Two selected apps give an empty menu.
    QVERIFY(apps->actions().isEmpty());

    // Copy: the names of the selected rows, in outline order.
    m_screen->setSelection({QStringLiteral("file:zsh/1/~/.zprofile"), QStringLiteral("app:zsh")});
    QCOMPARE(m_screen->selection().size(), 2);
    m_screen->treeView()->setFocus();
    // The Copy shortcut goes to the focused tree view, which writes the app name before its file,
    // as rows appear in the outline.
    QTest::keySequence(m_screen->treeView(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zsh\n~/.zprofile"));
}

void tst_DotfilesScreen::nothingSyncedShowsThePushCommand()
{
    // Replaces init's response with no apps before the screen is shown.
    m_double->setOperationResponse(QStringLiteral("FetchUserDotfiles"), dotfilesBody({}));
    show();
    QVERIFY(m_screen->emptyView()->isVisible());
    QCOMPARE(m_screen->emptyView()->title(), QStringLiteral("No Dotfiles Synced"));
    const auto commands = m_screen->emptyView()->findChildren<ClampedLabel *>();
    QVERIFY(std::any_of(commands.begin(), commands.end(),
                        [](ClampedLabel *label) { return label->text() == QStringLiteral("orvella dotfiles push"); }));
    // The header widget named dotfilesHeader is hidden while the empty view shows.
    QVERIFY(!m_screen->findChild<QWidget *>(QStringLiteral("dotfilesHeader"))->isVisible());
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("dotfiles-empty")));
}

void tst_DotfilesScreen::failedLoadShowsTheError()
{
    ServiceDouble::Failure failure;
    // A GraphQL errors array with one message, served in place of the dotfiles response.
    failure.graphQLErrors = QJsonArray{QJsonObject{{"message", "Dotfiles are unavailable"}}};
    m_double->setFailure(QStringLiteral("FetchUserDotfiles"), failure);
    show();
    // The GraphQL error puts the frame's load state into Error.
    QCOMPARE(m_screen->frame().loadState()->stateKind(), PageStateKind::Error);
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("dotfiles-error")));
}

} // namespace DotfilesScreenTests

using DotfilesScreenTests::tst_DotfilesScreen;

QTEST_MAIN(tst_DotfilesScreen)
#include "tst_DotfilesScreen.moc"
