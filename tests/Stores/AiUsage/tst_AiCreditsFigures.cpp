/*
 * Checks how a credit balance becomes the figures a usage view shows. It also checks how one AI
 * call entry becomes a display row with its type label, success flag, failure text, date and
 * formatted credits and duration. The figure cases are data rows of inputs and expected outputs,
 * compared field by field with QTEST under a US English default locale.
 */
#include "Stores/AiUsage/AiCallRow.h"
#include "Stores/AiUsage/AiCreditsFigures.h"

#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using Tint = AiCreditsFigures::Tint;
// Registers the tint enum so it can serve as a QTest data column.
Q_DECLARE_METATYPE(AiCreditsFigures::Tint)

class tst_AiCreditsFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void figures_data();
    void figures();
    void callRow_data();
    void callRow();
    void callDuration_data();
    void callDuration();
};

void tst_AiCreditsFigures::figures_data()
{
    QTest::addColumn<double>("quota");
    QTest::addColumn<double>("used");
    QTest::addColumn<double>("bonus");
    QTest::addColumn<double>("available");
    QTest::addColumn<Tint>("headline");
    QTest::addColumn<double>("usedShown");
    QTest::addColumn<double>("shownQuota");
    QTest::addColumn<double>("bar");
    QTest::addColumn<Tint>("barTint");
    QTest::addColumn<double>("bonusShown");

    // 250 of 1000 used leaves 750 available, and the bar fills 0.25 of the quota.
    QTest::newRow("a quarter used") << 1000.0 << 250.0 << 0.0 << 750.0 << Tint::Green << 250.0 << 1000.0 << 0.25
                                    << Tint::Indigo << 0.0;
    // 200 left is below a quarter of 1000, so the bar turns amber while the headline stays green.
    QTest::newRow("below a quarter left") << 1000.0 << 800.0 << 0.0 << 200.0 << Tint::Green << 800.0 << 1000.0 << 0.8
                                          << Tint::Amber << 0.0;
    QTest::newRow("all used") << 1000.0 << 1000.0 << 0.0 << 0.0 << Tint::Red << 1000.0 << 1000.0 << 1.0 << Tint::Red
                              << 0.0;
    // Usage beyond the quota is shown capped at 1000, so the bar is full; the 50 bonus stays
    // available and the bar keeps its indigo tint.
    QTest::newRow("over quota with bonus") << 1000.0 << 1200.0 << 50.0 << 50.0 << Tint::Green << 1000.0 << 1000.0
                                           << 1.0 << Tint::Indigo << 50.0;
    // 5 left on the quota plus a 5 bonus gives 10 available, which is still green, while the next
    // row's 8.5 turns the headline red.
    QTest::newRow("ten left is green") << 1000.0 << 995.0 << 5.0 << 10.0 << Tint::Green << 995.0 << 1000.0 << 0.995
                                       << Tint::Indigo << 5.0;
    QTest::newRow("8.5 left is red") << 1000.0 << 991.5 << 0.0 << 8.5 << Tint::Red << 991.5 << 1000.0 << 0.9915
                                     << Tint::Amber << 0.0;
    // A zero quota is shown as 800, so 10 used gives 790 available and a bar of 10/800 = 0.0125.
    QTest::newRow("no quota falls back to 800") << 0.0 << 10.0 << 0.0 << 790.0 << Tint::Green << 10.0 << 800.0
                                                << 10.0 / 800 << Tint::Indigo << 0.0;
    // A negative bonus counts as zero, both in the available figure and in the bonus shown.
    QTest::newRow("negative bonus adds nothing") << 1000.0 << 0.0 << -20.0 << 1000.0 << Tint::Green << 0.0 << 1000.0
                                                 << 0.0 << Tint::Indigo << 0.0;
}

void tst_AiCreditsFigures::figures()
{
    QFETCH(double, quota);
    QFETCH(double, used);
    QFETCH(double, bonus);
    // The balance is built from quota, used and bonus, in that order.
    const auto figures = AiCreditsFigures::from({quota, used, bonus});
    QTEST(figures.available, "available");
    QTEST(figures.headlineTint, "headline");
    QTEST(figures.usedShown, "usedShown");
    QTEST(figures.quota, "shownQuota");
    QTEST(figures.barFraction, "bar");
    QTEST(figures.barTint, "barTint");
    QTEST(figures.bonusShown, "bonusShown");
}

void tst_AiCreditsFigures::callRow_data()
{
    QTest::addColumn<QJsonValue>("callType");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("errorMsg");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("isSuccess");
    QTest::addColumn<QString>("failure");
    // A known call type gets a readable label, and with no error message the failure text falls
    // back to "The call failed.".
    QTest::newRow("session summary") << QJsonValue("session_summary") << "success" << "" << "Session Summary" << true
                                     << "The call failed.";
    // An unrecognised type shows as a dash, and a non-empty error message becomes the failure
    // text.
    QTest::newRow("unknown type, failed") << QJsonValue("batch") << "fail" << "quota" << "—" << false << "quota";
    QTest::newRow("no type, unknown status") << QJsonValue(QJsonValue::Null) << "timeout" << "" << "—" << false
                                             << "The call failed.";
}

void tst_AiCreditsFigures::callRow()
{
    QFETCH(QJsonValue, callType);
    QFETCH(QString, status);
    QFETCH(QString, errorMsg);
    const auto row = AiCallRow::fromCall(AiUsageData::CallEntry(QJsonObject{
        {"__typename", "AICallEdge"}, {"id", 3}, {"callId", "c"}, {"status", status}, {"duration", 1260},
        {"errorMsg", errorMsg}, {"aiModelName", "m"}, {"credits", 0.5}, {"callType", callType},
        {"createdAt", 1700000000000.0}}));
    QTEST(row.typeLabel, "label");
    QTEST(row.isSuccess, "isSuccess");
    QTEST(row.failureDetail(), "failure");
    QCOMPARE(row.date, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    // Credits are formatted with two decimals, for fractional and whole values alike.
    QCOMPARE(formatAiCallCredits(row.credits), QStringLiteral("0.50"));
    QCOMPARE(formatAiCallCredits(2), QStringLiteral("2.00"));
}

void tst_AiCreditsFigures::callDuration_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // Under 1000 ms the text is whole milliseconds; from 1000 up it is seconds with one decimal,
    // so 1260 rounds to "1.3 sec".
    QTest::newRow("999") << qint64(999) << "999 ms";
    QTest::newRow("1000") << qint64(1000) << "1.0 sec";
    QTest::newRow("1260") << qint64(1260) << "1.3 sec";
}

void tst_AiCreditsFigures::callDuration()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(formatAiCallDuration(milliseconds), text);
}

QTEST_GUILESS_MAIN(tst_AiCreditsFigures)
#include "tst_AiCreditsFigures.moc"
