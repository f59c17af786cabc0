/*
 * Builds the downloads page: a table of data exports over DownloadsTableModel under a header card,
 * with a paging failure banner, a status bar and a sentinel that loads further pages. Store
 * signals drive the syncs. State changes rebuild the rows through syncState, and paging signals
 * refresh the status bar. A change of downloading ids updates the model and swaps each row's
 * Download and Cancel cell widgets. Selection is kept as export ids in row order, so it survives a
 * rebuild. Downloads run as detached coroutines that hold only QPointers to the store.
 */
#include "DownloadsScreen.h"

#include "DownloadsHeader.h"
#include "DownloadsPresentation.h"

#include "Stores/WebLinks.h"
#include "Platform/UrlOpener.h"
#include "UI/Badges.h"
#include "UI/ContentUnavailableView.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/ErrorBanner.h"
#include "UI/Layouts.h"
#include "UI/ListTable.h"
#include "UI/PagedFailureBanner.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/StyledCellDelegate.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Key under which the header's column state is bound in the scene storage, used only when the
// context has a scene.
constexpr auto columnsKey = "downloads.columns";
using Column = DownloadsTableModel::Column;

// Draws the status capsule and the secondary and tertiary text of the exports table.
class DownloadsCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    // Status cells get a capsule badge for their row; every other cell is painted as usual, with
    // its text recoloured by ToneRole.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *model = qobject_cast<const DownloadsTableModel *>(index.model());
        const DownloadListItem *row = model ? model->item(index.row()) : nullptr;
        if (row && Column(index.column()) == Column::status) {
            QStyleOptionViewItem base = option;
            // initStyleOption fills in the index's data, text included; the text is cleared so
            // only the background and selection highlight are drawn under the capsule.
            initStyleOption(&base, index);
            base.text.clear();
            option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);
            // The badge is worked out on each paint from the model's now, so a Ready export turns
            // Expired on the first repaint after its link expires.
            const auto badge = DownloadsPresentation::statusBadge(*row, model->now());
            const QSize size = CapsuleBadge::capsuleSize(option.font, badge.title, true);
            // The capsule sits 6 px in from the cell's left edge and is centred vertically on the
            // cell's middle.
            const QRectF capsule(option.rect.left() + 6, option.rect.center().y() - size.height() / 2.0, size.width(),
                                 size.height());
            CapsuleBadge::paintCapsule(*painter, capsule, option.font, option.palette, badge.title, badge.tint,
                                       QStringLiteral("circle.fill"), option.state.testFlag(QStyle::State_Selected));
            return;
        }
        QStyleOptionViewItem toned = option;
        const int tone = index.data(DownloadsTableModel::ToneRole).toInt();
        // Tone 0 keeps the palette's own text colour. A positive tone sets both normal and
        // highlighted text, so the tone also holds on selected rows.
        if (tone > 0) {
            const QColor color = StyledCell::color(StyledCell::Tone(tone), option.palette);
            toned.palette.setColor(QPalette::Text, color);
            toned.palette.setColor(QPalette::HighlightedText, color);
        }
        TableCellDelegate::paint(painter, toned, index);
    }
};

} // namespace

DownloadsScreen::DownloadsScreen(DownloadsStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context)),
      m_frame(this, m_context, QStringLiteral("downloads"), tr("Downloads"))
{
    // buildContentPage and buildEmptyView run here, before syncState, so the model, view, sentinel
    // and both request buttons exist when the first sync touches them.
    auto *loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("No Downloads"), QStringLiteral("arrow.down.circle")), buildContentPage());
    loadState->followState(&m_store.downloads());
    // A failed first page is retried as a plain load, not a refresh.
    loadState->retryWithCachedLoad();
    loadState->setEmptyView(buildEmptyView());
    m_frame.place(loadState, loadState);
    // Creates m_requestButton, which syncState at the end of the constructor enables or disables.
    buildScreenHeader();
    // The count shows only while the list knows its total.
    m_frame.bind(m_store.downloads(), {.leading = [this]() -> std::optional<QString> {
        if (const auto total = m_store.downloads().totalCount())
            return DownloadsPresentation::countText(*total);
        return std::nullopt;
    }});

    // The alert's callbacks hold only a QPointer, so they report no error and skip the clear once
    // the store is gone.
    QPointer<DownloadsStore> guarded(&m_store);
    m_errorAlert = new StoreErrorAlert(
        this, tr("Couldn't Download Export"),
        [guarded]() -> std::optional<StoreError> { return guarded ? guarded->downloadError() : std::nullopt; },
        [guarded] {
            if (guarded)
                guarded->setDownloadError(std::nullopt);
        });

    DownloadsStore::Downloads &downloads = m_store.downloads();
    connect(&downloads, &LoadableResourceBase::stateChanged, this, &DownloadsScreen::syncState);
    // A new total changes both the header's refresh status and the status bar's count.
    connect(&downloads, &PagedResourceBase::totalCountChanged, m_frame.header(), &ScreenHeader::syncRefreshStatus);
    connect(&downloads, &PagedResourceBase::totalCountChanged, this, &DownloadsScreen::syncStatusBar);
    // Loading-more and cursor changes decide whether the sentinel may load the next page, so each
    // re-syncs the status bar.
    connect(&downloads, &PagedResourceBase::isLoadingMoreChanged, this, &DownloadsScreen::syncStatusBar);
    connect(&downloads, &PagedResourceBase::nextCursorChanged, this, &DownloadsScreen::syncStatusBar);
    // Only the downloading set changed, so the rows are not rebuilt: the model updates its marks
    // and the cells swap buttons in place.
    connect(&m_store, &DownloadsStore::downloadingIdsChanged, this, [this] {
        m_model->setDownloadingIds(m_store.downloadingIds());
        syncDownloadButtons();
    });
    connect(&m_store, &DownloadsStore::downloadErrorChanged, m_errorAlert, &StoreErrorAlert::sync);
    syncState();
    // Shows an error the store already held when the screen was built.
    m_errorAlert->sync();
}

