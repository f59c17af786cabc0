/*
 * Tests UserAvatarView, which shows a fetched picture or a one-letter placeholder. It loads only
 * http and https addresses that have a host, through the network manager it is given, and must
 * cope with the view or the manager going away during a load. A recording manager answers every
 * request from a data: URL, so headers and attributes can be inspected without a network. A local
 * test server supplies slow or oversized replies.
 */
#include "UI/UserAvatarView.h"

#include "HostileServer.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

// Encodes an image as PNG bytes in memory.
QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Records every request and answers each with a small PNG through a data: URL, so no
// network is touched.
class RecordingAccessManager : public QNetworkAccessManager
{
public:
    // Every request passed in, in order, as the view built it and before it is replaced.
    QList<QNetworkRequest> requests;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        requests.append(request);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // The caller's URL is swapped for an inline 4 by 4 blue PNG, so the base class answers
        // without the network.
        const QUrl answer(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngOf(image).toBase64()));
        // The request sent is a fresh one with default attributes; only the recorded copy keeps
        // the view's headers and attributes.
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(answer), data);
    }
};

} // namespace

class tst_UserAvatarView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyWebAddressesLoad_data();
    void onlyWebAddressesLoad();
    void loadsWithoutCredentials();
    void destroyedWhileLoading();
    void managerDestroyedWhileLoading();
    void pictureBombIsShownAtItsSize();
    void placeholder_data();
    void placeholder();
};

void tst_UserAvatarView::onlyWebAddressesLoad_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loads");
    QTest::newRow("https") << "https://avatars.example.com/u/1.png" << true;
    QTest::newRow("http") << "http://avatars.example.com/u/1.png" << true;
    // The scheme is matched without regard to case.
    QTest::newRow("upper-case scheme") << "HTTPS://avatars.example.com/u/1.png" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    // An https URL without a host is refused.
    QTest::newRow("no host") << "https:///a.png" << false;
    QTest::newRow("relative") << "/u/1.png" << false;
}

void tst_UserAvatarView::onlyWebAddressesLoad()
{
    QFETCH(QString, url);
    QFETCH(bool, loads);
    RecordingAccessManager images;
    UserAvatarView avatar(&images, QUrl(url), 32, QStringLiteral("ann"));
    // Refused addresses send no request at all, and the static check agrees with what the
    // constructor did.
    QCOMPARE(images.requests.size(), loads ? 1 : 0);
    QCOMPARE(UserAvatarView::isLoadableUrl(QUrl(url)), loads);
}

void tst_UserAvatarView::loadsWithoutCredentials()
{
    RecordingAccessManager images;
    UserAvatarView avatar(&images, QUrl(QStringLiteral("https://avatars.example.com/u/1.png")), 32, QStringLiteral("ann"));
    QSignalSpy loaded(&avatar, &UserAvatarView::pictureLoaded);
    QCOMPARE(images.requests.size(), 1);
    const QNetworkRequest &request = images.requests.first();
    // Neither credentials nor cookies may be attached to the picture request.
    QVERIFY(!request.hasRawHeader("Authorization"));
    QVERIFY(!request.hasRawHeader("Cookie"));
    // A cached copy is preferred, and the transfer gives up after 15000 milliseconds.
    QCOMPARE(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(), int(QNetworkRequest::PreferCache));
    QCOMPARE(request.transferTimeout(), 15000);
    // The data-URL reply arrives through the event loop, so the signal is awaited before the
    // picture is checked.
    QVERIFY(loaded.wait());
    QVERIFY(avatar.hasPicture());
    QVERIFY(!avatar.isLoading());
}

