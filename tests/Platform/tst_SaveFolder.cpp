/*
 * Tests SaveFolder against a fresh QTemporaryDir for each run, holding a folder "Pictures" and a
 * file "notes.txt". existingOrHome must return the preferred path only when it names an existing
 * folder, and the home path otherwise. freePath must return the name unchanged when nothing is in
 * the way, else number it.
 */
#include "Platform/SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Save dialogs start in an existing folder: one the desktop names but nobody made falls back to
// the home folder, never to the process's working folder.
class tst_SaveFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void existingOrHome_data()
    {
        QTest::addColumn<QString>("preferred"); // under the temporary folder; "-" for none
        QTest::addColumn<bool>("kept");
        QTest::newRow("existing folder") << "Pictures" << true;
        QTest::newRow("missing folder") << "Documents" << false;
        QTest::newRow("a file, not a folder") << "notes.txt" << false;
        QTest::newRow("none") << "-" << false;
    }

    void existingOrHome()
    {
        QFETCH(QString, preferred);
        QFETCH(bool, kept);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Pictures")));
        QFile file(QDir(root.path()).filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The "-" row passes an empty path, which must also fall back to the home folder.
        const QString path = preferred == QLatin1String("-") ? QString() : QDir(root.path()).filePath(preferred);
        QCOMPARE(SaveFolder::existingOrHome(path), kept ? path : QDir::homePath());
    }

    void freePathKeepsWhatIsThere()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        QCOMPARE(SaveFolder::freePath(root.path(), QStringLiteral("a.png")), dir.filePath(QStringLiteral("a.png")));
        // With a.png and "a (1).png" both taken, the next free name is "a (2).png": the number
        // goes before the extension.
        for (const char *taken : {"a.png", "a (1).png"}) {
            QFile file(dir.filePath(QLatin1String(taken)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SaveFolder::freePath(root.path(), QStringLiteral("a.png")), dir.filePath(QStringLiteral("a (2).png")));
    }
};

QTEST_GUILESS_MAIN(tst_SaveFolder)
#include "tst_SaveFolder.moc"
