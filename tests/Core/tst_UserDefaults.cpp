/*
 * Checks that UserDefaults emits valueChanged only when a stored value really changes. It also
 * checks that a second instance opened on the same file reads back bool, integer and string values
 * that compare equal to what was written.
 */
#include "Core/UserDefaults.h"

#include "TestDefaults.h"

#include <QSignalSpy>
#include <QTest>

class tst_UserDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two equal writes in a row emit once, because the second finds the same value already stored.
    void announcesOnlyRealChanges()
    {
        TestDefaults store;
        UserDefaults &defaults = store.defaults();
        QSignalSpy changed(&defaults, &UserDefaults::valueChanged);

        // The key is unset here, so true is the default passed in.
        QVERIFY(defaults.boolValue(QStringLiteral("showMenuBarExtra"), true));
        defaults.setValue(QStringLiteral("showMenuBarExtra"), false);
        defaults.setValue(QStringLiteral("showMenuBarExtra"), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("showMenuBarExtra"));

        // The first remove counts as a change. Removing a key that is already absent does not, and
        // reads then return the given default again.
        defaults.remove(QStringLiteral("showMenuBarExtra"));
        defaults.remove(QStringLiteral("showMenuBarExtra"));
        QCOMPARE(changed.count(), 2);
        QVERIFY(defaults.boolValue(QStringLiteral("showMenuBarExtra"), true));
    }

    // Values read back from the INI file come as text; they must still compare equal to what
    // was written, or every write would announce a change after a restart.
    void valuesSurviveReopening()
    {
        TestDefaults store;
        store.defaults().setValue(QStringLiteral("general.refreshStaleOnActivate"), false);
        store.defaults().setValue(QStringLiteral("team.lastTeamId"), qint64(42));
        store.defaults().setValue(QStringLiteral("commands.columns"), QStringLiteral("{\"a\":1}"));

        // A second instance opened on TestDefaults' file sees the first one's writes.
        UserDefaults reopened(store.filePath());
        QSignalSpy changed(&reopened, &UserDefaults::valueChanged);
        QCOMPARE(reopened.boolValue(QStringLiteral("general.refreshStaleOnActivate"), true), false);
        QCOMPARE(reopened.integerValue(QStringLiteral("team.lastTeamId"), 0), qint64(42));
        QCOMPARE(reopened.stringValue(QStringLiteral("commands.columns")), QStringLiteral("{\"a\":1}"));
        reopened.setValue(QStringLiteral("general.refreshStaleOnActivate"), false);
        reopened.setValue(QStringLiteral("team.lastTeamId"), qint64(42));
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_UserDefaults)
#include "tst_UserDefaults.moc"
