/*
 * Unit tests of the prompt data helpers, run with no service. They cover decoding a session edge
 * and choosing its brand, picking the row icon, and grouping sessions into day buckets in a given
 * time zone. They also cover building the server filter, parsing filter values, finding keyword
 * highlight ranges, and composing row texts and sparkline counts. Most checks are data-driven:
 * each _data slot declares columns and rows, and the slot of the same name reads them with QFETCH.
 * The helpers in the anonymous namespace build minimal sessions and JSON edges, so each test sets
 * only the fields it checks.
 */
#include "Stores/Prompts/PromptDayGrouping.h"
#include "Stores/Prompts/PromptsStore.h"
#include "Stores/Prompts/PromptsText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <numeric>

// QTest can only use a type as a column once it is a registered metatype; highlights_data needs
// this one.
Q_DECLARE_METATYPE(std::vector<PromptsText::Range>)

namespace PromptsDataTests {

namespace {

// A session with only an id and a start time, enough for the grouping code to place it in a
// bucket.
PromptsSessionData session(const QString &id, const QDateTime &start)
{
    PromptsSessionData data;
    data.id = id;
    data.startTime = start;
    return data;
}

// Builds a session edge with one prompt per model, with ids counting from 1 and every other field
// fixed. The literal "null" becomes a JSON null summary, and any other text is parsed as a JSON
// object; unparsable text gives an empty object.
PromptsSessionData::Edge edge(const QByteArray &summary, const QStringList &models)
{
    QJsonArray prompts;
    qint64 id = 1;
    for (const QString &model : models)
        prompts.append(QJsonObject{{QStringLiteral("id"), id++}, {QStringLiteral("prompt"), QStringLiteral("p")},
                                   {QStringLiteral("timestamp"), QStringLiteral("2026-12-13T10:00:00Z")},
                                   {QStringLiteral("model"), model}});
    QJsonObject object{{QStringLiteral("id"), QStringLiteral("e")},  {QStringLiteral("sessionId"), QStringLiteral("s")},
                       {QStringLiteral("startTime"), QStringLiteral("2026-12-13T10:00:00Z")},
                       {QStringLiteral("pwd"), QJsonValue::Null},     {QStringLiteral("terminalType"), QJsonValue::Null},
                       {QStringLiteral("machineName"), QJsonValue::Null}, {QStringLiteral("prompts"), prompts}};
    object.insert(QStringLiteral("summary"), summary == "null" ? QJsonValue(QJsonValue::Null)
                                                               : QJsonValue(QJsonDocument::fromJson(summary).object()));
    return PromptsSessionData::Edge(object);
}

// Flattens the buckets to their ids, in order, so one comparison checks both the number of buckets
// and their order.
QStringList bucketIds(const std::vector<PromptDayBucket> &buckets)
{
    QStringList ids;
    for (const PromptDayBucket &bucket : buckets)
        ids << bucket.id;
    return ids;
}

} // namespace

class tst_PromptsData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brand_data();
    void brand();
    void iconStyle_data();
    void iconStyle();
    void dayBuckets_data();
    void dayBuckets();
    void bucketLabelsAndMerging();
    void defaultFilter();
    void filterEnumerations();
    void highlights_data();
    void highlights();
    void rowTexts();
    void sparklineSlots();
};

void tst_PromptsData::brand_data()
{
    QTest::addColumn<QByteArray>("summary");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("brand"); // -1: none

    // The rows fix the precedence. A recognised clientType in the summary wins over the models and
    // the filter. Next comes the first model whose name names a brand, even against a codex
    // filter. Then the client filter decides, even when the summary names an unknown type. With
    // the all filter and no match, there is no brand.
    QTest::newRow("summary client type wins") << QByteArray(R"({"title":null,"description":null,"clientType":"codex"})")
                                              << QStringList{"claude-opus-4"} << int(PromptsClientTypeFilter::all)
                                              << int(AgentBrand::codex);
    QTest::newRow("first naming model") << QByteArray("null") << QStringList{"llama", "claude-sonnet-4"}
                                        << int(PromptsClientTypeFilter::codex) << int(AgentBrand::claude);
    QTest::newRow("unknown type, filter claude") << QByteArray(R"({"title":null,"description":null,"clientType":"gemini"})")
                                                 << QStringList{"llama"} << int(PromptsClientTypeFilter::claudeCode)
                                                 << int(AgentBrand::claude);
    QTest::newRow("filter codex") << QByteArray("null") << QStringList{} << int(PromptsClientTypeFilter::codex)
                                  << int(AgentBrand::codex);
    QTest::newRow("all clients") << QByteArray("null") << QStringList{"llama"} << int(PromptsClientTypeFilter::all) << -1;
}

