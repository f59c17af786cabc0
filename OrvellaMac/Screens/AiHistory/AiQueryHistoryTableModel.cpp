/*
 * Maps AiQueryHistoryRow values onto five table columns plus extra roles on top of
 * VectorTableModel. setRows turns a loaded page into an append where it can: if the new list
 * starts with every shown row and adds more, only the tail is appended, and anything else replaces
 * all the items. Page requests are gated by m_moreAvailable, which the screen sets and fetchMore
 * clears, so the view asks once per page.
 */
#include "AiQueryHistoryTableModel.h"

#include "Stores/AiHistory/AiQueryFormatting.h"
#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>

namespace {

using Row = AiQueryHistoryRow;

bool extends(const std::vector<Row> &shown, const std::vector<Row> &rows)
{
    // An empty shown list never counts as extended, so the first page goes through setItems, and
    // equal lengths reset too. Example: shown A,B with new A,B,C gives true; new A,X,C gives
    // false.
    return !shown.empty() && rows.size() > shown.size() && std::equal(shown.begin(), shown.end(), rows.begin());
}

} // namespace

std::vector<TableColumn<AiQueryHistoryRow>> AiQueryHistoryTableModel::columns()
{
    return {
        {QStringLiteral("time"), QT_TRANSLATE_NOOP("AiQueryHistoryTableModel", "Time"),
         [](const Row &row) { return QVariant(row.createdAt); }, {}, {}, {},
         [](const Row &row, int role) {
             // Under TableCellRole the time column hands the delegate a timestamp cell; every
             // other role gets nothing from this hook.
             return role == TableCells::TableCellRole ? QVariant::fromValue(TableCellValue(TimestampCell{row.createdAt}))
                                                      : QVariant();
         }},
        // The query is the user's text: its tooltip shows it as written, line breaks included.
        {QStringLiteral("query"), QT_TRANSLATE_NOOP("AiQueryHistoryTableModel", "Query"),
         [](const Row &row) { return QVariant(QString(row.query).replace(QLatin1Char('\n'), QLatin1Char(' '))); }, {}, {},
         [](const Row &row) {
             return QVariant(QStringLiteral("<p style='white-space:pre-wrap'>") + row.query.toHtmlEscaped()
                             + QStringLiteral("</p>"));
         }},
        {QStringLiteral("model"), QT_TRANSLATE_NOOP("AiQueryHistoryTableModel", "Model"),
         [](const Row &row) { return QVariant(row.aiModelName); }, {}, {},
         [](const Row &row) {
             // An empty model name gets no tooltip.
             if (row.aiModelName.isEmpty())
                 return QVariant();
             return QVariant(QStringLiteral("<p style='white-space:pre'>") + row.aiModelName.toHtmlEscaped()
                             + QStringLiteral("</p>"));
         }},
        {QStringLiteral("status"), QT_TRANSLATE_NOOP("SharedVocabulary", "Status"),
         [](const Row &row) { return QVariant(row.isSuccess ? tr("Success") : SharedVocabulary::failed()); }},
        {QStringLiteral("duration"), QT_TRANSLATE_NOOP("SharedVocabulary", "Duration"),
         [](const Row &row) { return QVariant(formatAiQueryDuration(row.duration)); }, Qt::AlignRight | Qt::AlignVCenter,
         [](const Row &row) { return QVariant(row.duration); }, {},
         [](const Row &, int role) {
             // Only the font role is answered; it gives durations the fixed-pitch font, so digits
             // line up under the right alignment.
             return role == Qt::FontRole ? QVariant(QFontDatabase::systemFont(QFontDatabase::FixedFont)) : QVariant();
         }},
    };
}

AiQueryHistoryTableModel::AiQueryHistoryTableModel(QObject *parent)
    : VectorTableModel("AiQueryHistoryTableModel", columns(), parent)
{
    setRowRole([](const Row &row, int role) -> QVariant {
        switch (role) {
        // The screen reads RowIdRole back to map selected indexes to rows.
        case RowIdRole: return row.id;
        case IsSuccessRole: return row.isSuccess;
        case ModelNameRole: return row.aiModelName;
        default: return {};
        }
    });
}

void AiQueryHistoryTableModel::setRows(std::vector<AiQueryHistoryRow> rows)
{
    if (extends(items(), rows)) {
        // Only the rows past the current count are moved in; the equal prefix stays in place, and
        // so does the selection on it.
        appendItems(std::vector<Row>(std::make_move_iterator(rows.begin() + qsizetype(items().size())),
                                     std::make_move_iterator(rows.end())));
        return;
    }
    setItems(std::move(rows));
}

bool AiQueryHistoryTableModel::canFetchMore(const QModelIndex &parent) const
{
    // Never for child indexes or an empty table, so no request is made before a first non-empty
    // page.
    return !parent.isValid() && m_moreAvailable && !items().empty();
}

void AiQueryHistoryTableModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The flag is cleared before emitting, so repeated calls from the view before the screen's
    // next syncFooter do not ask for the same page twice.
    m_moreAvailable = false;
    Q_EMIT fetchMoreRequested();
}

#include "moc_AiQueryHistoryTableModel.cpp"
