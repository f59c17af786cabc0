/*
 * Tests the shareable session card, its PNG rendering, the share sheet and the SessionSharing
 * commands, with avatars served by a ServiceDouble. Each test gets SessionShareServices from
 * services(). Its callbacks record what the code asks for, such as revealed URLs and suggested
 * file names, and answer from fields like m_savePath and m_revealShows, with the clock and render
 * scale fixed. init resets those fields and makes a shown host widget, and sheets are created as
 * its children. cleanup deletes the host, which takes the sheets with it, and separately removes
 * any message boxes left as windows.
 */
#include "Screens/SessionSummary/SessionSharing.h"
#include "Screens/SessionSummary/ShareableSessionCard.h"
#include "Screens/SessionSummary/ShareSessionImageSheet.h"

#include "ServiceDouble.h"

#include "Platform/UrlOpener.h"

#include "UI/CopyButton.h"
#include "UI/ShareMenu.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace ShareableSessionImageTests {

namespace {

// Stands in for the platform URL opener: it keeps every URL it is asked to open and returns true
// for each one, so SessionSharing never sees an open fail.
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

// A fully filled session whose fields drive the expected card text: 1234567 tokens show as 1.2M,
// 3660 s as 1h 1m, and the trailing-slash path /home/dev/src/app/ as the project name app.
SessionDetailData cardSession()
{
    SessionDetailData data;
    data.sessionId = QStringLiteral("s-42");
    data.summaryTitle = QStringLiteral("Tidy the release script");
    data.summaryDescription = QStringLiteral("Split the packaging step and added a dry run.");
    data.clientType = QStringLiteral("claude_code");
    data.appVersion = QStringLiteral("2.0.14");
    data.totalTokens = 1234567;
    data.totalCost = 0.005;
    data.duration = 3660;
    data.projectPath = QStringLiteral("/home/dev/src/app/");
    data.terminalType = QStringLiteral("ghostty");
    data.osType = QStringLiteral("Linux");
    data.hostname = QStringLiteral("build-01");
    // 23:30 on 1 March 2025, five hours behind UTC.
    data.startTime = QDateTime(QDate(2025, 3, 1), QTime(23, 30), QTimeZone(-5 * 3600));
    return data;
}

// Encodes a 64×64 opaque pure red square as PNG bytes; the double serves it as the avatar, so a
// red pixel inside the card's avatar rectangle shows the downloaded picture was drawn.
QByteArray redSquarePng()
{
    QImage square(64, 64, QImage::Format_ARGB32);
    square.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    return png;
}

// The rendered pixel at a point of the card.
QColor pixelAt(const QImage &image, QPointF points)
{
    // Card geometry is in points while the decoded image is in device pixels, so coordinates are
    // scaled by the ratio: at ratio 2 the point (30, 45) reads pixel (60, 90), and the int casts
    // drop fractions.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(points.x() * ratio), int(points.y() * ratio));
}

bool isRed(const QColor &color)
{
    // Loose thresholds rather than an exact match, so resampled colors near pure red still pass.
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

} // namespace

class tst_ShareableSessionImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cardContent();
    void cardTilesMoveUp_data();
    void cardTilesMoveUp();
    void renderAtScaleTwo();
    void sheetCarriesTheDoublesAvatar_data();
    void sheetCarriesTheDoublesAvatar();
    void sheetActions();
    void saveFailureShowsAlert();
    void sharedImageNothingShowsIsKept();
    void sharingFollowsTheSession();
    void renderFailureShowsAlert();

private:
    SessionShareServices services();

    // Local HTTP double that answers the avatar URLs; it listens once for the whole test case.
    ServiceDouble m_double;
    // Handed to the sheet as avatarImages, so avatar downloads go through this manager to the
    // double.
    QNetworkAccessManager m_images;
    RecordingOpener m_opener;
    QTemporaryDir m_folder;
    // URLs given to the reveal callback, in call order.
    QList<QUrl> m_revealed;
    // What reveal reports back: false stands for no file manager having shown the file.
    bool m_revealShows = true;
    // Names the save-dialog callback was offered; staying empty proves no dialog was asked for.
    QStringList m_defaultNames;
    // The save dialog's answer; nullopt acts as a cancelled dialog.
    std::optional<QString> m_savePath;
    QWidget *m_host = nullptr;
};