DownloadsScreen::~DownloadsScreen() = default;

ErrorBanner *DownloadsScreen::banner() const
{
    return m_failureBanner->banner();
}

void DownloadsScreen::buildScreenHeader()
{
    m_requestButton = new QPushButton(tr("Request Export…"));
    m_requestButton->setObjectName(QStringLiteral("requestExportButton"));
    // The text is HTML-escaped because the host is inserted into a tooltip, which can be read as
    // rich text.
    m_requestButton->setToolTip(tr("Request an Export on %1").arg(m_context.webSite.host()).toHtmlEscaped());
    // Disabled when no request URL can be built; syncState checks again on each state change.
    m_requestButton->setEnabled(requestURL().has_value());
    connect(m_requestButton, &QPushButton::clicked, this, &DownloadsScreen::openRequestPage);
    m_frame.header()->addToolWidget(m_requestButton);
}

QWidget *DownloadsScreen::buildContentPage()
{
    // The model reads the time from the store while the store lives, and falls back to the current
    // UTC time after that.
    m_model = new DownloadsTableModel([store = QPointer<DownloadsStore>(&m_store)] {
        return store ? store->now() : QDateTime::currentDateTimeUtc();
    }, this);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("downloadsTableView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new DownloadsCellDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    new CopyShortcut(m_view, [this] { return copyText(); });
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionsMovable(true);
    // The version column starts hidden and can be shown again from the header's column state.
    m_view->setColumnHidden(int(Column::version), true);
    // The range column takes the width the others leave.
    new ColumnWidths(header, {{130, 160}, {100, 140}, {90, 110}, {70, 90}, {130, 160}, {64, 80}, {90, 110}},
                     int(Column::range));
    if (m_context.scene)
        new ColumnStateBinder(header, DownloadsTableModel::columnIds(), *m_context.scene, QString::fromLatin1(columnsKey));
    connect(m_view, &QTableView::customContextMenuRequested, this, [this](const QPoint &position) {
        const QModelIndex clicked = m_view->indexAt(position);
        const DownloadListItem *row = clicked.isValid() ? m_model->item(clicked.row()) : nullptr;
        if (!row)
            return;
        // Right-clicking a selected row acts on the whole selection; right-clicking an unselected
        // row acts on that row alone.
        const QList<qint64> ids = m_view->selectionModel()->isRowSelected(clicked.row(), {}) ? selection()
                                                                                              : QList<qint64>{row->id};
        QMenu *menu = contextMenuFor(ids, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_view->viewport()->mapToGlobal(position));
    });
    // A double-click downloads the single selected export. With nothing selected it falls back to
    // the clicked row, and with several selected it does nothing.
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        const QList<qint64> ids = selection();
        if (ids.size() == 1) {
            if (const DownloadListItem *row = loadedRow(ids.front()))
                startDownload(*row);
        } else if (const DownloadListItem *row = m_model->item(index.row()); row && ids.isEmpty()) {
            startDownload(*row);
        }
    });

    QPointer<DownloadsStore> store(&m_store);
    // The task holds only a QPointer and passes its stop token on to loadMore, so it does nothing
    // once the store is gone.
    m_sentinel = new LoadMoreSentinel(m_view, m_context.resourceUsage, [store](std::stop_token stop) -> QCoro::Task<> {
        if (store)
            co_await store->downloads().loadMore(std::move(stop));
    });

    m_header = new DownloadsHeader(m_context.webSite.host());
    m_failureBanner = new PagedFailureBanner(&m_store.downloads());
    m_failureBanner->setContentsMargins(12, 0, 12, 0);
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("downloadsStatusBar"));
    auto *page = new QWidget;
    ListTable::placeUnderBlock(page, m_header, 12, m_view, {m_failureBanner}, m_statusBar);
    return page;
}

