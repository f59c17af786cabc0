/*
 * Tests DotfilesStore's outline rows and view helpers built from hand-made JSON records, then the
 * store's loading over a NetworkService backed by a local ServiceDouble. The helpers in the
 * anonymous namespace build file and app records shaped like the service's typed JSON. app() turns
 * a list of paths into an app row with one 10-byte file per path. The pure tests call
 * DotfileOutlineRow and DotfilesOutlineView directly. The service tests start the double on any
 * free port, point a network service with a fixed token at its base URL, run the outline's load
 * through runTask, and then inspect the store's state and the double's recorded requests.
 */
#include "Stores/Dotfiles/DotfilesStore.h"

#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace DotfilesStoreTests {

using TestSupport::runTask;

namespace {

constexpr qint64 userId = 1842;
const QString fetchOp = QStringLiteral("FetchUserDotfiles");

// Builds one file entry of an app; its size sits in a nested latestRecord object, not at the top
// level of the entry.
QJsonObject fileJson(const QString &path, const QString &app, qint64 size)
{
    return QJsonObject{{"__typename", "LatestDotfileFile"}, {"path", path}, {"app", app},
                       {"latestRecord", QJsonObject{{"__typename", "DotfileRecord"}, {"size", size}}}};
}

// filesCount is passed separately from the files array, so a test can give a count that differs
// from the number of listed files.
DotfileOutlineRow::AppRecord appRecord(const QString &app, qint64 filesCount, const QJsonArray &files)
{
    return DotfileOutlineRow::AppRecord(QJsonObject{
        {"__typename", "DotfileAppLatest"}, {"app", app}, {"filesCount", filesCount}, {"files", files}});
}

// Every file gets size 10 and the app's own name, and filesCount equals the number of paths; the
// paths need not be distinct.
DotfileOutlineRow app(const QString &name, const QStringList &paths)
{
    QJsonArray files;
    for (const QString &path : paths)
        files.append(fileJson(path, name, 10));
    return DotfileOutlineRow::appRow(appRecord(name, paths.size(), files));
}

} // namespace

class tst_DotfilesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appRowsKeepTheServiceCounts();
    void fileIdsByPosition();
    void appSymbol_data();
    void appSymbol();
    void menusOfASelection_data();
    void menusOfASelection();
    void loadsOverTheService();
    void noAppsIsEmpty();
    void withoutUserNothingIsSent();
};

void tst_DotfilesStore::appRowsKeepTheServiceCounts()
{
    // filesCount 3 with two listed files; the second file names another app.
    const DotfileOutlineRow row = DotfileOutlineRow::appRow(
        appRecord("Ghostty", 3, QJsonArray{fileJson("~/.config/ghostty/config", "Ghostty", 512),
                                           fileJson("~/.config/ghostty/themes", "kitty", 1024)}));
    // The row id is "app:" followed by the app name.
    QCOMPARE(row.id, QStringLiteral("app:Ghostty"));
    // fileCount keeps the record's filesCount of 3, not the two files actually listed.
    QCOMPARE(row.fileCount, 3);
    // size sums only the listed files: 512 + 1024 = 1536.
    QCOMPARE(row.size, 1536);
    QVERIFY(row.children);
    QCOMPARE(row.children->size(), std::size_t(2));
    // A child takes its parent app's name even when its own record names another app, and each
    // child counts as one file.
    QCOMPARE(row.children->at(1).app, QStringLiteral("Ghostty"));
    QCOMPARE(row.children->at(1).fileCount, 1);
    // The push command names the app whose row it is given.
    QCOMPARE(DotfilesOutlineView::pushCommand(row), QStringLiteral("orvella dotfiles push --apps Ghostty"));

    // An app with no files still has a children vector, empty rather than null, and a size of 0.
    const DotfileOutlineRow empty = DotfileOutlineRow::appRow(appRecord("tmux", 0, QJsonArray()));
    QVERIFY(empty.children && empty.children->empty());
    QCOMPARE(empty.size, 0);

    DotfilesOutline outline{{row, empty}};
    // countsText counts the outline's rows and adds their fileCount values: 2 apps, 3 + 0 = 3
    // files.
    QCOMPARE(DotfilesOutlineView::countsText(outline), QStringLiteral("2 apps · 3 files"));
    // The total adds the rows' sizes: 1536 + 0.
    QCOMPARE(DotfilesOutlineView::totalSize(outline), 1536);
}

void tst_DotfilesStore::fileIdsByPosition()
{
    // Two identical paths still get distinct ids, because each id holds the file's position within
    // its app between the app name and the path.
    const DotfileOutlineRow row = app("zsh", {"~/.zshrc", "~/.zshrc"});
    QCOMPARE(row.children->at(0).id, QStringLiteral("file:zsh/0/~/.zshrc"));
    QCOMPARE(row.children->at(1).id, QStringLiteral("file:zsh/1/~/.zshrc"));
}

void tst_DotfilesStore::appSymbol_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("isClaude");
    // Each symbol is picked by the app name exactly as given; names outside the table, including
    // the bare, dotted and other variants below, fall back to "doc.text".
    QTest::newRow("Neovim") << "Neovim" << "chevron.left.forwardslash.chevron.right" << false;
    QTest::newRow("SSH") << "SSH" << "key" << false;
    QTest::newRow("Alacritty") << "Alacritty" << "macwindow" << false;
    QTest::newRow("fish") << "fish" << "terminal" << false;
    QTest::newRow("git") << "git" << "arrow.triangle.branch" << false;
    QTest::newRow("tmux") << "tmux" << "rectangle.split.3x1" << false;
    QTest::newRow("zshrc") << "zshrc" << "doc.text" << false;
    QTest::newRow(".zshrc") << ".zshrc" << "doc.text" << false;
    QTest::newRow("vscode") << "vscode" << "doc.text" << false;
    // Only the hyphenated, capitalized spelling maps to the agent brand; the underscore spelling
    // does not.
    QTest::newRow("Claude-Code") << "Claude-Code" << "doc.text" << true;
    QTest::newRow("claude_code") << "claude_code" << "doc.text" << false;
}