void tst_ShareableSessionImage::initTestCase()
{
    QVERIFY(m_double.listen());
    const QByteArray png = redSquarePng();
    // Both routes serve the same red PNG, but only the slow one is then held back for 10 s. That
    // is longer than the 5 s the tests wait for a render, so a card using it can only be drawn
    // without the picture.
    m_double.setRestHandler("GET", QStringLiteral("/avatars/u/1842.png"), [png](const ServiceDouble::RecordedRequest &) {
        return ServiceDouble::Reply{200, png, "image/png"};
    });
    m_double.setRestHandler("GET", QStringLiteral("/avatars/u/slow.png"), [png](const ServiceDouble::RecordedRequest &) {
        return ServiceDouble::Reply{200, png, "image/png"};
    });
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(10000);
    m_double.setFailure(QStringLiteral("/avatars/u/slow.png"), slow);
}

void tst_ShareableSessionImage::init()
{
    m_revealed.clear();
    m_revealShows = true;
    m_defaultNames.clear();
    // Each test starts with a save target in the temporary folder and no file there, so later
    // exists or read checks see only this test's write.
    m_savePath = m_folder.filePath(QStringLiteral("saved.png"));
    QFile::remove(*m_savePath);
    // Sheets and alerts in the tests hang off this shown host, which gives them a visible window
    // to open over.
    m_host = new QWidget;
    m_host->resize(800, 600);
    m_host->show();
}

void tst_ShareableSessionImage::cleanup()
{
    // Message boxes are windows of their own; they are scheduled for deletion so none carry over
    // into the next test.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            widget->deleteLater();
    }
    // Deleting the host also deletes the sheets created as its children.
    delete m_host;
    m_host = nullptr;
}

SessionShareServices tst_ShareableSessionImage::services()
{
    SessionShareServices services;
    services.avatarImages = &m_images;
    // Records the URL and answers through the shown callback at once, with m_revealShows deciding
    // whether a file manager displayed it.
    services.reveal = [this](const QUrl &url, QObject *, std::function<void(bool)> shown) {
        m_revealed << url;
        shown(m_revealShows);
    };
    services.keepFolder = [this] { return m_folder.path(); };
    // Records the suggested name and answers at once with m_savePath, so the save finishes within
    // the same click.
    services.chooseSaveLocation = [this](QWidget *, const QString &name, auto chosen) {
        m_defaultNames << name;
        chosen(m_savePath);
    };
    // A fixed clock: 1741000000 is the number that appears in the shared file name
    // orvella-session-1741000000.png checked below.
    services.now = [] { return QDateTime::fromSecsSinceEpoch(1741000000, Qt::UTC); };
    // Renders at scale 2 whatever the screen, so decoded pixel sizes and the ratio pixelAt uses
    // are predictable.
    services.render = [](const SessionDetailData &session, const QImage &avatar, const QString &login,
                         const QTimeZone &zone) { return renderShareableSessionImage(session, avatar, login, zone, 2); };
    return services;
}

void tst_ShareableSessionImage::cardContent()
{
    // Pinned so the expected numbers and date text don't depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ShareableSessionCard card(cardSession(), {}, QStringLiteral("dev"), QTimeZone::utc());
    QCOMPARE(card.brandLine(), QStringLiteral("CLAUDE CODE SESSION"));
    QCOMPARE(card.title(), QStringLiteral("Tidy the release script"));
    const auto stats = card.statTiles();
    QCOMPARE(stats.size(), std::size_t(3));
    QCOMPARE(stats[0].value, QStringLiteral("1.2M"));
    QCOMPARE(stats[1].value, QStringLiteral("$0.0050"));
    QCOMPARE(stats[2].value, QStringLiteral("1h 1m"));
    QStringList details;
    for (const auto &tile : card.detailTiles())
        details << tile.label + QLatin1Char('=') + tile.value;
    // Shown in UTC, the start of 23:30 at UTC−5 becomes 04:30 on 2 March. 'claude_code' yields
    // both the brand and the Agent name, and terminal and OS are joined by a bullet.
    QCOMPARE(details, (QStringList{"Project=app", "Agent=Claude Code v2.0.14", "Terminal=ghostty \u2022 Linux",
                                   "Location=build-01", "Started At=Mar 2, 2025 \u00B7 4:30 AM"}));

    // A default session keeps only the start time: brand and title fall back to generic text, the
    // stats read zero, and every detail tile except Started At is left out.
    SessionDetailData empty;
    empty.startTime = cardSession().startTime;
    const ShareableSessionCard bare(empty, {}, {}, QTimeZone::utc());
    QCOMPARE(bare.brandLine(), QStringLiteral("CODING AGENT SESSION"));
    QCOMPARE(bare.title(), QStringLiteral("Coding Agent Session"));
    QCOMPARE(bare.statTiles()[0].value, QStringLiteral("0"));
    QCOMPARE(bare.statTiles()[1].value, QStringLiteral("$0.0000"));
    QCOMPARE(bare.statTiles()[2].value, QStringLiteral("0s"));
    QCOMPARE(bare.detailTiles().size(), std::size_t(1)); // Started At alone
}

