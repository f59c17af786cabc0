/*
 * Qt Test cases cover the Downloads screen and its presentation helpers. Data-driven cases call
 * DownloadsPresentation directly on hand-built DownloadListItem rows. Screen cases build a
 * DownloadsStore over a NetworkService talking to ServiceDouble, a separate QNetworkAccessManager
 * for archives and a temporary downloads folder. show() then wires a Context whose opener and
 * reveal callback record what they receive. Apart from the empty-state case, the tests rely on
 * whatever ServiceDouble serves for FetchUserDownloads and the archive paths. They cover paging by
 * button and by scrolling, per-window columns, row menus and copy, download, cancel and failure,
 * the request link, and banner error priority.
 */
#include "Screens/Downloads/DownloadsPresentation.h"
#include "Screens/Downloads/DownloadsScreen.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"
#include "Platform/UrlOpener.h"
#include "Services/NetworkService.h"
#include "UI/ContentUnavailableView.h"
#include "UI/ErrorAlert.h"
#include "UI/ErrorBanner.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"

#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace DownloadsScreenTests {

namespace {

constexpr qint64 userId = 1842;
using Status = DownloadListItem::Status;

// Records each URL rather than opening it and always reports success.
class RecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// Skips separators and appends " (disabled)" to disabled actions, so a comparison checks enabled
// state along with the title.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            titles.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    }
    return titles;
}

// Builds a row with id 1, a fixed UTC request time, a link unless hasLink is false, and size 0.
DownloadListItem exportRow(Status status, bool hasLink = true)
{
    DownloadListItem row;
    row.id = 1;
    row.status = status;
    row.requestedAt = QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC);
    if (hasLink)
        row.url = QUrl(QStringLiteral("https://exports.orvella.dev/1.zip"));
    row.sizeBytes = 0;
    return row;
}

} // namespace

class tst_DownloadsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void badgeAndSize_data();
    void badgeAndSize();
    void summary_data();
    void summary();
    void countsAndLoadsMore();
    void headerAndColumnsPerWindow();
    void lastRowLoadsTheNextPage();
    void reducedResourceUseLeavesPagingToTheButton();
    void expiredRowOffersOnlyItsLink();
    void downloadSavesAndRevealsThatFile();
    void failedDownloadShowsTheAlert();
    void cancelStopsTheRowsDownload();
    void requestLinkKeepsTheLoginOneComponent();
    void noExportsShowsTheEmptyState();
    void refreshErrorComesBeforeLoadMoreError();

private:
    // The defaults give a non-empty login, no resource-usage preference and no scene.
    void show(std::function<QString()> login = [] { return QStringLiteral("maya"); },
              ResourceUsagePreference *resourceUsage = nullptr, std::optional<SceneStorage> scene = std::nullopt);
    // Searches column 2 for a row whose badge title matches and returns -1 if none does.
    int rowOfStatus(const QString &title) const;

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<QNetworkAccessManager> m_archives;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<DownloadsStore> m_store;
    std::unique_ptr<DownloadsScreen> m_screen;
    // A plain member that lives across all test functions of the one test object, so init clears
    // its list.
    RecordingOpener m_opener;
    // Paths handed to the screen's reveal callback, in call order.
    QStringList m_revealed;
};

void tst_DownloadsScreen::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_archives = std::make_unique<QNetworkAccessManager>();
    m_folder = std::make_unique<QTemporaryDir>();
    m_defaults = std::make_unique<TestDefaults>();
    // FixedDownloadsFolder points the store's save location at the temporary directory, so tests
    // can inspect what was written there.
    m_store = std::make_unique<DownloadsStore>(*m_network, *m_archives, userId,
                                               std::make_unique<FixedDownloadsFolder>(m_folder->path()));
    m_opener.opened.clear();
    m_revealed.clear();
}

// m_folder goes last, after the store and network that may still hold downloads into it.
void tst_DownloadsScreen::cleanup()
{
    m_screen.reset();
    m_store.reset();
    m_archives.reset();
    m_network.reset();
    m_double.reset();
    m_folder.reset();
}

