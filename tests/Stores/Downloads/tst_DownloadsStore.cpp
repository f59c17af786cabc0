/*
 * Tests DownloadsStore's paging over the service and its saving of export archives into a
 * downloads folder. A ServiceDouble answers the query and serves the archive, and a HostileServer
 * sends malformed transfers. Before every slot, init builds a fresh double, a NetworkService
 * pointed at it, a separate QNetworkAccessManager for archives and a temporary folder; cleanup
 * destroys them. makeStore ties these into a store with a FixedDownloadsFolder. readyExport loads
 * the first page and returns its first item, which in these tests is a downloadable export with id
 * 120 and job id exp-40120. The saving tests check the returned path, the folder's entries, the
 * store's error and busy ids, and the log.
 */
#include "Stores/Downloads/DownloadsStore.h"

#include "Services/NetworkService.h"

#include "HostileServer.h"
#include "LogCapture.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "ZipBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace DownloadsStoreTests {

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

constexpr qint64 userId = 1842;
const QString fetchOp = QStringLiteral("FetchUserDownloads");
// The path of the ready export's archive on the double; slow answers are set on this path.
const QString archivePath = QStringLiteral("/exports/exp-40120.zip");

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Hidden files are listed too, so a dot-named temporary file would be seen; the list is sorted by
// name so comparisons are stable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class tst_DownloadsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesFromTheFirstLastIdByTheSmallestId();
    void withoutUserNothingIsSent();
    void savesAReadyExportIntoTheFolder_data();
    void savesAReadyExportIntoTheFolder();
    void keepsAnExistingFileBesideTheNewOne();
    void savedExportTakesTheUsersMode_data();
    void savedExportTakesTheUsersMode();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void cancelledTransferLeavesNoFile();
    void hostileArchiveLeavesNoFile_data();
    void hostileArchiveLeavesNoFile();
    void chunkedArchiveIsSavedOnlyWhole_data();
    void chunkedArchiveIsSavedOnlyWhole();
    void cancelStopsOneDownload();
    void refusesWhatIsNotDownloadableOrRunning();

private:
    // Saving into `folder`, the temporary folder when none.
    std::unique_ptr<DownloadsStore> makeStore(std::optional<qint64> id = userId, const QString &folder = {});
    DownloadListItem readyExport(std::unique_ptr<DownloadsStore> &store);

    // init rebuilds every member for each slot, so no state carries over between tests.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;
    std::unique_ptr<QNetworkAccessManager> m_archives;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_DownloadsStore::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_archives = std::make_unique<QNetworkAccessManager>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void tst_DownloadsStore::cleanup()
{
    m_folder.reset();
    m_service.reset();
    m_archives.reset();
    m_double.reset();
}

std::unique_ptr<DownloadsStore> tst_DownloadsStore::makeStore(std::optional<qint64> id, const QString &folder)
{
    // An empty folder argument means the temporary folder; FixedDownloadsFolder hands that path to
    // the store as its downloads folder.
    return std::make_unique<DownloadsStore>(*m_service, *m_archives, id,
                                            std::make_unique<FixedDownloadsFolder>(folder.isEmpty() ? m_folder->path() : folder));
}

DownloadListItem tst_DownloadsStore::readyExport(std::unique_ptr<DownloadsStore> &store)
{
    runTask(store->downloads().loadIfNeeded());
    const auto *items = store->loaded();
    // Falls back to a default-constructed item when the load failed or returned nothing, so a
    // caller then holds an item that is not downloadable.
    return items && !items->empty() ? items->front() : DownloadListItem{};
}

