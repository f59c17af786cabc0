/*
 * Tests BrowserOpener over a RecordingLinkLauncher, which records each link in browserLinks or
 * systemLinks and can be told to fail. http and https links, whatever the case of the scheme, go
 * to the browser, while mailto and orvella links go to the system. Any other scheme, or no scheme,
 * is refused with a single log line. That line names the scheme and at most the host, never the
 * path. openUrl returns whether the launch worked and emits openFailed when the launcher fails.
 * openUrlThen hands the same outcome to a callback tied to a context object.
 */
#include "Services/BrowserOpener.h"
#include "RecordingLinkLauncher.h"

#include "LogCapture.h"

#include <QSignalSpy>
#include <QTest>

class tst_BrowserOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens_data();
    void opens();
    void failedLaunchIsLoggedOnce();
    void outcomeReachesTheCaller_data();
    void outcomeReachesTheCaller();
};

void tst_BrowserOpener::opens_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("road"); // "browser", "system" or "refused"
    QTest::addColumn<QString>("logLine"); // the one BrowserOpener line, or empty

    // The launcher receives the URL unchanged, path and query included, because the recorded link
    // must equal url.
    QTest::newRow("https") << "https://orvella.dev/users/ada?x=1" << "browser" << "";
    QTest::newRow("capital HTTPS") << "HTTPS://orvella.dev/plans" << "browser" << "";
    QTest::newRow("http") << "http://localhost:8080/x" << "browser" << "";
    QTest::newRow("mailto") << "mailto:support@orvella.dev" << "system" << "";
    QTest::newRow("own scheme") << "orvella://open/plans" << "system" << "";
    // The log shows only "file:", not the path. The ftp row shows the scheme and host, but not the
    // path.
    QTest::newRow("file") << "file:///etc/passwd" << "refused"
                          << "Refusing to open a file: link: the scheme isn't allowed";
    QTest::newRow("ftp") << "ftp://files.example.com/secret/path" << "refused"
                         << "Refusing to open ftp://files.example.com: the scheme isn't allowed";
    QTest::newRow("no scheme") << "relative/page" << "refused"
                               << "Refusing to open a link without a scheme: the scheme isn't allowed";
    QTest::newRow("javascript") << "javascript:alert(1)" << "refused"
                                << "Refusing to open a javascript: link: the scheme isn't allowed";
}

void tst_BrowserOpener::opens()
{
    QFETCH(QString, link);
    QFETCH(QString, road);
    QFETCH(QString, logLine);

    RecordingLinkLauncher launcher;
    BrowserOpener opener(launcher);
    LogCapture capture;
    const QUrl url(link);
    opener.open(url);

    // At most one list holds the link and the other stays empty; a refused link leaves both empty.
    QCOMPARE(launcher.browserLinks, road == QLatin1String("browser") ? QList<QUrl>{url} : QList<QUrl>{});
    QCOMPARE(launcher.systemLinks, road == QLatin1String("system") ? QList<QUrl>{url} : QList<QUrl>{});
    QCOMPARE(capture.messages(QStringLiteral("BrowserOpener")),
             logLine.isEmpty() ? QStringList{} : QStringList{logLine});
}

void tst_BrowserOpener::failedLaunchIsLoggedOnce()
{
    RecordingLinkLauncher launcher;
    // Makes every launch report failure.
    launcher.succeeds = false;
    BrowserOpener opener(launcher);
    LogCapture capture;
    QSignalSpy failed(&opener, &BrowserOpener::openFailed);

    const QUrl link(QStringLiteral("https://orvella.dev/private/path?token=t"));
    QVERIFY(!opener.openUrl(link));
    QCOMPARE(failed.size(), 1);
    // The signal carries the full link, query included, even though the log shows less of it.
    QCOMPARE(failed.first().first().toUrl(), link);

    QCOMPARE(launcher.browserLinks.size(), 1); // not retried
    const QStringList lines = capture.messages(QStringLiteral("BrowserOpener"));
    QCOMPARE(lines.size(), 1);
    // Only the start of the line is checked: it names the scheme and host where a successful open
    // would go.
    QVERIFY(lines.first().startsWith(QStringLiteral("Opening https://orvella.dev failed")));
}

void tst_BrowserOpener::outcomeReachesTheCaller_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("launches");
    QTest::addColumn<QList<bool>>("outcomes");
    QTest::addColumn<int>("announced"); // openFailed signals
    QTest::newRow("opened") << "https://checkout.example.com/c/1" << true << QList<bool>{true} << 0;
    // A launcher failure gives false and one openFailed signal.
    QTest::newRow("no browser") << "https://checkout.example.com/c/1" << false << QList<bool>{false} << 1;
    // A refused scheme also gives false but emits no openFailed, even though this launcher would
    // have succeeded.
    QTest::newRow("refused scheme") << "file:///etc/passwd" << true << QList<bool>{false} << 0;
}

void tst_BrowserOpener::outcomeReachesTheCaller()
{
    QFETCH(QString, link);
    QFETCH(bool, launches);
    QFETCH(QList<bool>, outcomes);
    QFETCH(int, announced);
    RecordingLinkLauncher launcher;
    launcher.succeeds = launches;
    BrowserOpener opener(launcher);
    QSignalSpy failed(&opener, &BrowserOpener::openFailed);
    QObject context;
    QList<bool> seen;
    // The outcome is checked straight after this call with no waiting, so the callback has already
    // run by the time openUrlThen returns.
    opener.openUrlThen(QUrl(link), &context, [&seen](bool opened) { seen.append(opened); });
    QCOMPARE(seen, outcomes);
    QCOMPARE(failed.size(), announced);
}

QTEST_GUILESS_MAIN(tst_BrowserOpener)
#include "tst_BrowserOpener.moc"