void tst_DownloadsScreen::show(std::function<QString()> login, ResourceUsagePreference *resourceUsage,
                               std::optional<SceneStorage> scene)
{
    DownloadsScreen::Context context;
    context.resourceUsage = resourceUsage;
    context.scene = std::move(scene);
    context.storage = &m_defaults->defaults();
    context.opener = &m_opener;
    context.webSite = QUrl(QStringLiteral("https://orvella.dev"));
    context.login = std::move(login);
    context.reveal = [this](const QString &path) { m_revealed.append(path); };
    m_screen = std::make_unique<DownloadsScreen>(*m_store, std::move(context));
    // Parented to the screen, so it is deleted with it. It checks the model's consistency on each
    // change and reports failures through QtTest.
    new QAbstractItemModelTester(m_screen->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 m_screen.get());
    m_screen->resize(1100, 720);
    m_screen->show();
    // Waits for the first page of downloads to finish loading.
    QTRY_VERIFY(!m_store->downloads().state().isLoading());
}

int tst_DownloadsScreen::rowOfStatus(const QString &title) const
{
    for (int row = 0; row < m_screen->model()->rowCount(); ++row) {
        if (m_screen->model()->index(row, 2).data(DownloadsTableModel::BadgeTitleRole).toString() == title)
            return row;
    }
    return -1;
}

void tst_DownloadsScreen::badgeAndSize_data()
{
    QTest::addColumn<Status>("status");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("size");
    // One second under seven days (604799 s) is still Ready, while exactly 604800 s is Expired.
    // Only these success rows show a size; the other statuses give no size text.
    QTest::newRow("ready") << Status::success << qint64(604799) << "" << "Ready" << "" << "0 KB";
    QTest::newRow("expired at exactly 7 days") << Status::success << qint64(604800) << "" << "Expired" << "" << "0 KB";
    // With no error reason, the help text falls back to a generic message; a reason replaces it.
    QTest::newRow("failed without reason") << Status::failed << qint64(1) << "" << "Failed" << "The export failed." << "";
    QTest::newRow("failed with reason") << Status::failed << qint64(1) << "Disk full" << "Failed" << "Disk full" << "";
    QTest::newRow("pending") << Status::pending << qint64(1) << "" << "Processing" << "" << "";
    QTest::newRow("requested") << Status::requested << qint64(1) << "" << "Requested" << "" << "";
    QTest::newRow("unknown") << Status::unknown << qint64(1) << "" << "Unknown" << "" << "";
}

void tst_DownloadsScreen::badgeAndSize()
{
    QFETCH(Status, status);
    QFETCH(qint64, age);
    QFETCH(QString, reason);
    QFETCH(QString, title);
    QFETCH(QString, help);
    QFETCH(QString, size);
    DownloadListItem row = exportRow(status);
    row.errorReason = reason;
    // "Now" is passed as requestedAt plus age, so the badge depends only on the row's age.
    const auto badge = DownloadsPresentation::statusBadge(row, row.requestedAt.addSecs(age));
    QCOMPARE(badge.title, title);
    QCOMPARE(badge.help.value_or(QString()), help);
    // sizeText returns an optional; value_or maps "no size" to the empty string the data rows
    // expect.
    QCOMPARE(DownloadsPresentation::sizeText(row).value_or(QString()), size);
}

void tst_DownloadsScreen::summary_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<std::optional<qint64>>("total");
    QTest::addColumn<QString>("expected");
    // No total gives just the loaded count. A total of 1 uses the singular. A total above the
    // loaded count gives "X of Y exports loaded", and an equal total drops the "of".
    QTest::newRow("no total") << 3 << std::optional<qint64>() << "3 exports";
    QTest::newRow("one") << 1 << std::optional<qint64>(1) << "1 export";
    QTest::newRow("more to load") << 50 << std::optional<qint64>(120) << "50 of 120 exports loaded";
    QTest::newRow("all loaded") << 120 << std::optional<qint64>(120) << "120 exports";
}

void tst_DownloadsScreen::summary()
{
    QFETCH(int, loaded);
    QFETCH(std::optional<qint64>, total);
    QFETCH(QString, expected);
    QCOMPARE(DownloadsPresentation::statusSummary(loaded, total), expected);
}

void tst_DownloadsScreen::countsAndLoadsMore()
{
    show();
    // The subtitle uses the service total (120), while the status bar reports the 50 rows loaded
    // so far.
    QVERIFY(m_screen->frame().subtitleLabel()->text().startsWith(QStringLiteral("120 exports")));
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("50 of 120 exports loaded"));
    QVERIFY(m_screen->statusBar()->loadMoreButton()->isVisible());
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("downloads-loaded")));
    m_screen->statusBar()->loadMoreButton()->click();
    // The button loads one more page of 50, giving 100 rows.
    QTRY_COMPARE(m_screen->model()->rowCount(), 100);
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("100 of 120 exports loaded"));
    // The version column starts hidden.
    QVERIFY(m_screen->tableView()->isColumnHidden(int(DownloadsTableModel::Column::version)));
}