void tst_DownloadsStore::pagesFromTheFirstLastIdByTheSmallestId()
{
    auto store = makeStore();
    runTask(store->downloads().loadIfNeeded());
    // The first request carries the starting lastId, a limit of 50 and a null login, compared as
    // compact JSON whose keys QJsonObject keeps sorted.
    QCOMPARE(compact(m_double->requests(fetchOp).last().json().value("variables").toObject()),
             QByteArray(R"({"id":1842,"login":null,"pagination":{"lastId":1073741824,"limit":50}})"));
    QCOMPARE(store->loaded()->size(), std::size_t(50));
    // totalCount comes from the service (120) while only 50 items are loaded; the cursor is the
    // smallest loaded id, 71.
    QCOMPARE(store->downloads().totalCount(), std::optional<qint64>(120));
    QCOMPARE(store->downloads().nextCursor(), std::optional<qint32>(71));

    runTask(store->downloads().loadMore());
    QCOMPARE(m_double->requests(fetchOp).last().json().value("variables").toObject().value("pagination")
                 .toObject().value("lastId").toInt(), 71);
    QCOMPARE(store->downloads().nextCursor(), std::optional<qint32>(21));
    runTask(store->downloads().loadMore());
    // The pages are appended: 50 + 50 + 20 = 120 items.
    QCOMPARE(store->loaded()->size(), std::size_t(120));
    QCOMPARE(store->downloads().nextCursor(), std::nullopt); // 20 items: the last page
}

void tst_DownloadsStore::withoutUserNothingIsSent()
{
    auto store = makeStore(std::nullopt);
    runTask(store->downloads().loadIfNeeded());
    // Without a user id the load fails with this message, and no request reaches the double.
    QCOMPARE(store->downloads().state().errorMessage(), QStringLiteral("No user information available."));
    QVERIFY(m_double->requests().isEmpty());
}

void tst_DownloadsStore::savesAReadyExportIntoTheFolder_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("existing folder") << QString();
    // The desktop names a download folder that a fresh account has not made yet.
    QTest::newRow("missing folder") << QStringLiteral("home/Downloads");
}

void tst_DownloadsStore::savesAReadyExportIntoTheFolder()
{
    QFETCH(QString, subfolder);
    // With an empty subfolder the clean path is the temporary folder itself; with a subfolder the
    // path does not exist yet, so saving must create it.
    const QString folder = QDir::cleanPath(QDir(m_folder->path()).filePath(subfolder));
    auto store = makeStore(userId, folder);
    const DownloadListItem ready = readyExport(store);
    QVERIFY(ready.isDownloadable(QDateTime::currentDateTimeUtc()));
    LogCapture log;
    // The busy set is expected to change twice: once when the download starts and once when it
    // ends.
    QSignalSpy busy(store.get(), &DownloadsStore::downloadingIdsChanged);

    const auto saved = runTask(store->download(ready));
    // The file name is built from the item's job id with a .zip extension.
    const QString expected = QDir(folder).filePath(QStringLiteral("orvella-export-exp-40120.zip"));
    // The result is an optional of an optional path: the outer one is set when the task produced a
    // value, the inner one only when a file was saved.
    QCOMPARE(saved.value, std::optional(std::optional(expected)));
    QCOMPARE(entries(folder), QStringList{"orvella-export-exp-40120.zip"});
    QFile file(expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The double's archive body ends with this text.
    QVERIFY(file.readAll().endsWith("orvella export"));
    QCOMPARE(busy.size(), 2);
    QVERIFY(store->downloadingIds().isEmpty());
    // Success is logged under the DownloadsStore category with the export's id.
    QVERIFY(log.messages("DownloadsStore").contains(QStringLiteral("Downloaded export 120")));
}

void tst_DownloadsStore::savedExportTakesTheUsersMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // Each expected mode is 0666 with the mask's bits cleared: 0666 & ~022 = 0644, 0666 & ~002 =
    // 0664, 0666 & ~077 = 0600.
    QTest::newRow("the usual 022") << 022 << 0644;
    QTest::newRow("a shared group's 002") << 002 << 0664;
    QTest::newRow("a private 077") << 077 << 0600;
}

// An export was saved with mode 0600 (its temporary file's), unlike every other file the user
// saves: it takes the user's creation mask.
void tst_DownloadsStore::savedExportTakesTheUsersMode()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    // umask sets the process mask and returns the old one, which is restored right after the
    // download so later tests keep it.
    const mode_t before = ::umask(mode_t(mask));
    auto store = makeStore(userId, m_folder->path());
    const auto saved = runTask(store->download(readyExport(store)));
    ::umask(before);
    QVERIFY(saved.value && *saved.value);
    struct stat info {};
    // Only the permission bits (0777) of the saved file are compared.
    QCOMPARE(::stat(QFile::encodeName(**saved.value).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), mode);
}

