#include "RefreshStatus.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("RefreshStatus", text);
}
} // namespace

QString RefreshStatus::subtitle(const std::optional<QString> &leadingText, const std::optional<QDateTime> &lastUpdated,
                                bool isRefreshing, const QLocale &locale)
{
    std::optional<QString> status;
    if (isRefreshing)
        status = tr("Updating…");
    else if (lastUpdated)
        status = tr("Updated %1").arg(locale.toString(lastUpdated->toLocalTime().time(), QLocale::ShortFormat));
    if (leadingText && status)
        return tr("%1 · %2").arg(*leadingText, *status);
    if (leadingText)
        return *leadingText;
    return status.value_or(QString());
}

QString RefreshStatus::refreshToolTip(const std::optional<QDateTime> &lastUpdated, bool busy, const QLocale &locale)
{
    const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText);
    const QString command = tr("Refresh (%1)").arg(shortcut);
    if (!lastUpdated)
        return command;
    return tr("%1 · %2").arg(command, subtitle(std::nullopt, lastUpdated, busy, locale));
}

bool RefreshStatus::shouldRefreshOnActivation(bool becameActive, bool refreshesOnActivation, bool reducedResourceUsage,
                                              const std::optional<QDateTime> &lastUpdated, const QDateTime &now)
{
    if (!becameActive || !refreshesOnActivation || reducedResourceUsage || !lastUpdated)
        return false;
    return lastUpdated->msecsTo(now) > kStaleAgeSeconds * 1000;
}
