#include "Services/RemoteImage.h"

#include "HostileServer.h"
#include "TaskRunner.h"
#include "ThreadCpuTime.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimer>

#include <time.h>

namespace RemoteImageTests {

using namespace std::chrono_literals;
using TestSupport::startTask;

namespace {

QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture of 5600 x 5600 that compresses to little, made once.
const QByteArray &bomb()
{
    static const QByteArray bytes = png({5600, 5600});
    return bytes;
}

// The processor time the process has used, all its threads', user and system.
std::chrono::milliseconds processCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(now.tv_sec)
                                                                 + std::chrono::nanoseconds(now.tv_nsec));
}

// The size of a null image.
const QSize noPicture(0, 0);

RemoteImage::Limits testLimits()
{
    RemoteImage::Limits limits;
    limits.download = {10s, 1s, 4 * 1024 * 1024};
    return limits;
}

} // namespace

// Pictures from a hostile server: each is bounded in memory and time, decoded off the GUI
// thread at the size shown, and a picture no avatar needs is refused undecoded.
class tst_RemoteImage : public QObject
{
    Q_OBJECT

private:
    QNetworkAccessManager m_manager;

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("decoded");
        // Little on the wire, 120 MB at full size: decoded at the 64 pixels shown.
        QTest::newRow("5600 x 5600 shown at 64") << bomb() << QSize(64, 64) << QSize(64, 64);
        QTest::newRow("wide picture fills the square") << png({200, 100}) << QSize(64, 64) << QSize(128, 64);
        QTest::newRow("smaller than shown, not enlarged") << png({32, 32}) << QSize(64, 64) << QSize(32, 32);
        // A header is all it takes to claim a size: this one claims 1.6 GB of pixels.
        QTest::newRow("side beyond the limit") << QByteArray("P6\n20000 20000\n255\n") + QByteArray(64, 'x')
                                               << QSize(64, 64) << noPicture;
        QTest::newRow("not a picture") << QByteArray("<html>no</html>") << QSize(64, 64) << noPicture;
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        QFETCH(QSize, decoded);
        const QImage image = RemoteImage::decode(bytes, shown, RemoteImage::Limits().maxSide);
        QCOMPARE(image.size(), decoded);
    }

    // A server the download's limits stop is left: the endless body and the drip would keep
    // the load going for good otherwise. The picture bomb arrives whole, well within them: its
    // time goes to decoding, so its bound is on the processor time the load takes (decoding it
    // at full size takes several seconds of it), and on the GUI thread's, which decoding at any
    // size would hold between two turns of its loop.
    void hostileServer_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("picture bomb") << "bomb" << QSize(64, 64);
        QTest::newRow("400 MB body") << "endless" << noPicture;
        QTest::newRow("drip") << "drip" << noPicture;
    }

    void hostileServer()
    {
        QFETCH(QString, behaviour);
        QFETCH(QSize, decoded);
        HostileServer server;
        QVERIFY(server.listen());
        if (behaviour == QLatin1String("bomb"))
            server.answer(200, bomb());
        else
            QVERIFY(server.serveFile(behaviour, {}));

        const std::chrono::milliseconds cpuBefore = processCpuTime();
        const auto outcome = startTask(RemoteImage::load(&m_manager, server.url(QStringLiteral("/a.png")), QSize(64, 64),
                                                         testLimits(), {}));
        const std::optional<std::chrono::milliseconds> turn = TestSupport::longestTurn([&] { return outcome->finished; });
        QVERIFY(outcome->finished);
        const std::chrono::milliseconds cpu = processCpuTime() - cpuBefore;
        QVERIFY2(cpu < testLimits().download.deadline + 1s,
                 qPrintable(QStringLiteral("the load took %1 ms of processor time").arg(cpu.count())));
        QVERIFY2(*turn < 200ms,
                 qPrintable(QStringLiteral("the GUI thread worked %1 ms between two turns").arg(turn->count())));
        QVERIFY(!outcome->error);
        QCOMPARE(outcome->value->size(), decoded);
    }

    void stopRequestGivesNoPicture()
    {
        HostileServer server;
        QVERIFY(server.listen());
        server.drip(50ms);
        std::stop_source stop;
        const auto outcome = startTask(RemoteImage::load(&m_manager, server.url(QStringLiteral("/a.png")), QSize(64, 64),
                                                         testLimits(), stop.get_token()));
        QTRY_COMPARE(server.requests().size(), std::size_t(1));
        stop.request_stop();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error);
        QVERIFY(outcome->value->isNull());
    }
};

} // namespace RemoteImageTests

using RemoteImageTests::tst_RemoteImage;

QTEST_GUILESS_MAIN(tst_RemoteImage)
#include "tst_RemoteImage.moc"