void tst_DownloadsStore::keepsAnExistingFileBesideTheNewOne()
{
    // A file with the archive's name exists before the download starts.
    const QString existing = QDir(m_folder->path()).filePath(QStringLiteral("orvella-export-exp-40120.zip"));
    QFile mine(existing);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own file");
    mine.close();

    auto store = makeStore();
    const auto saved = runTask(store->download(readyExport(store)));
    // The new archive gets " (1)" before its extension, and the user's file keeps its content.
    QCOMPARE(saved.value, std::optional(std::optional(
        QDir(m_folder->path()).filePath(QStringLiteral("orvella-export-exp-40120 (1).zip")))));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("the user's own file"));
    // Sorted by name, the suffixed file comes first because a space sorts before a dot.
    QCOMPARE(entries(m_folder->path()),
             QStringList({"orvella-export-exp-40120 (1).zip", "orvella-export-exp-40120.zip"}));
}

void tst_DownloadsStore::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("jobId");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // The first row asks for an archive the double does not have and gets a 404; the other two
    // keep the real path, but their job ids cannot form a file name, so nothing is saved.
    QTest::newRow("404 answer") << "exp-40119" << "/exports/exp-40119.zip" << "Export archive not found";
    QTest::newRow("job id with a path") << "a/../../x" << "/exports/exp-40120.zip" << "The export's job ID can't name a file.";
    QTest::newRow("job id with a space") << "exp 1" << "/exports/exp-40120.zip" << "The export's job ID can't name a file.";
}

void tst_DownloadsStore::failuresLeaveNoFile()
{
    QFETCH(QString, jobId);
    QFETCH(QString, path);
    QFETCH(QString, message);
    auto store = makeStore();
    DownloadListItem ready = readyExport(store);
    // The job id and URL are replaced per row; the URL points at the double with the row's path.
    ready.jobId = jobId;
    QUrl url = m_double->baseUrl();
    url.setPath(path);
    ready.url = url;
    LogCapture log;

    const auto saved = runTask(store->download(ready));
    QVERIFY(saved.value && !*saved.value);
    QVERIFY(entries(m_folder->path()).isEmpty());
    QVERIFY(store->downloadError());
    QCOMPARE(store->downloadError()->message(), message);
    // Exactly one log line is expected: the failure, with the export's id and the message.
    QCOMPARE(log.messages("DownloadsStore"), QStringList{QStringLiteral("Failed to download export 120: %1").arg(message)});
    QVERIFY(store->downloadingIds().isEmpty());
    // Nothing outside the folder either.
    QVERIFY(!QFileInfo::exists(QDir(m_folder->path()).filePath(QStringLiteral("../../x.zip"))));
}

