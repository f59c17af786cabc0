#pragma once

#include "StatusBadge.h"
#include "UI/AgentBrand.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

// The typed values a table cell shows, each drawn the same way in every table. Models return a
// TableCellValue under TableCellRole; TableCellDelegate paints it, so no widget is made per row.

struct TimestampCell
{
    enum class Style { DateTime, Date };
    std::optional<QDateTime> date;
    Style style = Style::DateTime;
    QString placeholder = QStringLiteral("—");
};
struct MonoTextCell { QString text; };
struct PathCell { QString path; };
struct DurationCell { qint64 seconds = 0; };
struct NumberCell { qint64 value = 0; bool isCompact = false; };
struct CostCell { double usd = 0; };
struct CountryFlagCell { std::optional<QString> countryCode; };
struct AgentCell { std::optional<AgentBrand> brand; std::optional<QString> name; };
struct UserCell
{
    QString name;
    std::optional<QUrl> avatarURL;
    bool isKestrove = false;
    bool isAnonymous = false;
    bool isCurrentUser = false;
    std::optional<StatusBadge::Kind> badge;
};
struct StatusBadgeCell { StatusBadge::Kind kind = StatusBadge::Kind::Active; };

using TableCellValue = std::variant<TimestampCell, MonoTextCell, PathCell, DurationCell, NumberCell, CostCell,
                                    CountryFlagCell, AgentCell, UserCell, StatusBadgeCell>;
Q_DECLARE_METATYPE(TableCellValue)

namespace TableCells {

// The item role under which models hand a TableCellValue to the delegate.
inline constexpr int TableCellRole = Qt::UserRole + 0x7C0;

enum class Tone { Primary, Secondary, Tertiary };

// What a cell draws, worked out when it is drawn.
struct Presentation
{
    QString text;
    QString toolTip; // empty: none
    Tone tone = Tone::Primary;
    bool monospaced = false;
    Qt::TextElideMode elide = Qt::ElideRight;
    QString leadingText; // a flag before the text
    std::optional<AgentBrand> brand; // a brand mark before the text
    QStringList badges; // capsules after the text ("You", a status)
    bool showsAvatar = false;
    bool showsStar = false;

    bool operator==(const Presentation &) const = default;
};

// How much of a presentation is worked out: all of it, or what drawing the cell needs (a
// timestamp's tooltip, a relative date, is left out; a drawn presentation's tooltip is not read).
enum class Detail { Full, Drawn };

// A timestamp as month, day, (time,) and the year unless it is the current one.
QString timestampText(const QDateTime &date, TimestampCell::Style style, const QDateTime &now, const QLocale &locale);
// `now` is read by timestamps only (the year rule, the relative tooltip).
Presentation present(const TableCellValue &value, const QDateTime &now, const QLocale &locale = QLocale(),
                     Detail detail = Detail::Full);

} // namespace TableCells
