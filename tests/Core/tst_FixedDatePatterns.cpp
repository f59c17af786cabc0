#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// A namespace of its own: the test compiles as one with others of its batch.
namespace FixedDatePatternsTests {

// A date or time field of a Qt date pattern: month and weekday names, four-digit years, clock
// times and the AM/PM marker.
const QRegularExpression dateField(QStringLiteral("(MMM|dddd|\\bddd\\b|yyyy|\\b[hH]{1,2}:mm|\\bAP\\b|\\bap\\b)"));
// Literal text between fields fixes their order; an ICU skeleton ("yMMMd") has none.
const QRegularExpression separator(QStringLiteral("[ ,:/.\\-\u00B7]|\\\\u00B7"));
// Machine dates (keys, service variables) are no reading text.
const QRegularExpression isoForm(QStringLiteral("^yyyy-MM-dd(('T'|T)HH:mm(:ss)?('Z')?)?$"));
const QRegularExpression stringLiteral(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
const QString marker = QStringLiteral("fixed format:");

// The line without a trailing `//` comment (one outside string literals).
QString withoutComment(const QString &line)
{
    bool inString = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            inString = !inString;
        } else if (!inString && c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/')) {
            return line.left(i);
        }
    }
    return line;
}

// The fixed date patterns in one line of code.
QStringList fixedPatterns(const QString &line)
{
    QStringList found;
    auto literals = stringLiteral.globalMatch(withoutComment(line));
    while (literals.hasNext()) {
        const QString text = literals.next().captured(1);
        if (text.contains(dateField) && text.contains(separator) && !text.contains(isoForm))
            found.append(text);
    }
    return found;
}

// Every fixed date pattern in the file not marked as fixed on its line or the two above.
QStringList unmarkedPatterns(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {path + QStringLiteral(": unreadable")};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList patterns = fixedPatterns(lines.at(i));
        if (patterns.isEmpty())
            continue;
        bool marked = false;
        for (qsizetype above = std::max<qsizetype>(0, i - 2); above <= i; ++above)
            marked = marked || lines.at(above).contains(marker);
        if (!marked)
            found.append(QStringLiteral("%1:%2: \"%3\"").arg(path).arg(i + 1).arg(patterns.join(QStringLiteral("\", \""))));
    }
    return found;
}

} // namespace FixedDatePatternsTests

using namespace FixedDatePatternsTests;

// Dates are written through the date-and-time helper, in the order and words of the interface's
// language; a pattern with a fixed order stays only where it is marked as deliberately fixed.
class tst_FixedDatePatterns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesFixedPatterns_data();
    void recognisesFixedPatterns();
    void noUnmarkedPatternInTheSources();
};

void tst_FixedDatePatterns::recognisesFixedPatterns_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("month and day") << uR"x(return locale.toString(day, QStringLiteral("MMM d"));)x"_qs << QStringList {u"MMM d"_qs};
    QTest::newRow("appended year") << uR"x(format += QStringLiteral(", yyyy");)x"_qs << QStringList {u", yyyy"_qs};
    QTest::newRow("clock with marker") << uR"x(twelveHour ? QStringLiteral(", h:mm AP") : QStringLiteral(", HH:mm"))x"_qs
                                       << QStringList {u", h:mm AP"_qs, u", HH:mm"_qs};
    QTest::newRow("weekday") << uR"x(locale.toString(date, "dddd, MMMM d"))x"_qs << QStringList {u"dddd, MMMM d"_qs};
    QTest::newRow("middle dot") << uR"x(QStringLiteral("MMM d, yyyy \u00B7 h:mm AP"))x"_qs
                                << QStringList {uR"x(MMM d, yyyy \u00B7 h:mm AP)x"_qs};
    QTest::newRow("month and year") << uR"x(QStringLiteral("MMMM yyyy"))x"_qs << QStringList {u"MMMM yyyy"_qs};
    QTest::newRow("skeleton") << uR"x(formatDateSkeleton(date, "yMMMdjmm"))x"_qs << QStringList {};
    QTest::newRow("machine key") << uR"x(day.toString(QStringLiteral("yyyy-MM-dd")))x"_qs << QStringList {};
    QTest::newRow("service variable") << uR"x(date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")))x"_qs
                                      << QStringList {};
    QTest::newRow("in a comment") << uR"x(QString id; // "MMM d" once)x"_qs << QStringList {};
    QTest::newRow("url before a pattern") << uR"x(open("https://x.dev/a", "MMM d"))x"_qs << QStringList {u"MMM d"_qs};
    QTest::newRow("plain text") << uR"x(tr("Updated %1").arg(time))x"_qs << QStringList {};
}

void tst_FixedDatePatterns::recognisesFixedPatterns()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(fixedPatterns(line), expected);
}

void tst_FixedDatePatterns::noUnmarkedPatternInTheSources()
{
    const QString root = QStringLiteral(ORVELLA_SOURCE_DIR "/OrvellaMac");
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    int scanned = 0;
    while (files.hasNext()) {
        found.append(unmarkedPatterns(files.next()));
        ++scanned;
    }
    // The sources were found: an empty scan would pass whatever they held.
    QVERIFY2(scanned > 100, qPrintable(root));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_FixedDatePatterns)
#include "tst_FixedDatePatterns.moc"
