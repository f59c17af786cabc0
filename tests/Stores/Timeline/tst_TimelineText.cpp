/*
 * Checks the free text helpers behind the timeline cells through data-driven tables. They cover
 * duration and offset formatting, turning model ids into display names, first-line previews,
 * newline splitting, leading tag names, and attribute values formatted by their key. Each _data
 * slot fills a table, and the slot with the same name fetches each row and compares one helper's
 * output.
 */
#include "Stores/Timeline/TimelineAttributeValue.h"
#include "Stores/Timeline/TimelineText.h"

#include <QTest>

using Value = TimelineAttributeValue;

class tst_TimelineText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Below a second the text is whole milliseconds; below a minute it is seconds with one
    // decimal; above that it is whole minutes and hours with seconds dropped. Negatives clamp to
    // 0ms. 59999 ms rounds to 60.0s instead of switching to 1m, and 90500 ms truncates to 1m.
    void durations_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << qint64(-5) << "0ms";
        QTest::newRow("999") << qint64(999) << "999ms";
        QTest::newRow("1000") << qint64(1000) << "1.0s";
        QTest::newRow("1500") << qint64(1500) << "1.5s";
        QTest::newRow("59999 rounds up") << qint64(59999) << "60.0s";
        QTest::newRow("60000") << qint64(60000) << "1m";
        QTest::newRow("90500") << qint64(90500) << "1m";
        QTest::newRow("3660000") << qint64(3660000) << "1h 1m";
    }

    void durations()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(formatDurationMilliseconds(milliseconds), text);
    }

    // A trailing date part is dropped, but one in the middle stays. The first prefix is
    // capitalised, and consecutive digit parts join as a version, so 3-5 becomes 3.5. The second
    // prefix is upper-cased and hyphen-joined to its version, while later digit parts stay apart.
    // Words already in capitals are kept. A bare second prefix and unknown ids return unchanged.
    void modelNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("dated claude") << "claude-opus-4-5-20251101" << "Claude Opus 4.5";
        QTest::newRow("numbers first") << "claude-3-5-sonnet-20241022" << "Claude 3.5 Sonnet";
        QTest::newRow("claude alone") << "claude-" << "Claude";
        QTest::newRow("capitals kept") << "CLAUDE-SONNET-4-20250514" << "Claude SONNET 4";
        QTest::newRow("undated") << "claude-haiku-4-5" << "Claude Haiku 4.5";
        QTest::newRow("inner date stays") << "claude-x-20250514-y" << "Claude X 20250514 Y";
        QTest::newRow("padded") << "  claude-sonnet-4-5 \n" << "Claude Sonnet 4.5";
        QTest::newRow("gpt codex") << "gpt-5-codex" << "GPT-5 Codex";
        QTest::newRow("gpt mini") << "gpt-4.1-mini" << "GPT-4.1 Mini";
        QTest::newRow("gpt numbers apart") << "gpt-4-1-20250101" << "GPT-4 1";
        QTest::newRow("gpt alone") << "gpt-" << "gpt-";
        QTest::newRow("other") << "o3-mini" << "o3-mini";
    }

    void modelNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(modelDisplayName(id), name);
    }

    // A preview takes the first non-blank line, trims it, and cuts it to limit characters, with
    // the ellipsis counted as the last one. A Unicode line separator ends the line, and a
    // combining accent counts together with its base letter.
    void previews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("preview");
        QTest::newRow("blank lines only") << " \n\t\n\r\n" << 120 << "";
        QTest::newRow("leading blank lines") << "\n  \n  first line \nsecond" << 120 << "first line";
        QTest::newRow("cut") << "abcdef" << 5 << QStringLiteral("abcd\u2026");
        QTest::newRow("exact fit") << "abcde" << 5 << "abcde";
        QTest::newRow("line separator") << QStringLiteral("one\u2028two") << 120 << "one";
        // Five characters, each a letter with a combining accent: counted as five, not ten.
        QTest::newRow("grapheme clusters") << QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301") << 5
                                           << QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301");
        QTest::newRow("cut between clusters") << QStringLiteral("e\u0301e\u0301e\u0301") << 2
                                              << QStringLiteral("e\u0301\u2026");
    }

    void previews()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, preview);
        QCOMPARE(firstLinePreview(text, limit), preview);
    }

    // Both CRLF and LF split. Empty parts are dropped unless the third argument is false. A
    // maximum of 1 makes one split and leaves the rest joined.
    void splitOnNewlines()
    {
        QCOMPARE(stringSplitOnNewlines(u"a\r\nb\n\nc"), (QStringList{"a", "b", "c"}));
        QCOMPARE(stringSplitOnNewlines(u"a\r\nb\n\nc", -1, false), (QStringList{"a", "b", "", "c"}));
        QCOMPARE(stringSplitOnNewlines(u"a\nb\nc", 1), (QStringList{"a", "b\nc"}));
    }

    // A name is read only when the first non-blank character is <. It must start with an ASCII
    // letter and ends at whitespace, a slash or >, while hyphens, underscores, dots and colons
    // stay part of it.
    void tagNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name"); // "-" for none
        QTest::newRow("tag") << "<command-name>/review</command-name>" << "command-name";
        QTest::newRow("after blank lines") << "\n  \t<system-reminder>x" << "system-reminder";
        QTest::newRow("stops at blank") << "<local_cmd.v2:x attr>" << "local_cmd.v2:x";
        QTest::newRow("stops at slash") << "<br/>" << "br";
        QTest::newRow("space after <") << "< tag>" << "-";
        QTest::newRow("digit after <") << "<1tag>" << "-";
        QTest::newRow("non-ascii letter") << QStringLiteral("<\u00e9t>") << "-";
        QTest::newRow("plain text") << "hello <tag>" << "-";
        QTest::newRow("lone <") << "<" << "-";
    }

    void tagNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(leadingTagName(text), name == QLatin1String("-") ? std::nullopt : std::optional(name));
    }

    // Offsets truncate to whole seconds, so 42900 ms reads +42s; negative offsets clamp to +0s.
    void offsets_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("a second before") << qint64(-1000) << "+0s";
        QTest::newRow("just before") << qint64(-400) << "+0s";
        QTest::newRow("start") << qint64(0) << "+0s";
        QTest::newRow("42s") << qint64(42900) << "+42s";
        QTest::newRow("one minute") << qint64(60000) << "+1m 0s";
        QTest::newRow("125s") << qint64(125000) << "+2m 5s";
        QTest::newRow("one hour") << qint64(3600000) << "+1h 0m";
        QTest::newRow("3725s") << qint64(3725000) << "+1h 2m";
    }

    void offsets()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        // A fixed UTC start keeps the result independent of the local time zone.
        const QDateTime start(QDate(2026, 12, 13), QTime(16, 4, 12), Qt::UTC);
        QCOMPARE(timelineOffsetText(start.addMSecs(milliseconds), start), text);
    }

    // The format depends on the value's type and the lower-cased key. Booleans read Yes or No
    // under any key. A key containing ms gives a duration even when usd also appears. Otherwise
    // usd gives dollars, and token keys group digits. Numeric strings are parsed first, and
    // non-numeric ones print as they are.
    void attributeValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("bool under any key") << "duration_ms" << Value::boolean(true) << "Yes";
        QTest::newRow("false") << "x" << Value::boolean(false) << "No";
        QTest::newRow("numeric string duration") << "duration_ms" << Value::string(QStringLiteral("1500")) << "1.5s";
        QTest::newRow("key case folded") << "Total_MS" << Value::number(999) << "999ms";
        QTest::newRow("ms wins over usd") << "cost_usd_ms" << Value::number(2000) << "2.0s";
        QTest::newRow("cost") << "input_tokens_usd" << Value::number(1.5) << "$1.50";
        QTest::newRow("tokens grouped") << "total_tokens" << Value::number(1234567) << "1,234,567";
        QTest::newRow("token count") << "cache_token_count" << Value::string(QStringLiteral("2500")) << "2,500";
        QTest::newRow("text under token key") << "tokens" << Value::string(QStringLiteral("many")) << "many";
        QTest::newRow("null") << "anything" << Value::null() << "null";
    }

    void attributeValues()
    {
        QFETCH(QString, key);
        QFETCH(Value, value);
        QFETCH(QString, text);
        QCOMPARE(formatTimelineAttributeValue(key, value, QLocale(QLocale::English, QLocale::UnitedStates)), text);
    }
};

QTEST_GUILESS_MAIN(tst_TimelineText)
#include "tst_TimelineText.moc"
