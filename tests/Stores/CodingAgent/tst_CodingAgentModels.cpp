/*
 * Checks the rows built for a models chart. It covers sorting by total tokens, fading rows within
 * a brand, shares counted over every model, and which row a cumulative hover value falls in.
 * Models come from JSON objects built by a local helper, with the percentage fixed at 0.
 */
#include "Stores/CodingAgent/CodingAgentModels.h"

#include <QJsonObject>
#include <QTest>

namespace CodingAgentModelsTests {

using namespace CodingAgentModels;

namespace {

// Only input tokens must be given; output tokens and cost default to 0.
Model model(const QString &name, double input, double output = 0, double cost = 0)
{
    return Model(QJsonObject{{"model", name}, {"inputTokens", input}, {"outputTokens", output},
                             {"totalCost", cost}, {"percentage", 0.0}});
}

} // namespace

class tst_CodingAgentModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFadeByBrand();
    void sharesCountEveryModel();
    void hovered_data();
    void hovered();
};

void tst_CodingAgentModels::rowsFadeByBrand()
{
    // Totals are input plus output: opus 70, sonnet 60, codex 50, haiku 10, mystery 5.
    const QList<Model> sorted = sortByTokens({model("claude-haiku", 10), model("gpt-5-codex", 50),
                                              model("claude-opus", 40, 30), model("claude-sonnet", 60),
                                              model("mystery", 5)});
    const QList<Row> rows = modelRows(sorted);
    QStringList ids;
    QList<double> opacities;
    for (const Row &row : rows) {
        ids << row.id;
        opacities << row.opacity;
    }
    QCOMPARE(ids, (QStringList{"claude-opus", "claude-sonnet", "gpt-5-codex", "claude-haiku", "mystery"}));
    // Opacity steps down within a brand (1.0, 0.62, 0.4), while a different brand starts again at
    // 1.0 and a model with no brand stays at 1.0.
    QCOMPARE(opacities, (QList<double>{1.0, 0.62, 1.0, 0.4, 1.0}));
    QCOMPARE(rows[0].tokens, 70.0);
    QVERIFY(!rows[4].brand);

    QList<Model> claudes;
    for (int index = 0; index < 6; ++index)
        claudes << model(QStringLiteral("claude-%1").arg(index), 100 - index);
    // The sixth row of one brand fades down to 0.26.
    QCOMPARE(modelRows(claudes).last().opacity, 0.26);
}

void tst_CodingAgentModels::sharesCountEveryModel()
{
    QList<Model> twelve;
    for (int index = 0; index < 12; ++index)
        twelve << model(QStringLiteral("claude-%1").arg(index), 10);
    // Only eight rows are kept, yet each share divides by all twelve models' 120 tokens, so each
    // is 10/120. A zero total gives a share of 0.
    const QList<Row> rows = modelRows(twelve);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(totalTokens(twelve), 120.0);
    QCOMPARE(rows[0].share, 10.0 / 120.0);

    for (const Row &row : modelRows({model("claude-a", 0), model("claude-b", 0)}))
        QCOMPARE(row.share, 0.0);
}

// The value is a cumulative token position: a covers up to 10 inclusive, b covers from above 10 to
// 30, and 31 is past the end.
void tst_CodingAgentModels::hovered_data()
{
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<QString>("row"); // empty: none
    QTest::newRow("none") << std::optional<double>() << "";
    QTest::newRow("inside the first") << std::optional<double>(5) << "a";
    QTest::newRow("end of the first") << std::optional<double>(10) << "a";
    QTest::newRow("second") << std::optional<double>(10.5) << "b";
    QTest::newRow("past the end") << std::optional<double>(31) << "";
}

void tst_CodingAgentModels::hovered()
{
    QFETCH(std::optional<double>, value);
    QFETCH(QString, row);
    const QList<Row> rows = modelRows({model("a", 10), model("b", 20)});
    const std::optional<Row> found = hoveredRow(rows, value);
    QCOMPARE(found ? found->id : QString(), row);
}

} // namespace CodingAgentModelsTests

using CodingAgentModelsTests::tst_CodingAgentModels;

QTEST_GUILESS_MAIN(tst_CodingAgentModels)
#include "tst_CodingAgentModels.moc"