QWidget *DownloadsScreen::buildEmptyView()
{
    m_emptyView = new ContentUnavailableView(
        tr("No Downloads"), QStringLiteral("arrow.down.circle"),
        tr("Exports of your command history and AI prompts appear here once you request them."));
    m_emptyView->setObjectName(QStringLiteral("downloadsEmptyView"));
    m_emptyRequestButton = new QPushButton(tr("Request Export…"));
    m_emptyRequestButton->setObjectName(QStringLiteral("emptyRequestExportButton"));
    m_emptyRequestButton->setEnabled(requestURL().has_value());
    connect(m_emptyRequestButton, &QPushButton::clicked, this, &DownloadsScreen::openRequestPage);
    m_emptyView->addAction(m_emptyRequestButton);
    return m_emptyView;
}

// Builds <site>/users/<login>/settings/downloads; for example, login "ana" ends in
// users/ana/settings/downloads. A missing login callback, an empty login or an invalid site gives
// none, and both request buttons stay disabled.
std::optional<QUrl> DownloadsScreen::requestURL() const
{
    const QString login = m_context.login ? m_context.login() : QString();
    if (login.isEmpty() || !m_context.webSite.isValid())
        return std::nullopt;
    QUrl url = WebLinks::appendingPath(m_context.webSite, QStringLiteral("users"));
    url = WebLinks::appendingComponent(url, login);
    return WebLinks::appendingPath(url, QStringLiteral("settings/downloads"));
}

void DownloadsScreen::openRequestPage()
{
    // Does nothing without a URL or an opener.
    if (const auto url = requestURL(); url && m_context.opener)
        m_context.opener->openUrl(*url);
}

const DownloadListItem *DownloadsScreen::loadedRow(qint64 id) const
{
    const auto row = m_model->rowOf(id);
    // Null when the id is no longer among the model's rows.
    return row ? m_model->item(*row) : nullptr;
}

void DownloadsScreen::syncState()
{
    // The login can change between syncs, so both request buttons are re-checked on each state
    // change.
    const bool canRequest = requestURL().has_value();
    m_requestButton->setEnabled(canRequest);
    m_emptyRequestButton->setEnabled(canRequest);
    syncRows();
}

void DownloadsScreen::syncRows()
{
    // The selection is read before setRows replaces the rows and reapplied by id afterwards; ids
    // no longer loaded are dropped.
    const QList<qint64> selected = selection();
    const auto *items = m_store.loaded();
    m_model->setRows(items ? *items : std::vector<DownloadListItem>{});
    m_model->setDownloadingIds(m_store.downloadingIds());
    setSelection(selected);
    // Cell widgets, status bar and header refresh follow the new rows, in that order.
    syncDownloadButtons();
    syncStatusBar();
    m_frame.header()->syncRefreshStatus();
}

void DownloadsScreen::syncDownloadButtons()
{
    const QDateTime now = m_store.now();
    // Rows that are neither downloading nor downloadable lose their cell widget. A cell that
    // already holds the right button, found by object name, is kept, so widgets are rebuilt only
    // when a row switches between Download and Cancel. For example, a row that has just started
    // downloading has no cancelDownloadButton yet, so it gets a cancel cell.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const DownloadListItem *item = m_model->item(row);
        const QModelIndex index = m_model->index(row, int(Column::download));
        const bool downloading = m_model->isDownloading(item->id);
        if (!downloading && !item->isDownloadable(now)) {
            m_view->setIndexWidget(index, nullptr);
            continue;
        }
        const QString button = downloading ? QStringLiteral("cancelDownloadButton") : QStringLiteral("downloadButton");
        if (QWidget *cell = m_view->indexWidget(index); cell && cell->findChild<QAbstractButton *>(button))
            continue;
        // Setting a new index widget makes the view delete the one it replaces.
        m_view->setIndexWidget(index, downloading ? cancelCell(item->id) : downloadCell(*item));
    }
}

// The buttons keep their own width however wide the column grows.
QWidget *DownloadsScreen::downloadCell(const DownloadListItem &item)
{
    auto *cell = new QWidget;
    auto *cellLayout = Layouts::row(cell, -1, QMargins(2, 0, 2, 0));
    auto *button = new QPushButton(tr("Download"));
    button->setObjectName(QStringLiteral("downloadButton"));
    button->setToolTip(tr("Save to the Downloads Folder"));
    // The row is captured by value, so the click uses the row as it was when the cell was built;
    // startDownload checks its expiry again.
    connect(button, &QPushButton::clicked, this, [this, item] { startDownload(item); });
    cellLayout->addWidget(button);
    cellLayout->addStretch(1);
    return cell;
}

