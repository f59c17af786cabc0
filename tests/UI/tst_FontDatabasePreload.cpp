#include "UI/FontDatabasePreload.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

// The fonts are read on a worker while the main thread goes on and writes its first text: both
// finish, and the main thread finds the fonts the worker read.
class tst_FontDatabasePreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheFontsBesideTheMainThread();
};

void tst_FontDatabasePreload::readsTheFontsBesideTheMainThread()
{
    QFuture<void> preload = FontDatabasePreload::start();
    // The main thread's first text, while the worker may still be reading: neither waits for
    // the other for long nor finds the database half read.
    const QFontMetricsF metrics(QApplication::font());
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Orvella")) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(preload.isFinished(), 10000);
    QVERIFY(!QFontDatabase::families().isEmpty());
    QVERIFY(QFontDatabase::families().contains(QFontInfo(QApplication::font()).family()));
}

QTEST_MAIN(tst_FontDatabasePreload)
#include "tst_FontDatabasePreload.moc"
