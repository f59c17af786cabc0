/*
 * Describes the projects table as six columns over ProjectEdgeData and adds two row-level roles:
 * the project id and the row's share of sessions. Each column pairs a key and translatable title
 * with lambdas over a row; some also give an alignment, a raw value beside the display text, or a
 * per-role hook for an icon or a typed cell. setRows stores the largest session count, which the
 * share is measured against, before it replaces the rows.
 */
#include "ProjectsTableModel.h"

#include "UI/Formatters.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"

#include <QGuiApplication>

namespace {

using Project = ProjectEdgeData;

// Wraps a typed cell (path or timestamp) in a QVariant so that TableCellRole can carry it.
QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

} // namespace

// The list order matches the Column enum (project, path, host, sessions, firstActive, lastActive),
// so keep both in the same order.
std::vector<TableColumn<ProjectEdgeData>> ProjectsTableModel::columns()
{
    return {
        {QStringLiteral("project"), QT_TRANSLATE_NOOP("SharedVocabulary", "Project"),
         [](const Project &row) { return QVariant(row.name()); }, {}, {}, {},
         [](const Project &, int role) {
             // Every role but DecorationRole gets an empty QVariant from this hook.
             if (role != Qt::DecorationRole)
                 return QVariant();
             // The folder icon is tinted with the palette's amber accent, read from the
             // application palette at call time.
             return QVariant(SymbolIcon::icon(QStringLiteral("folder.fill"),
                                              Palette::color(Palette::accentAmber, QGuiApplication::palette())));
         }},
        {QStringLiteral("path"), QT_TRANSLATE_NOOP("ProjectsTableModel", "Path"),
         [](const Project &row) { return QVariant(abbreviateHomePath(row.pwd)); }, {}, {}, {},
         [](const Project &row, int role) {
             // The display text is the path with the home folder abbreviated, while the typed cell
             // carries the full pwd.
             return role == TableCells::TableCellRole ? cell(PathCell{row.pwd}) : QVariant();
         }},
        {QStringLiteral("host"), QT_TRANSLATE_NOOP("SharedVocabulary", "Host"),
         [](const Project &row) { return QVariant(row.host); }},
        {QStringLiteral("sessions"), QT_TRANSLATE_NOOP("ProjectsTableModel", "Sessions"),
         [](const Project &row) { return QVariant(formatGroupedInteger(row.sessionCount)); },
         Qt::AlignRight | Qt::AlignVCenter, [](const Project &row) { return QVariant(row.sessionCount); }},
        {QStringLiteral("firstActive"), QT_TRANSLATE_NOOP("ProjectsTableModel", "First Active"), {}, {},
         [](const Project &row) { return QVariant(row.startTime); }, {},
         [](const Project &row, int role) {
             // The timestamp columns have no display text, only a raw value and this typed cell.
             return role == TableCells::TableCellRole ? cell(TimestampCell{row.startTime}) : QVariant();
         }},
        {QStringLiteral("lastActive"), QT_TRANSLATE_NOOP("ProjectsTableModel", "Last Active"), {}, {},
         [](const Project &row) { return QVariant(row.endTime); }, {},
         [](const Project &row, int role) {
             return role == TableCells::TableCellRole ? cell(TimestampCell{row.endTime}) : QVariant();
         }},
    };
}

ProjectsTableModel::ProjectsTableModel(QObject *parent)
    : VectorTableModel("ProjectsTableModel", columns(), parent)
{
    // The row-level roles hold for every column of the row.
    setRowRole([this](const Project &row, int role) -> QVariant {
        if (role == ProjectIdRole)
            return row.id;
        // This is the row's fraction of the busiest project. With most = 40, a row with 10
        // sessions gives 0.25. When most is below 1, the share is 0, which keeps the division away
        // from zero.
        if (role == SessionShareRole)
            return m_most >= 1 ? double(row.sessionCount) / double(m_most) : 0.0;
        return {};
    });
}

void ProjectsTableModel::setRows(std::vector<ProjectEdgeData> rows, qint64 most)
{
    // Equal rows and an equal maximum leave the model untouched, so setItems is not called for
    // nothing.
    if (rows == items() && most == m_most)
        return;
    // m_most is set before setItems, so the share role already reads the new maximum once the rows
    // are replaced.
    m_most = most;
    setItems(std::move(rows));
}
