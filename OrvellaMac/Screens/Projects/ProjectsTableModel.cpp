#include "ProjectsTableModel.h"

#include "UI/Formatters.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"

#include <QGuiApplication>

ProjectsTableModel::ProjectsTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void ProjectsTableModel::setRows(std::vector<ProjectEdgeData> rows, qint64 most)
{
    if (rows == m_rows && most == m_most)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    m_most = most;
    endResetModel();
}

QStringList ProjectsTableModel::columnIds()
{
    return {QStringLiteral("project"), QStringLiteral("path"), QStringLiteral("host"),
            QStringLiteral("sessions"), QStringLiteral("firstActive"), QStringLiteral("lastActive")};
}

int ProjectsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProjectsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant ProjectsTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ProjectEdgeData &row = m_rows.at(std::size_t(index.row()));
    const auto column = Column(index.column());
    if (role == ProjectIdRole)
        return row.id;
    if (role == SessionShareRole)
        return m_most >= 1 ? double(row.sessionCount) / double(m_most) : 0.0;
    if (role == TableCells::TableCellRole) {
        switch (column) {
        case Column::path: return QVariant::fromValue(TableCellValue(PathCell{row.pwd}));
        case Column::firstActive: return QVariant::fromValue(TableCellValue(TimestampCell{row.startTime}));
        case Column::lastActive: return QVariant::fromValue(TableCellValue(TimestampCell{row.endTime}));
        default: return {};
        }
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Column::project: return row.name();
        case Column::path: return abbreviateHomePath(row.pwd);
        case Column::host: return row.host;
        case Column::sessions: return formatGroupedInteger(row.sessionCount);
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && column == Column::project)
        return SymbolIcon::icon(QStringLiteral("folder.fill"), Palette::color(Palette::accentAmber, QGuiApplication::palette()));
    if (role == Qt::TextAlignmentRole && column == Column::sessions)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ProjectsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Column::project: return tr("Project");
    case Column::path: return tr("Path");
    case Column::host: return tr("Host");
    case Column::sessions: return tr("Sessions");
    case Column::firstActive: return tr("First Active");
    case Column::lastActive: return tr("Last Active");
    }
    return {};
}

#include "moc_ProjectsTableModel.cpp"