void tst_PromptsData::brand()
{
    QFETCH(QByteArray, summary);
    QFETCH(QStringList, models);
    QFETCH(int, client);
    QFETCH(int, brand);
    const auto decoded = PromptsSessionData::fromEdge(edge(summary, models), PromptsClientTypeFilter(client));
    QCOMPARE(decoded.brand.has_value() ? int(*decoded.brand) : -1, brand);
    // Every model in the edge becomes one prompt, whatever brand is chosen.
    QCOMPARE(decoded.prompts.size(), std::size_t(models.size()));
}

void tst_PromptsData::iconStyle_data()
{
    QTest::addColumn<int>("brand");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("tint");

    // A brand always gives sparkles, with claude tinted brand and codex grey. Without a brand, a
    // non-empty title gives the purple grid even when there is a path. Otherwise a path starting
    // with "/" gives a blue folder, and a relative path or no path gives a grey terminal.
    QTest::newRow("claude") << int(AgentBrand::claude) << "" << "" << "sparkles" << int(PromptsIconStyle::Tint::brand);
    QTest::newRow("codex") << int(AgentBrand::codex) << "" << "" << "sparkles" << int(PromptsIconStyle::Tint::grey);
    QTest::newRow("titled") << -1 << "Fix" << "/x" << "square.grid.2x2" << int(PromptsIconStyle::Tint::purple);
    QTest::newRow("empty title, absolute path") << -1 << "" << "/Users/x/app" << "folder" << int(PromptsIconStyle::Tint::blue);
    QTest::newRow("path without slash") << -1 << "" << "app" << "terminal" << int(PromptsIconStyle::Tint::grey);
    // QString() is null, so the test leaves pwd unset; the rows above pass an empty but non-null
    // path.
    QTest::newRow("no path") << -1 << "" << QString() << "terminal" << int(PromptsIconStyle::Tint::grey);
}

void tst_PromptsData::iconStyle()
{
    QFETCH(int, brand);
    QFETCH(QString, title);
    QFETCH(QString, pwd);
    QFETCH(QString, symbol);
    QFETCH(int, tint);
    PromptsSessionData data;
    if (brand >= 0)
        data.brand = AgentBrand(brand);
    data.summaryTitle = title;
    // Sets pwd only for non-null values, so "no path" tests an absent pwd and not an empty one.
    if (!pwd.isNull())
        data.pwd = pwd;
    QCOMPARE(data.iconStyle().symbol, symbol);
    QCOMPARE(int(data.iconStyle().tint), tint);
}

void tst_PromptsData::dayBuckets_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("bucket");

    // At 15:00, a session started 90 minutes earlier counts as "today" and one started two hours
    // earlier as "earlierToday". At 00:30, a start at 23:45 is "yesterday", because the calendar
    // day in the zone decides and not the 45 minutes that passed.
    const QTimeZone zone("Europe/Berlin");
    const QDate day(2026, 12, 14);
    const QDateTime threePm(day, QTime(15, 0), zone);
    QTest::newRow("15:00, started 13:30") << threePm << QDateTime(day, QTime(13, 30), zone) << "today";
    QTest::newRow("15:00, started 13:00") << threePm << QDateTime(day, QTime(13, 0), zone) << "earlierToday";
    QTest::newRow("00:30, started 23:45 the evening before")
        << QDateTime(day, QTime(0, 30), zone) << QDateTime(day.addDays(-1), QTime(23, 45), zone) << "yesterday";
}

void tst_PromptsData::dayBuckets()
{
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, start);
    QFETCH(QString, bucket);
    // Both times are passed as UTC and the zone separately, so the grouping must convert into the
    // zone itself before it picks a calendar day.
    const auto buckets = PromptDayGrouping::buckets({session(QStringLiteral("a"), start.toUTC())}, now.toUTC(),
                                                    QLocale(QLocale::English), QTimeZone("Europe/Berlin"));
    QCOMPARE(bucketIds(buckets), QStringList{bucket});
}

