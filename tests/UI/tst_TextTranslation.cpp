/*
 * Checks that user-facing texts come back in English with no translator installed and come back
 * translated once PseudoTranslator is installed. Each data row names a producer in texts() and
 * gives its English and wrapped outputs. translates looks the producer up by the row's tag,
 * compares its English text, installs the translator and compares again. A scope guard takes the
 * translator out when the slot returns, so each row starts in English.
 */
#include "PseudoTranslator.h"

#include "Core/ByteCountFormat.h"
#include "Core/ErrorMessages.h"
#include "Core/TransportError.h"
#include "Services/NetworkError.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "Stores/CodingAgent/CodexUsage.h"
#include "Stores/LocalSetup/LocalSetupTypes.h"
#include "Stores/Profiles/EmbedBadge.h"
#include "Stores/ShellAliases/ShellAliasesView.h"
#include "UI/BadgeText.h"
#include "UI/RefreshStatus.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>

// A namespace of its own: the test compiles as one with others of its batch.
namespace TextTranslationTests {

using Text = std::function<QString()>;

// The texts by row name: a table of values, with the code that makes each text here.
const QHash<QString, Text> &texts()
{
    // The table is built once, on first use. Its keys must match the data-row names exactly,
    // because translates finds each producer by the current data tag, and a row with no entry
    // fails there.
    static const QHash<QString, Text> table{
        {QStringLiteral("updating"),
         [] { return RefreshStatus::subtitle(std::nullopt, std::nullopt, true); }},
        {QStringLiteral("timed out"),
         [] { return urlErrorMessage(TransportError(QNetworkReply::TimeoutError, QStringLiteral("raw"))); }},
        {QStringLiteral("generic error"), [] { return genericErrorMessage(); }},
        {QStringLiteral("server error"), [] { return NetworkError::serverError(502).errorDescription(); }},
        {QStringLiteral("no data"), [] { return NetworkError::noData().errorDescription(); }},
        {QStringLiteral("installer failed"), [] { return LocalSetupFailure::installerFailed(3).message(); }},
        {QStringLiteral("step title"), [] { return LocalSetup::stepTitle(LocalSetup::StepID::daemon); }},
        {QStringLiteral("one alias"), [] { return ShellAliasesView::subtitle(1); }},
        {QStringLiteral("many aliases"), [] { return ShellAliasesView::subtitle(3); }},
        {QStringLiteral("window length"), [] { return windowDurationLabel(300); }},
        {QStringLiteral("badge kind"), [] { return EmbedBadges::title(EmbedBadgeKind::rank); }},
        {QStringLiteral("few bytes"), [] { return formatFileByteCount(5, QLocale(QLocale::English)); }},
        {QStringLiteral("trend spoken"), [] { return BadgeText::trendAccessibilityLabel(-0.13, QLocale(QLocale::English)); }},
        {QStringLiteral("role"), [] { return BadgeText::role(QStringLiteral("admin")).title; }},
        {QStringLiteral("plan feature"), [] { return PlanFeatures::title(PlanFeature::webhookSupport); }},
        {QStringLiteral("plan tagline"), [] { return StripePlans::tagline(StripePlan::free); }},
    };
    return table;
}

QString wrapped(const QString &text)
{
    // wrapped("Admin") gives PseudoTranslator's open marker, then "Admin", then its close marker,
    // which is what the translator is expected to return for that text.
    return PseudoTranslator::open + text + PseudoTranslator::close;
}

} // namespace TextTranslationTests

// The texts that formatters, error types and enum names hand to the screens are looked up in
// the translation each time they are made.
class tst_TextTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translates_data();
    void translates();
};

void tst_TextTranslation::translates_data()
{
    using TextTranslationTests::wrapped;
    // The text each producer returns before any translator is installed.
    QTest::addColumn<QString>("english");
    // The translation's text once its placeholders are filled: a count decides a plural form
    // only in the translation, so it shows inside the wrapping.
    QTest::addColumn<QString>("translated");

    QTest::newRow("updating") << "Updating…" << wrapped("Updating…");
    QTest::newRow("timed out") << "The request timed out. Please try again."
                               << wrapped("The request timed out. Please try again.");
    QTest::newRow("generic error") << "Something went wrong. Please try again."
                                   << wrapped("Something went wrong. Please try again.");
    QTest::newRow("server error") << "Server error (502)" << wrapped("Server error (502)");
    QTest::newRow("no data") << "No data received from server." << wrapped("No data received from server.");
    QTest::newRow("installer failed") << "The installer stopped with exit code 3."
                                      << wrapped("The installer stopped with exit code 3.");
    QTest::newRow("step title") << "Start the background daemon" << wrapped("Start the background daemon");
    QTest::newRow("one alias") << "1 alias" << wrapped("1 alias");
    // The counts 1 and 3 pick the singular and plural forms, "1 alias" and "3 aliases".
    QTest::newRow("many aliases") << "3 aliases" << wrapped("3 aliases");
    // 300 is expected to come out as "5-Hour".
    QTest::newRow("window length") << "5-Hour" << wrapped("5-Hour");
    QTest::newRow("badge kind") << "Global Rank" << wrapped("Global Rank");
    QTest::newRow("few bytes") << "5 bytes" << wrapped("5 bytes");
    QTest::newRow("trend spoken") << "Down 13%" << wrapped("Down 13%");
    QTest::newRow("role") << "Admin" << wrapped("Admin");
    QTest::newRow("plan feature") << "Webhooks" << wrapped("Webhooks");
    QTest::newRow("plan tagline") << "Record everything for free, with dashboards for the last 30 days"
                                  << wrapped("Record everything for free, with dashboards for the last 30 days");
}

void tst_TextTranslation::translates()
{
    using namespace TextTranslationTests;
    QFETCH(QString, english);
    QFETCH(QString, translated);
    // The current data tag is the row name, which is also the key into texts().
    const Text text = texts().value(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(text);
    // The English check runs first, so the producer is called before and after the translator goes
    // in, and a text kept from the first call would fail the second check.
    QCOMPARE(text(), english);

    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The guard is declared after the translator, so the translator is removed before it is
    // destroyed, even when a failed QCOMPARE returns from the slot early.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(text(), translated);
}

// Only strings are compared, so a QCoreApplication without widgets is enough.
QTEST_GUILESS_MAIN(tst_TextTranslation)
#include "tst_TextTranslation.moc"
