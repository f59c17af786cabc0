/*
 * Builds the refresh status texts and the staleness rule. subtitle joins an optional leading text
 * with "Updating…" or "Updated <time>". refreshToolTip puts the command and its shortcut before
 * that status. shouldRefreshOnActivation compares the data's age with kStaleAgeSeconds.
 */
#include "RefreshStatus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>

namespace {
struct RefreshStatusText
{
    // Q_DECLARE_TR_FUNCTIONS gives a tr() in the "RefreshStatus" translation context without
    // needing a QObject.
    Q_DECLARE_TR_FUNCTIONS(RefreshStatus)
};

// The locale's short time without seconds: some locales (the C locale among them) write
// seconds in their short form, and the status shows hour and minute only.
QString hourAndMinute(const QTime &time, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Drops a seconds or fractional field together with the one separator before it. For example
    // "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP" becomes "h:mm AP"; trimmed() then removes any
    // space left at the ends.
    format.remove(QRegularExpression(QStringLiteral("[^A-Za-z']?[sz]+")));
    return locale.toString(time, format.trimmed());
}
} // namespace

QString RefreshStatus::subtitle(const std::optional<QString> &leadingText, const std::optional<QDateTime> &lastUpdated,
                                bool isRefreshing, const QLocale &locale)
{
    std::optional<QString> status;
    if (isRefreshing)
        status = RefreshStatusText::tr("Updating…");
    else if (lastUpdated)
        status = RefreshStatusText::tr("Updated %1").arg(hourAndMinute(lastUpdated->toLocalTime().time(), locale));
    if (leadingText && status)
        return RefreshStatusText::tr("%1 · %2").arg(*leadingText, *status);
    if (leadingText)
        return *leadingText;
    // With neither a leading text nor a status, the result is an empty QString.
    return status.value_or(QString());
}

QString RefreshStatus::refreshToolTip(const std::optional<QDateTime> &lastUpdated, bool busy, const QLocale &locale)
{
    // NativeText writes the shortcut the way the platform shows it.
    const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText);
    const QString command = RefreshStatusText::tr("Refresh (%1)").arg(shortcut);
    if (!lastUpdated)
        return command;
    // busy stands in for isRefreshing, so the tooltip reads "Updating…" during a run, but only
    // once a date is known.
    return RefreshStatusText::tr("%1 · %2").arg(command, subtitle(std::nullopt, lastUpdated, busy, locale));
}

bool RefreshStatus::shouldRefreshOnActivation(bool becameActive, bool refreshesOnActivation, bool reducedResourceUsage,
                                              const std::optional<QDateTime> &lastUpdated, const QDateTime &now)
{
    // Data with no date has never loaded, so activation does not refresh it.
    if (!becameActive || !refreshesOnActivation || reducedResourceUsage || !lastUpdated)
        return false;
    // The age is strict: 300000 ms old is not stale and 300001 ms is. A lastUpdated later than now
    // gives a negative age and never refreshes.
    return lastUpdated->msecsTo(now) > kStaleAgeSeconds * 1000;
}
