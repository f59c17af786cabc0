/*
 * Tests CompactText, a text value that reads back whatever QString it was given. Short ASCII texts
 * and UUIDs in one letter case are stored without a heap block, and every other text shares the
 * source QString's block. The data-driven test infers the chosen form from whether the source
 * string is still detached after construction. Further tests check inequality within and across
 * forms, and that copies, moves and self-assignment keep values independent. The last test checks
 * that the shared block is released once the final value goes.
 */
#include "Stores/Timeline/CompactText.h"

#include <QTest>

namespace CompactTextTests {

namespace {

// 36 characters with dashes at 8, 13, 18 and 23; index 35 is the last hex digit, changed in a
// later row.
const QString lowercaseUuid = QStringLiteral("5e1f0c2a-0000-4000-8000-00000000000f");

// Takes the text by value, so the caller's string is unchanged; position must lie inside the text.
QString withCharAt(QString text, qsizetype position, QChar c)
{
    text[position] = c;
    return text;
}

} // namespace

class tst_CompactText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        // True when CompactText took no reference to the source's block, leaving the source
        // detached.
        QTest::addColumn<bool>("inPlace"); // no heap block of its own
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one character") << "a" << true;
        QTest::newRow("generated id") << "gen-12345" << true;
        QTest::newRow("longest inline") << QString(CompactText::maxInlineLength, u'x') << true;
        // One character past maxInlineLength moves an otherwise inline text to the shared form.
        QTest::newRow("one past inline") << QString(CompactText::maxInlineLength + 1, u'x') << false;
        // A nul in the middle must read back along with the characters after it.
        QTest::newRow("control and nul characters") << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c") << true;
        // Short but not ASCII, so it is expected in the shared form.
        QTest::newRow("latin-1 beyond ascii") << QStringLiteral("caf\u00e9") << false;
        QTest::newRow("emoji") << QStringLiteral("id-\U0001F600") << false;
        QTest::newRow("lowercase uuid") << lowercaseUuid << true;
        // Either all-lowercase or all-uppercase hex is stored in place, so the form must remember
        // which case it was.
        QTest::newRow("uppercase uuid") << lowercaseUuid.toUpper() << true;
        QTest::newRow("uuid of digits") << "12345678-1234-4234-8234-123456789012" << true;
        QTest::newRow("all f uuid") << "ffffffff-ffff-ffff-ffff-ffffffffffff" << true;
        // One uppercase letter among lowercase ones leaves the UUID form, and at 36 characters it
        // is too long to be inline.
        QTest::newRow("mixed case uuid") << "5E1f0c2a-0000-4000-8000-00000000000f" << false;
        // At 35 characters this is shared, so maxInlineLength is below 35.
        QTest::newRow("uuid one short") << lowercaseUuid.chopped(1) << false;
        QTest::newRow("uuid one long") << lowercaseUuid + u'0' << false;
        QTest::newRow("uuid with non-hex digit") << withCharAt(lowercaseUuid, 3, u'g') << false;
        // The dash at 8 becomes a digit and a dash moves to 9: right length and characters, wrong
        // layout.
        QTest::newRow("uuid with misplaced dash") << withCharAt(withCharAt(lowercaseUuid, 8, u'0'), 9, u'-') << false;
        // Removing the four dashes leaves 32 characters; "0000" restores a length of 36, with no
        // dashes.
        QTest::newRow("uuid without dashes") << QString(lowercaseUuid).remove(u'-') + QStringLiteral("0000") << false;
        QTest::newRow("uuid in braces") << u'{' + lowercaseUuid + u'}' << false;
        QTest::newRow("uuid with non-ascii digit") << withCharAt(lowercaseUuid, 0, QChar(0x0661)) << false;
    }

    // Every text reads back as the same characters, in each form: inline, UUID and shared. Only
    // a text of neither of the first two keeps the QString's block (shared, not copied).
    void readsBackAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(bool, inPlace);
        // Copies the characters into a block only own holds, so own.isDetached() afterwards shows
        // whether compact took a reference.
        const QString own(text.constData(), text.size());
        const CompactText compact(own);
        if (!own.isEmpty())
            QCOMPARE(own.isDetached(), inPlace);
        if (!inPlace)
            QCOMPARE(compact.toString().constData(), own.constData());
        QCOMPARE(compact.toString(), text);
        QCOMPARE(compact.isEmpty(), text.isEmpty());
        // Built from a separate block, so equality must compare characters, not block identity.
        QCOMPARE(compact, CompactText(QString(text.constData(), text.size()))); // an unshared copy
        // One character more or less must differ, including across the inline limit.
        QVERIFY(compact != CompactText(text + u'0'));
        if (!text.isEmpty())
            QVERIFY(compact != CompactText(text.chopped(1)));
    }

    void differentTextsDiffer_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("inline") << "gen-1" << "gen-2";
        QTest::newRow("inline and empty") << "" << "a";
        // Same digits in another case are a different text.
        QTest::newRow("uuid cases") << lowercaseUuid << lowercaseUuid.toUpper();
        QTest::newRow("uuid digits") << lowercaseUuid << withCharAt(lowercaseUuid, 35, u'e');
        QTest::newRow("uuid and mixed case") << lowercaseUuid << withCharAt(lowercaseUuid, 1, u'E');
        QTest::newRow("shared") << QString(30, u'x') << QString(30, u'y');
        QTest::newRow("shared lengths") << QString(30, u'x') << QString(31, u'x');
        // An inline text against a shared one of the same length.
        QTest::newRow("accent") << "cafe" << QStringLiteral("caf\u00e9");
    }

    void differentTextsDiffer()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QVERIFY(CompactText(a) != CompactText(b));
        QVERIFY(CompactText(b) != CompactText(a));
    }

    // Copies and moves leave each value with its own text: assigning to one never changes
    // another, a shared text outlives the QString it came from, and the last value to go gives
    // its block back.
    void copiesAreIndependent()
    {
        const QString longText = QStringLiteral("a text longer than the inline room");
        // Built from raw characters so source alone holds this block; the text is too long to be
        // inline.
        QString source(longText.constData(), longText.size());
        {
            CompactText original(source);
            CompactText copy = original;
            CompactText uuidCopy(lowercaseUuid);
            copy = QStringLiteral("gen-7");
            QCOMPARE(original.toString(), longText);
            QCOMPARE(copy.toString(), QStringLiteral("gen-7"));

            CompactText moved = std::move(original);
            QCOMPARE(moved.toString(), longText);
            // A moved-from value may be assigned to again.
            original = uuidCopy;
            uuidCopy = moved;
            moved = CompactText();
            QCOMPARE(original.toString(), lowercaseUuid);
            QCOMPARE(uuidCopy.toString(), longText);
            QVERIFY(moved.isEmpty());

            CompactText &self = uuidCopy;
            // Self-assignment must keep the text rather than release it first.
            uuidCopy = self;
            QCOMPARE(uuidCopy.toString(), longText);
            // The compact values still share source's block inside the scope.
            QVERIFY(!source.isDetached());
        }
        // With every CompactText destroyed, source is the block's only holder again.
        QVERIFY(source.isDetached());
    }
};

} // namespace CompactTextTests

using CompactTextTests::tst_CompactText;

QTEST_GUILESS_MAIN(tst_CompactText)
#include "tst_CompactText.moc"
