#include "Core/SearchFolding.h"

#include <QTest>

class tst_SearchFolding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void containment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("contained");
        QTest::newRow("capitals and accent") << QStringLiteral("Caf\u00e9 au lait") << "CAFE" << true;
        QTest::newRow("accented query finds plain text") << "cafe" << QStringLiteral("CAF\u00c9") << true;
        QTest::newRow("decomposed accent") << QStringLiteral("Cafe\u0301") << QStringLiteral("caf\u00e9") << true;
        QTest::newRow("sharp s") << QStringLiteral("Stra\u00dfe") << QStringLiteral("STRA\u00dfE") << true;
        QTest::newRow("different word") << "cafe" << "caff" << false;
        QTest::newRow("empty query") << "anything" << "" << true;
    }

    void containment()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, contained);
        QCOMPARE(containsFolded(text, foldedForSearch(query)), contained);
    }
};

QTEST_GUILESS_MAIN(tst_SearchFolding)
#include "tst_SearchFolding.moc"
