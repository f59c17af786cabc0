#include "Platform/DesktopLinkLauncher.h"

#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Links reach the desktop through an opener program; these tests give it a script that
// records its arguments or fails, and check what the application logs about it.
class tst_DesktopLinkLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void handsTheLinkToTheOpener();
    void failureIsLoggedWithoutPathOrQuery_data();
    void failureIsLoggedWithoutPathOrQuery();

private:
    QString script(const QString &name, const QByteArray &body);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DesktopLinkLauncher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_DesktopLinkLauncher::script(const QString &name, const QByteArray &body)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void tst_DesktopLinkLauncher::handsTheLinkToTheOpener()
{
    const QString record = m_dir->filePath(QStringLiteral("arguments"));
    DesktopLinkLauncher launcher(script(QStringLiteral("opener"), "printf '%s\\n' \"$@\" > \"" + record.toUtf8() + "\"\n"));
    LogCapture log;
    QVERIFY(launcher.openInBrowser(QUrl(QStringLiteral("https://orvella.dev/users/ada/settings?tip=email"))));
    const auto recorded = [&record] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE(recorded(), QByteArray("https://orvella.dev/users/ada/settings?tip=email\n"));
    QVERIFY(log.messages(QStringLiteral("LinkLauncher")).isEmpty());
}

void tst_DesktopLinkLauncher::failureIsLoggedWithoutPathOrQuery_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("installed");
    QTest::newRow("no browser") << QByteArray("echo \"no method available for opening '$1'\" >&2\nexit 3\n") << true;
    QTest::newRow("no opener") << QByteArray() << false;
}

void tst_DesktopLinkLauncher::failureIsLoggedWithoutPathOrQuery()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, installed);
    const QString opener = installed ? script(QStringLiteral("opener"), body) : m_dir->filePath(QStringLiteral("missing"));
    DesktopLinkLauncher launcher(opener);
    LogCapture log;
    const bool started = launcher.openInBrowser(QUrl(QStringLiteral("https://orvella.dev/users/ada/settings?token=x")));
    QCOMPARE(started, installed);
    QTRY_COMPARE(log.messages(QStringLiteral("LinkLauncher")), QStringList{QStringLiteral("Opening https://orvella.dev failed")});
}

QTEST_GUILESS_MAIN(tst_DesktopLinkLauncher)
#include "tst_DesktopLinkLauncher.moc"
