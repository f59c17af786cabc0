#include "LocalDay.h"

#include "Core/Narrowing.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <vector>

namespace {

// At most the first `count` characters (grapheme clusters) of the text.
QString leadingCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

// A decimal integer: an optional sign, then ASCII digits only, within 64 bits.
std::optional<qint64> decimalInteger(const QString &piece)
{
    const qsizetype digitsStart = (piece.startsWith(u'+') || piece.startsWith(u'-')) ? 1 : 0;
    if (piece.size() == digitsStart)
        return std::nullopt;
    for (qsizetype i = digitsStart; i < piece.size(); ++i) {
        if (piece.at(i) < u'0' || piece.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

LocalDay LocalDay::fromDate(const QDateTime &moment, const QTimeZone &timeZone)
{
    // An invalid moment gives no components, which count as 0.
    const QDate date = moment.toTimeZone(timeZone).date();
    return {date.year(), date.month(), date.day()};
}

std::optional<LocalDay> LocalDay::fromString(const QString &key)
{
    const QStringList pieces = leadingCharacters(key, 10).split(u'-', Qt::SkipEmptyParts);
    std::vector<qint64> numbers;
    for (const QString &piece : pieces) {
        if (const auto number = decimalInteger(piece))
            numbers.push_back(*number);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    return LocalDay{numbers[0], numbers[1], numbers[2]};
}

std::optional<QDateTime> LocalDay::startDate(const QTimeZone &timeZone) const
{
    const auto y = narrowChecked<int>(year);
    const auto m = narrowChecked<int>(month);
    const auto d = narrowChecked<int>(day);
    if (!y || !m || !d)
        return std::nullopt;
    const QDate date(*y, *m, *d);
    if (!date.isValid())
        return std::nullopt;
    // The first moment of the day, also where midnight falls into a daylight-saving gap.
    const QDateTime start = date.startOfDay(timeZone);
    if (!start.isValid())
        return std::nullopt;
    return start;
}
