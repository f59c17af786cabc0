/*
 * Tests XdgAutostartLoginItem against a temporary folder in place of the autostart directory.
 * Registering writes a desktop entry whose Exec line quotes the executable path, status() reads
 * that entry back, and unregistering deletes only that entry. An executable that does not exist
 * reports NotFound, and an entry marked Hidden counts as not registered. A file standing where the
 * folder should be makes registerItem throw LoginItemError.
 */
#include "Settings/LoginItemService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_LoginItemService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registersAndUnregistersItsOwnEntry()
    {
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("autostart"));
        // A path with a space and a quote: both must survive the desktop entry's quoting.
        const QString executable = config.filePath(QStringLiteral("bin dir/orvella\"desktop"));
        QVERIFY(QDir().mkpath(QFileInfo(executable).path()));
        QFile binary(executable);
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.close();
        // Owner read and execute permission make the empty file count as an existing executable.
        QVERIFY(binary.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        // An entry the item did not write is placed in the same folder to check that unregistering
        // leaves it alone.
        QFile other(QDir(folder).filePath(QStringLiteral("someone-else.desktop")));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        XdgAutostartLoginItem item(folder, executable);
        QCOMPARE(item.status(), LoginItemService::Status::NotRegistered);
        item.registerItem();
        QCOMPARE(item.status(), LoginItemService::Status::Enabled);
        QFile entry(item.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        // The path sits in double quotes, with its inner quote escaped by a backslash and its
        // space left as is.
        QVERIFY2(text.contains(QStringLiteral("Exec=\"") + config.path() + QStringLiteral("/bin dir/orvella\\\"desktop\"\n")),
                 qPrintable(text));
        entry.close();

        item.unregisterItem();
        QCOMPARE(item.status(), LoginItemService::Status::NotRegistered);
        QVERIFY(!QFile::exists(item.entryPath()));
        QVERIFY(other.exists()); // only its own entry is ever removed
    }

    void hiddenEntryAndMissingExecutable()
    {
        QTemporaryDir config;
        XdgAutostartLoginItem missing(config.path(), config.filePath(QStringLiteral("nowhere")));
        // A path with no file behind it reports NotFound.
        QCOMPARE(missing.status(), LoginItemService::Status::NotFound);

        const QString executable = QCoreApplication::applicationFilePath();
        XdgAutostartLoginItem item(config.path(), executable);
        QFile entry(item.entryPath());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n");
        entry.close();
        // Hidden=true makes an existing entry count as not registered.
        QCOMPARE(item.status(), LoginItemService::Status::NotRegistered);
    }

    void unwritableFolderFails()
    {
        QTemporaryDir config;
        QFile blocker(config.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        XdgAutostartLoginItem item(blocker.fileName(), QCoreApplication::applicationFilePath());
        // Registration fails with an exception, and the status stays NotRegistered.
        QVERIFY_THROWS_EXCEPTION(LoginItemError, item.registerItem());
        QCOMPARE(item.status(), LoginItemService::Status::NotRegistered);
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough since nothing here draws.
QTEST_GUILESS_MAIN(tst_LoginItemService)
#include "tst_LoginItemService.moc"
