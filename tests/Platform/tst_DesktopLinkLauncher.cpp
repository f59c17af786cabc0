#include "Platform/DesktopLinkLauncher.h"

#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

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
    void outcome_data();
    void outcome();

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
    launcher.openInBrowser(QUrl(QStringLiteral("https://orvella.dev/users/ada/settings?tip=email")), [](bool) {});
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
    std::optional<bool> opened;
    launcher.openInBrowser(QUrl(QStringLiteral("https://orvella.dev/users/ada/settings?token=x")),
                           [&opened](bool result) { opened = result; });
    QCOMPARE(opened.has_value(), !installed); // a missing opener is known at once
    QTRY_COMPARE(opened, std::optional<bool>(false));
    QTRY_COMPARE(log.messages(QStringLiteral("LinkLauncher")), QStringList{QStringLiteral("Opening https://orvella.dev failed")});
}

void tst_DesktopLinkLauncher::outcome_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("opened");
    QTest::newRow("handed over") << QByteArray("exit 0\n") << true;
    QTest::newRow("no application for the link") << QByteArray("exit 4\n") << false;
    // Some desktops' xdg-open runs the browser itself and returns only when it quits.
    QTest::newRow("still running after the settle time") << QByteArray("sleep 10\n") << true;
}

void tst_DesktopLinkLauncher::outcome()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, opened);
    // The settle time leaves a loaded machine time to start the opener and see it exit: one
    // still running when it ends counts as handed over.
    DesktopLinkLauncher launcher(script(QStringLiteral("opener"), body), std::chrono::milliseconds(2000));
    QList<bool> outcomes;
    launcher.openWithSystem(QUrl(QStringLiteral("mailto:support@orvella.dev")), [&outcomes](bool result) { outcomes.append(result); });
    QTRY_COMPARE(outcomes, QList<bool>{opened});
}

QTEST_GUILESS_MAIN(tst_DesktopLinkLauncher)
#include "tst_DesktopLinkLauncher.moc"
