/*
 * Converts a fetched usage block into plain values and holds the rules views use to show them: the
 * credit badge state, the order of rate-limit windows and their labels. codexWindowPrecedes ranks
 * windows by identifier prefix, then lowercased display name, then slot suffix, then duration,
 * then identifier. codexWindowLabel and windowDurationLabel build the two halves of each window's
 * label.
 */
#include "CodexUsage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

struct CodexUsageText
{
    Q_DECLARE_TR_FUNCTIONS(CodexUsage)
};

QStringList limitIdParts(const QString &limitId)
{
    // Empty parts are dropped, so "rate_limit::primary" gives two parts and ":" gives none.
    return limitId.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString capitalizedWords(const QString &text)
{
    // Splitting is on single spaces, so runs of spaces keep empty words. Each word is title-cased:
    // "GPT 5" becomes "Gpt 5".
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words)
        word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

} // namespace

CodexBlockUsage::CodexBlockUsage(const Generated &usage)
    : plan(usage.plan())
    , updatedAt(usage.updatedAt())
{
    // Windows keep the order in which they were sent; sorting is left to the views.
    for (const auto &window : usage.windows()) {
        windows.append(CodexBlockUsageWindow{window.limitId(), window.limitName(), window.usagePercentage(),
                                             window.resetsAt(), window.windowDurationMinutes()});
    }
    // A block without credits leaves credits empty, which codexCreditStatus turns into no badge at
    // all rather than None.
    if (const auto sent = usage.credits())
        credits = CodexUsageCredits{sent->hasCredits(), sent->unlimited(), sent->balance()};
}

QString CodexCreditStatus::displayText() const
{
    switch (kind) {
    case Kind::Balance:
        return CodexUsageText::tr("%1 credits").arg(balance);
    case Kind::Unlimited:
        return CodexUsageText::tr("Unlimited credits");
    case Kind::None:
        break;
    }
    // Both None and any value outside the enum end here.
    return CodexUsageText::tr("No extra credits");
}

std::optional<CodexCreditStatus> codexCreditStatus(const std::optional<CodexUsageCredits> &credits)
{
    if (!credits)
        return std::nullopt;
    // Unlimited wins over the other fields. A zero balance such as "0.00" reads as None even when
    // hasCredits is set.
    if (credits->unlimited)
        return CodexCreditStatus::unlimited();
    if (credits->hasCredits && !isZeroCreditBalance(credits->balance))
        return CodexCreditStatus::makeBalance(credits->balance);
    return CodexCreditStatus::none();
}

bool isZeroCreditBalance(const QString &balance)
{
    // Matches an optional sign, one or more zeros and an optional fraction of zeros. "0.", ".0"
    // and blank text don't match, so they count as non-zero.
    static const QRegularExpression zero(QStringLiteral("^[+-]?0+(?:\\.0+)?$"));
    return zero.match(balance.trimmed()).hasMatch();
}

int codexWindowKindRank(const QString &limitId)
{
    // Each prefix includes the colon, so a bare "rate_limit" with no slot falls to rank 3.
    if (limitId.startsWith(QLatin1String("rate_limit:")))
        return 0;
    if (limitId.startsWith(QLatin1String("code_review_rate_limit:")))
        return 1;
    if (limitId.startsWith(QLatin1String("additional_rate_limit:")))
        return 2;
    return 3;
}

QString codexWindowDisplayName(const CodexBlockUsageWindow &window)
{
    const QString name = window.limitName.trimmed();
    return name.isEmpty() ? window.limitId : name;
}

int codexWindowSlotRank(const QString &limitId)
{
    const QStringList parts = limitIdParts(limitId);
    if (parts.isEmpty())
        return 2;
    if (parts.last() == QLatin1String("primary"))
        return 0;
    if (parts.last() == QLatin1String("secondary"))
        return 1;
    return 2;
}

bool codexWindowPrecedes(const CodexBlockUsageWindow &a, const CodexBlockUsageWindow &b)
{
    const int kindA = codexWindowKindRank(a.limitId);
    const int kindB = codexWindowKindRank(b.limitId);
    if (kindA != kindB)
        return kindA < kindB;

    // C-locale lowering gives the same order in every user locale. NFC makes precomposed and
    // decomposed accents equal before the code-point comparison.
    static const QLocale posix(QLocale::C);
    const QString nameA = posix.toLower(codexWindowDisplayName(a)).normalized(QString::NormalizationForm_C);
    const QString nameB = posix.toLower(codexWindowDisplayName(b)).normalized(QString::NormalizationForm_C);
    if (nameA != nameB)
        return nameA.toUcs4() < nameB.toUcs4();

    const int slotA = codexWindowSlotRank(a.limitId);
    const int slotB = codexWindowSlotRank(b.limitId);
    if (slotA != slotB)
        return slotA < slotB;
    if (a.windowDurationMinutes != b.windowDurationMinutes)
        return a.windowDurationMinutes < b.windowDurationMinutes;
    // The final tie-break on the identifier makes the order strict for any two distinct
    // identifiers.
    return a.limitId < b.limitId;
}

QString codexWindowLabel(const CodexBlockUsageWindow &window)
{
    const QString name = window.limitName.trimmed();
    if (!name.isEmpty())
        return name;

    const QStringList parts = limitIdParts(window.limitId);
    const QString first = parts.isEmpty() ? window.limitId : parts.first();
    if (first == QLatin1String("rate_limit"))
        return CodexUsageText::tr("Rate Limit");
    if (first == QLatin1String("code_review_rate_limit"))
        return CodexUsageText::tr("Code Review");
    // For "additional_rate_limit:gpt-5-codex-mini" the second part is used. Its dashes become
    // spaces and its words are capitalized, giving "Gpt 5 Codex Mini".
    QString base = first == QLatin1String("additional_rate_limit") && parts.size() > 1 ? parts.at(1) : first;
    base.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    return capitalizedWords(base);
}

QString windowDurationLabel(qint64 minutes)
{
    // The largest whole unit wins: 10080 gives "7-Day", 300 gives "5-Hour" and 90 gives
    // "90-Minute". Zero and negative values fall through to minutes.
    if (minutes >= 1440 && minutes % 1440 == 0)
        return CodexUsageText::tr("%1-Day").arg(QString::number(minutes / 1440));
    if (minutes >= 60 && minutes % 60 == 0)
        return CodexUsageText::tr("%1-Hour").arg(QString::number(minutes / 60));
    return CodexUsageText::tr("%1-Minute").arg(QString::number(minutes));
}
