/*
 * Checks the feature-flag form helpers. parseFeatureFlagScope turns free text into an ascending,
 * de-duplicated list of positive 32-bit ids, or reports the first piece it rejects.
 * createFeatureFlagInput and updateFeatureFlagInput turn a FeatureFlagDraft into input JSON or
 * decline to save it. Each data function feeds rows through QTest columns into its slot. The json
 * helper renders a saved input as compact JSON, or as "not saved" when the optional is empty, so
 * both outcomes compare as one byte array.
 */
#include "API/FeatureFlagInputs.h"

#include <QJsonDocument>
#include <QTest>

using namespace OrvellaAPI;

namespace {

template<typename Input>
QByteArray json(const std::optional<Input> &input)
{
    // QJsonObject keeps its keys sorted, so compact output lists fields alphabetically, and the
    // expected strings below follow that order.
    return input ? QJsonDocument(input->toJson()).toJson(QJsonDocument::Compact) : QByteArray("not saved");
}

} // namespace

class tst_FeatureFlagInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scope_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QList<qint32>>("ids");
        QTest::addColumn<QString>("rejected");

        QTest::newRow("empty") << "" << true << QList<qint32>{} << "";
        QTest::newRow("only separators") << " , \n" << true << QList<qint32>{} << "";
        // Commas and whitespace both separate pieces, and duplicates collapse into an ascending
        // list, so "12, 7, 12" yields {7, 12}.
        QTest::newRow("repeat, comma and blank") << "12, 7, 12" << true << QList<qint32>{7, 12} << "";
        QTest::newRow("runs of separators") << "42, 7 42,,1" << true << QList<qint32>{1, 7, 42} << "";
        QTest::newRow("blanks and line breaks") << "3\n1\t2" << true << QList<qint32>{1, 2, 3} << "";
        QTest::newRow("leading zeros") << "007" << true << QList<qint32>{7} << "";
        QTest::newRow("plus sign") << "+5" << true << QList<qint32>{5} << "";
        // 2147483647 is the largest qint32 and is accepted; the next row, one higher, is rejected.
        QTest::newRow("largest id") << "2147483647" << true << QList<qint32>{2147483647} << "";
        // Zero and negatives fail, so ids start at 1; the last column is the piece written into
        // the out-parameter.
        QTest::newRow("zero") << "0" << false << QList<qint32>{} << "0";
        QTest::newRow("past 32 bits") << "2147483648" << false << QList<qint32>{} << "2147483648";
        QTest::newRow("negative") << "-4" << false << QList<qint32>{} << "-4";
        // A lone sign forms a piece of its own and fails, even though it follows a valid id.
        QTest::newRow("sign alone") << "1 +" << false << QList<qint32>{} << "+";
        // A semicolon does not split, so the whole text is a single bad piece.
        QTest::newRow("semicolon is no separator") << "12;13" << false << QList<qint32>{} << "12;13";
        // Only the first failing piece is reported; the later "-2" is never named.
        QTest::newRow("first bad piece is named") << "1, x, -2" << false << QList<qint32>{} << "x";
        QTest::newRow("not a number") << "7, bob" << false << QList<qint32>{} << "bob";
        QTest::newRow("fraction") << "1.5" << false << QList<qint32>{} << "1.5";
    }

    void scope()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(QList<qint32>, ids);
        QFETCH(QString, rejected);
        // named starts empty, and the rows expect it to come back empty whenever parsing succeeds.
        QString named;
        const auto parsed = parseFeatureFlagScope(text, &named);
        QCOMPARE(parsed.has_value(), parses);
        // The id list is checked only on success; failing rows carry an empty list that is never
        // compared.
        if (parsed)
            QCOMPARE(*parsed, ids);
        QCOMPARE(named, rejected);
    }

    void rejectedPieceMessage()
    {
        // The rejected piece appears verbatim inside double quotes.
        QCOMPARE(invalidUserIdMessage(u"12;13"), QStringLiteral("Invalid user id: \"12;13\""));
    }

    void saves_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isGlobal");
        QTest::addColumn<QString>("scopeText");
        QTest::addColumn<QByteArray>("create");
        QTest::addColumn<QByteArray>("update");

        // The key is trimmed (" beta\n" goes out as "beta"), and an empty scope goes out as []
        // rather than being left out.
        QTest::newRow("global, empty scope sends an empty list")
            << " beta\n" << true << ""
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":true,"key":"beta","scope":[]})")
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":true,"scope":[]})");
        QTest::newRow("scoped")
            << "beta" << false << "12, 7 12"
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":false,"key":"beta","scope":[7,12]})")
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":false,"scope":[7,12]})");
        // A global flag ignores a scope it cannot parse and drops the field, while the next row
        // shows a scoped flag with the same text is refused.
        QTest::newRow("global with a bad scope leaves scope out")
            << "beta" << true << "7, x"
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":true,"key":"beta"})")
            << QByteArray(R"({"description":" note ","enabled":true,"isGlobal":true})");
        QTest::newRow("scoped with a bad scope is not saved") << "beta" << false << "7, x" << QByteArray("not saved")
                                                                << QByteArray("not saved");
        // A key that is blank after trimming blocks both inputs.
        QTest::newRow("blank key is not saved") << "  \n" << true << "" << QByteArray("not saved") << QByteArray("not saved");
    }

    void saves()
    {
        QFETCH(QString, key);
        QFETCH(bool, isGlobal);
        QFETCH(QString, scopeText);
        QFETCH(QByteArray, create);
        QFETCH(QByteArray, update);
        // The description goes out as typed, blanks included.
        const FeatureFlagDraft draft{key, true, isGlobal, scopeText, QStringLiteral(" note ")};
        QCOMPARE(json(createFeatureFlagInput(draft)), create);
        QCOMPARE(json(updateFeatureFlagInput(draft)), update);
    }

    void switchesAndSiteConfiguration()
    {
        // Both inputs are wrapped in std::optional because json only accepts optionals.
        QCOMPARE(json(std::optional(featureFlagEnabledInput(false))), QByteArray(R"({"enabled":false})"));
        // The model name is trimmed, and sorted keys put aiEnabled first.
        QCOMPARE(json(std::optional(siteConfigurationInput(QStringLiteral("  orvella-large\n"), false))),
                 QByteArray(R"({"aiEnabled":false,"aiModel":"orvella-large"})"));
    }
};

QTEST_GUILESS_MAIN(tst_FeatureFlagInputs)
#include "tst_FeatureFlagInputs.moc"