void tst_DownloadsStore::cancelledTransferLeavesNoFile()
{
    auto store = makeStore();
    const DownloadListItem ready = readyExport(store);
    ServiceDouble::Failure slow;
    // A 2000 ms delay keeps the transfer in flight while the folder is inspected.
    slow.delay = std::chrono::milliseconds(2000);
    m_double->setFailure(archivePath, slow);
    LogCapture log;

    // startTask does not wait for the download; QTRY_COMPARE then waits until the double has
    // received the archive request.
    auto run = startTask(store->download(ready));
    QTRY_COMPARE(m_double->requests(archivePath).size(), 1);
    // Nothing takes the archive's name before the transfer is complete; a temporary file, where
    // the file system shows one at all, is its owner's alone.
    for (const QString &entry : entries(m_folder->path())) {
        QVERIFY(!entry.startsWith(QStringLiteral("orvella-export-")));
        // No entry may carry group or other read or write bits while the transfer runs.
        QCOMPARE(QFile::permissions(QDir(m_folder->path()).filePath(entry))
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
    store.reset(); // the store goes away: its transfer is cancelled
    QTRY_VERIFY(run->finished);
    // The cancelled task still finishes, with an empty inner result, no file and no log lines.
    QVERIFY(run->value && !*run->value);
    QVERIFY(entries(m_folder->path()).isEmpty());
    QVERIFY(log.messages("DownloadsStore").isEmpty());
}

// A body cut short once went into the Downloads folder as a whole archive, and so did a chunked
// one whose next chunk size Qt could not read, an empty one, and an endless one without bound:
// each ends within its bounds with an error, and nothing is left in the folder.
void tst_DownloadsStore::hostileArchiveLeavesNoFile_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("message");
    const QString incomplete = QStringLiteral("The archive arrived incomplete and wasn't saved.");
    QTest::newRow("length announced, body cut short") << "cut with length" << incomplete;
    QTest::newRow("no length, connection closed") << "cut without length" << incomplete;
    QTest::newRow("chunked, last chunk never sent") << "chunked cut" << incomplete;
    QTest::newRow("chunked, a later chunk size zz") << "chunked zz" << incomplete;
    QTest::newRow("chunked, a later chunk size -5") << "chunked -5" << incomplete;
    QTest::newRow("chunked, first chunk size zz") << "chunked zz first" << incomplete;
    QTest::newRow("chunked, no length to check") << "chunked" << incomplete;
    // Qt would end the body at the first length and half an archive be saved as whole.
    QTest::newRow("two lengths, half first") << "two lengths, half first" << incomplete;
    QTest::newRow("two lengths, whole first") << "two lengths, whole first" << incomplete;
    QTest::newRow("empty") << "empty" << "The archive arrived empty and wasn't saved.";
    QTest::newRow("endless body") << "endless" << "The archive is larger than an export can be and wasn't saved.";
    QTest::newRow("drip") << "drip" << "The request timed out. Please try again.";
}

void tst_DownloadsStore::hostileArchiveLeavesNoFile()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, message);
    HostileServer server;
    QVERIFY(server.listen());
    // The body starts with a zip signature but is not a whole archive.
    const QByteArray archive = "PK\x03\x04 an archive's first bytes, and more to come";
    QVERIFY(server.serveFile(behaviour, archive));
    auto store = makeStore();
    // Two short durations and a size cap of 1024 * 1024 bytes bound the transfer, so the endless
    // and drip rows end quickly with their messages.
    store->setArchiveLimits({std::chrono::seconds(10), std::chrono::seconds(1), 1024 * 1024});
    DownloadListItem ready = readyExport(store);
    // Only the URL changes; the rest of the item is the ready export.
    ready.url = server.url(archivePath);

    const auto saved = runTask(store->download(ready));
    QVERIFY(saved.value && !*saved.value);
    QVERIFY(store->downloadError());
    QCOMPARE(store->downloadError()->message(), message);
    QVERIFY(entries(m_folder->path()).isEmpty());
    QVERIFY(store->downloadingIds().isEmpty());
}

// A chunked body without a length is saved when it is a whole zip archive; cut where Qt could
// not read a chunk size, it is not.
void tst_DownloadsStore::chunkedArchiveIsSavedOnlyWhole_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("message"); // empty: saved
    const QString incomplete = QStringLiteral("The archive arrived incomplete and wasn't saved.");
    // Only the complete chunked body is saved; each cut or unreadable chunk size is refused.
    QTest::newRow("chunked, last chunk sent") << "chunked" << QString();
    QTest::newRow("chunked, a later chunk size zz") << "chunked zz" << incomplete;
    QTest::newRow("chunked, a later chunk size -5") << "chunked -5" << incomplete;
    QTest::newRow("chunked, first chunk size zz") << "chunked zz first" << incomplete;
    QTest::newRow("chunked, last chunk never sent") << "chunked cut" << incomplete;
}

