#include "Stores/Timeline/WorkerMailbox.h"
#include "Stores/WorkerPool.h"
#include "Stores/WorkerRelease.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <thread>

class tst_WorkerPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jobsRunOnTheWorkerPool();
    void paintingDoesNotWaitForBusyWorkers();
};

void tst_WorkerPool::jobsRunOnTheWorkerPool()
{
    std::atomic<QThread *> ranOn = nullptr;
    poolRunner()([&ranOn] { ranOn = QThread::currentThread(); });
    QTRY_VERIFY(ranOn.load() != nullptr);
    QVERIFY(workerPool().contains(ranOn.load()));
    QVERIFY(!QThreadPool::globalInstance()->contains(ranOn.load()));

    struct Probe
    {
        explicit Probe(std::atomic<QThread *> *freedOn) : freedOn(freedOn) {}
        ~Probe() { *freedOn = QThread::currentThread(); }
        std::atomic<QThread *> *freedOn;
    };
    std::atomic<QThread *> freedOn = nullptr;
    WorkerRelease::release(std::make_shared<Probe>(&freedOn));
    QTRY_VERIFY(freedOn.load() != nullptr);
    QVERIFY(workerPool().contains(freedOn.load()));
    QVERIFY(!QThreadPool::globalInstance()->contains(freedOn.load()));
}

// Qt's raster engine splits a large fill across the global thread pool and holds the painting
// thread until every part is done: jobs of ours that took all of that pool would hold the frame.
void tst_WorkerPool::paintingDoesNotWaitForBusyWorkers()
{
    const int busy = std::max(workerPool().maxThreadCount(), QThreadPool::globalInstance()->maxThreadCount());
    auto held = std::make_shared<QSemaphore>();
    std::atomic<int> started = 0;
    for (int job = 0; job < busy; ++job) {
        poolRunner()([held, &started] {
            ++started;
            held->acquire();
        });
    }
    QTRY_COMPARE(started.load(), std::min(busy, workerPool().maxThreadCount()));
    // Whatever happens, the jobs end: a frame that waited for them would wait this long.
    std::atomic<bool> painted = false;
    std::thread watchdog([held, busy, &painted] {
        for (int waited = 0; waited < 3000 && !painted; waited += 10)
            QThread::msleep(10);
        held->release(busy);
    });

    QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer painting;
    painting.start();
    {
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1200, 1200);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::darkBlue);
        painter.fillRect(image.rect(), gradient);
    }
    const qint64 elapsed = painting.elapsed();
    painted = true;
    watchdog.join();
    QVERIFY2(elapsed < 1500, qPrintable(QStringLiteral("painting took %1 ms").arg(elapsed)));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    workerPool().waitForDone();
}

QTEST_MAIN(tst_WorkerPool)
#include "tst_WorkerPool.moc"
