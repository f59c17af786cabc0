/*
 * Checks how service answers are validated against a query's selections before typed views read
 * them. checkAnswer walks the parsed data and throws AnswerDecodingError carrying a dotted path
 * with bracketed list indices. When given the raw bytes as well, it may accept through
 * answerBytesPassCheck, a quicker reading of the bytes, but any fault it reports must match what
 * the object check reports. Rows start from a complete valid answer and edit one member, remove
 * keys or add unselected ones, covering nullability, scalar types, list and object shapes, key
 * matching and enum values. Accepted answers are then read back through the views.
 */
#include "API/AnswerBytesCheck.h"
#include "API/AnswerCheck.h"
#include "API/Operations/FetchCommands.h"
#include "API/Operations/FetchCurrentUser.h"
#include "API/Operations/MarkNotificationAsRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;

namespace {

// A complete, valid answer of FetchCurrentUser; rows edit it at a dotted path.
QJsonObject currentUserAnswer()
{
    const QJsonObject host{{"__typename", "Host"}, {"id", 3}, {"alias", "work"}, {"hostname", "atlas"}};
    const QJsonObject hostUse{{"__typename", "HostAnalyzeData"}, {"hostname", "atlas"}, {"count", 70}, {"host", host}};
    const QJsonObject command{{"__typename", "SingleCommandAnalyzeData"}, {"command", "git"}, {"count", 80},
                              {"trend", 12.5}, {"avgDuration", 0.4}};
    const QJsonObject aggregated{{"__typename", "UserAggregatedData"},
                                 {"hourlyCountInLast7Days", QJsonArray{0, 3, 5}},
                                 {"dailyCountInLast7Days", QJsonArray{12, 30}},
                                 {"topMainCommandsInLast7Days", QJsonArray{command}},
                                 {"hostsInLast7Days", QJsonArray{hostUse}}};
    const QJsonObject preference{{"__typename", "UserPreference"}, {"language", "en"}, {"timezone", "Europe/Berlin"},
                                 {"timezoneOffset", 60}};
    const QJsonObject user{{"__typename", "User"}, {"id", 42}, {"avatar", "https://a.test/42.png"},
                           {"name", "Mira Ostrova"}, {"email", "mira@example.test"}, {"login", "mira"},
                           {"url", "https://github.test/mira"}, {"planEndAt", 1767225600}, {"isAdmin", false},
                           {"createdAt", 1700000000}, {"preference", preference}, {"aggregated", aggregated}};
    return {{"fetchUser", user}};
}

// Sets (or with an undefined value removes) the value at a dotted path; "list.0" indexes a list.
QJsonValue edited(QJsonValue node, QStringList path, const QJsonValue &value)
{
    // Each call consumes one path segment: a segment that parses as an integer indexes a list, and
    // any other names an object key.
    const QString key = path.takeFirst();
    bool isIndex = false;
    const int index = key.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = node.toArray();
        // At the last segment the value is stored; otherwise the child is edited recursively and
        // written back, because QJsonArray and QJsonObject are value types and editing a copy
        // leaves the parent unchanged.
        array[index] = path.isEmpty() ? value : edited(array.at(index), path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    if (path.isEmpty()) {
        // An undefined QJsonValue serves as the marker for removing a key, which the rows use for
        // missing fields.
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
    } else {
        object.insert(key, edited(object.value(key), path, value));
    }
    return object;
}

// A commands answer as the service writes it, with one command; `%1` stands for the members of
// the command after its id, `%2` for the members of its host.
QByteArray commandsAnswer(const QByteArray &command, const QByteArray &host)
{
    // The edge's extra members are spliced in after id 7, and the host's after id 301 and its
    // hostname, so rows can append, repeat or replace members there. The extensions part holds
    // "]}" inside a string, so a reading of the bytes must keep string contents apart from the
    // structure.
    QByteArray text = R"({"data":{"fetchCommands":{"__typename":"Commands","count":1,"edges":[{"__typename":"Command",)"
                      R"("id":7%1,"host":{"__typename":"Host","id":301%2}}]}},"extensions":{"cost":[1,{"a":"]}"}]}})";
    // These members appear in every row, so each accepted answer includes a whole number written
    // with an exponent and an empty string.
    const QByteArray shared = R"(,"shell":"zsh","sessionId":1.5e12,"command":"git status","mainCommand":"git",)"
                              R"("originalCommand":"git st","username":"maya","time":1797240420000,)"
                              R"("endTime":1797240420120,"result":0,"os":"darwin","osVersion":"26.1",)"
                              R"("country":"DE","terminal":"ghostty","multiplexer":"")";
    return text.replace("%1", shared + command).replace("%2", R"(,"hostname":"maya-mbp.local")" + host);
}

} // namespace

