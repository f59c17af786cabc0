#include "UI/UserAvatarView.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records every request and answers each with a small PNG through a data: URL, so no
// network is touched.
class RecordingAccessManager : public QNetworkAccessManager
{
public:
    QList<QNetworkRequest> requests;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        requests.append(request);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QUrl answer(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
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
    void placeholder_data();
    void placeholder();
};

void tst_UserAvatarView::onlyWebAddressesLoad_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loads");
    QTest::newRow("https") << "https://avatars.example.com/u/1.png" << true;
    QTest::newRow("http") << "http://avatars.example.com/u/1.png" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://avatars.example.com/u/1.png" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    QTest::newRow("no host") << "https:///a.png" << false;
    QTest::newRow("relative") << "/u/1.png" << false;
}

void tst_UserAvatarView::onlyWebAddressesLoad()
{
    QFETCH(QString, url);
    QFETCH(bool, loads);
    RecordingAccessManager images;
    UserAvatarView avatar(&images, QUrl(url), 32, QStringLiteral("ann"));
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
    QVERIFY(!request.hasRawHeader("Authorization"));
    QVERIFY(!request.hasRawHeader("Cookie"));
    QCOMPARE(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(), int(QNetworkRequest::PreferCache));
    QCOMPARE(request.transferTimeout(), 60000);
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
    QPointer<QNetworkReply> reply = images.findChild<QNetworkReply *>();
    QVERIFY(reply);
    avatar.reset();
    // The aborted reply goes away on the next turn of the event loop.
    QTRY_VERIFY(!reply);
}

void tst_UserAvatarView::managerDestroyedWhileLoading()
{
    // A window's image manager may go before its avatars: its replies go with it, and the view
    // neither touches nor deletes one again.
    auto images = std::make_unique<RecordingAccessManager>();
    UserAvatarView avatar(images.get(), QUrl(QStringLiteral("https://avatars.example.com/u/3.png")), 32, QStringLiteral("Rin"));
    QVERIFY(avatar.isLoading());
    images.reset();
    QVERIFY(!avatar.isLoading());
    QVERIFY(!avatar.hasPicture());
    QCOMPARE(avatar.initial(), QStringLiteral("R"));
}

void tst_UserAvatarView::placeholder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QString>("initial");
    QTest::newRow("lower-case name") << "ann" << true << "A";
    QTest::newRow("leading blank is kept") << " bob" << true << " ";
    QTest::newRow("empty name") << "" << true << "";
    QTest::newRow("no name") << "" << false << "";
    QTest::newRow("letter outside the basic plane") << QStringLiteral("𝒜lex") << true << QStringLiteral("𝒜");
}

void tst_UserAvatarView::placeholder()
{
    QFETCH(QString, name);
    QFETCH(bool, hasName);
    UserAvatarView avatar(nullptr, std::nullopt, 40, hasName ? std::optional(name) : std::nullopt);
    QTEST(avatar.initial(), "initial");
    QCOMPARE(avatar.size(), QSize(40, 40));
    QVERIFY(!avatar.hasPicture());
    QVERIFY(!avatar.grab().isNull());
}

QTEST_MAIN(tst_UserAvatarView)
#include "tst_UserAvatarView.moc"
