/*
 * Tests containsFolded, which takes a text and a query already folded by foldedForSearch. Folding
 * makes capitals, precomposed accents and decomposed accents compare equal. An empty query is
 * contained in every text. Plain ASCII texts take a path without folding, but must give the
 * results of the folded one, including queries that fold outside ASCII.
 */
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
        // ß folds the same in both, so the capital query still finds it.
        QTest::newRow("sharp s") << QStringLiteral("Stra\u00dfe") << QStringLiteral("STRA\u00dfE") << true;
        QTest::newRow("different word") << "cafe" << "caff" << false;
        QTest::newRow("empty query") << "anything" << "" << true;
        // Plain ASCII text is searched without folding it: the results stay those of the folded text.
        QTest::newRow("ascii text, capital query") << "git STATUS --short" << "Status" << true;
        QTest::newRow("ascii text, accented query") << "cafe" << QStringLiteral("caf\u00e9") << true;
        // The folded ß query does not match "ss", so an ASCII text can't contain it.
        QTest::newRow("ascii text, query beyond ascii") << "strasse" << QStringLiteral("stra\u00dfe") << false;
        // The Kelvin sign folds to an ASCII k, so it is found in plain text.
        QTest::newRow("ascii text, kelvin sign") << "5 kelvin" << QStringLiteral("\u212a") << true;
        QTest::newRow("ascii text, longer query") << "abc" << "abcd" << false;
    }

    // A query handed over unfolded finds only what its folded form would (capitals never match).
    void unfoldedQuery()
    {
        // "Status" handed over unfolded keeps its capital S and does not match, while the lowered
        // form does.
        QVERIFY(!containsFolded(u"Git Status", u"Status"));
        QVERIFY(containsFolded(u"Git Status", u"status"));
    }

    void containment()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, contained);
        // The query is folded first, as containsFolded expects.
        QCOMPARE(containsFolded(text, foldedForSearch(query)), contained);
    }
};

QTEST_GUILESS_MAIN(tst_SearchFolding)
#include "tst_SearchFolding.moc"
