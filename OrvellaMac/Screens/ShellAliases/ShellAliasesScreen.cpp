/*
 * Builds and drives the shell aliases page. syncRows is the central refresh: it rebuilds the table
 * rows from the loaded list, the search text and m_sortOrder, restores m_selection, switches
 * between the table and the no-results overlay, updates the status bar, and ends in syncInspector.
 * That method builds a new inspector for a single visible selected row. Store state changes,
 * search edits, sort clicks and busy-id changes all lead back to these two methods. Disabling goes
 * through requestDisable, which opens a confirmation, and then performDisable, which runs the
 * store call detached.
 */
#include "ShellAliasesScreen.h"

#include "ShellAliasImportSheet.h"
#include "ShellAliasInspector.h"
#include "ShellAliasesTable.h"

#include "UI/ContentUnavailableView.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"
#include "UI/ListTable.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The scene storage key under which the table's column layout is saved.
constexpr auto columnsKey = "shellAliases.columns";

} // namespace

// m_frame is constructed from m_context, so m_context must stay declared before m_frame in the
// class.
ShellAliasesScreen::ShellAliasesScreen(ShellAliasesStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context)),
      m_frame(this, m_context, QStringLiteral("shellAliases"), tr("Shell Aliases"))
{
    ShellAliasesStore::Aliases &aliases = m_store.aliases();

    // buildListPage runs here and creates m_table, which InspectorKeys and the connects below use,
    // so it must come first.
    auto *loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("No Shell Aliases"), QStringLiteral("arrow.left.arrow.right")), buildListPage());
    loadState->setResource(&aliases);
    loadState->setEmptyView(buildEmptyView());
    m_frame.place(loadState, loadState, ScreenFrame::Inspector::Beside);
    // Escape clears the search before it closes the inspector.
    auto *keys = new InspectorKeys(m_table, m_frame.splitView());
    // Returning true means Escape was used up by clearing the search; returning false with an
    // empty search lets the inspector close.
    keys->closeOnEscape([this] {
        if (searchText().isEmpty())
            return false;
        setSearchText(QString());
        return true;
    });
    buildHeader();

    m_confirmation = new DestructiveConfirmation(this);
    // Whether the dialog was confirmed or cancelled, the pending request is dropped when it
    // closes.
    connect(m_confirmation, &DestructiveConfirmation::closed, this, [this] { m_pendingDisable.reset(); });
    m_errorAlert = new StoreErrorAlert(this, tr("Couldn't Disable Alias"), m_store.disables());

    connect(&aliases, &LoadableResourceBase::stateChanged, this, &ShellAliasesScreen::syncRows);
    // Busy ids drive both the dimmed status cells and the inspector's disable button, so both are
    // refreshed.
    connect(&m_store.disables(), &StoreMutations::busyIdsChanged, this, [this] {
        m_table->aliasModel()->setDisablingIds(m_store.disables().busyIds());
        syncInspector();
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const auto column = ShellAliasesTableModel::column(section);
        // Clicking the column that is already the primary key flips its direction; any other
        // column starts ascending. For example, sorted by updated descending, clicking updated
        // gives ascending and clicking name gives name ascending. Any secondary keys are dropped.
        const bool ascending = m_sortOrder.front().column == column ? !m_sortOrder.front().ascending : true;
        setSortOrder({ShellAliasSort{column, ascending}});
    });
    connect(m_table, &ShellAliasesTable::selectedIdsChanged, this, [this] {
        // A user change of the table's selection drops ids that the search hides.
        m_selection = m_table->selectedIds();
        syncInspector();
    });
    connect(m_table, &ShellAliasesTable::disableRequested, this, &ShellAliasesScreen::requestDisable);
    // Covers a store that was already loaded before the stateChanged connection existed.
    syncRows();
}

ShellAliasesScreen::~ShellAliasesScreen() = default;

QWidget *ShellAliasesScreen::inspectorContent() const
{
    return m_frame.splitView()->inspector();
}

