/*
 * Tests the helpers that decide whether a project path recorded on some host can be opened as a
 * local file here. normalizedHostName folds a host name into a lowercase, dash-joined form without
 * apostrophes or a .local suffix. hostNamesFrom builds a set of names from the pretty host name in
 * machine-info text plus a plain host name. localFileURLOnThisMac compares a host against such a
 * set and also requires the path to exist, while existingFileURL resolves a path, optionally
 * against a base directory. Existence checks use real temporary directories and files.
 */
#include "Stores/Sessions/LocalProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace LocalProjectPathsTests {

using namespace LocalProjectPaths;

class tst_LocalProjectPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizing_data();
    void normalizing();
    void thisMachineNames();
    void hostMatching();
    void existingPaths();
};

void tst_LocalProjectPaths::normalizing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normalized");

    // The curly apostrophe is dropped, spaces become dashes and letters are lowercased.
    QTest::newRow("computer name") << QStringLiteral("Lab’s Mac mini") << QStringLiteral("labs-mac-mini");
    // Leading and trailing spaces and tabs are trimmed, and the .local suffix is removed
    // regardless of case.
    QTest::newRow("case, spaces, .local") << QStringLiteral(" \tStudio.LOCAL ") << QStringLiteral("studio");
    // A straight apostrophe is dropped the same way as the curly one.
    QTest::newRow("straight apostrophe") << QStringLiteral("Maya's box") << QStringLiteral("mayas-box");
    // Trimming stops at spaces and tabs, so a trailing line feed is kept as it is.
    QTest::newRow("line break is not trimmed") << QStringLiteral("studio\n") << QStringLiteral("studio\n");
}

void tst_LocalProjectPaths::normalizing()
{
    QFETCH(QString, name);
    QFETCH(QString, normalized);
    QCOMPARE(normalizedHostName(name), normalized);
}

void tst_LocalProjectPaths::thisMachineNames()
{
    // Only the PRETTY_HOSTNAME value is taken from the text: its quotes are removed and it is
    // normalized, other keys are ignored, and the second argument joins the set.
    QCOMPARE(hostNamesFrom(QStringLiteral("CHASSIS=laptop\nPRETTY_HOSTNAME=\"Lab’s Mac mini\"\n"), QStringLiteral("lab")),
             (QSet<QString>{QStringLiteral("labs-mac-mini"), QStringLiteral("lab")}));
    // Empty inputs give an empty set, not a set holding an empty name.
    QCOMPARE(hostNamesFrom(QString(), QString()), QSet<QString>());
}

void tst_LocalProjectPaths::hostMatching()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QSet<QString> names{QStringLiteral("labs-mac-mini")};
    // Mixed case, a .local suffix and a trailing space all normalize away, and a match returns the
    // file URL of the path unchanged.
    QCOMPARE(localFileURLOnThisMac(QStringLiteral("Labs-Mac-Mini.local "), dir.path(), names),
             QUrl::fromLocalFile(dir.path()));
    // The display-style name normalizes to the same entry, so it matches too.
    QCOMPARE(localFileURLOnThisMac(QStringLiteral("Lab’s Mac mini"), dir.path(), names), QUrl::fromLocalFile(dir.path()));
    QCOMPARE(localFileURLOnThisMac(QStringLiteral("other"), dir.path(), names), std::nullopt);
    // An empty host never matches, even with no names at all.
    QCOMPARE(localFileURLOnThisMac(QString(), dir.path(), {}), std::nullopt);
    // A matching host is not enough: the path must also exist.
    QCOMPARE(localFileURLOnThisMac(QStringLiteral("labs-mac-mini"), dir.filePath(QStringLiteral("gone")), names),
             std::nullopt);
}

void tst_LocalProjectPaths::existingPaths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty file is enough, since only existence is checked.
    QFile file(dir.filePath(QStringLiteral("main.cpp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // A bare relative name with no base directory gives no URL, even though the file exists in the
    // temporary directory.
    QCOMPARE(existingFileURL(QStringLiteral("main.cpp")), std::nullopt);
    // With a base directory the name is joined to it and checked there.
    QCOMPARE(existingFileURL(QStringLiteral("main.cpp"), dir.path()), QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(existingFileURL(QStringLiteral("nope.cpp"), dir.path()), std::nullopt);
    // A lone tilde expands to the home directory.
    QCOMPARE(existingFileURL(QStringLiteral("~")), QUrl::fromLocalFile(QDir::homePath()));
}

} // namespace LocalProjectPathsTests

using LocalProjectPathsTests::tst_LocalProjectPaths;

QTEST_GUILESS_MAIN(tst_LocalProjectPaths)
#include "tst_LocalProjectPaths.moc"
