/*
 * Tests the JSON form of MacRoute and SessionRef. A route is an object with exactly one key naming
 * its case, holding an object with that case's payload; payload-free cases hold an empty object.
 * The tests cover round trips, forms the decoder accepts beyond what the encoder writes, malformed
 * input that must throw a DecodingError of a given kind, and equality and hashing of routes.
 */
#include "Core/DecodingError.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/SessionRef.h"


#include <QJsonDocument>
#include <QSet>
#include <QTest>

namespace {

// Invalid JSON or a document that is not an object gives an empty object here.
QJsonObject object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// QJsonObject keeps its keys sorted, so the compact text has a fixed order and can be compared as
// a string.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

Q_DECLARE_METATYPE(MacRoute)
Q_DECLARE_METATYPE(DecodingError::Kind)

class tst_MacRoute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void decodesLenientForms_data();
    void decodesLenientForms();
    void decodingFails_data();
    void decodingFails();
    void equalityAndHash();
    void sessionRefCodec_data();
    void sessionRefCodec();
};

void tst_MacRoute::roundTrip_data()
{
    QTest::addColumn<MacRoute>("route");
    QTest::addColumn<QString>("json");
    // Without a prompt, the focusPromptId key is left out rather than written as null.
    QTest::newRow("session without prompt") << MacRoute::session(QStringLiteral("s1"), SessionTab::timeline)
                                            << R"({"session":{"id":"s1","tab":"timeline"}})";
    // Keys come out in sorted order, which puts focusPromptId before id.
    QTest::newRow("session with prompt") << MacRoute::session(QStringLiteral("s1"), SessionTab::summary, QStringLiteral("p"))
                                         << R"({"session":{"focusPromptId":"p","id":"s1","tab":"summary"}})";
    QTest::newRow("project") << MacRoute::project(QStringLiteral("a/b")) << R"({"project":{"id":"a/b"}})";
    QTest::newRow("command") << MacRoute::command(42) << R"({"command":{"id":42}})";
    QTest::newRow("ai query") << MacRoute::aiQueryDetail(-1) << R"({"aiQueryDetail":{"id":-1}})";
    // 5000000000 is above 2^32 and still survives the round trip.
    QTest::newRow("invoice") << MacRoute::virtualInvoice(5000000000) << R"({"virtualInvoice":{"id":5000000000}})";
    QTest::newRow("allTeams") << MacRoute::allTeams() << R"({"allTeams":{}})";
    QTest::newRow("billing") << MacRoute::billing() << R"({"billing":{}})";
    QTest::newRow("plans") << MacRoute::plans() << R"({"plans":{}})";
    QTest::newRow("auditLog") << MacRoute::auditLog() << R"({"auditLog":{}})";
}

void tst_MacRoute::roundTrip()
{
    QFETCH(MacRoute, route);
    QFETCH(QString, json);
    QCOMPARE(compact(route.toJson()), json);
    QCOMPARE(MacRoute::fromJson(object(json)), route);
}

void tst_MacRoute::decodesLenientForms_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<MacRoute>("route");
    // Only recognised case keys count towards the one-key rule, so an unknown key beside a case is
    // ignored.
    QTest::newRow("unknown key beside a case") << R"({"plans":{},"other":1})" << MacRoute::plans();
    QTest::newRow("keys inside a payload-free case") << R"({"billing":{"x":1}})" << MacRoute::billing();
    // A null prompt decodes as no prompt; summary is also the default tab of session().
    QTest::newRow("null prompt") << R"({"session":{"id":"s","tab":"summary","focusPromptId":null}})"
                                 << MacRoute::session(QStringLiteral("s"));
    QTest::newRow("extra payload key") << R"({"command":{"id":3,"x":"y"}})" << MacRoute::command(3);
}

void tst_MacRoute::decodesLenientForms()
{
    QFETCH(QString, json);
    QFETCH(MacRoute, route);
    QCOMPARE(MacRoute::fromJson(object(json)), route);
}

