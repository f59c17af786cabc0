/*
 * Checks detachWithAlert with a coroutine that throws a LocalizedError after a short sleep. The
 * completion callback must still run, and a QMessageBox named errorAlert must appear under the
 * widget's window. It must carry the error description as written, with every label set to plain
 * text so the markup is not rendered.
 */
#include "UI/DetachedTask.h"

#include "Core/LocalizedError.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <QCoroTimer>

namespace DetachedTaskAlertTests {

using namespace std::chrono_literals;

namespace {

class Failure : public LocalizedError
{
public:
    QString errorDescription() const override { return QStringLiteral("<b>The disk</b> is full."); }
};

QCoro::Task<> failAfterATurn()
{
    // The sleep makes the throw happen after detachWithAlert has returned, during the detached
    // run.
    co_await QCoro::sleepFor(1ms);
    throw Failure();
}

} // namespace

// A widget's detached action that throws shows the failure over the widget's window, as plain
// text, and still runs what follows it.
class tst_DetachedTaskAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureShowsAnAlert()
    {
        QWidget window;
        auto *button = new QWidget(&window);
        window.show();
        bool ended = false;
        detachWithAlert(failAfterATurn(), button, [&ended] { ended = true; });
        QTRY_VERIFY(ended);
        // The alert is looked up on the window although the task was started from its child, so
        // the box must be parented to the window.
        auto *alert = window.findChild<QMessageBox *>(QStringLiteral("errorAlert"));
        QVERIFY(alert);
        QCOMPARE(alert->informativeText(), QStringLiteral("<b>The disk</b> is full."));
        for (QLabel *label : alert->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

} // namespace DetachedTaskAlertTests

using DetachedTaskAlertTests::tst_DetachedTaskAlert;

QTEST_MAIN(tst_DetachedTaskAlert)
#include "tst_DetachedTaskAlert.moc"