// The header carries the title, Request Export… before Refresh; each window keeps its own
// "downloads.columns".
void tst_DownloadsScreen::headerAndColumnsPerWindow()
{
    const SceneStorage first(m_defaults->defaults(), QStringLiteral("main"));
    const SceneStorage second(m_defaults->defaults(), QStringLiteral("main-2"));
    show([] { return QStringLiteral("maya"); }, nullptr, first);
    QCOMPARE(m_screen->frame().header()->title(), QStringLiteral("Downloads"));
    QToolBar *toolbar = m_screen->frame().header()->toolbar();
    QStringList items;
    for (QAction *action : toolbar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // Request Export… sits in the toolbar as a QPushButton widget, so its text is read from
        // the button rather than the action.
        QWidget *widget = toolbar->widgetForAction(action);
        auto *button = qobject_cast<QPushButton *>(widget);
        items.append(button ? button->text() : action->text());
    }
    QCOMPARE(items, (QStringList{QStringLiteral("Request Export…"), QStringLiteral("Refresh")}));

    const int size = int(DownloadsTableModel::Column::size);
    QHeaderView *header = m_screen->tableView()->horizontalHeader();
    // Same per-window layout check as Dotfiles, through the table's horizontal header and the
    // downloads.columns key.
    header->moveSection(header->visualIndex(size), 0);
    QTRY_VERIFY(first.layoutValue(QStringLiteral("downloads.columns")).startsWith(QStringLiteral("{\"columns\":[{\"id\":\"size\"")));
    m_screen.reset();
    show([] { return QStringLiteral("maya"); }, nullptr, second);
    QCOMPARE(m_screen->tableView()->horizontalHeader()->visualIndex(size), size);
    m_screen.reset();
    show([] { return QStringLiteral("maya"); }, nullptr, first);
    QCOMPARE(m_screen->tableView()->horizontalHeader()->visualIndex(size), 0);
}

void tst_DownloadsScreen::lastRowLoadsTheNextPage()
{
    show();
    // Pages arrive as 50, 100, then 120 rows; each scroll to the bottom asks for the next page.
    QCOMPARE(m_screen->model()->rowCount(), 50);
    m_screen->tableView()->scrollToBottom();
    QTRY_COMPARE(m_screen->model()->rowCount(), 100);
    m_screen->tableView()->scrollToBottom();
    QTRY_COMPARE(m_screen->model()->rowCount(), 120);
    // The last page named no cursor: no button, and the last row asks for nothing more.
    QCOMPARE(m_screen->statusBar()->summaryLabel()->text(), QStringLiteral("120 exports"));
    QVERIFY(!m_screen->statusBar()->loadMoreButton()->isVisible());
    // A next page would be marked as loading the moment it starts.
    m_screen->tableView()->scrollToTop();
    m_screen->tableView()->scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(!m_store->downloads().isLoadingMore());
}

void tst_DownloadsScreen::reducedResourceUseLeavesPagingToTheButton()
{
    // With reduced resource use on, reaching the last row must not request a page; only the button
    // does.
    FixedResourceUsagePreference reduced(true);
    show([] { return QStringLiteral("maya"); }, &reduced);
    m_screen->tableView()->scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(!m_store->downloads().isLoadingMore());
    QCOMPARE(m_screen->model()->rowCount(), 50);
    m_screen->statusBar()->loadMoreButton()->click();
    QTRY_COMPARE(m_screen->model()->rowCount(), 100);
    m_screen.reset(); // before the preference it points at
}

