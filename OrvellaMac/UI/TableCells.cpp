/*
 * Turns each alternative of TableCellValue into a Presentation, which TableCellDelegate lays out
 * and paints. present() dispatches with std::visit over one lambda per alternative. Each lambda
 * fills only the fields its cell needs: text, tooltip, tone, font, elision, a leading flag or
 * brand mark, avatar, star, or capsule titles. Only the timestamp case reads `now` and `detail`.
 */
#include "TableCells.h"

#include "Core/DateTimeFormat.h"
#include "Core/Overloaded.h"

#include "UI/Formatters.h"

#include <QCoreApplication>

namespace {

// Gives the lambdas a tr() with "TableCells" as its translation context, since TableCells is a
// namespace and not a class.
struct TableCellsText
{
    Q_DECLARE_TR_FUNCTIONS(TableCells)
};
} // namespace

// Formats in local time; Date style drops the time, and `now` is passed on for the year rule.
QString TableCells::timestampText(const QDateTime &date, TimestampCell::Style style, const QDateTime &now,
                                  const QLocale &locale)
{
    const bool withTime = style == TimestampCell::Style::DateTime;
    return DateTimeFormat::format(date.toLocalTime(),
                                  withTime ? DateTimeFormat::Kind::shortDateTime : DateTimeFormat::Kind::shortDate, locale, now);
}

TableCells::Presentation TableCells::present(const TableCellValue &value, const QDateTime &now, const QLocale &locale,
                                             Detail detail)
{
    // std::visit needs a lambda for every alternative, so adding a cell type without one here
    // fails to compile.
    Presentation presentation = std::visit(
        Overloaded{
            [&](const TimestampCell &cell) {
                // With no date, the placeholder (by default "—") is shown in the tertiary tone
                // with no tooltip.
                if (!cell.date)
                    return Presentation{cell.placeholder, {}, Tone::Tertiary};
                Presentation p{timestampText(*cell.date, cell.style, now, locale)};
                // The relative date is worked out only for Full detail, because drawing a cell
                // never reads its tooltip.
                if (detail == Detail::Full)
                    p.toolTip = formatRelativeDate(*cell.date, now, locale);
                return p;
            },
            [](const MonoTextCell &cell) {
                // The whole text doubles as the tooltip, since middle elision can hide any part of
                // it.
                Presentation p{cell.text, cell.text};
                p.monospaced = true;
                p.elide = Qt::ElideMiddle;
                return p;
            },
            [](const PathCell &cell) {
                // The abbreviated path is shown, with the full path as the tooltip; left elision
                // keeps the file's end visible.
                Presentation p{abbreviateHomePath(cell.path), cell.path};
                p.monospaced = true;
                p.elide = Qt::ElideLeft;
                return p;
            },
            [](const DurationCell &cell) { return Presentation{formatCompactDuration(cell.seconds)}; },
            [&](const NumberCell &cell) {
                // Groups digits by locale, for example 1234567 as "1,234,567" in English. A
                // compact cell shows the short form and puts the grouped number in the tooltip.
                const QString grouped = locale.toString(cell.value);
                return cell.isCompact ? Presentation{formatCompactCount(cell.value), grouped} : Presentation{grouped};
            },
            [](const CostCell &cell) { return Presentation{formatCostCentsUSD(cell.usd), formatCostUSD(cell.usd)}; },
            [](const CountryFlagCell &cell) {
                // A missing or empty code shows a tertiary dash. Otherwise the upper-cased code is
                // shown in the secondary tone, with the flag emoji drawn before it.
                if (!cell.countryCode || cell.countryCode->isEmpty())
                    return Presentation{QStringLiteral("—"), {}, Tone::Tertiary};
                Presentation p{cell.countryCode->toUpper(), {}, Tone::Secondary};
                p.leadingText = countryFlagEmoji(*cell.countryCode);
                return p;
            },
            [](const AgentCell &cell) {
                // An explicit name wins over the brand's display name; with neither, the text is
                // empty.
                Presentation p{cell.name.value_or(cell.brand ? AgentBrands::displayName(*cell.brand) : QString())};
                p.brand = cell.brand;
                return p;
            },
            [](const UserCell &cell) {
                // An anonymous user shows the translated "Anonymous" in the secondary tone and
                // never a star; an avatar always shows. Capsules run left to right in the order
                // they are appended here: the status, then "You".
                Presentation p{cell.isAnonymous ? TableCellsText::tr("Anonymous") : cell.name};
                p.tone = cell.isAnonymous ? Tone::Secondary : Tone::Primary;
                p.showsAvatar = true;
                p.showsStar = cell.isKestrove && !cell.isAnonymous;
                if (cell.badge)
                    p.badges.append(StatusBadge::title(*cell.badge));
                if (cell.isCurrentUser)
                    p.badges.append(TableCellsText::tr("You"));
                return p;
            },
            [](const StatusBadgeCell &cell) {
                // A status cell has empty text and a single capsule holding the status title.
                Presentation p;
                p.badges.append(StatusBadge::title(cell.kind));
                return p;
            },
        },
        value);
    return presentation;
}
