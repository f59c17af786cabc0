/*
 * A plain-text label that shows a session's local-time range; its text is worked out once, when
 * the label is built.
 */
#include "SessionTimeRangeText.h"

#include "Core/DateTimeFormat.h"

SessionTimeRangeText::SessionTimeRangeText(const QDateTime &start, const QDateTime &end, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("sessionTimeRange"));
    setTextFormat(Qt::PlainText);
    // Uses the widget's own locale rather than the default, so a locale set on the parent widget
    // applies to the formatting.
    setText(text(start, end, locale()));
}

QString SessionTimeRangeText::text(const QDateTime &start, const QDateTime &end, const QLocale &locale)
{
    // Both ends are converted before their dates are compared, so the same-day test follows the
    // local calendar rather than UTC.
    const QDateTime localStart = start.toLocalTime();
    const QDateTime localEnd = end.toLocalTime();
    using namespace DateTimeFormat;
    const QString startText = format(localStart, Kind::monthDayTime, locale);
    const QString endText = localStart.date() != localEnd.date() ? format(localEnd, Kind::monthDayTime, locale)
                                                                  : formatTime(localEnd, Time::minutes, locale);
    return tr("%1 – %2").arg(startText, endText);
}

#include "moc_SessionTimeRangeText.cpp"
