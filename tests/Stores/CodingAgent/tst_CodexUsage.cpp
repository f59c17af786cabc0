/*
 * Checks the helpers that present coding-agent usage windows. They cover the label taken from a
 * window's name or limit id, the label for a window length in minutes, zero detection for credit
 * balance text, the credit status text, and the ordering predicate used to sort windows. Windows
 * come from a local helper that holds the unrelated fields fixed. The ordering test sorts several
 * input orders of each expected list to show the predicate reaches the same order every time.
 */
#include "Stores/CodingAgent/CodexUsage.h"

#include <QTest>

#include <algorithm>

namespace {

// Sets only the id, name and length; the other two fields stay 0 and empty, so they never sway a
// label or the order.
CodexBlockUsageWindow window(const QString &limitId, const QString &name = {}, qint64 minutes = 300)
{
    return CodexBlockUsageWindow{limitId, name, 0, std::nullopt, minutes};
}

} // namespace

class tst_CodexUsage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_data();
    void label();
    void durationLabel_data();
    void durationLabel();
    void zeroBalance_data();
    void zeroBalance();
    void creditStatus_data();
    void creditStatus();
    void order_data();
    void order();
    void equalWindowsDoNotPrecedeEachOther();
};

// A blank or whitespace-only name falls back to a label built from the id. A non-blank name is
// trimmed but keeps its case.
void tst_CodexUsage::label_data()
{
    QTest::addColumn<QString>("limitId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rate limit") << "rate_limit:primary" << "" << "Rate Limit";
    QTest::newRow("code review") << "code_review_rate_limit:primary" << " \n" << "Code Review";
    QTest::newRow("name trimmed, kept as written") << "code_review_rate_limit:primary" << "  Weekly review \n"
                                                   << "Weekly review";
    // For additional limits, the model segment between the colons becomes the label, split on
    // hyphens and underscores and title-cased.
    QTest::newRow("additional model") << "additional_rate_limit:gpt-5-codex_mini:primary" << ""
                                      << "Gpt 5 Codex Mini";
    // Without a model segment, the whole kind is title-cased.
    QTest::newRow("additional alone") << "additional_rate_limit" << "" << "Additional Rate Limit";
    // An unknown kind is split on hyphens and each word title-cased, so "SPECIAL" becomes
    // "Special".
    QTest::newRow("other kind") << "SPECIAL-kind:primary" << "" << "Special Kind";
    QTest::newRow("rate_limit without a slot") << "rate_limit" << "" << "Rate Limit";
    // With no text around the colons there is nothing to title-case, so the id is kept as is.
    QTest::newRow("only colons") << "::" << "" << "::";
}

void tst_CodexUsage::label()
{
    QFETCH(QString, limitId);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(codexWindowLabel(window(limitId, name)), expected);
}

// Whole days read in days and whole hours in hours; anything else reads in minutes. 1500 minutes
// is not a whole day, so it reads as 25-Hour. Zero stays in minutes, and large counts are not
// digit-grouped.
void tst_CodexUsage::durationLabel_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("300") << qint64(300) << "5-Hour";
    QTest::newRow("10080") << qint64(10080) << "7-Day";
    QTest::newRow("1440") << qint64(1440) << "1-Day";
    QTest::newRow("1500") << qint64(1500) << "25-Hour";
    QTest::newRow("90") << qint64(90) << "90-Minute";
    QTest::newRow("0") << qint64(0) << "0-Minute";
    QTest::newRow("no grouping") << qint64(1440 * 1500) << "1500-Day";
}

void tst_CodexUsage::durationLabel()
{
    QFETCH(qint64, minutes);
    QFETCH(QString, expected);
    QCOMPARE(windowDurationLabel(minutes), expected);
}

// Zero means an optional sign, then zero digits, optionally a point followed by more zeros, with
// surrounding whitespace ignored. "0.", ".0", comma decimals and blank text are not zero.
void tst_CodexUsage::zeroBalance_data()
{
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("zero");

    for (const char *text : {"0", "00", "+0", "-0.0", "0.000", " +0.00 \n"})
        QTest::newRow(text) << QString::fromLatin1(text) << true;
    for (const char *text : {"0.01", "0.", ".0", "0,00", "", "  ", "12.5"})
        QTest::newRow(qPrintable(QStringLiteral("not [%1]").arg(QLatin1String(text)))) << QString::fromLatin1(text) << false;
}

void tst_CodexUsage::zeroBalance()
{
    QFETCH(QString, balance);
    QFETCH(bool, zero);
    QCOMPARE(isZeroCreditBalance(balance), zero);
}

