/*
 * Checks the in-memory helpers behind the shell alias view: decoding one server edge into
 * ShellAliasListItem, rendering its shell definition, filtering and sorting rows through
 * ShellAliasesView::visibleRows, the summary texts, and building a disable request with its
 * confirmation title. No network is involved; each test builds items or lists with the helpers
 * below and compares results with literal expectations, most of them table-driven through _data
 * slots.
 */
#include "Stores/ShellAliases/ShellAliasesView.h"

#include <QJsonObject>
#include <QTest>

namespace ShellAliasesViewTests {

namespace {

// A complete ACTIVE zsh edge with a host; null country and description check that null decodes to
// an empty string, and timestamps are seconds with fractions kept, so updatedAt 1.5 becomes 1500
// ms.
QJsonObject edgeJson(qint64 id)
{
    return QJsonObject{{"__typename", "ShellAlias"}, {"id", id}, {"mappingKey", "gs"}, {"mappingValue", "git status"},
                       {"shellType", "zsh"}, {"location", QJsonValue::Null}, {"description", QJsonValue::Null},
                       {"type", "string"}, {"status", "ACTIVE"}, {"country", QJsonValue::Null},
                       {"cliVersion", QJsonValue::Null}, {"createdAt", 0.0}, {"updatedAt", 1.5},
                       {"host", QJsonObject{{"__typename", "Host"}, {"id", 1}, {"hostname", "mbp"}}}};
}

// updatedAt is 1000 + id seconds, so the default newest-first sort orders rows by descending id.
ShellAliasListItem alias(qint64 id, const QString &key, const QString &value = QStringLiteral("v"), bool active = true)
{
    ShellAliasListItem item;
    item.id = id;
    item.key = key;
    item.value = value;
    item.shell = QStringLiteral("zsh");
    item.hostname = QStringLiteral("maya-mbp.local");
    item.isActive = active;
    item.updatedAt = QDateTime::fromSecsSinceEpoch(1000 + id, Qt::UTC);
    return item;
}

// Rows get ids 1 to count and keys a0, a1, ...; the first `active` rows are active, so listOf(4,
// 3, 4) gives ids 1 to 3 active and id 4 disabled.
ShellAliasesList listOf(int count, int active, qint64 total)
{
    ShellAliasesList list;
    for (int i = 0; i < count; ++i)
        list.rows.push_back(alias(i + 1, QStringLiteral("a%1").arg(i), QStringLiteral("v"), i < active));
    list.totalCount = total;
    return list;
}

QStringList keys(const std::vector<ShellAliasListItem> &rows)
{
    QStringList result;
    for (const auto &row : rows)
        result.append(row.key);
    return result;
}

} // namespace

class tst_ShellAliasesView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data();
    void decoding();
    void definition_data();
    void definition();
    void search_data();
    void search();
    void sortsByKeysInOrder();
    void summaryAndDetail_data();
    void summaryAndDetail();
    void disableRequest();
};

// Each row overrides one field of the base edge; matching is case-sensitive, so only "function"
// sets isFunction and only "ACTIVE" sets isActive.
void tst_ShellAliasesView::decoding_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("raw");
    QTest::addColumn<bool>("isFunction");
    QTest::addColumn<bool>("isActive");
    QTest::newRow("function") << "type" << QJsonValue("function") << true << true;
    QTest::newRow("FUNCTION is not a function") << "type" << QJsonValue("FUNCTION") << false << true;
    QTest::newRow("unknown type") << "type" << QJsonValue("script") << false << true;
    QTest::newRow("inactive") << "status" << QJsonValue("INACTIVE") << false << false;
    QTest::newRow("lower-case active is not active") << "status" << QJsonValue("active") << false << false;
}

void tst_ShellAliasesView::decoding()
{
    QFETCH(QString, field);
    QFETCH(QJsonValue, raw);
    QFETCH(bool, isFunction);
    QFETCH(bool, isActive);
    QJsonObject json = edgeJson(7);
    // insert replaces the base edge's value for that field.
    json.insert(field, raw);
    const ShellAliasListItem item = ShellAliasListItem::fromEdge(ShellAliasListItem::Edge(json));
    QCOMPARE(item.isFunction, isFunction);
    QCOMPARE(item.isActive, isActive);
    QCOMPARE(item.country, QString());
    QCOMPARE(item.details, QString());
    QCOMPARE(item.hostname, QStringLiteral("mbp"));
    // createdAt 0 decodes as the epoch in UTC.
    QCOMPARE(item.createdAt, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(item.updatedAt.toMSecsSinceEpoch(), 1500);
}

// The value is wrapped in single quotes; an embedded quote closes the string, adds an escaped
// quote and reopens it. The last row checks that %1 and %2 in the input pass through unchanged
// rather than acting as arg placeholders.
void tst_ShellAliasesView::definition_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "ll" << "ls -la" << "alias ll='ls -la'";
    QTest::newRow("single quotes") << "x" << "echo 'hi'" << R"(alias x='echo '\''hi'\''')";
    QTest::newRow("empty value") << "k" << "" << "alias k=''";
    QTest::newRow("placeholders stay literal") << "%2" << "%1" << "alias %2='%1'";
}

void tst_ShellAliasesView::definition()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ShellAliasListItem item = alias(1, key, value);
    QCOMPARE(item.definition(), expected);
    item.isFunction = true; // a function copies the same way
    QCOMPARE(item.definition(), expected);
}