void ShellAliasesScreen::buildHeader()
{
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("shellAliasesSearch"));
    m_search->setPlaceholderText(tr("Search Aliases"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(280);
    // Every keystroke refilters through syncRows.
    connect(m_search, &QLineEdit::textChanged, this, &ShellAliasesScreen::syncRows);
    auto *importButton = new QPushButton(tr("Import from CLI…"));
    importButton->setObjectName(QStringLiteral("importFromCliButton"));
    importButton->setToolTip(tr("Import Aliases from the CLI"));
    connect(importButton, &QPushButton::clicked, this, &ShellAliasesScreen::presentImportSheet);
    m_frame.header()->addToolWidget(m_search);
    m_frame.header()->addToolWidget(importButton);
    // The header subtitle is shown only while a list is loaded.
    m_frame.bind(m_store.aliases(), {.leading = [this]() -> std::optional<QString> {
        if (const ShellAliasesList *list = m_store.loaded())
            return ShellAliasesView::subtitle(list->totalCount);
        return std::nullopt;
    }});
}

QWidget *ShellAliasesScreen::buildListPage()
{
    m_table = new ShellAliasesTable;
    // Only sets the indicator; the rows are ordered by m_sortOrder in syncRows.
    m_table->horizontalHeader()->setSortIndicator(int(ShellAliasSort::Column::updated), Qt::DescendingOrder);
    // Without a scene, column order and widths are not saved.
    if (m_context.scene) {
        new ColumnStateBinder(m_table->horizontalHeader(), m_table->aliasModel()->columnIds(), *m_context.scene,
                              QString::fromLatin1(columnsKey));
    }
    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("shellAliasesStatusBar"));
    auto *page = new QWidget;
    ListTable::placeFramed(page, m_table, {m_statusBar});
    // The overlay takes the table's place inside the same card.
    QWidget *card = m_table->parentWidget();
    m_searchOverlay = new QWidget;
    m_searchOverlay->setObjectName(QStringLiteral("shellAliasesSearchOverlay"));
    // The layout starts empty; syncRows puts the no-results view into it.
    new QVBoxLayout(m_searchOverlay);
    m_tableStack = new QStackedWidget;
    // The layout hands back the item that held the table; it is ours to delete.
    delete card->layout()->replaceWidget(m_table, m_tableStack);
    // Index 0 is the table and index 1 the overlay, the indices syncRows switches between.
    m_tableStack->addWidget(m_table);
    m_tableStack->addWidget(m_searchOverlay);
    return page;
}

QWidget *ShellAliasesScreen::buildEmptyView()
{
    m_emptyView = new ContentUnavailableView(
        tr("No Shell Aliases"), QStringLiteral("arrow.left.arrow.right"),
        tr("Import the aliases from your shell configuration with the Orvella CLI."));
    m_emptyView->setObjectName(QStringLiteral("shellAliasesEmptyView"));
    auto *button = new QPushButton(tr("Import from CLI…"));
    button->setObjectName(QStringLiteral("emptyImportButton"));
    connect(button, &QPushButton::clicked, this, &ShellAliasesScreen::presentImportSheet);
    m_emptyView->addAction(button);
    return m_emptyView;
}

void ShellAliasesScreen::syncRows()
{
    const ShellAliasesList *list = m_store.loaded();
    std::vector<ShellAliasListItem> rows;
    // Before the list loads, the table is emptied.
    if (list)
        rows = ShellAliasesView::visibleRows(*list, searchText(), m_sortOrder);
    // The count is taken before rows is moved into the model.
    const qsizetype visible = qsizetype(rows.size());
    m_table->aliasModel()->setRows(std::move(rows));
    // Reapplied after setRows so the new rows pick up the current busy ids.
    m_table->aliasModel()->setDisablingIds(m_store.disables().busyIds());
    // Ids that the search hides are not found in the table and are skipped, but they stay in
    // m_selection for when the search clears.
    m_table->selectIds(m_selection);

    // Only a search that matches nothing shows the overlay; an empty list with no search text
    // keeps the table page.
    const bool showsOverlay = list && visible == 0 && !searchText().isEmpty();
    if (showsOverlay) {
        // The overlay holds at most one view; the old one is deleted so the message quotes the
        // current search text.
        QLayoutItem *old = m_searchOverlay->layout()->takeAt(0);
        if (old) {
            delete old->widget();
            delete old;
        }
        auto *view = new ContentUnavailableView(tr("No Results for “%1”").arg(searchText()),
                                                QStringLiteral("magnifyingglass"),
                                                tr("Check the spelling or try a new search."));
        m_searchOverlay->layout()->addWidget(view);
    }
    m_tableStack->setCurrentIndex(showsOverlay ? 1 : 0);
    // While nothing is loaded, the status bar keeps its previous text.
    if (list) {
        m_statusBar->setSummary(ShellAliasesView::statusSummary(*list, visible));
        m_statusBar->setDetail(ShellAliasesView::statusDetail(*list));
    }
    m_frame.header()->syncRefreshStatus();
    syncInspector();
}