void tst_DownloadsStore::chunkedArchiveIsSavedOnlyWhole()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, message);
    HostileServer server;
    QVERIFY(server.listen());
    // A real archive of three stored entries from ZipBytes, so a whole chunked body can be told
    // apart from a cut one.
    const QByteArray archive = ZipBytes::archive("the export's rows\n", 3);
    QVERIFY(server.serveFile(behaviour, archive));
    auto store = makeStore();
    store->setArchiveLimits({std::chrono::seconds(10), std::chrono::seconds(1), 1024 * 1024});
    DownloadListItem ready = readyExport(store);
    ready.url = server.url(archivePath);

    const auto saved = runTask(store->download(ready));
    if (message.isEmpty()) {
        const QString expected = QDir(m_folder->path()).filePath(QStringLiteral("orvella-export-exp-40120.zip"));
        QCOMPARE(saved.value, std::optional(std::optional(expected)));
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file holds exactly the served bytes.
        QCOMPARE(file.readAll(), archive);
        return;
    }
    QVERIFY(saved.value && !*saved.value);
    QVERIFY(store->downloadError());
    QCOMPARE(store->downloadError()->message(), message);
    QVERIFY(entries(m_folder->path()).isEmpty());
}

// Cancel stops the one download it names: that one leaves no file and no error, the other saves.
void tst_DownloadsStore::cancelStopsOneDownload()
{
    auto store = makeStore();
    const DownloadListItem first = readyExport(store);
    // The copy keeps the same job id and URL, so both downloads fetch the same archive under the
    // same file name.
    DownloadListItem second = first;
    second.id = first.id + 1;
    ServiceDouble::Failure slow;
    // A 500 ms delay keeps both transfers in flight when cancelDownload is called.
    slow.delay = std::chrono::milliseconds(500);
    m_double->setFailure(archivePath, slow);

    auto cancelled = startTask(store->download(first));
    auto kept = startTask(store->download(second));
    // Both ids are busy right after starting, before any answer arrives.
    QCOMPARE(store->downloadingIds(), QSet<qint64>({first.id, second.id}));
    // cancelDownload takes an export id and stops only the download with that id.
    store->cancelDownload(first.id);
    QTRY_VERIFY(cancelled->finished);
    QVERIFY(cancelled->value && !*cancelled->value);
    QCOMPARE(store->downloadingIds(), QSet<qint64>({second.id}));
    // The kept download has to wait out the delay; 5000 ms leaves room for it.
    QTRY_VERIFY_WITH_TIMEOUT(kept->finished, 5000);
    QVERIFY(kept->value && *kept->value);
    QCOMPARE(entries(m_folder->path()), QStringList{QStringLiteral("orvella-export-exp-40120.zip")});
    // Cancelling sets no download error.
    QVERIFY(!store->downloadError());
}

void tst_DownloadsStore::refusesWhatIsNotDownloadableOrRunning()
{
    auto store = makeStore();
    const DownloadListItem ready = readyExport(store);
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(300);
    m_double->setFailure(archivePath, slow, 1);

    auto first = startTask(store->download(ready));
    QCOMPARE(store->downloadingIds(), QSet<qint64>({120}));
    // A second download of an item that is already running returns at once with no path; the
    // single archive request counted below confirms that nothing was sent.
    const auto second = runTask(store->download(ready));
    QVERIFY(second.value && !*second.value);
    QTRY_VERIFY(first->finished);
    QVERIFY(first->value && *first->value);
    QCOMPARE(m_double->requests(archivePath).size(), 1);
    QCOMPARE(entries(m_folder->path()).size(), 1);

    DownloadListItem expired = ready;
    // A requestedAt exactly linkLifetimeSeconds in the past puts the item at the expired boundary.
    expired.requestedAt = QDateTime::currentDateTimeUtc().addSecs(-DownloadListItem::linkLifetimeSeconds);
    // The outer value is read directly, assuming the task produced one; its inner path must be
    // empty.
    QVERIFY(!runTask(store->download(expired)).value->has_value());
    DownloadListItem pending = ready;
    pending.status = DownloadListItem::Status::pending;
    QVERIFY(!runTask(store->download(pending)).value->has_value());
    QCOMPARE(m_double->requests(archivePath).size(), 1);
    // Refused downloads set no download error.
    QVERIFY(!store->downloadError());
}

} // namespace DownloadsStoreTests

using DownloadsStoreTests::tst_DownloadsStore;

// The moc include is needed because the test class declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(tst_DownloadsStore)
#include "tst_DownloadsStore.moc"
