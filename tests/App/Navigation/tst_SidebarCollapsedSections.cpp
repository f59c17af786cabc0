/*
 * Checks how the list of collapsed sidebar sections, kept as one comma-separated string, is read
 * and rewritten. read drops empty names and repeats. updated adds or removes one section and
 * writes the set back sorted by code point, keeping names it does not know.
 */
#include "App/Navigation/SidebarCollapsedSections.h"

#include <QTest>

class tst_SidebarCollapsedSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readIsLenient();
    void updated_data();
    void updated();
};

void tst_SidebarCollapsedSections::readIsLenient()
{
    QCOMPARE(SidebarCollapsedSections::read(QString()), QSet<QString>());
    // Empty entries and the second library fall away, which leaves two names.
    QCOMPARE(SidebarCollapsedSections::read(QStringLiteral(",library,,codingAgent,library")),
             (QSet<QString>{QStringLiteral("library"), QStringLiteral("codingAgent")}));
}

void tst_SidebarCollapsedSections::updated_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first collapse") << QString() << "library" << true << "library";
    QTest::newRow("second collapse sorts") << "library" << "activity" << true << "activity,library";
    QTest::newRow("messy value normalised on expand") << ",library,,codingAgent" << "library" << false << "codingAgent";
    QTest::newRow("unknown names survive") << "legacy,activity" << "community" << true << "activity,community,legacy";
    // Code-point order puts the capital Z (0x5A) before the lower-case l (0x6C), so the sort is
    // not case-blind.
    QTest::newRow("code-point order") << "library" << "Zeta" << true << "Zeta,library";
    // Expanding the only collapsed section leaves an empty string.
    QTest::newRow("expand the last one") << "admin" << "admin" << false << "";
    QTest::newRow("collapse twice writes the same") << "admin" << "admin" << true << "admin";
}

void tst_SidebarCollapsedSections::updated()
{
    QFETCH(QString, stored);
    QFETCH(QString, section);
    QFETCH(bool, collapsed);
    QFETCH(QString, expected);
    QCOMPARE(SidebarCollapsedSections::updated(stored, section, collapsed), expected);
}

QTEST_GUILESS_MAIN(tst_SidebarCollapsedSections)
#include "tst_SidebarCollapsedSections.moc"
