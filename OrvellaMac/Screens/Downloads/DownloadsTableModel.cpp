/*
 * Defines the seven columns of the downloads table as callbacks over each export row, and keeps
 * the set of exports being downloaded. Columns that need the time or the downloading set capture
 * the model pointer, so the status badge, expiry text, expiry tone and download text are worked
 * out again each time a cell is read. setDownloadingIds refreshes only the display role when the
 * set really changes. rowOf finds a loaded row by export id, and columnIds gives the column keys
 * in table order.
 */
#include "DownloadsTableModel.h"

#include "DownloadsPresentation.h"

#include "UI/Formatters.h"
#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>

namespace {

using Row = DownloadListItem;
using Status = DownloadListItem::Status;

// Shown where a row has nothing to show: a size that is unknown, an expiry before the export
// succeeded, or an empty version.
const QString dash = QStringLiteral("—");

// The values sent out through ToneRole; their order gives the 0 primary, 1 secondary, 2 tertiary
// that the header lists.
enum Tone { primary, secondary, tertiary };

// A column's tone (DownloadsTableModel::ToneRole) and, for figures, the fixed-width font.
std::function<QVariant(const Row &, int)> toned(std::function<int(const Row &)> tone, bool monospaced = false)
{
    return [tone = std::move(tone), monospaced](const Row &row, int role) {
        // Without a tone function ToneRole answers primary. The fixed-width font is offered for
        // FontRole only when monospaced is set, and every other role gets an empty QVariant.
        if (role == DownloadsTableModel::ToneRole)
            return tone ? QVariant(tone(row)) : QVariant(int(primary));
        if (role == Qt::FontRole && monospaced)
            return QVariant(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        return QVariant();
    };
}

} // namespace

std::vector<TableColumn<DownloadListItem>> DownloadsTableModel::columns(const DownloadsTableModel *model)
{
    using Column = TableColumn<Row>;
    // The display value is the raw timestamp; the role callback below wraps the same moment in a
    // TimestampCell for TableCellRole.
    Column requested{QStringLiteral("requested"), QT_TRANSLATE_NOOP("DownloadsTableModel", "Requested"),
                     [](const Row &row) { return QVariant(row.requestedAt); }};
    // plain is built with no tone function, so this column's tone is always primary and it has no
    // fixed-width font.
    requested.role = [plain = toned({})](const Row &row, int role) {
        return role == TableCells::TableCellRole ? QVariant::fromValue(TableCellValue(TimestampCell{row.requestedAt}))
                                                 : plain(row, role);
    };
    // The status is drawn as a capsule: no display text.
    Column status{QStringLiteral("status"), QT_TRANSLATE_NOOP("SharedVocabulary", "Status"), {}, {}, {},
                  [model](const Row &row) {
                      // The badge is worked out against the model's clock on each read, so the
                      // same row can give a different help text as time passes.
                      const auto badge = DownloadsPresentation::statusBadge(row, model->now());
                      // The help text is escaped for HTML; a badge without help leaves the cell
                      // with no value.
                      return badge.help ? QVariant(badge.help->toHtmlEscaped()) : QVariant();
                  }};
    status.role = [model, plain = toned({})](const Row &row, int role) {
        // The capsule's title goes out through BadgeTitleRole. Every other role falls back to the
        // primary tone.
        return role == BadgeTitleRole ? QVariant(DownloadsPresentation::statusBadge(row, model->now()).title)
                                      : plain(row, role);
    };
    // The order here must match columnIds() and the Column enum. Size is primary and fixed-width
    // only for a successful export. Download shows "Downloading…" only while its id is in the
    // downloading set.
    return {
        requested,
        {QStringLiteral("range"), QT_TRANSLATE_NOOP("DownloadsTableModel", "Range"),
         [](const Row &row) { return QVariant(DownloadsPresentation::rangeText(row.range)); }, {}, {}, {}, toned({})},
        status,
        {QStringLiteral("size"), QT_TRANSLATE_NOOP("DownloadsTableModel", "Size"),
         [](const Row &row) { return QVariant(DownloadsPresentation::sizeText(row).value_or(dash)); },
         Qt::AlignRight | Qt::AlignVCenter, {}, {},
         toned([](const Row &row) { return row.status == Status::success ? primary : tertiary; }, true)},
        {QStringLiteral("expires"), QT_TRANSLATE_NOOP("SharedVocabulary", "Expires"),
         [model](const Row &row) {
             // Only a successful export has an expiry to show; every other status gets the dash.
             if (row.status != Status::success)
                 return QVariant(dash);
             return QVariant(TableCells::timestampText(row.expiresAt(), TimestampCell::Style::DateTime, model->now(),
                                                       QLocale()));
         },
         // Centred under its title: left-aligned it ran into the right-aligned size beside it.
         Qt::AlignHCenter | Qt::AlignVCenter, {},
         [model](const Row &row) {
             // The relative form of the same expiry, for successful exports only; other rows have
             // no value here.
             return row.status == Status::success ? QVariant(formatRelativeDate(row.expiresAt(), model->now()))
                                                  : QVariant();
         },
         toned(
             [model](const Row &row) {
                 // Tertiary unless the export succeeded. After that it is secondary once isExpired
                 // holds at the current clock, and primary before then; for example, a successful
                 // row whose expiry has passed gives 1.
                 if (row.status != Status::success)
                     return int(tertiary);
                 return row.isExpired(model->now()) ? int(secondary) : int(primary);
             },
             true)},
        {QStringLiteral("version"), QT_TRANSLATE_NOOP("DownloadsTableModel", "Version"),
         [](const Row &row) { return QVariant(row.version.isEmpty() ? dash : row.version); }, {}, {}, {},
         toned([](const Row &row) { return row.version.isEmpty() ? tertiary : secondary; }, true)},
        // The screen puts a button here when the export can be downloaded.
        {QStringLiteral("download"), QT_TRANSLATE_NOOP("DownloadsTableModel", "Download"),
         [model](const Row &row) { return model->isDownloading(row.id) ? QVariant(tr("Downloading…")) : QVariant(); },
         {}, {}, {}, toned([](const Row &) { return int(secondary); })},
    };
}

// columns(this) runs before m_clock is set. The callbacks only keep the pointer and call now()
// later, when a cell is read.
DownloadsTableModel::DownloadsTableModel(std::function<QDateTime()> clock, QObject *parent)
    : VectorTableModel("DownloadsTableModel", columns(this), parent), m_clock(std::move(clock))
{
    // Any cell answers ExportIdRole with its row's export id; at row level every other role is
    // empty.
    setRowRole([](const Row &row, int role) { return role == ExportIdRole ? QVariant(row.id) : QVariant(); });
}

void DownloadsTableModel::setDownloadingIds(QSet<qint64> ids)
{
    // An equal set returns at once and signals nothing, so setting the same ids again causes no
    // refresh.
    if (ids == m_downloadingIds)
        return;
    m_downloadingIds = std::move(ids);
    // Only DisplayRole is refreshed, because the download column's text is the only cell here that
    // reads the set.
    itemsChanged({Qt::DisplayRole});
}

std::optional<int> DownloadsTableModel::rowOf(qint64 id) const
{
    // The first row whose id matches, or nullopt when that export is not among the loaded rows.
    return rowWhere([id](const Row &row) { return row.id == id; });
}

QStringList DownloadsTableModel::columnIds()
{
    // Must stay in the same order as the columns built by columns().
    return {QStringLiteral("requested"), QStringLiteral("range"),   QStringLiteral("status"),  QStringLiteral("size"),
            QStringLiteral("expires"),   QStringLiteral("version"), QStringLiteral("download")};
}

#include "moc_DownloadsTableModel.cpp"