void tst_ShareableSessionImage::cardTilesMoveUp_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<QStringList>("labels");
    // An unrecognized client type gives the generic brand; with no version the Agent tile is
    // dropped and the following tiles move up into its place.
    QTest::newRow("no brand, no version: terminal takes the agent's cell")
        << "" << "vim" << QStringList{"Project", "Terminal", "Location", "Started At"};
    QTest::newRow("no brand, a version") << "1.2.0" << "vim"
                                         << QStringList{"Project", "Agent", "Terminal", "Location", "Started At"};
}

void tst_ShareableSessionImage::cardTilesMoveUp()
{
    QFETCH(QString, version);
    QFETCH(QString, clientType);
    QFETCH(QStringList, labels);
    SessionDetailData data = cardSession();
    data.appVersion = version;
    data.clientType = clientType;
    const ShareableSessionCard card(data, {}, {}, QTimeZone::utc());
    QStringList shown;
    for (const auto &tile : card.detailTiles())
        shown << tile.label;
    QCOMPARE(shown, labels);
    QCOMPARE(card.brandLine(), QStringLiteral("CODING AGENT SESSION"));
}

void tst_ShareableSessionImage::renderAtScaleTwo()
{
    const SessionDetailData data = cardSession();
    // Renders straight through the public function at scale 2, without a sheet.
    const auto image = renderShareableSessionImage(data, {}, QStringLiteral("dev"), QTimeZone::utc(), 2);
    QVERIFY(image);
    const ShareableSessionCard card(data, {}, QStringLiteral("dev"), QTimeZone::utc());
    QImage decoded;
    QVERIFY(decoded.loadFromData(image->pngData, "PNG"));
    // 1080 pixels wide at scale 2. The height is checked against the card's own layout height
    // doubled, so it follows the content.
    QCOMPARE(decoded.width(), 1080);
    QCOMPARE(decoded.height(), int(card.size().height() * 2));
    QVERIFY(decoded.hasAlphaChannel());
    // All four corners lie outside the rounded rectangle and must be fully transparent, which
    // relies on the alpha channel checked above.
    for (const QPoint corner : {QPoint(0, 0), QPoint(decoded.width() - 1, 0), QPoint(0, decoded.height() - 1),
                                QPoint(decoded.width() - 1, decoded.height() - 1)})
        QCOMPARE(decoded.pixelColor(corner).alpha(), 0);
    // Inside the rounded rectangle the card is opaque and dark.
    const QColor inside = decoded.pixelColor(decoded.width() / 2, 60);
    QCOMPARE(inside.alpha(), 255);
    QVERIFY(inside.lightness() < 80);
    // Without a screen of its own the scale is the primary screen's, 2 with none at all.
    QVERIFY(shareImageScale() >= 1);

    // Keeps the decoded card as a screenshot; the save must succeed for the test to pass.
    QVERIFY(Screenshots::save(decoded, QStringLiteral("session-share-card")));
}

void tst_ShareableSessionImage::sheetCarriesTheDoublesAvatar_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("carriesPicture");
    // A registered route gives the red picture, while 404.png has no handler on the double, so
    // there is nothing to draw.
    QTest::newRow("the double's avatar") << "/avatars/u/1842.png" << 3000 << true;
    QTest::newRow("a missing avatar gives the placeholder") << "/avatars/u/404.png" << 3000 << false;
    // The double holds this answer back; with no time to wait the card renders at once.
    QTest::newRow("a late avatar gives the placeholder") << "/avatars/u/slow.png" << 0 << false;
}