void tst_DownloadsScreen::expiredRowOffersOnlyItsLink()
{
    show();
    const int expired = rowOfStatus(QStringLiteral("Expired"));
    QVERIFY(expired >= 0);
    const DownloadListItem row = *m_screen->model()->item(expired);
    // Column 6 holds a per-row action widget; an expired row has none.
    QVERIFY(!m_screen->tableView()->indexWidget(m_screen->model()->index(expired, 6)));
    std::unique_ptr<QMenu> menu(m_screen->contextMenuFor({row.id}, nullptr));
    QCOMPARE(menuTitles(menu.get()), QStringList({"Download (disabled)", "Copy Link", "Copy Job ID"}));
    // actions() counts separators that menuTitles drops, and the clipboard check expects the row's
    // link from this entry.
    menu->actions().at(2)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), row.url->toString());

    const int ready = rowOfStatus(QStringLiteral("Ready"));
    const int pending = rowOfStatus(QStringLiteral("Processing"));
    QVERIFY(m_screen->tableView()->indexWidget(m_screen->model()->index(ready, 6)));
    // A processing row shows an em dash in columns 3 and 4.
    QCOMPARE(m_screen->model()->index(pending, 3).data().toString(), QStringLiteral("—"));
    QCOMPARE(m_screen->model()->index(pending, 4).data().toString(), QStringLiteral("—"));
    std::unique_ptr<QMenu> noLink(m_screen->contextMenuFor({m_screen->model()->item(pending)->id}, nullptr));
    // With no link, Copy Link is absent and Download stays disabled.
    QCOMPARE(menuTitles(noLink.get()), QStringList({"Download (disabled)", "Copy Job ID"}));

    // Two rows: no menu; Copy writes the links of those that have one, in table order.
    std::unique_ptr<QMenu> two(m_screen->contextMenuFor({row.id, m_screen->model()->item(pending)->id}, nullptr));
    QVERIFY(two->actions().isEmpty());
    // The selection is given as pending, expired, ready. copyText lists the ready link, then the
    // expired one, in table order, and drops the pending row, which has no link.
    m_screen->setSelection({m_screen->model()->item(pending)->id, row.id, m_screen->model()->item(ready)->id});
    QCOMPARE(m_screen->copyText(), m_screen->model()->item(ready)->url->toString() + QLatin1Char('\n') + row.url->toString());
}

void tst_DownloadsScreen::downloadSavesAndRevealsThatFile()
{
    show();
    const int ready = rowOfStatus(QStringLiteral("Ready"));
    // The ready row's column 6 widget hosts the button named downloadButton.
    QWidget *cell = m_screen->tableView()->indexWidget(m_screen->model()->index(ready, 6));
    QVERIFY(cell);
    auto *button = cell->findChild<QPushButton *>(QStringLiteral("downloadButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Download"));
    button->click();
    // The reveal callback receives the saved file's path; the file name carries the ready export's
    // job id.
    QTRY_COMPARE(m_revealed.size(), 1);
    QCOMPARE(m_revealed.first(), QDir(m_folder->path()).filePath(QStringLiteral("orvella-export-exp-40120.zip")));
    QVERIFY(QFileInfo::exists(m_revealed.first()));
    // Once the download finishes, the cell again holds a widget.
    QTRY_VERIFY(m_screen->tableView()->indexWidget(m_screen->model()->index(ready, 6)));
}

