/*
 * Tests how LocalMachine finds the home folder and login shell from a copy of the system
 * environment in which one variable is set, emptied or removed. Rows whose expected value is the
 * fromUserDatabase marker have it replaced at run time with the current user's passwd entry. So an
 * unset, empty or relative value must fall back to that entry, and an absolute one must win. The
 * last test changes the real HOME to check that LocalMachine::current() reads it, and restores
 * HOME before any comparison can end the test.
 */
#include "Stores/LocalSetup/LocalMachine.h"

#include "OptionalMetaTypes.h"

#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace LocalMachineTests {

// Marks a row whose answer comes from the user database.
const QString fromUserDatabase = QStringLiteral("<user database>");

// Reads the current user's passwd entry: the login shell when shell is true, otherwise the home
// folder. Trailing slashes are dropped but a lone "/" stays, so "/home/me//" becomes "/home/me".
// Returns an empty string when the user has no entry.
QString userDatabaseField(bool shell)
{
    const passwd *entry = getpwuid(getuid());
    if (!entry)
        return {};
    QString value = QString::fromLocal8Bit(shell ? entry->pw_shell : entry->pw_dir);
    while (value.size() > 1 && value.endsWith(QLatin1Char('/')))
        value.chop(1);
    return value;
}

QProcessEnvironment environmentWith(const QString &name, const std::optional<QString> &value)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing first makes the "unset" row really unset, even when this process has the variable.
    environment.remove(name);
    if (value)
        environment.insert(name, *value);
    return environment;
}

class tst_LocalMachine : public QObject
{
    Q_OBJECT

    static void addRows()
    {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << std::optional<QString>(QStringLiteral("/tmp/private-home")) << QStringLiteral("/tmp/private-home");
        // An unset, an empty and a relative value are all rejected, and each falls back to the
        // user database.
        QTest::newRow("unset") << std::optional<QString>() << fromUserDatabase;
        QTest::newRow("empty") << std::optional<QString>(QString()) << fromUserDatabase;
        QTest::newRow("relative") << std::optional<QString>(QStringLiteral("home/me")) << fromUserDatabase;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every fallback row's expected value comes from this entry, so without one no row could
        // be checked.
        if (userDatabaseField(false).isEmpty())
            QSKIP("this user has no entry in the user database");
    }

    // A private HOME is where the set-up writes; the user database is only a fallback.
    void homeFolder_data()
    {
        addRows();
        // Only home rows trim trailing slashes: "/tmp/h//" must come back as "/tmp/h".
        QTest::newRow("trailing slashes") << std::optional<QString>(QStringLiteral("/tmp/h//")) << QStringLiteral("/tmp/h");
    }
    void homeFolder()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, expected);
        if (expected == fromUserDatabase)
            expected = userDatabaseField(false);
        QCOMPARE(LocalMachine::homeFolder(environmentWith(QStringLiteral("HOME"), value)), expected);
    }

    void loginShellPath_data() { addRows(); }
    void loginShellPath()
    {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, expected);
        if (expected == fromUserDatabase) {
            expected = userDatabaseField(true);
            // A passwd entry with an empty shell field falls back to /bin/sh.
            if (expected.isEmpty())
                expected = QStringLiteral("/bin/sh");
        }
        QCOMPARE(LocalMachine::loginShellPath(environmentWith(QStringLiteral("SHELL"), value)), expected);
    }

    void currentFollowsEnvironment()
    {
        const QByteArray saved = qgetenv("HOME");
        qputenv("HOME", "/tmp/elsewhere/");
        const LocalMachine machine = LocalMachine::current();
        // HOME is restored before the comparisons, because a failing QCOMPARE returns at once and
        // would otherwise leave later tests with the changed HOME.
        qputenv("HOME", saved);
        QCOMPARE(machine.home, QStringLiteral("/tmp/elsewhere"));
        // The trailing slash of "/tmp/elsewhere/" is gone here as well, so the first tool folder
        // is built from the trimmed home.
        QCOMPARE(machine.toolFolders.first(), QStringLiteral("/tmp/elsewhere/.orvella/bin"));
        QCOMPARE(machine.orvellaFolder(), QStringLiteral("/tmp/elsewhere/.orvella"));
    }
};

} // namespace LocalMachineTests

using LocalMachineTests::tst_LocalMachine;

QTEST_GUILESS_MAIN(tst_LocalMachine)
#include "tst_LocalMachine.moc"