void tst_ShareableSessionImage::sheetCarriesTheDoublesAvatar()
{
    QFETCH(QString, path);
    QFETCH(int, timeout);
    QFETCH(bool, carriesPicture);
    QUrl avatar = m_double.baseUrl();
    avatar.setPath(path);
    SessionShareServices shareServices = services();
    // Bounds how long the sheet waits for the avatar before rendering; 0 in the late row means it
    // renders without it.
    shareServices.avatarTimeoutMilliseconds = timeout;
    auto *sheet = new ShareSessionImageSheet(cardSession(), avatar, QStringLiteral("dev"), shareServices, m_host);
    // Attached before open so a render that finishes during open is still counted.
    QSignalSpy rendered(sheet, &ShareSessionImageSheet::rendered);
    // Before the card is ready only Done works.
    QVERIFY(!sheet->findChild<QWidget *>("copyImageButton")->isEnabled());
    QVERIFY(!sheet->findChild<QWidget *>("saveImageButton")->isEnabled());
    QVERIFY(!sheet->findChild<QWidget *>("shareImageButton")->isVisibleTo(sheet));
    sheet->open();
    QVERIFY(rendered.wait(5000));
    QVERIFY(sheet->image());
    // A card built on its own gives the avatar rectangle in points. The sheet's image, marked
    // below with ratio 2 to match the render scale in services(), is probed at that rectangle's
    // center.
    const ShareableSessionCard card(cardSession(), {}, QStringLiteral("dev"), QTimeZone::systemTimeZone());
    QImage decoded;
    QVERIFY(decoded.loadFromData(sheet->image()->pngData, "PNG"));
    decoded.setDevicePixelRatio(2);
    QCOMPARE(isRed(pixelAt(decoded, card.avatarRect().center())), carriesPicture);
    QVERIFY(sheet->findChild<QWidget *>("shareImageButton")->isVisibleTo(sheet));
    QVERIFY(sheet->findChild<QWidget *>("copyImageButton")->isEnabled());

    if (carriesPicture)
        QVERIFY(Screenshots::save(sheet, QStringLiteral("session-share-sheet")));
    // Return is Done's key.
    QTest::keyClick(sheet, Qt::Key_Return);
    QTRY_VERIFY(!sheet->isVisible());
}

void tst_ShareableSessionImage::sheetActions()
{
    // No avatar URL and an empty login: the actions work on whatever the renderer makes without
    // them.
    auto *sheet = new ShareSessionImageSheet(cardSession(), std::nullopt, QString(), services(), m_host);
    QSignalSpy rendered(sheet, &ShareSessionImageSheet::rendered);
    sheet->open();
    QVERIFY(rendered.wait(5000));
    QVERIFY(sheet->image());

    // Text is placed first so that the !hasText check below shows the copy replaced the clipboard
    // contents rather than adding to them.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    qobject_cast<CopyButton *>(sheet->findChild<QWidget *>("copyImageButton"))->click();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    // The clipboard carries the exact PNG bytes under image/png and also offers them as an image.
    QCOMPARE(copied->data(QStringLiteral("image/png")), sheet->image()->pngData);
    QVERIFY(copied->hasImage());
    QVERIFY(!copied->hasText());

    sheet->findChild<QPushButton *>("saveImageButton")->click();
    // Exactly one suggested name reached the dialog callback, and the file it answered with holds
    // the sheet's PNG bytes.
    QCOMPARE(m_defaultNames, QStringList{"Orvella-Session-2025-03-02.png"});
    QFile saved(*m_savePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), sheet->image()->pngData);

    // "Share…" writes the PNG into the private folder under the moment's name and reveals it.
    sheet->findChild<QPushButton *>("shareImageButton")->click();
    QCOMPARE(m_revealed.size(), 1);
    const QString shared = m_revealed.first().toLocalFile();
    // The name carries the seconds value of the fixed clock in services().
    QCOMPARE(QFileInfo(shared).fileName(), QStringLiteral("orvella-session-1741000000.png"));
    QFile sharedFile(shared);
    QVERIFY(sharedFile.open(QIODevice::ReadOnly));
    QCOMPARE(sharedFile.readAll(), sheet->image()->pngData);

    // Cancelling the save dialog shows nothing.
    m_savePath.reset();
    // save() is called directly; with m_savePath empty the dialog callback answers nullopt, which
    // the sheet treats as a cancel.
    sheet->save();
    QVERIFY(!sheet->findChild<QMessageBox *>());
}

