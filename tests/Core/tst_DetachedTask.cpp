#include "Core/Cancellation.h"
#include "Core/DetachedTask.h"
#include "Core/LocalizedError.h"

#include "LogCapture.h"

#include <QTest>

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class Failure : public LocalizedError
{
public:
    QString errorDescription() const override { return QStringLiteral("The disk is full."); }
};

// Fails or is cancelled after one turn of the event loop, as a real task would.
QCoro::Task<> failing(QString kind)
{
    co_await QCoro::sleepFor(1ms);
    if (kind == QLatin1String("failure"))
        throw Failure();
    if (kind == QLatin1String("cancellation"))
        throw CancellationError();
}

} // namespace

class tst_DetachedTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureIsLoggedAndReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("contextAlive");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<int>("logged");
        QTest::newRow("failure") << "failure" << true << "The disk is full." << 1;
        // Logged all the same: only the report needs the context.
        QTest::newRow("failure after the context went") << "failure" << false << "" << 1;
        QTest::newRow("cancellation") << "cancellation" << true << "" << 0;
        QTest::newRow("success") << "success" << true << "" << 0;
    }

    void failureIsLoggedAndReported()
    {
        QFETCH(QString, kind);
        QFETCH(bool, contextAlive);
        QFETCH(QString, reported);
        QFETCH(int, logged);

        LogCapture capture;
        auto context = std::make_unique<QObject>();
        QString report;
        bool ended = false;
        detach(
            failing(kind), context.get(),
            [&report](const std::exception_ptr &error) {
                try {
                    std::rethrow_exception(error);
                } catch (const LocalizedError &e) {
                    report = e.errorDescription();
                }
            },
            [&ended] { ended = true; });
        if (!contextAlive)
            context.reset();
        // The task ends within a few turns of the loop; `then` marks it while the context lives,
        // and the log line marks a failure either way.
        if (contextAlive)
            QTRY_VERIFY(ended);
        else if (logged)
            QTRY_COMPARE(capture.messages(QStringLiteral("DetachedTask")).size(), logged);
        QCOMPARE(report, reported);
        QCOMPARE(capture.messages(QStringLiteral("DetachedTask")).size(), logged);
    }
};

QTEST_GUILESS_MAIN(tst_DetachedTask)
#include "tst_DetachedTask.moc"
