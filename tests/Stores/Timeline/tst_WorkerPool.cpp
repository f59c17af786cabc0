#include "Stores/Timeline/WorkerMailbox.h"
#include "Stores/WorkerPool.h"
#include "Stores/WorkerRelease.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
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
    // The jobs are released once the frame is painted. A frame that waited for them would wait
    // until the watchdog gives up on it and releases them itself, and then fail.
    std::mutex lock;
    std::condition_variable paintedChanged;
    bool painted = false;
    std::atomic<bool> releasedByWatchdog = false;
    std::thread watchdog([held, busy, &lock, &paintedChanged, &painted, &releasedByWatchdog] {
        std::unique_lock guard(lock);
        if (!paintedChanged.wait_for(guard, std::chrono::minutes(1), [&painted] { return painted; }))
            releasedByWatchdog = true;
        held->release(busy);
    });

    QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1200, 1200);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::darkBlue);
        painter.fillRect(image.rect(), gradient);
    }
    {
        const std::lock_guard guard(lock);
        painted = true;
    }
    paintedChanged.notify_one();
    watchdog.join();
    QVERIFY2(!releasedByWatchdog, "the frame waited for the busy workers");
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    workerPool().waitForDone();
}

QTEST_MAIN(tst_WorkerPool)
#include "tst_WorkerPool.moc"