// Rows match on key, value, description or host; the search is trimmed of spaces and tabs, ignores
// case and diacritics, and a whitespace-only search filters nothing. A trailing line break is not
// trimmed, so "git\n" matches no row.
void tst_ShellAliasesView::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << "" << QStringList{"gs", "café", "k"};
    QTest::newRow("only spaces filter nothing") << "   \t " << QStringList{"gs", "café", "k"};
    QTest::newRow("trimmed, case-insensitive") << "  GIT\t" << QStringList{"gs"};
    QTest::newRow("diacritics ignored") << "cafe" << QStringList{"café"};
    QTest::newRow("description") << "cluster" << QStringList{"k"};
    // A substring of the hostname matches, and all three rows share one host.
    QTest::newRow("host") << "mbp" << QStringList{"gs", "café", "k"};
    QTest::newRow("line break is kept and matches nothing") << "git\n" << QStringList{};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

void tst_ShellAliasesView::search()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    ShellAliasesList list;
    list.rows = {alias(3, "gs", "git status"), alias(2, "café", "open Notes"), alias(1, "k", "kubectl")};
    list.rows[2].details = QStringLiteral("Talks to the CLUSTER");
    // ShellAliasSort{} is the default newest-first sort, and descending id here equals list order.
    const auto rows = ShellAliasesView::visibleRows(list, search, {ShellAliasSort{}});
    QCOMPARE(keys(rows), expected);
}

void tst_ShellAliasesView::sortsByKeysInOrder()
{
    ShellAliasesList list;
    list.rows = {alias(1, "b2"), alias(2, "B10", "v", false), alias(3, "a"), alias(4, "b2", "v", false)};
    using Column = ShellAliasSort::Column;
    // Status first (active before disabled), then names in numeric, case-blind order.
    const auto rows = ShellAliasesView::visibleRows(list, {}, {{Column::status, true}, {Column::key, true}});
    // Active rows a and b2 (id 1) come first; among the disabled, b2 precedes B10 because 2 is
    // less than 10 and case is ignored.
    QCOMPARE(keys(rows), QStringList({"a", "b2", "b2", "B10"}));
    QCOMPARE(rows[1].id, 1);
    // Newest first by default; a stable sort keeps equal rows in list order.
    QCOMPARE(keys(ShellAliasesView::visibleRows(list, {}, {ShellAliasSort{}})), QStringList({"b2", "a", "B10", "b2"}));
    // All rows tie on type, so sorting by type alone returns them in list order.
    QCOMPARE(keys(ShellAliasesView::visibleRows(list, {}, {{Column::type, true}})), QStringList({"b2", "B10", "a", "b2"}));
}

// The summary counts visible rows against loaded rows, saying "N of M" only when they differ,
// while the active count comes from the loaded rows. The detail appears only when fewer rows are
// loaded than the total, and the subtitle uses the server total with the singular for 1.
void tst_ShellAliasesView::summaryAndDetail_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("active");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("search hides all") << 24 << 20 << qint64(24) << 0 << "0 of 24 aliases · 20 active" << "" << "24 aliases";
    QTest::newRow("one") << 1 << 1 << qint64(1) << 1 << "1 alias · 1 active" << "" << "1 alias";
    QTest::newRow("window of 250") << 100 << 90 << qint64(250) << 100 << "100 aliases · 90 active"
                                   << "Showing the newest 100 of 250" << "250 aliases";
}

void tst_ShellAliasesView::summaryAndDetail()
{
    QFETCH(int, loaded);
    QFETCH(int, active);
    QFETCH(qint64, total);
    QFETCH(int, visible);
    QFETCH(QString, summary);
    QFETCH(QString, detail);
    QFETCH(QString, subtitle);
    const ShellAliasesList list = listOf(loaded, active, total);
    QCOMPARE(ShellAliasesView::statusSummary(list, visible), summary);
    // statusDetail returns an optional; value_or maps an absent detail to the empty expected
    // string.
    QCOMPARE(ShellAliasesView::statusDetail(list).value_or(QString()), detail);
    QCOMPARE(ShellAliasesView::subtitle(total), subtitle);
}

void tst_ShellAliasesView::disableRequest()
{
    ShellAliasesList list = listOf(4, 3, 4);
    list.rows[0].key = QStringLiteral("gs");
    // Three selected of which two are active: the plural title for 2, in list order.
    auto request = ShellAliasesView::disableRequest(&list, {4, 2, 1});
    QVERIFY(request);
    QCOMPARE(request->ids, QList<qint64>({1, 2}));
    // name stays empty when more than one alias is selected, so the title gives a count.
    QCOMPARE(request->name, std::nullopt);
    QCOMPARE(ShellAliasesView::confirmationTitle(*request), QStringLiteral("Disable 2 Aliases?"));

    // A single active id gives a request whose title quotes the key in curly quotes.
    request = ShellAliasesView::disableRequest(&list, {1});
    QCOMPARE(ShellAliasesView::confirmationTitle(*request), QStringLiteral("Disable “gs”?"));
    // The title depends only on the request's ids and name, not on any list.
    QCOMPARE(ShellAliasesView::confirmationTitle(DisableRequest{{1, 2, 3}, std::nullopt}),
             QStringLiteral("Disable 3 Aliases?"));

    // Id 4 is inactive and 99 is absent, so nothing can be disabled and no request is built.
    QVERIFY(!ShellAliasesView::disableRequest(&list, {4, 99}));
    // A null list yields no request.
    QVERIFY(!ShellAliasesView::disableRequest(nullptr, {1}));
}

} // namespace ShellAliasesViewTests

using ShellAliasesViewTests::tst_ShellAliasesView;

QTEST_GUILESS_MAIN(tst_ShellAliasesView)
#include "tst_ShellAliasesView.moc"
