/*
 * Unit tests that build a CodingAgentStats from a hand-made fetchUser JSON answer and check how it
 * decodes the daily series, the optional Claude and Codex usage blocks and the languages. They
 * then check how RateLimitSnapshot turns those blocks into labelled windows, reset texts, a plan,
 * credits and update times. The helpers in the anonymous namespace assemble the JSON: detail gives
 * the range totals, claude, codexWindow and codex give the usage blocks, answer nests them under
 * fetchUser, and stats decodes at the fixed instant now. Most checks rest on that fixed now,
 * because unparsable daily dates fall back to it and Claude windows whose reset is at or before it
 * are dropped. Free helpers such as tokenCount, rateLimitResetText, abbreviatedRelativeTime and
 * quotaLevel, and ActivityWindow::lastDays, are checked directly.
 */
#include "Stores/ActivityWindow.h"
#include "Stores/CodingAgent/CodingAgentStats.h"
#include "Stores/CodingAgent/RateLimitSnapshot.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

namespace CodingAgentStatsTests {

namespace {

// Fixed clock for every decode and snapshot here, so date fallbacks and reset windows compare
// against a known instant. The updatedAt times in claude (09:24) and codex (08:00) fall earlier on
// the same day.
const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

// Formats a time as UTC ISO text with milliseconds, the shape the reset fields are sent in; for
// example, now gives 2026-12-14T10:00:00.000Z.
QString iso(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Builds a codingAgentDetail object in which every total is zero except the three arguments, with
// empty daily arrays, so each test varies only the values it checks.
QJsonObject detail(double inputTokens = 0, double cost = 0, double reasoning = 0)
{
    return QJsonObject{
        {"totalInputTokens", inputTokens}, {"totalOutputTokens", 0}, {"totalCacheReadTokens", 0},
        {"totalCacheCreationTokens", 0}, {"totalReasoningTokens", reasoning}, {"totalCost", cost},
        {"totalLinesAdded", 0}, {"totalLinesRemoved", 0}, {"aiEfficiencyScore", 0},
        {"dailyTokens", QJsonArray{}}, {"dailyCosts", QJsonArray{}}, {"dailyCodeChanges", QJsonArray{}},
        {"modelBreakdown", QJsonArray{}},
    };
}

// Builds an anthropicBlockUsage object from the five-hour reset and use; an omitted seven-day
// reset is sent as JSON null.
QJsonObject claude(const QJsonValue &fiveHourResetsAt, qint64 fiveHourUsed, const QJsonValue &sevenDayResetsAt = {},
                   qint64 sevenDayUsed = 0)
{
    return QJsonObject{
        {"fiveHourUtilization", fiveHourUsed}, {"fiveHourResetsAt", fiveHourResetsAt},
        {"sevenDayUtilization", sevenDayUsed}, {"sevenDayResetsAt", sevenDayResetsAt.isUndefined() ? QJsonValue() : sevenDayResetsAt},
        {"updatedAt", "2026-12-14T09:24:00.000Z"},
    };
}

// Builds one Codex window entry. minutes defaults to 300, which codexPart shows is labelled
// 5-Hour, and an omitted reset is sent as null.
QJsonObject codexWindow(const QString &limitId, qint64 used, const QString &name = {}, qint64 minutes = 300,
                        const QJsonValue &resetsAt = {})
{
    return QJsonObject{{"limitId", limitId}, {"limitName", name}, {"usagePercentage", used},
                       {"resetsAt", resetsAt.isUndefined() ? QJsonValue() : resetsAt},
                       {"windowDurationMinutes", minutes}};
}

// Wraps Codex windows, a plan and credits into a codexBlockUsage object; omitted credits are sent
// as null, and updatedAt is 08:00 UTC on the day of now.
QJsonObject codex(const QJsonArray &windows, const QString &plan = QStringLiteral("plus"),
                  const QJsonValue &credits = {})
{
    return QJsonObject{{"windows", windows}, {"plan", plan},
                       {"credits", credits.isUndefined() ? QJsonValue() : credits},
                       {"updatedAt", "2026-12-14T08:00:00Z"}};
}

// Nests everything into the fetchUser shape that CodingAgentStats::Answer reads: the usage blocks
// and topLanguages go under aiCodeOtel, and the detail goes under
// activity.rangeStats.codingAgentDetail. Omitted blocks become null.
CodingAgentStats::Answer answer(const QJsonObject &codingAgentDetail, const QJsonValue &anthropic = {},
                                const QJsonValue &codexUsage = {}, const QJsonArray &languages = {})
{
    const QJsonObject otel{
        {"anthropicBlockUsage", anthropic.isUndefined() ? QJsonValue() : anthropic},
        {"codexBlockUsage", codexUsage.isUndefined() ? QJsonValue() : codexUsage},
        {"analytics", QJsonObject{{"topLanguages", languages}}},
    };
    const QJsonObject user{
        {"id", 1842},
        {"aiCodeOtel", otel},
        {"activity", QJsonObject{{"rangeStats", QJsonObject{{"codingAgentDetail", codingAgentDetail}}}}},
    };
    return CodingAgentStats::Answer(QJsonObject{{"fetchUser", user}});
}

// Decodes an answer at the fixed now, the instant that date fallbacks and Claude window filtering
// are measured against.
CodingAgentStats stats(const QJsonObject &codingAgentDetail, const QJsonValue &anthropic = {},
                       const QJsonValue &codexUsage = {})
{
    return CodingAgentStats(answer(codingAgentDetail, anthropic, codexUsage), now);
}

} // namespace

// Each private slot is one QtTest case; a slot with a _data partner runs once for each row added
// there.
class tst_CodingAgentStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesTheDailySeries();
    void absentBlocksAndLanguages();
    void tokenCountClamps();
    void isEmpty_data();
    void isEmpty();
    void inTimeZone_data();
    void inTimeZone();
    void claudeWindows_data();
    void claudeWindows();
    void codexPart();
    void latestUpdatedAt();
    void resetText();
    void quotaLevels_data();
    void quotaLevels();
    void lastDays();
};

// Checks the daily token and cost arrays: fractional counts are truncated, and a date that is not
// a full ISO timestamp falls back to now.
void tst_CodingAgentStats::decodesTheDailySeries()
{
    QJsonObject value = detail(1);
    value.insert("dailyTokens", QJsonArray{
        QJsonObject{{"date", "2025-03-04T00:00:00Z"}, {"inputTokens", 100}, {"outputTokens", 10.9},
                    {"cacheReadTokens", 50}, {"cacheCreationTokens", 25.7}, {"reasoningTokens", 7}},
        QJsonObject{{"date", "2025-03-05"}, {"inputTokens", 1}, {"outputTokens", 2},
                    {"cacheReadTokens", 0}, {"cacheCreationTokens", 0}, {"reasoningTokens", 0}},
    });
    value.insert("dailyCosts", QJsonArray{
        QJsonObject{{"date", "2025-03-04T12:30:00.250Z"}, {"costUsd", 1.25}},
        QJsonObject{{"date", "yesterday"}, {"costUsd", 0.5}},
    });
    const CodingAgentStats decoded = stats(value);

    QCOMPARE(decoded.dailyTokens.size(), 2);
    // The input count adds cache read and cache creation to input, 100 + 50 + 25.7. Output 10.9
    // becoming 10 shows truncation, not rounding.
    QCOMPARE(decoded.dailyTokens[0].inputTokens, 175); // 175.7 truncated; reasoning counted nowhere
    QCOMPARE(decoded.dailyTokens[0].outputTokens, 10);
    QCOMPARE(decoded.dailyTokens[0].date, QDateTime(QDate(2025, 3, 4), QTime(0, 0), Qt::UTC));
    QCOMPARE(decoded.dailyTokens[1].date, now); // a date without its time does not parse
    // Each decoded day gets its own id even though the JSON supplies none.
    QVERIFY(decoded.dailyTokens[0].id != decoded.dailyTokens[1].id);

    QCOMPARE(decoded.dailyCosts.size(), 2);
    // Milliseconds in the timestamp survive decoding.
    QCOMPARE(decoded.dailyCosts[0].date, QDateTime(QDate(2025, 3, 4), QTime(12, 30, 0, 250), Qt::UTC));
    QCOMPARE(decoded.dailyCosts[0].costUsd, 1.25);
    // "yesterday" cannot be parsed, so this cost also takes the date now.
    QCOMPARE(decoded.dailyCosts[1].date, now);
    // The totals come straight from the detail object, separate from the daily arrays.
    QCOMPARE(decoded.detail.totalInputTokens(), 1.0);
}

// Null usage blocks decode to empty optionals while the languages still decode; blocks that are
// present keep their fields exactly as sent.
void tst_CodingAgentStats::absentBlocksAndLanguages()
{
    const QJsonArray languages{QJsonObject{{"language", "Swift"}, {"count", 12}, {"percentage", 60.0}}};
    const CodingAgentStats none(answer(detail(), QJsonValue::Null, QJsonValue::Null, languages), now);
    QVERIFY(!none.blockUsage);
    QVERIFY(!none.codexBlockUsage);
    QCOMPARE(none.languageBreakdown.size(), 1);
    QCOMPARE(none.languageBreakdown[0].language(), "Swift");

    const QJsonObject credits{{"hasCredits", true}, {"unlimited", false}, {"balance", " 3 "}};
    const CodingAgentStats both = stats(detail(), claude("2026-12-14T11:00:00Z", 5),
                                        codex(QJsonArray{codexWindow("rate_limit:primary", 4)}, " pro ", credits));
    QVERIFY(both.blockUsage);
    QCOMPARE(both.blockUsage->fiveHourUtilization(), 5);
    QVERIFY(both.codexBlockUsage);
    // The plan keeps its padding at this level; RateLimitSnapshot trims it, as codexPart checks.
    QCOMPARE(both.codexBlockUsage->plan, " pro ");
    QCOMPARE(both.codexBlockUsage->windows.size(), 1);
    QCOMPARE(both.codexBlockUsage->credits, (CodexUsageCredits{true, false, " 3 "}));
}

// tokenCount truncates toward zero, maps NaN to 0 and saturates values beyond the qint64 range at
// its limits.
void tst_CodingAgentStats::tokenCountClamps()
{
    QCOMPARE(tokenCount(12.99), 12);
    QCOMPARE(tokenCount(-3.5), -3);
    QCOMPARE(tokenCount(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(tokenCount(std::numeric_limits<double>::infinity()), std::numeric_limits<qint64>::max());
    QCOMPARE(tokenCount(1e30), std::numeric_limits<qint64>::max());
    QCOMPARE(tokenCount(-1e30), std::numeric_limits<qint64>::min());
}

// Rows for isEmpty(at). Input tokens or cost each make the stats non-empty, but reasoning tokens
// alone do not. A Claude block counts only while its reset is after at. A Codex block counts
// through credits or a window, even one with a past reset, but a plan alone does not.
void tst_CodingAgentStats::isEmpty_data()
{
    QTest::addColumn<QJsonObject>("detail");
    QTest::addColumn<QJsonValue>("anthropic");
    QTest::addColumn<QJsonValue>("codexUsage");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<bool>("empty");

    const QJsonValue none = QJsonValue::Null;
    const QJsonObject future = claude("2026-12-14T12:00:00Z", 10);
    QTest::newRow("nothing") << detail() << none << none << now << true;
    QTest::newRow("reasoning alone") << detail(0, 0, 5000) << none << none << now << true;
    QTest::newRow("tokens") << detail(1) << none << none << now << false;
    QTest::newRow("cost") << detail(0, 0.01) << none << none << now << false;
    QTest::newRow("claude window resets later") << detail() << QJsonValue(future) << none << now << false;
    // The same data three hours later: the 12:00 reset has passed, so nothing is left to show.
    QTest::newRow("same answer after the reset") << detail() << QJsonValue(future) << none
                                                 << now.addSecs(3 * 3600) << true;
    QTest::newRow("codex plan alone") << detail() << none << QJsonValue(codex({}, "pro")) << now << true;
    QTest::newRow("codex credits") << detail() << none
                                   << QJsonValue(codex({}, "", QJsonObject{{"hasCredits", false}, {"unlimited", false}, {"balance", "0"}}))
                                   << now << false;
    // The Codex window still counts even though its reset lies years before now.
    QTest::newRow("codex window long reset") << detail() << none
                                             << QJsonValue(codex({codexWindow("rate_limit:primary", 1, {}, 300, "2020-01-01T00:00:00Z")}))
                                             << now << false;
}

// Emptiness is judged at the row's time, not at the now the answer was decoded with.
void tst_CodingAgentStats::isEmpty()
{
    QFETCH(QJsonObject, detail);
    QFETCH(QJsonValue, anthropic);
    QFETCH(QJsonValue, codexUsage);
    QFETCH(QDateTime, at);
    QFETCH(bool, empty);
    QCOMPARE(stats(detail, anthropic, codexUsage).isEmpty(at), empty);
}

// UTC plus zones near both ends of the offset range and one with a half-hour offset, so a shift
// across a day boundary in either direction would show.
void tst_CodingAgentStats::inTimeZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    for (const char *zone : {"UTC", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kolkata", "Pacific/Pago_Pago"})
        QTest::newRow(zone) << QByteArray(zone);
}

// inTimeZone places each daily entry at midnight of its date in the given zone and gives it a
// fresh id. It leaves counts, costs and the Codex block unchanged.
void tst_CodingAgentStats::inTimeZone()
{
    QFETCH(QByteArray, zone);
    const QTimeZone timeZone(zone);
    // Fails the row if the system has no data for this zone id.
    QVERIFY(timeZone.isValid());

    QJsonObject value = detail(1);
    value.insert("dailyTokens", QJsonArray{QJsonObject{{"date", "2025-03-04T00:00:00Z"}, {"inputTokens", 1},
                                                       {"outputTokens", 2}, {"cacheReadTokens", 0},
                                                       {"cacheCreationTokens", 0}, {"reasoningTokens", 0}}});
    // Just before UTC midnight: in Pacific/Kiritimati this instant is already 5 March, yet it
    // still maps to midnight of 4 March, so the day is read from the UTC date.
    value.insert("dailyCosts", QJsonArray{QJsonObject{{"date", "2025-03-04T23:59:59Z"}, {"costUsd", 3.0}}});
    const CodingAgentStats original = stats(value, QJsonValue::Null, codex({}, "pro"));
    const CodingAgentStats moved = original.inTimeZone(timeZone);

    const QDateTime midnight(QDate(2025, 3, 4), QTime(0, 0), timeZone);
    QCOMPARE(moved.dailyTokens[0].date, midnight);
    // Converting back into the zone must still land on 4 March.
    QCOMPARE(moved.dailyTokens[0].date.toTimeZone(timeZone).date(), QDate(2025, 3, 4));
    QCOMPARE(moved.dailyCosts[0].date, midnight);
    QVERIFY(moved.dailyTokens[0].id != original.dailyTokens[0].id);
    QCOMPARE(moved.dailyTokens[0].inputTokens, 1);
    QCOMPARE(moved.dailyCosts[0].costUsd, 3.0);
    QCOMPARE(moved.codexBlockUsage, original.codexBlockUsage);
}

// Rows for the Claude windows a snapshot shows. A window is listed only when its reset parses and
// is strictly after now. percentLeft is 100 minus use, clamped to 0..100: 37 used leaves 63, -5
// leaves 100 and 140 leaves 0. firstPercentLeft is -1 where no window is expected.
void tst_CodingAgentStats::claudeWindows_data()
{
    QTest::addColumn<QJsonValue>("fiveHourResetsAt");
    QTest::addColumn<qint64>("fiveHourUsed");
    QTest::addColumn<QJsonValue>("sevenDayResetsAt");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("firstPercentLeft");

    const QJsonValue inAnHour(iso(now.addSecs(3600)));
    const QJsonValue past(iso(now.addSecs(-60)));
    const QJsonValue null = QJsonValue::Null;
    QTest::newRow("five hours only") << inAnHour << qint64(37) << null << QStringList{"5-Hour Block"} << 63;
    QTest::newRow("both") << inAnHour << qint64(0) << QJsonValue(iso(now.addDays(3)))
                          << QStringList{"5-Hour Block", "7-Day Block"} << 100;
    QTest::newRow("seven days only") << past << qint64(0) << QJsonValue(iso(now.addDays(3)))
                                     << QStringList{"7-Day Block"} << 0; // sevenDayUsed 100 below
    QTest::newRow("negative use") << inAnHour << qint64(-5) << null << QStringList{"5-Hour Block"} << 100;
    QTest::newRow("all used") << inAnHour << qint64(100) << null << QStringList{"5-Hour Block"} << 0;
    QTest::newRow("over used") << inAnHour << qint64(140) << null << QStringList{"5-Hour Block"} << 0;
    // Both resets have passed, so no window is shown.
    QTest::newRow("both past") << past << qint64(10) << past << QStringList{} << -1;
    // A reset equal to now counts as passed.
    QTest::newRow("reset exactly now") << QJsonValue(iso(now)) << qint64(10) << null << QStringList{} << -1;
    // An unparsable reset hides the window instead of falling back to now as the daily dates do.
    QTest::newRow("unparsable reset") << QJsonValue("soon") << qint64(10) << null << QStringList{} << -1;
}

void tst_CodingAgentStats::claudeWindows()
{
    QFETCH(QJsonValue, fiveHourResetsAt);
    QFETCH(qint64, fiveHourUsed);
    QFETCH(QJsonValue, sevenDayResetsAt);
    QFETCH(QStringList, labels);
    QFETCH(int, firstPercentLeft);

    // The seven-day use is fixed at 100 for every row.
    const RateLimitSnapshot snapshot(stats(detail(), claude(fiveHourResetsAt, fiveHourUsed, sevenDayResetsAt, 100)),
                                     now);
    QStringList shown;
    for (const auto &window : snapshot.claudeWindows) {
        shown << window.label;
        // Every shown Claude window carries a relative reset text.
        QVERIFY(window.resetText && window.resetText->startsWith("Resets in "));
    }
    QCOMPARE(shown, labels);
    // When no window remains, the snapshot treats the whole Claude block as absent.
    if (labels.isEmpty()) {
        QVERIFY(!snapshot.claudeUpdatedAt); // sent, but nothing is running
        QVERIFY(!snapshot.hasAnyQuota());
        return;
    }
    QCOMPARE(snapshot.claudeWindows[0].percentLeft, firstPercentLeft);
    // Window ids follow the label: claude.fiveHour or claude.sevenDay.
    QCOMPARE(snapshot.claudeWindows[0].id, labels[0] == "5-Hour Block" ? "claude.fiveHour" : "claude.sevenDay");
    QCOMPARE(snapshot.claudeUpdatedAt, QDateTime(QDate(2026, 12, 14), QTime(9, 24), Qt::UTC));
}

// Every Codex window is kept, and the two rate_limit windows come before the code review one
// whatever the input order. A label is the limit name when it is not blank, else a title made from
// the id, plus a duration from windowDurationMinutes: 300 gives 5-Hour and 10080 gives 7-Day. -3
// used leaves 100 and 101 used leaves 0.
void tst_CodingAgentStats::codexPart()
{
    const QJsonArray windows{
        codexWindow("code_review_rate_limit:primary", 101, "", 10080),
        codexWindow("rate_limit:primary", -3, " ", 300, "2020-01-01T00:00:00Z"),
        codexWindow("rate_limit:secondary", 64, "Weekly limit", 10080, "not a time"),
    };
    const RateLimitSnapshot snapshot(stats(detail(), QJsonValue::Null, codex(windows, "  pro\n")), now);

    QCOMPARE(snapshot.codexWindows.size(), 3);
    const auto &primary = snapshot.codexWindows[0];
    QCOMPARE(primary.id, "codex.rate_limit:primary");
    QCOMPARE(primary.label, "Rate Limit 5-Hour");
    QCOMPARE(primary.percentLeft, 100);
    // Codex windows stay whatever their reset time.
    QVERIFY(primary.resetText && primary.resetText->startsWith("Resets "));
    QCOMPARE(snapshot.codexWindows[1].label, "Weekly limit 7-Day");
    // A reset that does not parse gives no reset text, but the window stays.
    QVERIFY(!snapshot.codexWindows[1].resetText);
    QCOMPARE(snapshot.codexWindows[2].label, "Code Review 7-Day");
    QCOMPARE(snapshot.codexWindows[2].percentLeft, 0);

    // The plan is trimmed of surrounding whitespace.
    QCOMPARE(snapshot.codexPlan, "pro");
    // Credits were sent as null, so none are reported.
    QVERIFY(!snapshot.codexCredits);
    QCOMPARE(snapshot.codexUpdatedAt, QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC));

    // A plan of only whitespace trims to nothing; with no windows or credits either, the snapshot
    // has no quota to show.
    const RateLimitSnapshot blankPlan(stats(detail(), QJsonValue::Null, codex({}, " \n\t")), now);
    QVERIFY(!blankPlan.codexPlan);
    QVERIFY(!blankPlan.hasAnyQuota());

    // A zero balance with hasCredits true is reported as the none status rather than as a balance.
    const QJsonObject zero{{"hasCredits", true}, {"unlimited", false}, {"balance", "0.00"}};
    const RateLimitSnapshot noCredits(stats(detail(), QJsonValue::Null, codex({}, "pro", zero)), now);
    QCOMPARE(noCredits.codexCredits, CodexCreditStatus::none());
    QCOMPARE(noCredits.codexCredits->displayText(), "No extra credits");
    // A credit status, even none, counts as quota to show.
    QVERIFY(noCredits.hasAnyQuota());
}

// latestUpdatedAt returns the later of the Claude and Codex update times present, here 09:24 over
// 08:00, and nothing when neither block was sent.
void tst_CodingAgentStats::latestUpdatedAt()
{
    const QDateTime codexTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);
    const RateLimitSnapshot codexOnly(stats(detail(), QJsonValue::Null, codex({})), now);
    QVERIFY(!codexOnly.claudeUpdatedAt);
    QCOMPARE(codexOnly.latestUpdatedAt(), codexTime);

    // Claude's window resets a minute after now, so its block and its 09:24 update time are kept.
    const RateLimitSnapshot both(stats(detail(), claude(iso(now.addSecs(60)), 1), codex({})), now);
    QCOMPARE(both.latestUpdatedAt(), QDateTime(QDate(2026, 12, 14), QTime(9, 24), Qt::UTC));

    QVERIFY(!RateLimitSnapshot(stats(detail()), now).latestUpdatedAt());
}

void tst_CodingAgentStats::resetText()
{
    // Two hours five minutes ahead shows as 2 hr.; the minutes are dropped.
    const QDateTime reset = now.addSecs(2 * 3600 + 5 * 60);
    const QString absolute = QLocale().toString(reset.toLocalTime(), QStringLiteral("MMM d, h:mm AP"));
    QCOMPARE(rateLimitResetText(reset, now), QStringLiteral("Resets in 2 hr. (%1)").arg(absolute));
    QCOMPARE(abbreviatedRelativeTime(now.addDays(3), now), "in 3 days");
    // Ninety seconds back shows as 1 min., truncated.
    QCOMPARE(abbreviatedRelativeTime(now.addSecs(-90), now), "1 min. ago");
    QCOMPARE(abbreviatedRelativeTime(now.addSecs(20), now), "in 20 sec.");
    // Days past 32 bits once wrapped to a negative count and showed "in %n days".
    QCOMPARE(abbreviatedRelativeTime(now.addDays(3'000'000'000), now), "in 2147483647 days");
    // The past direction saturates at the int maximum the same way.
    QCOMPARE(abbreviatedRelativeTime(now.addDays(-3'000'000'000), now), "2147483647 days ago");
}

// Thresholds: 10 or less is Critical, 11 to 49 is Low, and 50 and above is Fine. Values outside
// 0..100 still map to the end levels.
void tst_CodingAgentStats::quotaLevels_data()
{
    QTest::addColumn<int>("percentLeft");
    QTest::addColumn<QuotaLevel>("level");
    QTest::newRow("-5") << -5 << QuotaLevel::Critical;
    QTest::newRow("10") << 10 << QuotaLevel::Critical;
    QTest::newRow("11") << 11 << QuotaLevel::Low;
    QTest::newRow("49") << 49 << QuotaLevel::Low;
    QTest::newRow("50") << 50 << QuotaLevel::Fine;
    QTest::newRow("120") << 120 << QuotaLevel::Fine;
}

void tst_CodingAgentStats::quotaLevels()
{
    QFETCH(int, percentLeft);
    QFETCH(QuotaLevel, level);
    QCOMPARE(quotaLevel(percentLeft), level);
}

// lastDays(7, now, zone) ends at now, starts exactly seven days earlier, and sends the zone id as
// the filter's timezone.
void tst_CodingAgentStats::lastDays()
{
    const QTimeZone zone("Europe/Berlin");
    const ActivityWindow window = ActivityWindow::lastDays(7, now, zone);
    QCOMPARE(window.until, now);
    QCOMPARE(window.since, now.addDays(-7));
    QCOMPARE(window.timeZone, zone);
    QCOMPARE(window.activityFilter().value("timezone").toString(), "Europe/Berlin");
}

} // namespace CodingAgentStatsTests

using CodingAgentStatsTests::tst_CodingAgentStats;

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(tst_CodingAgentStats)
#include "tst_CodingAgentStats.moc"