// There is no status only when no credits object exists. Unlimited wins over any balance. A
// balance is shown untrimmed before " credits", and a zero balance or no credits reads "No extra
// credits".
void tst_CodexUsage::creditStatus_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("hasCredits");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("shown"); // empty: no status

    QTest::newRow("no credits object") << false << false << false << "" << "";
    QTest::newRow("unlimited wins") << true << false << true << "5" << "Unlimited credits";
    QTest::newRow("balance") << true << true << false << "12.5" << "12.5 credits";
    QTest::newRow("balance kept untrimmed") << true << true << false << " 7 " << " 7  credits";
    QTest::newRow("zero balance") << true << true << false << "+0.00" << "No extra credits";
    QTest::newRow("0.00") << true << true << false << "0.00" << "No extra credits";
    QTest::newRow("both false") << true << false << false << "40" << "No extra credits";
}

void tst_CodexUsage::creditStatus()
{
    QFETCH(bool, present);
    QFETCH(bool, hasCredits);
    QFETCH(bool, unlimited);
    QFETCH(QString, balance);
    QFETCH(QString, shown);

    std::optional<CodexUsageCredits> credits;
    if (present)
        credits = CodexUsageCredits{hasCredits, unlimited, balance};
    const std::optional<CodexCreditStatus> status = codexCreditStatus(credits);
    // An empty expected text stands for no status.
    QCOMPARE(status.has_value(), !shown.isEmpty());
    if (status)
        QCOMPARE(status->displayText(), shown);
}

// Each row lists windows in their expected order. Kind ranks first: rate limit, code review,
// additional, then anything else. Then comes the name, ignoring case and surrounding spaces, then
// the slot (primary, secondary, tertiary), then the shorter length, then the id.
void tst_CodexUsage::order_data()
{
    QTest::addColumn<QList<CodexBlockUsageWindow>>("expected");

    QTest::newRow("kinds") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:secondary"), QStringLiteral("Zeta")),
        window(QStringLiteral("code_review_rate_limit:primary"), QStringLiteral("Alpha")),
        window(QStringLiteral("additional_rate_limit:x:primary"), QStringLiteral("Alpha")),
        // Both rank last: an identifier without its colon is no rate-limit window.
        window(QStringLiteral("other:primary"), QStringLiteral("Alpha")),
        window(QStringLiteral("rate_limit"), QStringLiteral("Alpha")),
    };
    QTest::newRow("blank names sort by identifier") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:primary")),
        window(QStringLiteral("rate_limit:secondary")),
    };
    QTest::newRow("names ignore case") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:secondary"), QStringLiteral("alpha")),
        window(QStringLiteral("rate_limit:primary"), QStringLiteral("Beta")),
    };
    QTest::newRow("same name by slot") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:primary"), QStringLiteral("Codex")),
        window(QStringLiteral("rate_limit:secondary"), QStringLiteral(" Codex ")),
        window(QStringLiteral("rate_limit:a:tertiary"), QStringLiteral("Codex")),
    };
    QTest::newRow("same name and slot by length") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:b:primary"), QStringLiteral("Codex"), 300),
        window(QStringLiteral("rate_limit:a:primary"), QStringLiteral("Codex"), 10080),
    };
    QTest::newRow("then identifier") << QList<CodexBlockUsageWindow>{
        window(QStringLiteral("rate_limit:a:primary"), QStringLiteral("Codex"), 300),
        window(QStringLiteral("rate_limit:b:primary"), QStringLiteral("Codex"), 300),
    };
}

void tst_CodexUsage::order()
{
    QFETCH(QList<CodexBlockUsageWindow>, expected);
    // Starts from the reversed list and tries each rotation, so the sort sees several input orders
    // and must reach the same result from each.
    for (int shift = 0; shift < expected.size(); ++shift) {
        QList<CodexBlockUsageWindow> shuffled = expected;
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + shift, shuffled.end());
        std::sort(shuffled.begin(), shuffled.end(), codexWindowPrecedes);
        QCOMPARE(shuffled, expected);
    }
}

// std::sort needs a predicate that never ranks a value before itself. The rank helpers are also
// pinned at edge cases: a bare "rate_limit" ranks 3 like an unknown kind, a trailing colon still
// reads as primary (0), and colons alone rank 2.
void tst_CodexUsage::equalWindowsDoNotPrecedeEachOther()
{
    const CodexBlockUsageWindow a = window(QStringLiteral("rate_limit:primary"), QStringLiteral("Codex"));
    QVERIFY(!codexWindowPrecedes(a, a));
    QCOMPARE(codexWindowKindRank(QStringLiteral("rate_limit")), 3);
    QCOMPARE(codexWindowSlotRank(QStringLiteral("rate_limit:primary:")), 0);
    QCOMPARE(codexWindowSlotRank(QStringLiteral(":::")), 2);
}

QTEST_GUILESS_MAIN(tst_CodexUsage)
#include "tst_CodexUsage.moc"
