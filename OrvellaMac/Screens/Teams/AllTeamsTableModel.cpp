/*
 * Builds the all-teams table's four columns over TeamListItem rows and tags every row with its
 * team id under RowIdRole, so callers can find the team behind a row. The Name and Default columns
 * carry no display text of their own, while Members and Created format their cells through the
 * locale.
 */
#include "AllTeamsTableModel.h"

#include "Core/DateTimeFormat.h"
#include "UI/TableCells.h"

AllTeamsTableModel::AllTeamsTableModel(QObject *parent)
    : VectorTableModel<TeamListItem>("AllTeamsTableModel", columns(), parent)
{
    // Each row answers RowIdRole with the team id and an empty value for every other role.
    setRowRole([](const TeamListItem &team, int role) -> QVariant {
        return role == RowIdRole ? QVariant(team.id) : QVariant();
    });
}

std::vector<TableColumn<TeamListItem>> AllTeamsTableModel::columns()
{
    using Column = TableColumn<TeamListItem>;
    // The name and the default badge are cell widgets; the model gives their accessible text.
    Column name{QStringLiteral("name"), QT_TRANSLATE_NOOP("AllTeamsTableModel", "Name")};
    name.role = [](const TeamListItem &team, int role) {
        return role == Qt::AccessibleTextRole ? QVariant(team.name) : QVariant();
    };
    Column members{QStringLiteral("members"), QT_TRANSLATE_NOOP("AllTeamsTableModel", "Members"),
                   [](const TeamListItem &team) { return QVariant(QLocale().toString(team.memberCount)); },
                   Qt::AlignRight | Qt::AlignVCenter};
    // Besides the locale-formatted display text, the Members cell hands the table a NumberCell
    // through TableCellRole.
    members.role = [](const TeamListItem &team, int role) {
        return role == TableCells::TableCellRole
            ? QVariant::fromValue(TableCellValue(NumberCell{team.memberCount, false}))
            : QVariant();
    };
    Column created{QStringLiteral("created"), QT_TRANSLATE_NOOP("SharedVocabulary", "Created"),
                   [](const TeamListItem &team) {
                       // An invalid createdAt leaves the cell empty instead of formatting a bad
                       // date.
                       return team.createdAt.isValid() ? QVariant(createdText(team.createdAt)) : QVariant();
                   }};
    Column isDefault{QStringLiteral("default"), QT_TRANSLATE_NOOP("AllTeamsTableModel", "Default")};
    // The vector's order is the column order, the same order as the Column enum in the header.
    return {name, members, created, isDefault};
}

QString AllTeamsTableModel::createdText(const QDateTime &createdAt, const QLocale &locale)
{
    // A medium date in the given locale, which defaults to the system one.
    return DateTimeFormat::format(createdAt, DateTimeFormat::Kind::mediumDate, locale);
}
