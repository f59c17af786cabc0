/*
 * Tests how SessionsQuery turns its fields into request variables: the filter input, the order-by
 * input, whether two queries differ in more than sorting, and the raw names of sort fields. The
 * filter input is null when nothing filters. Queries travel as QTest data columns, so the type is
 * registered as a metatype. filterJson renders the filter the way it is sent, so expected values
 * are compared as compact JSON text.
 */
#include "Stores/Sessions/SessionsQuery.h"

#include <QJsonDocument>
#include <QTest>

// Lets SessionsQuery be used as a QTest data column.
Q_DECLARE_METATYPE(SessionsQuery)

namespace SessionsQueryTests {

namespace {

// The filter variable as it is sent: "null" or the compact object.
QByteArray filterJson(const SessionsQuery &query)
{
    const auto filter = query.filterInput();
    // A null filter is sent as JSON null, which the expected column spells out.
    if (filter.isNull())
        return "null";
    return QJsonDocument(filter.value().toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_SessionsQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filter_data();
    void filter();
    void order_data();
    void order();
    void sortOnlyChange();
    void sortFieldRawValues();
};

void tst_SessionsQuery::filter_data()
{
    QTest::addColumn<SessionsQuery>("query");
    QTest::addColumn<QByteArray>("filter");

    QTest::newRow("default") << SessionsQuery{} << QByteArray("null");
    SessionsQuery blank;
    // A prompt of only whitespace is no search, so the whole filter stays null.
    blank.prompt = QStringLiteral(" \n\t ");
    QTest::newRow("blank search") << blank << QByteArray("null");

    SessionsQuery codex;
    codex.agent = AgentBrand::codex;
    // Once any field filters, every key is sent, the unset ones as null.
    QTest::newRow("codex alone")
        << codex
        << QByteArray(R"({"clientType":"codex","host":null,"projectId":null,"prompt":null,"pwd":null,"since":null,"until":null})");

    SessionsQuery project;
    project.projectId = QStringLiteral("aG9zdDovYXBw");
    project.host = QStringLiteral("studio");
    project.path = QStringLiteral("/app");
    // A project id takes the place of host and path, which are sent as null.
    QTest::newRow("project with a host")
        << project
        << QByteArray(R"({"clientType":null,"host":null,"projectId":"aG9zdDovYXBw","prompt":null,"pwd":null,"since":null,"until":null})");

    SessionsQuery search;
    search.agent = AgentBrand::claude;
    search.host = QStringLiteral("studio");
    search.path = QStringLiteral("app");
    search.prompt = QStringLiteral("  fix crash \n");
    // The prompt is trimmed, the path is sent as pwd and the brand as its client type.
    QTest::newRow("host, path and trimmed search")
        << search
        << QByteArray(R"({"clientType":"claude_code","host":"studio","projectId":null,"prompt":"fix crash","pwd":"app","since":null,"until":null})");
}

void tst_SessionsQuery::filter()
{
    QFETCH(SessionsQuery, query);
    QFETCH(QByteArray, filter);
    QCOMPARE(filterJson(query), filter);
    // isFiltered holds exactly when a filter object is sent.
    QCOMPARE(query.isFiltered(), filter != "null");
}

void tst_SessionsQuery::order_data()
{
    QTest::addColumn<SessionsQuery>("query");
    QTest::addColumn<QByteArray>("orderBy");

    // The default order puts the newest start time first.
    QTest::newRow("default") << SessionsQuery{} << QByteArray(R"({"direction":"DESC","field":"START_TIME"})");
    SessionsQuery cost;
    cost.sortField = SessionsQuery::SortField::cost;
    cost.ascending = true;
    // Direction and field are sent as upper-case enum names.
    QTest::newRow("cost ascending") << cost << QByteArray(R"({"direction":"ASC","field":"COST"})");
}

void tst_SessionsQuery::order()
{
    QFETCH(SessionsQuery, query);
    QFETCH(QByteArray, orderBy);
    QCOMPARE(QJsonDocument(query.orderByInput().toJson()).toJson(QJsonDocument::Compact), orderBy);
}

void tst_SessionsQuery::sortOnlyChange()
{
    SessionsQuery base;
    SessionsQuery sorted = base;
    sorted.sortField = SessionsQuery::SortField::tokens;
    sorted.ascending = true;
    // Changing only the sort field and direction does not count as a difference.
    QVERIFY(!sorted.differsBeyondSort(base));
    SessionsQuery searched = sorted;
    searched.prompt = QStringLiteral("x");
    QVERIFY(searched.differsBeyondSort(base));
}

void tst_SessionsQuery::sortFieldRawValues()
{
    QCOMPARE(SessionsQuery::rawValue(SessionsQuery::SortField::duration), QStringLiteral("duration"));
    QCOMPARE(SessionsQuery::sortFieldFromRaw(QStringLiteral("tokens")), SessionsQuery::SortField::tokens);
    // Raw names are matched exactly, so upper case gives no field.
    QCOMPARE(SessionsQuery::sortFieldFromRaw(QStringLiteral("TOKENS")), std::nullopt);
}

} // namespace SessionsQueryTests

using SessionsQueryTests::tst_SessionsQuery;

QTEST_GUILESS_MAIN(tst_SessionsQuery)
#include "tst_SessionsQuery.moc"
