/*
 * Pure text helpers for the badges, with no state. They cover role titles, trend arrows with their
 * spoken labels, and a model's shown name. Role matching is case-insensitive, and every
 * user-facing word goes through QCoreApplication::translate.
 */
#include "UI/BadgeText.h"

#include "UI/Formatters.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace BadgeText {

Role role(const QString &role)
{
    // Neutrality is decided before any return, so every branch carries it. "MEMBER" and "member"
    // both come out neutral.
    const QString lower = role.toLower();
    const bool neutral = lower == QLatin1String("member");
    if (lower == QLatin1String("owner"))
        return {QCoreApplication::translate("RoleBadge", "Owner"), neutral};
    if (lower == QLatin1String("admin"))
        return {QCoreApplication::translate("RoleBadge", "Admin"), neutral};
    if (neutral)
        return {QCoreApplication::translate("RoleBadge", "Member"), neutral};
    if (lower == QLatin1String("lead"))
        return {QCoreApplication::translate("RoleBadge", "Lead"), neutral};
    // An unknown role is title-cased, with any character that is not a letter or digit starting a
    // new word. So "site_reliability engineer" becomes "Site_Reliability Engineer", and an empty
    // role becomes an empty, non-neutral title.
    QString title = lower;
    bool startOfWord = true;
    for (QChar &c : title) {
        if (startOfWord && c.isLetterOrNumber())
            c = c.toUpper();
        startOfWord = !c.isLetterOrNumber();
    }
    return {title, neutral};
}

QString trend(double change, const QLocale &locale)
{
    // Zero counts as a rise. The sign chooses only the arrow, and the number is the magnitude.
    const QString arrow = change >= 0 ? QStringLiteral("↑") : QStringLiteral("↓");
    return arrow + QLatin1Char(' ') + formatWholePercent(std::fabs(change), locale);
}

QString trendAccessibilityLabel(double change, const QLocale &locale)
{
    const QString percent = formatWholePercent(std::fabs(change), locale);
    return change >= 0 ? QCoreApplication::translate("TrendText", "Up %1").arg(percent)
                       : QCoreApplication::translate("TrendText", "Down %1").arg(percent);
}

QString modelName(const QString &name, bool showsProvider)
{
    if (showsProvider)
        return name;
    // "provider/model-x" shows "model-x". A name that ends in "/" shows nothing, and a name
    // without "/" is shown whole.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : name.mid(slash + 1);
}

} // namespace BadgeText
