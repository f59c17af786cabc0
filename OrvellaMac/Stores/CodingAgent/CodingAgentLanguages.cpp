/*
 * Shapes per-language counts for two charts. barItems keeps the eight largest, each with a
 * percent-and-count label and a length relative to the largest. slices keeps the five largest and
 * folds the rest into one "Other" slice. Both sort by count, descending, and keep the incoming
 * order among equal counts.
 */
#include "CodingAgentLanguages.h"

#include <QCoreApplication>

#include <algorithm>

namespace CodingAgentLanguages {

QList<Language> sortByCount(QList<Language> languages)
{
    std::stable_sort(languages.begin(), languages.end(),
                     [](const Language &a, const Language &b) { return a.count() > b.count(); });
    return languages;
}

QList<Bar> barItems(const QList<Language> &languages, const QLocale &numbers)
{
    const QList<Language> kept = sortByCount(languages).mid(0, 8);
    qint64 largest = 0;
    for (const Language &language : kept)
        largest = std::max(largest, language.count());

    QLocale grouped = numbers;
    // Clearing OmitGroupSeparator makes counts show group separators, such as "12,345", even when
    // the caller's locale omits them.
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    QList<Bar> bars;
    for (const Language &language : kept) {
        // Values above 1 are taken as already in percent, others as fractions: 0.42 and 42 both
        // show "42%", and exactly 1 shows "100%".
        const double share = language.percentage() > 1 ? language.percentage() : language.percentage() * 100;
        const QString valueText = QString::asprintf("%.0f%%", share) + QStringLiteral(" \u00B7 ")
                                  + grouped.toString(language.count());
        // Bars are scaled to the largest kept count, so the top bar has fraction 1. When every
        // count is zero, every fraction is 0.
        const double fraction = largest >= 1 ? double(language.count()) / double(largest) : 0;
        bars.append(Bar{language.language(), language.language(), valueText, fraction});
    }
    return bars;
}

QList<Slice> slices(const QList<Language> &languages)
{
    const QList<Language> sorted = sortByCount(languages);
    QList<Slice> result;
    qint64 rest = 0;
    for (qsizetype index = 0; index < sorted.size(); ++index) {
        const Language &language = sorted.at(index);
        if (index < 5)
            result.append(Slice{language.language(), language.language(), double(language.count()), false});
        else
            rest += language.count();
    }
    // The "Other" slice is added only when the folded counts sum to at least 1.
    if (rest >= 1) {
        const QString other = QCoreApplication::translate("CodingAgentLanguages", "Other");
        result.append(Slice{QStringLiteral("other"), other, double(rest), true});
    }
    return result;
}

} // namespace CodingAgentLanguages
