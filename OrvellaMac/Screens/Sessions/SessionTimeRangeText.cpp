#include "SessionTimeRangeText.h"

#include "UI/Formatters.h"

SessionTimeRangeText::SessionTimeRangeText(const QDateTime &start, const QDateTime &end, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("sessionTimeRange"));
    setTextFormat(Qt::PlainText);
    setText(text(start, end, locale()));
}

namespace {

// The locale's short time without seconds.
QString shortTime(const QTime &time, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}

} // namespace

QString SessionTimeRangeText::text(const QDateTime &start, const QDateTime &end, const QLocale &locale)
{
    const QDateTime localStart = start.toLocalTime();
    const QDateTime localEnd = end.toLocalTime();
    const QString startText = formatDateSkeleton(localStart, "MMMd", locale) + QStringLiteral(", ")
                              + shortTime(localStart.time(), locale);
    QString endText = shortTime(localEnd.time(), locale);
    if (localStart.date() != localEnd.date())
        endText = formatDateSkeleton(localEnd, "MMMd", locale) + QStringLiteral(", ") + endText;
    return tr("%1 – %2").arg(startText, endText);
}

#include "moc_SessionTimeRangeText.cpp"