void tst_DotfilesStore::appSymbol()
{
    QFETCH(QString, app);
    QFETCH(QString, symbol);
    QFETCH(bool, isClaude);
    // Qualified because the QFETCH variable named app hides the helper function app inside this
    // slot.
    const DotfileOutlineRow row = DotfilesStoreTests::app(app, {});
    QCOMPARE(row.appSymbol(), symbol);
    QCOMPARE(row.agentBrand() == AgentBrand::claude, isClaude);
}

void tst_DotfilesStore::menusOfASelection_data()
{
    using Item = DotfilesOutlineView::MenuItem;
    // MenuItem values are stored as ints so the column can use QList<int>.
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << QStringList{"file:git/0/~/.gitconfig"} << QList<int>{int(Item::copyPath)}
                              << QStringList{"~/.gitconfig"};
    // Selected git first, zsh second: the outline's order wins.
    QTest::newRow("files of two apps") << QStringList{"file:git/0/~/.gitconfig", "file:zsh/1/~/.zprofile"}
                                       << QList<int>{int(Item::copyPaths)} << QStringList{"~/.zprofile", "~/.gitconfig"};
    // A single app offers only the push-command item and yields no file paths.
    QTest::newRow("one app") << QStringList{"app:zsh"} << QList<int>{int(Item::copyPushCommand)} << QStringList{};
    // An app selected together with one of its own files gives the one-file menu and lists only
    // that file's path.
    QTest::newRow("app with its file") << QStringList{"app:zsh", "file:zsh/0/~/.zshrc"} << QList<int>{int(Item::copyPath)}
                                       << QStringList{"~/.zshrc"};
    // Two apps together give an empty menu.
    QTest::newRow("two apps") << QStringList{"app:zsh", "app:git"} << QList<int>{} << QStringList{};
}

void tst_DotfilesStore::menusOfASelection()
{
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, paths);
    // zsh comes first with files at positions 0 and 1, and git second with position 0, so every
    // file id in the rows above resolves to a real child.
    const std::vector<DotfileOutlineRow> apps{app("zsh", {"~/.zshrc", "~/.zprofile"}), app("git", {"~/.gitconfig"})};
    // The ids arrive as a set with no order, so any order in the result, and in filePaths, comes
    // from the apps vector.
    const auto rows = DotfilesOutlineView::selectedRows(QSet<QString>(ids.begin(), ids.end()), apps);
    QList<int> menu;
    for (const auto item : DotfilesOutlineView::selectionMenu(rows))
        menu.append(int(item));
    QCOMPARE(menu, items);
    QCOMPARE(DotfilesOutlineView::filePaths(rows), paths);
}

void tst_DotfilesStore::loadsOverTheService()
{
    ServiceDouble service;
    QVERIFY(service.listen(0));
    NetworkService network([] { return std::optional<QString>(QStringLiteral("tok")); }, service.baseUrl());
    DotfilesStore store(network, userId);
    runTask(store.outline().loadIfNeeded());
    // The variables are compared as compact JSON text; QJsonObject keeps its keys sorted, so the
    // text is stable, and the null filter and login fields must be present.
    QCOMPARE(QJsonDocument(service.requests(fetchOp).first().json().value("variables").toObject())
                 .toJson(QJsonDocument::Compact),
             QByteArray(R"({"filter":null,"id":1842,"login":null})"));
    QVERIFY(store.loaded());
    const DotfileOutlineRow &zsh = store.loaded()->apps.front();
    QCOMPARE(zsh.id, QStringLiteral("app:zsh"));
    QCOMPARE(zsh.children->size(), std::size_t(3));
    // The app's size is the sum of its three files' sizes in the double's default answer.
    QCOMPARE(zsh.size, 8421 + 612 + 2310);
}

void tst_DotfilesStore::noAppsIsEmpty()
{
    ServiceDouble service;
    QVERIFY(service.listen(0));
    // Replaces the double's answer for this operation with a user whose appsLatest array is empty.
    service.setOperationResponse(fetchOp, QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId},
        {"dotfiles", QJsonObject{{"__typename", "DotfilesResponse"}, {"appsLatest", QJsonArray()}}}}}}}});
    NetworkService network([] { return std::optional<QString>(QStringLiteral("tok")); }, service.baseUrl());
    DotfilesStore store(network, userId);
    runTask(store.outline().loadIfNeeded());
    // An empty app list leaves the outline in its empty state.
    QVERIFY(store.outline().state().isEmpty());
}

void tst_DotfilesStore::withoutUserNothingIsSent()
{
    ServiceDouble service;
    QVERIFY(service.listen(0));
    NetworkService network([] { return std::optional<QString>(QStringLiteral("tok")); }, service.baseUrl());
    // Without a user id, refresh must fail with a message before anything reaches the double.
    DotfilesStore store(network, std::nullopt);
    runTask(store.outline().refresh());
    QCOMPARE(store.outline().state().errorMessage(), QStringLiteral("No user information available."));
    // requests() without an operation name covers every request the double received.
    QVERIFY(service.requests().isEmpty());
}

} // namespace DotfilesStoreTests

using DotfilesStoreTests::tst_DotfilesStore;

// The moc include is needed because the test class declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(tst_DotfilesStore)
#include "tst_DotfilesStore.moc"