void tst_PromptsData::bucketLabelsAndMerging()
{
    const QTimeZone zone("Europe/Berlin");
    const QDateTime now(QDate(2026, 12, 14), QTime(15, 0), zone); // a Monday
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    PromptsSessionData threeDays = session(QStringLiteral("b"), now.addDays(-3));
    // Two default prompts give this session a known count for promptCount below.
    threeDays.prompts.resize(2);
    // Sessions a and c start ten days back, one minute apart, and b three days back. The older
    // day's bucket comes first even though b is listed between a and c, and a and c share one
    // bucket. The ids are local calendar days in year-month-day form.
    const auto buckets = PromptDayGrouping::buckets(
        {session(QStringLiteral("a"), now.addDays(-10)), threeDays, session(QStringLiteral("c"), now.addDays(-10).addSecs(60))},
        now, english, zone);
    QCOMPARE(bucketIds(buckets), (QStringList{"2026-12-04", "2026-12-11"}));
    // Ten days ago: the short date as label, no "when"; the two sessions of that day together.
    QCOMPARE(buckets[0].label, QStringLiteral("Dec 4"));
    QCOMPARE(buckets[0].when, QString());
    QCOMPARE(buckets[0].sessions.size(), std::size_t(2));
    // Within a bucket, c stays after a, in the order the sessions were passed.
    QCOMPARE(buckets[0].sessions[1].id, QStringLiteral("c"));
    // Three days ago: the weekday, with the short date beside it.
    QCOMPARE(buckets[1].label, QStringLiteral("Friday"));
    QCOMPARE(buckets[1].when, QStringLiteral("Dec 11"));
    QCOMPARE(buckets[1].promptCount(), 2);
}

void tst_PromptsData::defaultFilter()
{
    // The end carries 500 ms, which the output drops because since and until are written to whole
    // seconds. The whitespace-only keyword trims to nothing, so prompt is null; the all client
    // gives a null clientType; and thirtyDays puts since thirty days before the end.
    const QDateTime end(QDate(2026, 3, 31), QTime(12, 0, 0, 500), Qt::UTC);
    const auto filter = PromptsStore::sessionFilter(QStringLiteral("  \n"), PromptsClientTypeFilter::all,
                                                    PromptsDateRangeFilter::thirtyDays, end);
    QCOMPARE(QJsonDocument(filter.toJson()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"clientType":null,"host":null,"prompt":null,"pwd":null,"since":"2026-03-01T12:00:00Z","until":"2026-03-31T12:00:00Z"})"));
    // The keyword is trimmed to "auth", and sevenDays moves since to seven days before the same
    // end.
    const auto codex = PromptsStore::sessionFilter(QStringLiteral(" auth "), PromptsClientTypeFilter::codex,
                                                   PromptsDateRangeFilter::sevenDays, end);
    QCOMPARE(codex.prompt, OrvellaAPI::Nullable<QString>(QStringLiteral("auth")));
    QCOMPARE(codex.since, OrvellaAPI::Nullable<QString>(QStringLiteral("2026-03-24T12:00:00Z")));
}

void tst_PromptsData::filterEnumerations()
{
    // clientFromRaw is case-sensitive: "Codex" maps to the codex filter and "codex" maps to
    // nothing. rangeFromDays only accepts day counts that belong to a defined range, so 365 is
    // accepted and 14 is not.
    QCOMPARE(PromptsFilters::clientFromRaw(QStringLiteral("Codex")), PromptsClientTypeFilter::codex);
    QCOMPARE(PromptsFilters::clientFromRaw(QStringLiteral("codex")), std::nullopt);
    QCOMPARE(PromptsFilters::rangeFromDays(365), PromptsDateRangeFilter::oneYear);
    QCOMPARE(PromptsFilters::rangeFromDays(14), std::nullopt);
}