// The model's "Downloading…" shows beside it, so the button is a small mark at the cell's end.
QWidget *DownloadsScreen::cancelCell(qint64 id)
{
    auto *cell = new QWidget;
    auto *cellLayout = Layouts::row(cell, -1, QMargins(2, 0, 2, 0));
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("cancelDownloadButton"));
    button->setText(SharedVocabulary::cancel());
    button->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill")));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setToolTip(tr("Cancel This Download"));
    QPointer<DownloadsStore> store(&m_store);
    // Captures only a QPointer and the id, so a click after the store is gone does nothing.
    connect(button, &QToolButton::clicked, this, [store, id] {
        if (store)
            store->cancelDownload(id);
    });
    cellLayout->addStretch(1);
    cellLayout->addWidget(button);
    return cell;
}

void DownloadsScreen::syncStatusBar()
{
    DownloadsStore::Downloads &downloads = m_store.downloads();
    const auto *items = m_store.loaded();
    // Counts the loaded rows, zero when nothing is loaded.
    const qsizetype count = items ? qsizetype(items->size()) : 0;
    m_statusBar->setSummary(DownloadsPresentation::statusSummary(count, downloads.totalCount()));
    m_statusBar->setLoading(downloads.isLoadingMore());
    m_statusBar->setLoadMoreOf(downloads);
    // Loading is allowed only while a next page exists and none is already loading, so the
    // sentinel cannot start a second page load at once.
    m_sentinel->setLoadingEnabled(downloads.hasNextCursor() && !downloads.isLoadingMore());
}

QList<qint64> DownloadsScreen::selection() const
{
    QList<qint64> ids;
    if (!m_view->selectionModel())
        return ids;
    // Walks the rows in order, so the ids come out in table order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_view->selectionModel()->isRowSelected(row, {}))
            ids.append(m_model->item(row)->id);
    }
    return ids;
}

void DownloadsScreen::setSelection(const QList<qint64> &ids)
{
    QItemSelection rows;
    for (const qint64 id : ids) {
        // Ids no longer loaded are dropped; each range spans every column so the row counts as
        // selected.
        if (const auto row = m_model->rowOf(id))
            rows.select(m_model->index(*row, 0), m_model->index(*row, m_model->columnCount() - 1));
    }
    m_view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void DownloadsScreen::startDownload(const DownloadListItem &row)
{
    // Checked again when it runs: a link may have expired while the menu was open.
    if (!row.isDownloadable(m_store.now()))
        return;
    // The row is copied into the task, so it stays valid after the table is rebuilt. The store
    // pointer is checked first because the task can outlive the store. A saved path, if any, is
    // handed to reveal.
    QPointer<DownloadsStore> store(&m_store);
    const auto reveal = m_context.reveal;
    startDetached([store, row, reveal]() -> QCoro::Task<> {
        if (!store)
            co_return;
        auto download = store->download(row);
        const std::optional<QString> saved = co_await std::move(download);
        if (saved && reveal)
            reveal(*saved);
    });
}

QMenu *DownloadsScreen::contextMenuFor(const QList<qint64> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("downloadsContextMenu"));
    // Only a single loaded export gets actions; several ids, or an id no longer loaded, give an
    // empty menu.
    const DownloadListItem *found = ids.size() == 1 ? loadedRow(ids.front()) : nullptr;
    if (!found)
        return menu;
    // Copied so the actions do not point into the model's rows, which a refresh can replace.
    const DownloadListItem row = *found;
    QPointer<DownloadsScreen> self(this);
    QAction *download = menu->addAction(tr("Download"), menu, [self, row] {
        if (self)
            self->startDownload(row);
    });
    // Disabled for exports that cannot be downloaded now and for one that is already downloading.
    download->setEnabled(row.isDownloadable(m_store.now()) && !m_store.downloadingIds().contains(row.id));
    menu->addSeparator();
    // Copy Link appears only when the export has a URL.
    if (row.url) {
        const QString link = row.url->toString(QUrl::FullyEncoded);
        menu->addAction(SharedVocabulary::copyLink(), menu, [link] { copyStringToPasteboard(link); });
    }
    const QString jobId = row.jobId;
    menu->addAction(tr("Copy Job ID"), menu, [jobId] { copyStringToPasteboard(jobId); });
    return menu;
}

QString DownloadsScreen::copyText() const
{
    QStringList links;
    const QList<qint64> ids = selection();
    // Walks the model's rows, not the id list, so links follow table order; selected rows without
    // a URL add nothing.
    for (const DownloadListItem &row : m_model->rows()) {
        if (ids.contains(row.id) && row.url)
            links.append(row.url->toString(QUrl::FullyEncoded));
    }
    return links.join(QLatin1Char('\n'));
}

#include "moc_DownloadsScreen.cpp"