void tst_UserAvatarView::destroyedWhileLoading()
{
    RecordingAccessManager images;
    auto avatar = std::make_unique<UserAvatarView>(&images, QUrl(QStringLiteral("https://avatars.example.com/u/2.png")), 32,
                                                   std::nullopt);
    QVERIFY(avatar->isLoading());
    // Replies are children of the manager, which is where the running one is found.
    QPointer<QNetworkReply> reply = images.findChild<QNetworkReply *>();
    QVERIFY(reply);
    // Destroying the view while its reply runs must abort that reply; the QPointer turns null once
    // the reply is deleted.
    avatar.reset();
    // The aborted reply goes away on the next turn of the event loop.
    QTRY_VERIFY(!reply);
}

void tst_UserAvatarView::managerDestroyedWhileLoading()
{
    // A window's image manager may go before its avatars: its replies go with it, and the view
    // neither touches nor deletes one again. The picture is still arriving when the manager goes.
    HostileServer server;
    QVERIFY(server.listen());
    // The server hands out its answer in pieces 50 ms apart, so the load is still running when the
    // manager is destroyed.
    server.drip(std::chrono::milliseconds(50));
    auto images = std::make_unique<QNetworkAccessManager>();
    UserAvatarView avatar(images.get(), server.url(QStringLiteral("/u/3.png")), 32, QStringLiteral("Rin"));
    QVERIFY(avatar.isLoading());
    // Waits until the request has reached the server before the manager goes.
    QTRY_COMPARE(server.requests().size(), std::size_t(1));
    images.reset();
    // The load ends as its reply goes, reported through the event loop.
    QTRY_VERIFY(!avatar.isLoading());
    QVERIFY(!avatar.hasPicture());
    // With no picture, the view falls back to the first letter of its name.
    QCOMPARE(avatar.initial(), QStringLiteral("R"));
}

// A small file that claims 5600 x 5600 pixels is decoded at the view's own size.
void tst_UserAvatarView::pictureBombIsShownAtItsSize()
{
    // A 5600 by 5600 single-colour image compresses to a small PNG that claims those dimensions.
    QImage full(5600, 5600, QImage::Format_RGB32);
    full.fill(Qt::darkCyan);
    const QByteArray png = pngOf(full);
    // Releases the full image so only the encoded bytes stay in memory.
    full = QImage();
    HostileServer server;
    QVERIFY(server.listen());
    server.answer(200, png);
    QNetworkAccessManager images;
    UserAvatarView avatar(&images, server.url(QStringLiteral("/bomb.png")), 64, QStringLiteral("ann"));
    QSignalSpy loaded(&avatar, &UserAvatarView::pictureLoaded);
    QVERIFY(loaded.wait(10000));
    // The picture is kept at 64 logical pixels times the device pixel ratio, not at the size the
    // file claims.
    QCOMPARE(avatar.picture().size(), QSize(64, 64) * avatar.devicePixelRatio());
}

void tst_UserAvatarView::placeholder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QString>("initial");
    QTest::newRow("lower-case name") << "ann" << true << "A";
    // The initial is the first character, upper-cased; a leading blank is kept rather than
    // skipped.
    QTest::newRow("leading blank is kept") << " bob" << true << " ";
    QTest::newRow("empty name") << "" << true << "";
    QTest::newRow("no name") << "" << false << "";
    // A character outside the basic plane takes two UTF-16 units and must be kept whole.
    QTest::newRow("letter outside the basic plane") << QStringLiteral("𝒜lex") << true << QStringLiteral("𝒜");
}

void tst_UserAvatarView::placeholder()
{
    QFETCH(QString, name);
    QFETCH(bool, hasName);
    // With no manager and no URL only the placeholder is drawn, and grabbing the view must still
    // give an image.
    UserAvatarView avatar(nullptr, std::nullopt, 40, hasName ? std::optional(name) : std::nullopt);
    QTEST(avatar.initial(), "initial");
    QCOMPARE(avatar.size(), QSize(40, 40));
    QVERIFY(!avatar.hasPicture());
    QVERIFY(!avatar.grab().isNull());
}

QTEST_MAIN(tst_UserAvatarView)
#include "tst_UserAvatarView.moc"