void tst_DownloadsScreen::cancelStopsTheRowsDownload()
{
    // A Failure with only a delay holds the archive response back for three seconds.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(3000);
    m_double->setFailure(QStringLiteral("/exports/exp-40120.zip"), slow);
    show();
    const int ready = rowOfStatus(QStringLiteral("Ready"));
    const QModelIndex cellIndex = m_screen->model()->index(ready, 6);
    auto *download = m_screen->tableView()->indexWidget(cellIndex)->findChild<QPushButton *>(QStringLiteral("downloadButton"));
    QVERIFY(download);
    download->click();
    // Polled because the cell widget is replaced by one carrying cancelDownloadButton after the
    // click.
    QTRY_VERIFY(m_screen->tableView()->indexWidget(cellIndex)
                && m_screen->tableView()->indexWidget(cellIndex)->findChild<QAbstractButton *>(QStringLiteral("cancelDownloadButton")));
    auto *cancel = m_screen->tableView()->indexWidget(cellIndex)->findChild<QAbstractButton *>(QStringLiteral("cancelDownloadButton"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // The cell's display text changes while the download runs.
    QCOMPARE(cellIndex.data().toString(), QStringLiteral("Downloading…"));
    // The replaced Download cell goes with the deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Screenshots::save(m_screen.get(), QStringLiteral("downloads-downloading"));
    cancel->click();
    // Well before the archive's answer: the download ends, and the row offers Download again.
    QTRY_VERIFY_WITH_TIMEOUT(m_store->downloadingIds().isEmpty(), 1000);
    QTRY_VERIFY(m_screen->tableView()->indexWidget(cellIndex)
                && m_screen->tableView()->indexWidget(cellIndex)->findChild<QPushButton *>(QStringLiteral("downloadButton")));
    QVERIFY(!m_screen->errorAlert()->alert());
    QVERIFY(!m_store->downloadError());
    QVERIFY(m_revealed.isEmpty());
    // Hidden files are included, so no partial file may remain after the cancel.
    QVERIFY(QDir(m_folder->path()).isEmpty(QDir::Files | QDir::Hidden));
}

void tst_DownloadsScreen::failedDownloadShowsTheAlert()
{
    show();
    // The second ready export's archive answers 404.
    int missing = -1;
    for (int row = 0; row < m_screen->model()->rowCount(); ++row) {
        if (m_screen->model()->item(row)->jobId == QStringLiteral("exp-40119"))
            missing = row;
    }
    QVERIFY(missing >= 0);
    // Starts the download on the 404 row directly rather than through its cell button.
    m_screen->startDownload(*m_screen->model()->item(missing));
    QTRY_VERIFY(m_screen->errorAlert()->alert());
    QMessageBox *alert = m_screen->errorAlert()->alert();
    // The title may appear as the window title or as the main text, so whichever is set is
    // compared.
    QCOMPARE(alert->windowTitle().isEmpty() ? alert->text() : alert->windowTitle(), QStringLiteral("Couldn't Download Export"));
    QVERIFY(alert->text().contains(QStringLiteral("Export archive not found"))
            || alert->informativeText().contains(QStringLiteral("Export archive not found")));
    Screenshots::save(alert, QStringLiteral("downloads-failed"));
    QVERIFY(m_revealed.isEmpty());
    QVERIFY(QDir(m_folder->path()).isEmpty(QDir::Files | QDir::Hidden));
    alert->close();
    // Closing the alert clears the store's download error.
    QTRY_COMPARE(m_store->downloadError(), std::nullopt);
}

void tst_DownloadsScreen::requestLinkKeepsTheLoginOneComponent()
{
    // A slash in the login is percent-encoded as %2F, so the login stays one path segment in the
    // opened URL.
    show([] { return QStringLiteral("ma/ya"); });
    QVERIFY(m_screen->requestButton()->isEnabled());
    m_screen->requestButton()->click();
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://orvella.dev/users/ma%2Fya/settings/downloads"))});

    m_screen.reset();
    // An empty login disables the request button.
    show([] { return QString(); });
    QVERIFY(!m_screen->requestButton()->isEnabled());
}

void tst_DownloadsScreen::noExportsShowsTheEmptyState()
{
    // A response with a zero count and no records makes the list empty.
    m_double->setOperationResponse(QStringLiteral("FetchUserDownloads"), QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId},
        {"downloads", QJsonObject{{"__typename", "DownloadRecordResp"}, {"count", 0}, {"records", QJsonArray()}}}}}}}});
    show();
    QVERIFY(m_screen->emptyView()->isVisible());
    QCOMPARE(m_screen->emptyView()->title(), QStringLiteral("No Downloads"));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("downloads-empty")));
    // The empty view has its own request button, opening the same settings URL as the header's.
    m_screen->emptyView()->findChild<QPushButton *>(QStringLiteral("emptyRequestExportButton"))->click();
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://orvella.dev/users/maya/settings/downloads"))});
}

void tst_DownloadsScreen::refreshErrorComesBeforeLoadMoreError()
{
    show();
    // Alone, the load-more error fills the banner.
    m_store->downloads().setLoadMoreError(StoreError(QStringLiteral("Next page failed")));
    QTRY_VERIFY(m_screen->banner());
    QCOMPARE(m_screen->banner()->message(), QStringLiteral("Next page failed"));
    // A refresh error takes the banner over while the load-more error is still set.
    m_store->downloads().setRefreshError(StoreError(QStringLiteral("Refresh failed")));
    QTRY_COMPARE(m_screen->banner()->message(), QStringLiteral("Refresh failed"));
    QVERIFY(Screenshots::saveLightAndDark(m_screen.get(), QStringLiteral("downloads-banner")));
    // Dismissing from the banner itself brings up the load-more error.
    auto *dismiss = m_screen->banner()->findChild<QToolButton *>();
    QVERIFY(dismiss);
    dismiss->click();
    // Dismissing clears only refreshError; the load-more error remains and shows again.
    QCOMPARE(m_store->downloads().refreshError(), std::nullopt);
    QTRY_COMPARE(m_screen->banner()->message(), QStringLiteral("Next page failed"));
}

} // namespace DownloadsScreenTests

using DownloadsScreenTests::tst_DownloadsScreen;

QTEST_MAIN(tst_DownloadsScreen)
#include "tst_DownloadsScreen.moc"
