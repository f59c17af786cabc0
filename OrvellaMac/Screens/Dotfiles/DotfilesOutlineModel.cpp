/*
 * Serves a two-level tree over DotfileOutlineRow values, with apps at the top and each app's files
 * below it when children is set. No parent pointers are stored. An index's internal id encodes its
 * level, so parent() and row() can recover the node from the index alone. setApps resets the whole
 * model. data answers the id and app roles first, then per-column display, and hands the name
 * column to nameData for its app or file rendering.
 */
#include "DotfilesOutlineModel.h"

#include "Core/ByteCountFormat.h"
#include "Core/Formatters.h"
#include "UI/AgentBrand.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <QFont>
#include <QFontDatabase>

namespace {

// Internal ids: 0 for an app row, the app's position + 1 for its files.
constexpr quintptr appLevel = 0;

} // namespace

DotfilesOutlineModel::DotfilesOutlineModel(QObject *parent) : QAbstractItemModel(parent) {}

void DotfilesOutlineModel::setApps(std::vector<DotfileOutlineRow> apps)
{
    beginResetModel();
    m_apps = std::move(apps);
    endResetModel();
}

const DotfileOutlineRow *DotfilesOutlineModel::row(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    // The bounds checks make an index that outlived a reset give null rather than read past the
    // vector.
    if (index.internalId() == appLevel)
        return std::size_t(index.row()) < m_apps.size() ? &m_apps[std::size_t(index.row())] : nullptr;
    // A file's id minus 1 is its app's position. For example, id 1 with row 2 is files[2] of app
    // 0.
    const std::size_t app = index.internalId() - 1;
    if (app >= m_apps.size() || !m_apps[app].children)
        return nullptr;
    const auto &files = *m_apps[app].children;
    return std::size_t(index.row()) < files.size() ? &files[std::size_t(index.row())] : nullptr;
}

// Searches apps in order and each app's files in turn, returning a column-0 index for the first
// match. An unknown id gives an invalid index.
QModelIndex DotfilesOutlineModel::indexOf(const QString &id) const
{
    for (std::size_t app = 0; app < m_apps.size(); ++app) {
        if (m_apps[app].id == id)
            return createIndex(int(app), 0, appLevel);
        if (!m_apps[app].children)
            continue;
        const auto &files = *m_apps[app].children;
        for (std::size_t file = 0; file < files.size(); ++file) {
            if (files[file].id == id)
                return createIndex(int(file), 0, quintptr(app + 1));
        }
    }
    return {};
}

QStringList DotfilesOutlineModel::columnIds()
{
    return {QStringLiteral("name"), QStringLiteral("files"), QStringLiteral("size")};
}

QModelIndex DotfilesOutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only three columns exist, and a row must be below rowCount of its parent, which is 0 under
    // any file or non-name column.
    if (row < 0 || column < 0 || column >= 3 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, appLevel);
    // The children of the app at row r get internal id r + 1.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex DotfilesOutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == appLevel)
        return {};
    // The parent is always the app's column-0 index, rebuilt from the id minus 1.
    return createIndex(int(child.internalId() - 1), 0, appLevel);
}

int DotfilesOutlineModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_apps.size());
    // Only column-0 app indexes have children. Files are leaves, and the other columns never
    // expand.
    if (parent.column() != 0 || parent.internalId() != appLevel)
        return 0;
    const DotfileOutlineRow *app = row(parent);
    return app && app->children ? int(app->children->size()) : 0;
}

int DotfilesOutlineModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant DotfilesOutlineModel::data(const QModelIndex &index, int role) const
{
    const DotfileOutlineRow *outlineRow = row(index);
    if (!outlineRow)
        return {};
    const bool isApp = outlineRow->kind == DotfileOutlineRow::Kind::app;
    if (role == RowIdRole)
        return outlineRow->id;
    if (role == IsAppRole)
        return isApp;
    switch (Column(index.column())) {
    case Column::name:
        return nameData(*outlineRow, role);
    case Column::files:
        // The file count shows only for apps; size shows for both apps and files.
        if (role == Qt::DisplayRole && isApp)
            return formatGroupedInteger(outlineRow->fileCount);
        break;
    case Column::size:
        if (role == Qt::DisplayRole)
            return formatFileByteCount(outlineRow->size);
        break;
    }
    // Alignment and font are reached only when the switch breaks, that is for non-display roles
    // and for the Files cell of a file. There, non-name columns are right-aligned in the system
    // fixed-width font.
    if (role == Qt::TextAlignmentRole && index.column() != int(Column::name))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::FontRole && index.column() != int(Column::name))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return {};
}

// Files render as a PathCell. Apps with an agent brand render as an AgentCell with no decoration
// icon, the other apps get their symbol in purple, and every app name is DemiBold.
QVariant DotfilesOutlineModel::nameData(const DotfileOutlineRow &row, int role) const
{
    if (row.kind == DotfileOutlineRow::Kind::file) {
        if (role == TableCells::TableCellRole)
            return QVariant::fromValue(TableCellValue(PathCell{row.name}));
        if (role == Qt::DisplayRole)
            return row.name;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return row.name;
    case TableCells::TableCellRole:
        if (const auto brand = row.agentBrand())
            return QVariant::fromValue(TableCellValue(AgentCell{brand, row.name}));
        return {};
    case Qt::DecorationRole:
        if (row.agentBrand())
            return {};
        return SymbolIcon::icon(row.appSymbol(), accentPurple());
    case Qt::FontRole: {
        QFont font;
        font.setWeight(QFont::DemiBold);
        return font;
    }
    default:
        return {};
    }
}

QVariant DotfilesOutlineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text is given; the tree has no vertical header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Column::name: return SharedVocabulary::name();
    case Column::files: return tr("Files");
    case Column::size: return tr("Size");
    }
    return {};
}

#include "moc_DotfilesOutlineModel.cpp"
