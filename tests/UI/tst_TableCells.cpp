/*
 * Tests TableCells::present, which turns a TableCellValue into the text, tooltip, tone, elision,
 * badges and leading glyph a table cell shows. It also covers timestampText's rule for when a year
 * is written, and StatusBadge's titles and tints against the kit's own badges. A fixed English
 * locale and a fixed now keep every expected string independent of the machine and the clock. Each
 * value is presented both in full and with Detail::Drawn, which may leave the tooltip out.
 */
#include "UI/Formatters.h"
#include "UI/TableCells.h"

#include <QTest>

// Registers Presentation so it can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(TableCells::Presentation)

namespace TableCellsTests {

namespace {
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Every relative or year-dependent text is computed against this instant, not the current time.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0), Qt::LocalTime);

// Builds an expected Presentation; a tooltip that isn't given is empty and the tone is Primary, as
// most rows expect.
TableCells::Presentation shown(QString text, QString toolTip = {}, TableCells::Tone tone = TableCells::Tone::Primary)
{
    return TableCells::Presentation{std::move(text), std::move(toolTip), tone};
}
} // namespace

class tst_TableCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timestampYearRule_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("this year, date") << QDate(2026, 1, 1) << int(TimestampCell::Style::Date) << "Jan 1";
        // The year appears only when the date's year differs from kNow's: 2025 against 2026 gets
        // it, while 2026 does not.
        QTest::newRow("last year, date") << QDate(2025, 1, 1) << int(TimestampCell::Style::Date) << "Jan 1, 2025";
        QTest::newRow("this year, date and time") << QDate(2026, 3, 5) << int(TimestampCell::Style::DateTime) << "Mar 5, 3:42 PM";
    }

    void timestampYearRule()
    {
        QFETCH(QDate, day);
        QFETCH(int, style);
        QFETCH(QString, text);
        // The fixed 15:42 is what the date-and-time row expects to read as 3:42 PM.
        const QDateTime date(day, QTime(15, 42), Qt::LocalTime);
        // The style travels as an int in the data table and is cast back to TimestampCell::Style
        // here.
        QCOMPARE(TableCells::timestampText(date, TimestampCell::Style(style), kNow, kEnglish), text);
    }

    void presentation_data()
    {
        QTest::addColumn<TableCellValue>("value");
        QTest::addColumn<TableCells::Presentation>("expected");

        QTest::newRow("timestamp") << TableCellValue(TimestampCell{kNow.addDays(-2)})
                                   << shown(QStringLiteral("Jun 13, 12:00 PM"), formatRelativeDate(kNow.addDays(-2), kNow, kEnglish));
        // A missing value shows an em dash in the Tertiary tone, with no tooltip.
        QTest::newRow("absent timestamp") << TableCellValue(TimestampCell{}) << shown(QStringLiteral("—"), {}, TableCells::Tone::Tertiary);
        QTest::newRow("cost with tooltip") << TableCellValue(CostCell{0.004}) << shown(QStringLiteral("<$0.01"), QStringLiteral("$0.0040"));
        QTest::newRow("compact number") << TableCellValue(NumberCell{1500, true}) << shown(QStringLiteral("1.5K"), QStringLiteral("1,500"));
        QTest::newRow("plain number") << TableCellValue(NumberCell{12345, false}) << shown(QStringLiteral("12,345"));
        // 3660 seconds are 61 minutes, shown as one hour and one minute.
        QTest::newRow("duration") << TableCellValue(DurationCell{3660}) << shown(QStringLiteral("1h 1m"));
        QTest::newRow("absent country") << TableCellValue(CountryFlagCell{QString()}) << shown(QStringLiteral("—"), {}, TableCells::Tone::Tertiary);
        QTest::newRow("agent without anything") << TableCellValue(AgentCell{}) << shown(QString());
    }

    void presentation()
    {
        QFETCH(TableCellValue, value);
        QFETCH(TableCells::Presentation, expected);
        QCOMPARE(TableCells::present(value, kNow, kEnglish), expected);
        // Drawing a cell needs all of it but the tooltip, which is not read there.
        TableCells::Presentation drawn = TableCells::present(value, kNow, kEnglish, TableCells::Detail::Drawn);
        // Taking the tooltip from the expectation makes every other field of the drawn
        // presentation count in the comparison.
        drawn.toolTip = expected.toolTip;
        QCOMPARE(drawn, expected);
    }

    void drawnTimestampLeavesOutTheRelativeDate()
    {
        const TableCellValue value(TimestampCell{kNow.addDays(-2)});
        const auto drawn = TableCells::present(value, kNow, kEnglish, TableCells::Detail::Drawn);
        QCOMPARE(drawn.text, QStringLiteral("Jun 13, 12:00 PM"));
        // Drawn detail leaves the tooltip empty instead of computing the relative date.
        QVERIFY(drawn.toolTip.isEmpty());
    }

    void pathKeepsFullPathAsTooltip()
    {
        const auto p = TableCells::present(PathCell{QStringLiteral("/home/ada/src/api")}, kNow, kEnglish);
        QCOMPARE(p.text, QStringLiteral("~/src/api"));
        QCOMPARE(p.toolTip, QStringLiteral("/home/ada/src/api"));
        // Left elision keeps the end of the path visible when the column is narrow.
        QCOMPARE(p.elide, Qt::ElideLeft);
        // A path outside the shortened prefix comes back unchanged.
        QCOMPARE(TableCells::present(PathCell{QStringLiteral("/opt/x")}, kNow, kEnglish).text, QStringLiteral("/opt/x"));
    }

    void countryShowsFlagAndCode()
    {
        const auto p = TableCells::present(CountryFlagCell{QStringLiteral("de")}, kNow, kEnglish);
        // The lowercase country code is shown uppercased.
        QCOMPARE(p.text, QStringLiteral("DE"));
        QCOMPARE(p.leadingText, QStringLiteral("\U0001F1E9\U0001F1EA"));
    }

    void userCells()
    {
        const auto anonymous = TableCells::present(UserCell{QStringLiteral("ada"), std::nullopt, true, true, false, std::nullopt}, kNow, kEnglish);
        QCOMPARE(anonymous.text, QStringLiteral("Anonymous"));
        // With these flags, the name is replaced by Anonymous and no star is offered.
        QVERIFY(!anonymous.showsStar);
        const auto me = TableCells::present(UserCell{QStringLiteral("ada"), std::nullopt, true, false, true, StatusBadge::Kind::Lead}, kNow, kEnglish);
        QCOMPARE(me.text, QStringLiteral("ada"));
        QVERIFY(me.showsStar);
        // The caller's badge first, then "You".
        QCOMPARE(me.badges, (QStringList{QStringLiteral("Lead"), QStringLiteral("You")}));
        const auto agent = TableCells::present(AgentCell{AgentBrand::codex, QStringLiteral("gpt run")}, kNow, kEnglish);
        QCOMPARE(agent.text, QStringLiteral("gpt run"));
        // An agent cell shows its title and passes its brand through for the drawn mark.
        QCOMPARE(agent.brand, std::optional(AgentBrand::codex));
    }

    void statusBadgeDrawsTheKitBadges()
    {
        // Experimental, default and archived are the kit's own badges; the others are capsules
        // of their own tint, none neutral but inactive.
        StatusBadge experimental(StatusBadge::Kind::Experimental);
        QCOMPARE(experimental.title(), QStringLiteral("Experimental"));
        QCOMPARE(experimental.tint(), VisualColors::warning());
        StatusBadge byDefault(StatusBadge::Kind::Default);
        DefaultBadge kitDefault;
        QCOMPARE(byDefault.title(), kitDefault.title());
        QCOMPARE(byDefault.tint(), kitDefault.tint());
        StatusBadge archived(StatusBadge::Kind::Archived);
        ArchivedBadge kitArchived;
        QCOMPARE(archived.title(), kitArchived.title());
        QCOMPARE(archived.systemImage(), kitArchived.systemImage());
        // Archived and Inactive count as neutral; Active does not, and it carries no system image.
        QVERIFY(archived.isNeutral());
        QVERIFY(StatusBadge(StatusBadge::Kind::Inactive).isNeutral());
        StatusBadge active(StatusBadge::Kind::Active);
        QCOMPARE(active.accessibleName(), QStringLiteral("Active"));
        QVERIFY(!active.isNeutral());
        QVERIFY(!active.systemImage());
        // The static tint(Kind) gives a kind's tint without building a badge.
        QVERIFY(active.tint() != StatusBadge::tint(StatusBadge::Kind::Disabled));
    }
};

} // namespace TableCellsTests

using TableCellsTests::tst_TableCells;

QTEST_MAIN(tst_TableCells)
#include "tst_TableCells.moc"