class tst_AnswerCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The quick reading of the bytes accepts only what the check of the parsed objects accepts;
    // whatever it is unsure of goes to that check, which reports the same fault at the same path.
    void answerBytes_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("faultPath");
        QTest::addColumn<qint64>("hostId"); // read through the typed view when the answer passes

        const QString none;
        // With only alias added, the host carries exactly the selected keys; this is the one row
        // the quick reading accepts on its own.
        QTest::newRow("exactly as selected") << QByteArray() << QByteArray(R"(,"alias":"mbp")") << true << none << 301ll;
        // An extra key makes the quick reading decline, yet the object check finds every selected
        // field and accepts.
        QTest::newRow("unselected key, fields searched")
            << QByteArray() << QByteArray(R"(,"alias":"mbp","zone":"a")") << false << none << 301ll;
        // A near-miss key does not count as alias, so alias is reported missing.
        QTest::newRow("unselected key in place of a field")
            << QByteArray() << QByteArray(R"(,"alia5":"mbp")") << false << "fetchCommands.edges[0].host.alias" << 0ll;
        QTest::newRow("missing field") << QByteArray() << QByteArray() << false << "fetchCommands.edges[0].host.alias" << 0ll;
        QTest::newRow("null for non-null") << QByteArray() << QByteArray(R"(,"alias":null)") << false
                                           << "fetchCommands.edges[0].host.alias" << 0ll;
        // The rows expect the last of repeated keys to decide the outcome, while the quick reading
        // declines both orders and leaves them to the object check.
        QTest::newRow("repeated key, the last one valid")
            << QByteArray() << QByteArray(R"(,"alias":3,"alias":"mbp")") << false << none << 301ll;
        QTest::newRow("repeated key, the last one wrong")
            << QByteArray() << QByteArray(R"(,"alias":"mbp","alias":3)") << false << "fetchCommands.edges[0].host.alias" << 0ll;
        // Once parsed, the escaped key reads as alias, so the answer is accepted although the
        // quick reading declines it.
        QTest::newRow("key written with an escape")
            << QByteArray() << QByteArray(R"(,"\u0061lias":"mbp")") << false << none << 301ll;
        // 3e2 is the whole number 300, which an Int accepts, and the view reads back 300.
        QTest::newRow("whole Int with an exponent") << QByteArray() << QByteArray(R"(,"alias":"mbp","id":3e2)") << false
                                                    << none << 300ll;
        QTest::newRow("fraction for Int") << QByteArray() << QByteArray(R"(,"alias":"mbp","id":3.5)") << false
                                          << "fetchCommands.edges[0].host.id" << 0ll;
        // The value is above 2^53, where a double no longer holds every integer, so it is refused
        // as an Int.
        QTest::newRow("Int beyond exact doubles") << QByteArray() << QByteArray(R"(,"alias":"mbp","id":90071992547409930)")
                                                  << false << "fetchCommands.edges[0].host.id" << 0ll;
        // result and time belong to the edge, so their faults are reported at the edge's path,
        // without the host.
        QTest::newRow("string for Int") << QByteArray(R"(,"result":"0")") << QByteArray(R"(,"alias":"mbp")") << false
                                        << "fetchCommands.edges[0].result" << 0ll;
        QTest::newRow("number for String") << QByteArray() << QByteArray(R"(,"alias":7)") << false
                                           << "fetchCommands.edges[0].host.alias" << 0ll;
        QTest::newRow("string for Float") << QByteArray(R"(,"time":"soon")") << QByteArray(R"(,"alias":"mbp")") << false
                                          << "fetchCommands.edges[0].time" << 0ll;
        QTest::newRow("Boolean for String") << QByteArray() << QByteArray(R"(,"alias":true)") << false
                                            << "fetchCommands.edges[0].host.alias" << 0ll;
    }

    void answerBytes()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, host);
        QFETCH(bool, quick);
        QFETCH(QString, faultPath);
        QFETCH(qint64, hostId);
        const QByteArray bytes = commandsAnswer(command, host);
        QJsonParseError parseError;
        // The object check receives only the "data" member, while the quick reading receives the
        // whole answer, extensions included.
        const QJsonObject data = QJsonDocument::fromJson(bytes, &parseError).object().value(QLatin1String("data")).toObject();
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        const auto selections = FetchCommandsQuery::Data::selections();

        // The quick reading's verdict must equal the row's flag: true only where the bytes pass
        // without the object check.
        QCOMPARE(answerBytesPassCheck(selections, bytes), quick);
        QString objectFault;
        try {
            // The check on parsed objects alone records its fault path, which stays empty if it
            // accepts.
            checkAnswer(selections, data);
        } catch (const AnswerDecodingError &error) {
            objectFault = error.path();
        }
        try {
            // With the bytes as well, a fault must carry the same path as the object check and the
            // row; a refused answer skips the view checks.
            checkAnswer(selections, data, bytes);
        } catch (const AnswerDecodingError &error) {
            QCOMPARE(error.path(), objectFault);
            QCOMPARE(error.path(), faultPath);
            return;
        }
        // Both checks accepted, so the row must not expect a fault.
        QVERIFY2(faultPath.isEmpty(), qPrintable(faultPath));
        QVERIFY(objectFault.isEmpty());
        // Whether the view is told the data was checked or not, it must read the same values from
        // an accepted answer.
        for (const FieldData state : {FieldData::Unchecked, FieldData::Checked}) {
            const auto edges = FetchCommandsQuery::Data(data, state).fetchCommands().edges();
            QCOMPARE(edges.size(), 1);
            QCOMPARE(edges.first().host().id(), hostId);
            QCOMPARE(edges.first().host().alias(), QStringLiteral("mbp"));
            QCOMPARE(edges.first().host().hostname(), QStringLiteral("maya-mbp.local"));
            QCOMPARE(edges.first().command(), QStringLiteral("git status"));
            // The empty multiplexer is read as an empty QString.
            QCOMPARE(edges.first().multiplexer(), QString());
        }
    }

    // A view over data that never went through the check (a test's stand-in answer) with as
    // many keys as the selection: a field that is not where the sorted names put it is searched.
    void viewOverUncheckedData()
    {
        using Host = FetchCommandsQuery::Data::FetchCommands::Edge::Host;
        // Four keys with zone in place of alias: the test expects id and hostname still to be
        // found and the absent alias to read as an empty string.
        const Host shifted(QJsonObject{{"__typename", "Host"}, {"hostname", "atlas"}, {"id", 3}, {"zone", "b"}});
        QCOMPARE(shifted.id(), 3);
        QCOMPARE(shifted.alias(), QString());
        QCOMPARE(shifted.hostname(), QStringLiteral("atlas"));
        // A Data over an object without fetchCommands is expected to read a zero count and an
        // empty list rather than fail.
        const FetchCommandsQuery::Data other(QJsonObject{{"markAllNotificationsAsRead", true}});
        QCOMPARE(other.fetchCommands().count(), 0);
        QVERIFY(other.fetchCommands().edges().isEmpty());
    }

    void currentUserAnswer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("errorPath"); // empty: the answer is accepted

        // Undefined removes the member and Null stores JSON null; an empty path leaves the answer
        // as built.
        const QJsonValue missing(QJsonValue::Undefined);
        const QJsonValue null(QJsonValue::Null);
        QTest::newRow("valid") << QString() << missing << QString();
        // planEndAt is nullable, so both null and absence are accepted.
        QTest::newRow("nullable null") << "fetchUser.planEndAt" << null << QString();
        QTest::newRow("nullable missing") << "fetchUser.planEndAt" << missing << QString();
        QTest::newRow("empty lists") << "fetchUser.aggregated.hostsInLast7Days" << QJsonValue(QJsonArray()) << QString();
        QTest::newRow("extra field ignored") << "fetchUser.unknownField" << QJsonValue(1) << QString();
        QTest::newRow("missing non-null object") << "fetchUser.aggregated" << missing << "fetchUser.aggregated";
        QTest::newRow("null non-null root") << "fetchUser" << null << "fetchUser";
        // Every selected field is checked whether or not any view reads it. Edit paths use ".0",
        // while reported paths write the index as "[0]".
        QTest::newRow("missing field nobody reads")
            << "fetchUser.aggregated.topMainCommandsInLast7Days.0.avgDuration" << missing
            << "fetchUser.aggregated.topMainCommandsInLast7Days[0].avgDuration";
        QTest::newRow("null object in list element")
            << "fetchUser.aggregated.hostsInLast7Days.0.host" << null << "fetchUser.aggregated.hostsInLast7Days[0].host";
        QTest::newRow("null list element") << "fetchUser.aggregated.dailyCountInLast7Days.1" << null
                                           << "fetchUser.aggregated.dailyCountInLast7Days[1]";
        // "42" is a string, and an Int needs a JSON number.
        QTest::newRow("string for Int") << "fetchUser.id" << QJsonValue("42") << "fetchUser.id";
        // 1.5 is not whole, so an Int refuses it, while the whole 3 below is accepted as a Float.
        QTest::newRow("fraction for Int") << "fetchUser.preference.timezoneOffset" << QJsonValue(1.5)
                                          << "fetchUser.preference.timezoneOffset";
        QTest::newRow("whole Float accepted") << "fetchUser.aggregated.topMainCommandsInLast7Days.0.trend" << QJsonValue(3)
                                              << QString();
        QTest::newRow("number for String") << "fetchUser.login" << QJsonValue(7) << "fetchUser.login";
        QTest::newRow("string for Boolean") << "fetchUser.isAdmin" << QJsonValue("false") << "fetchUser.isAdmin";
        QTest::newRow("object for list") << "fetchUser.aggregated.hourlyCountInLast7Days" << QJsonValue(QJsonObject())
                                         << "fetchUser.aggregated.hourlyCountInLast7Days";
        QTest::newRow("list for object") << "fetchUser.preference" << QJsonValue(QJsonArray()) << "fetchUser.preference";
    }

    void currentUserAnswer()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, errorPath);

        QJsonObject answer = ::currentUserAnswer();
        // The path is split on dots into the segments that edited consumes.
        if (!path.isEmpty())
            answer = edited(answer, path.split(QLatin1Char('.')), value).toObject();
        try {
            checkAnswer(FetchCurrentUserQuery::Data::selections(), answer);
            QVERIFY2(errorPath.isEmpty(), "the answer was accepted");
        } catch (const AnswerDecodingError &error) {
            QCOMPARE(error.path(), errorPath);
            // Every refusal carries a description as well as its path.
            QVERIFY(!error.errorDescription().isEmpty());
        }
    }

    // The check finds the selected fields in one walk over the object's keys: a key that no
    // field selects, however close to a selected name, must neither stand in for that field
    // nor hide it, and with several faults the first in the document's order is reported.
    void keysOfTheObject_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QJsonObject>("added");
        QTest::addColumn<QString>("errorPath"); // empty: the answer is accepted

        // logon has the same length as login but a different name, so login is reported missing.
        QTest::newRow("non-null field replaced by a key of the same length")
            << QStringList{"login"} << QJsonObject{{"logon", "mira"}} << "fetchUser.login";
        // Key matching is case-sensitive, so "Email" does not supply email.
        QTest::newRow("key differing in letter case") << QStringList{"email"} << QJsonObject{{"Email", "m@x.test"}}
                                                      << "fetchUser.email";
        // A missing nullable field is accepted even when an unselected key stands where it would
        // be.
        QTest::newRow("nullable field replaced by another key")
            << QStringList{"planEndAt"} << QJsonObject{{"planEndOn", 1}} << QString();
        QTest::newRow("unselected keys between the selected ones")
            << QStringList() << QJsonObject{{"a", 1}, {"ida", 2}, {"loginx", 3}, {"zz", 4}} << QString();
        // Both createdAt and id hold strings, and id is expected even though "createdAt" sorts
        // first among the object's keys, so faults are not reported in key order.
        QTest::newRow("first fault in the document's order")
            << QStringList() << QJsonObject{{"createdAt", "soon"}, {"id", "42"}} << "fetchUser.id";
        // With all twelve members removed, __typename is the fault reported.
        QTest::newRow("every field missing") << QStringList{"__typename", "id", "avatar", "name", "email", "login", "url",
                                                            "planEndAt", "isAdmin", "createdAt", "preference", "aggregated"}
                                             << QJsonObject() << "fetchUser.__typename";
    }

    void keysOfTheObject()
    {
        QFETCH(QStringList, removed);
        QFETCH(QJsonObject, added);
        QFETCH(QString, errorPath);

        QJsonObject answer = ::currentUserAnswer();
        QJsonObject user = answer.value(QLatin1StringView("fetchUser")).toObject();
        for (const QString &key : removed)
            user.remove(key);
        // Added keys are inserted after the removals, so an added key can take the place of a
        // removed one.
        for (auto it = added.constBegin(); it != added.constEnd(); ++it)
            user.insert(it.key(), it.value());
        answer.insert(QLatin1StringView("fetchUser"), user);
        try {
            checkAnswer(FetchCurrentUserQuery::Data::selections(), answer);
            QVERIFY2(errorPath.isEmpty(), "the answer was accepted");
        } catch (const AnswerDecodingError &error) {
            QCOMPARE(error.path(), errorPath);
        }
    }

    void enumValues_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<bool>("known");

        // A known wire name is accepted; unknown text is kept raw and marked unknown, and so is a
        // different letter case. Numbers and null are refused.
        QTest::newRow("known case") << QJsonValue("WARNING") << true << "WARNING" << true;
        QTest::newRow("unknown text kept") << QJsonValue("URGENT") << true << "URGENT" << false;
        QTest::newRow("other letter case kept") << QJsonValue("warning") << true << "warning" << false;
        QTest::newRow("number refused") << QJsonValue(2) << false << QString() << false;
        QTest::newRow("null refused") << QJsonValue(QJsonValue::Null) << false << QString() << false;
    }

    void enumValues()
    {
        QFETCH(QJsonValue, type);
        QFETCH(bool, accepted);
        QFETCH(QString, rawValue);
        QFETCH(bool, known);

        // readAt is absent from the object, and the view is expected to read it as nullopt.
        const QJsonObject notification{{"__typename", "Notification"}, {"id", 5}, {"type", type}, {"title", "Quota"},
                                       {"content", "80% used"}, {"read", true}, {"createdAt", "2026-12-01T10:00:00Z"}};
        const QJsonObject answer{{"markNotificationAsRead", notification}};
        try {
            checkAnswer(MarkNotificationAsReadMutation::Data::selections(), answer);
        } catch (const AnswerDecodingError &error) {
            QVERIFY2(!accepted, qPrintable(error.errorDescription()));
            // Every refusal here is reported at the type field, the only member the rows vary.
            QCOMPARE(error.path(), QStringLiteral("markNotificationAsRead.type"));
            return;
        }
        QVERIFY(accepted);
        const auto read = MarkNotificationAsReadMutation::Data(answer).markNotificationAsRead();
        QCOMPARE(read.type().rawValue(), rawValue);
        QCOMPARE(read.type().isKnown(), known);
        // The comparison with a known case holds only when the value is known, so the raw
        // "warning" compares unequal to NotificationType::warning.
        QCOMPARE(read.type() == NotificationType::warning, known);
        QCOMPARE(read.readAt(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_AnswerCheck)
#include "tst_AnswerCheck.moc"