void tst_MacRoute::decodingFails_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<DecodingError::Kind>("kind");
    QTest::addColumn<QString>("description"); // checked when not empty

    // The same message covers no keys, only unknown keys, and two case keys.
    const QString invalid = QStringLiteral("Invalid number of keys found, expected one.");
    QTest::newRow("empty object") << "{}" << DecodingError::Kind::TypeMismatch << invalid;
    QTest::newRow("no case key") << R"({"other":{}})" << DecodingError::Kind::TypeMismatch << invalid;
    QTest::newRow("two cases") << R"({"plans":{},"billing":{}})" << DecodingError::Kind::TypeMismatch << invalid;
    QTest::newRow("nested not an object") << R"({"plans":1})" << DecodingError::Kind::TypeMismatch << QString();
    // The id must be a JSON number holding a whole value; a numeric string or a fraction is a type
    // mismatch.
    QTest::newRow("command id string") << R"({"command":{"id":"42"}})" << DecodingError::Kind::TypeMismatch << QString();
    QTest::newRow("command id fraction") << R"({"command":{"id":4.5}})" << DecodingError::Kind::TypeMismatch << QString();
    // Out of range or not finite: checked before any conversion to an integer.
    QTest::newRow("command id 1e300") << R"({"command":{"id":1e300}})" << DecodingError::Kind::TypeMismatch << QString();
    QTest::newRow("command id -1e300") << R"({"command":{"id":-1e300}})" << DecodingError::Kind::TypeMismatch << QString();
    // 9007199254740994 is 2^53 + 2, past the range in which doubles hold every integer exactly, so
    // it is refused.
    QTest::newRow("command id beyond 2^53") << R"({"command":{"id":9007199254740994}})" << DecodingError::Kind::TypeMismatch << QString();
    QTest::newRow("missing id") << R"({"project":{}})" << DecodingError::Kind::KeyNotFound << QString();
    QTest::newRow("missing tab") << R"({"session":{"id":"s"}})" << DecodingError::Kind::KeyNotFound << QString();
    // Tab names are matched case-sensitively; a wrong case counts as corrupt data, not as a
    // missing key.
    QTest::newRow("unknown tab") << R"({"session":{"id":"s","tab":"Summary"}})" << DecodingError::Kind::DataCorrupted << QString();
}

void tst_MacRoute::decodingFails()
{
    QFETCH(QString, json);
    QFETCH(DecodingError::Kind, kind);
    QFETCH(QString, description);
    try {
        MacRoute::fromJson(object(json));
        // Reached only if decoding returned instead of throwing.
        QFAIL("decoded a route from a malformed object");
    } catch (const DecodingError &error) {
        QCOMPARE(error.kind(), kind);
        if (!description.isEmpty())
            QCOMPARE(error.description(), description);
    }
}

void tst_MacRoute::equalityAndHash()
{
    const MacRoute summary = MacRoute::session(QStringLiteral("s"), SessionTab::summary);
    const MacRoute timeline = MacRoute::session(QStringLiteral("s"), SessionTab::timeline);
    const MacRoute prompt = MacRoute::session(QStringLiteral("s"), SessionTab::summary, QStringLiteral("p"));
    // Tab and prompt both take part in equality, and different cases with the same id stay
    // distinct.
    QVERIFY(summary != timeline);
    QVERIFY(summary != prompt);
    QVERIFY(MacRoute::command(1) != MacRoute::aiQueryDetail(1));
    QCOMPARE(MacRoute::session(QStringLiteral("s")), summary);
    QCOMPARE(qHash(MacRoute::session(QStringLiteral("s"))), qHash(summary));

    // Routes that differ only by tab stand side by side in one set.
    const QSet<MacRoute> set{summary, timeline, prompt, MacRoute::plans(), MacRoute::plans()};
    QCOMPARE(set.size(), 4);
}

void tst_MacRoute::sessionRefCodec_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("decodes");
    // Only the key id holding a string decodes, and a decoded ref must re-encode to the same text.
    QTest::newRow("id") << R"({"id":"abc"})" << true;
    QTest::newRow("missing id") << R"({"sessionId":"abc"})" << false;
    QTest::newRow("id not a string") << R"({"id":7})" << false;
}

void tst_MacRoute::sessionRefCodec()
{
    QFETCH(QString, json);
    QFETCH(bool, decodes);
    try {
        const SessionRef ref = SessionRef::fromJson(object(json));
        QVERIFY(decodes);
        QCOMPARE(compact(ref.toJson()), json);
        QCOMPARE(ref, SessionRef{QStringLiteral("abc")});
    } catch (const DecodingError &error) {
        QVERIFY2(!decodes, qPrintable(error.description()));
        // A missing key and a wrong type are the two accepted failures.
        QVERIFY(error.kind() == DecodingError::Kind::KeyNotFound || error.kind() == DecodingError::Kind::TypeMismatch);
    }
}

QTEST_GUILESS_MAIN(tst_MacRoute)
#include "tst_MacRoute.moc"