void tst_PromptsData::highlights_data()
{
    using Ranges = std::vector<PromptsText::Range>;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<Ranges>("ranges");

    // Each range is a start and a length. Matches do not overlap, so "aaaa" with "aa" gives two
    // ranges, not three. Case and accents are ignored. A blank keyword finds nothing. A trimmed
    // keyword is matched as a whole phrase, so only the final "two words" (start 15, length 9)
    // matches.
    QTest::newRow("no overlaps") << "aaaa" << "aa" << Ranges{{0, 2}, {2, 2}};
    QTest::newRow("accents and case") << "Café CAFE cafe" << "cafe" << Ranges{{0, 4}, {5, 4}, {10, 4}};
    QTest::newRow("blank keyword") << "text" << "   " << Ranges{};
    QTest::newRow("one phrase") << "two and words, two words" << " two words " << Ranges{{15, 9}};
    // A decomposed accent stays inside the range of its letter.
    QTest::newRow("combining mark") << QString::fromUtf8("Café!") << "café" << Ranges{{0, 5}};
}

void tst_PromptsData::highlights()
{
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(std::vector<PromptsText::Range>, ranges);
    QCOMPARE(PromptsText::keywordRanges(text, keyword), ranges);
}

void tst_PromptsData::rowTexts()
{
    PromptsSessionData session;
    const QDateTime t(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
    // The prompts are listed out of time order, and their ids do not follow it either.
    session.prompts = {{3, QStringLiteral("b"), t, std::nullopt, std::nullopt},
                       {1, QStringLiteral("a"), t.addSecs(-60), std::nullopt, std::nullopt},
                       {2, QStringLiteral("c about Café"), t, std::nullopt, std::nullopt}};
    // Prompts are joined in timestamp order with a blank line between them. The earliest, "a",
    // comes first, and b and c, which share a timestamp, come out in the order they were listed,
    // not by id.
    QCOMPARE(PromptsText::allPromptsText(session), QStringLiteral("a\n\nb\n\nc about Café"));
    // The preview is the prompt that matches the trimmed keyword with accents ignored; a blank
    // keyword falls back to the earliest prompt.
    QCOMPARE(PromptsText::previewText(session, QStringLiteral(" cafe ")), QStringLiteral("c about Café"));
    QCOMPARE(PromptsText::previewText(session, QStringLiteral("   ")), QStringLiteral("a"));
    QCOMPARE(PromptsText::rowTitle(session), QStringLiteral("a"));
    session.summaryTitle = QString();
    // Making the 90-character prompt the earliest checks truncation: the title keeps 79 characters
    // plus an ellipsis, 80 in all.
    session.prompts.front().prompt = QString(90, QLatin1Char('x'));
    session.prompts.front().timestamp = t.addSecs(-120);
    QCOMPARE(PromptsText::rowTitle(session), QString(79, QLatin1Char('x')) + QStringLiteral("…"));
    session.prompts.clear();
    // With no prompts, the title falls back to a fixed text and there is no preview at all.
    QCOMPARE(PromptsText::rowTitle(session), QStringLiteral("Coding Agent Session"));
    QCOMPARE(PromptsText::previewText(session, QString()), std::nullopt);

    // An empty but present pwd is shown as "Unknown" and joined to the machine name with " · ";
    // when both are unset, the line is empty.
    session.pwd = QString();
    session.machineName = QStringLiteral("studio");
    QCOMPARE(PromptsText::contextLine(session), QStringLiteral("Unknown · studio"));
    session.pwd.reset();
    session.machineName.reset();
    QCOMPARE(PromptsText::contextLine(session), QString());
}

void tst_PromptsData::sparklineSlots()
{
    const QTimeZone zone("Europe/Berlin");
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 0), zone);
    // The slots are calendar days in the zone, and the last slot is today. The item one hour back
    // (8:00) falls today, while the items fourteen days back and one day ahead fall outside the 14
    // slots.
    const auto counts = PromptsText::dailyCounts(
        {now.addDays(-1), now.addSecs(-3600), now.addDays(-14), now.addDays(1), now.addDays(-13)}, now, zone);
    QCOMPARE(counts[13], 1); // today
    QCOMPARE(counts[12], 1); // yesterday
    QCOMPARE(counts[0], 1);  // 13 days back; 14 days back and the future are not counted
    QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), 3);
}

} // namespace PromptsDataTests

using PromptsDataTests::tst_PromptsData;

QTEST_GUILESS_MAIN(tst_PromptsData)
#include "tst_PromptsData.moc"