void ShellAliasesScreen::syncInspector()
{
    const ShellAliasesList *list = m_store.loaded();
    // The selection keeps the ids a search hides, for when it is cleared; the inspector shows only
    // what the table shows.
    const QList<qint64> shown = m_table->selectedIds();
    // An inspector is shown only for exactly one visible selected row that the loaded list still
    // contains.
    const ShellAliasListItem *row = (shown.size() == 1 && list) ? list->find(shown.front()) : nullptr;
    if (!row) {
        return m_frame.splitView()->showPlaceholder(shown.size() > 1,
                                        tr("Select an alias to see where it's defined and when it changed."));
    }
    const qint64 id = row->id;
    // A new inspector is built on every call, carrying the row's current busy state.
    auto *inspector = new ShellAliasInspector(*row, m_store.disables().isBusy(id));
    // The id is captured by value, so the request names this row even after the inspector is
    // replaced.
    connect(inspector, &ShellAliasInspector::disableRequested, this, [this, id] { requestDisable({id}); });
    m_frame.splitView()->setInspector(inspector);
}

void ShellAliasesScreen::setSelection(const QList<qint64> &ids)
{
    // The stored selection keeps every id, including ones the table cannot show right now.
    m_selection = ids;
    m_table->selectIds(ids);
    syncInspector();
}

QString ShellAliasesScreen::searchText() const
{
    return m_search->text();
}

void ShellAliasesScreen::setSearchText(const QString &text)
{
    m_search->setText(text);
}

void ShellAliasesScreen::setSortOrder(std::vector<ShellAliasSort> order)
{
    // An empty order, or one equal to the current order, changes nothing and skips the refresh.
    if (order.empty() || order == m_sortOrder)
        return;
    m_sortOrder = std::move(order);
    const ShellAliasSort &key = m_sortOrder.front();
    // The header can show one indicator, so it reflects only the first key.
    m_table->horizontalHeader()->setSortIndicator(int(key.column), key.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    syncRows();
}

void ShellAliasesScreen::requestDisable(const QSet<qint64> &ids)
{
    const std::optional<DisableRequest> request = ShellAliasesView::disableRequest(m_store.loaded(), ids);
    if (!request)
        return;
    // Kept until the confirmation closes, for pendingDisable().
    m_pendingDisable = request;
    // If the screen is destroyed before the user confirms, the confirm action does nothing.
    QPointer<ShellAliasesScreen> self(this);
    // The texts are passed as callables, so the dialog can compute them when it needs them.
    m_confirmation->present([request = *request] { return ShellAliasesView::confirmationTitle(request); },
                            [] { return tr("Disable"); },
                            [] { return tr("Disabled aliases are marked inactive on every host."); }, [self, request = *request] {
                                if (self)
                                    self->performDisable(request);
                            });
}

void ShellAliasesScreen::performDisable(const DisableRequest &request)
{
    // Not tied to the page: the disable runs on when the page goes.
    startDetached(whileAlive(&m_store, [ids = request.ids](ShellAliasesStore &store) { return store.disable(ids); }));
}

void ShellAliasesScreen::presentImportSheet()
{
    // At most one sheet exists; it is deleted on close and the QPointer then reads null, so the
    // next click creates a fresh sheet.
    if (m_importSheet) {
        m_importSheet->raise();
        return;
    }
    auto *sheet = new ShellAliasImportSheet(this);
    connect(sheet, &ShellAliasImportSheet::setUpThisMacRequested, this, &ShellAliasesScreen::setUpThisMacRequested);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_importSheet = sheet;
    // open() shows the sheet without blocking, matching its window modality.
    sheet->open();
}

#include "moc_ShellAliasesScreen.cpp"