// With no file manager, the image "Share…" wrote into the private folder (gone with the
// application) is kept where the user keeps pictures, and the alert says where.
void tst_ShareableSessionImage::sharedImageNothingShowsIsKept()
{
    // reveal will report that nothing showed the file.
    m_revealShows = false;
    // Occupying the share file name first forces the kept copy to take the next free name, with "
    // (1)" added before the extension.
    QFile taken(m_folder.filePath(QStringLiteral("orvella-session-1741000000.png")));
    QVERIFY(taken.open(QIODevice::WriteOnly)); // the user's own file of that name stays
    taken.close();
    auto *sheet = new ShareSessionImageSheet(cardSession(), std::nullopt, QString(), services(), m_host);
    QSignalSpy rendered(sheet, &ShareSessionImageSheet::rendered);
    sheet->open();
    QVERIFY(rendered.wait(5000));

    sheet->findChild<QPushButton *>("shareImageButton")->click();
    const QString kept = m_folder.filePath(QStringLiteral("orvella-session-1741000000 (1).png"));
    // The alert is a child of the sheet, found by object name, and its text names the file
    // actually written.
    QMessageBox *alert = sheet->findChild<QMessageBox *>(QStringLiteral("linkFailureAlert"));
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Show File"));
    QCOMPARE(alert->informativeText(), QStringLiteral("No file manager could show “orvella-session-1741000000 (1).png”. "
                                                      "It is saved in %1.").arg(m_folder.path()));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), sheet->image()->pngData);
    // The pre-existing empty file is still zero bytes, so it was not overwritten.
    QCOMPARE(QFileInfo(taken.fileName()).size(), 0);
}

void tst_ShareableSessionImage::saveFailureShowsAlert()
{
    auto *sheet = new ShareSessionImageSheet(cardSession(), std::nullopt, QString(), services(), m_host);
    QSignalSpy rendered(sheet, &ShareSessionImageSheet::rendered);
    sheet->open();
    QVERIFY(rendered.wait(5000));
    // A path inside folders that don't exist makes the write fail after the dialog has answered.
    m_savePath = m_folder.filePath(QStringLiteral("no/such/folder/x.png"));
    sheet->save();
    QMessageBox *alert = sheet->findChild<QMessageBox *>();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Save Image"));
    QVERIFY(sheet->image()); // the image stays for another try
}

void tst_ShareableSessionImage::sharingFollowsTheSession()
{
    // Built with no session: the image actions stay disabled and saveImage does nothing until
    // setSession supplies one.
    SessionSharing sharing(m_host, m_opener, QStringLiteral("orvella.dev"), services());
    ShareMenu *menu = sharing.shareMenu(m_host);
    QVERIFY(!sharing.shareImageAction()->isEnabled());
    QVERIFY(!sharing.saveImageAction()->isEnabled());
    sharing.saveImage(); // nothing while loading
    QVERIFY(m_defaultNames.isEmpty());
    QStringList items;
    // The share menu lists both image actions even while they are disabled.
    for (QAction *action : menu->shareMenu()->actions())
        items << action->text();
    QVERIFY(items.contains(QStringLiteral("Share Image…")));
    QVERIFY(items.contains(QStringLiteral("Save Image…")));

    sharing.setSession(cardSession());
    QVERIFY(sharing.shareImageAction()->isEnabled());
    QSignalSpy failed(&sharing, &SessionSharing::saveFailed);
    // Saving renders first and then asks for a location, so the name check is polled; the file
    // then exists at m_savePath and no saveFailed was emitted.
    sharing.saveImageAction()->trigger();
    QTRY_COMPARE(m_defaultNames, QStringList{"Orvella-Session-2025-03-02.png"});
    QVERIFY(QFile::exists(*m_savePath));
    QCOMPARE(failed.size(), 0);

    // Share Image opens the sheet, which renders on its own, and hasRendered is polled until that
    // finishes.
    sharing.shareImageAction()->trigger();
    QVERIFY(sharing.sheet());
    QTRY_VERIFY(sharing.sheet()->hasRendered());
}

void tst_ShareableSessionImage::renderFailureShowsAlert()
{
    SessionShareServices failing = services();
    // A renderer that returns no image on every call, to drive the failure path.
    failing.render = [](const SessionDetailData &, const QImage &, const QString &, const QTimeZone &) {
        return std::optional<ShareableSessionImage>();
    };
    SessionSharing sharing(m_host, m_opener, QStringLiteral("orvella.dev"), failing);
    sharing.setSession(cardSession());
    QSignalSpy failed(&sharing, &SessionSharing::saveFailed);
    // The failure arrives asynchronously. saveFailed carries the message, an alert appears under
    // the host, and the save dialog is never reached because there is nothing to save.
    sharing.saveImage();
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("The session image couldn't be rendered."));
    QMessageBox *alert = m_host->findChild<QMessageBox *>();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Save Image"));
    QVERIFY(m_defaultNames.isEmpty()); // no save dialog
}

} // namespace ShareableSessionImageTests

using ShareableSessionImageTests::tst_ShareableSessionImage;

QTEST_MAIN(tst_ShareableSessionImage)
#include "tst_ShareableSessionImage.moc"
