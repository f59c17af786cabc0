/*
 * Builds the read-only dotfiles page: a tree over DotfilesOutlineModel inside a LoadStateView that
 * follows the store's outline, with an empty view that offers the CLI push command. syncState runs
 * on each state change of the outline resource. It rebuilds the model from the loaded outline,
 * carries the selected row ids across, and refreshes the status bar and header. Selection is kept
 * as row ids rather than indexes, so it survives a rebuild. The context menu and the Copy shortcut
 * both read that id set and pass it to DotfilesOutlineView helpers, which pick the rows, paths and
 * menu items.
 */
#include "DotfilesScreen.h"

#include "DotfilesHeader.h"

#include "Core/ByteCountFormat.h"
#include "UI/CodeBlock.h"
#include "UI/ContentUnavailableView.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/DetachedTask.h"
#include "UI/ListTable.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTreeView>

namespace {

// Key under which the header's column state is bound in the scene storage, used only when the
// context has a scene.
constexpr auto columnsKey = "dotfiles.columns";
using Column = DotfilesOutlineModel::Column;

// Dims the size of app rows, which sums their files.
class DotfilesCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    // Only the size column of app rows is repainted in the secondary tone; file rows and all other
    // columns paint unchanged.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy is needed because the incoming option is const and its palette must change for
        // this one cell.
        QStyleOptionViewItem toned = option;
        if (Column(index.column()) == Column::size && index.data(DotfilesOutlineModel::IsAppRole).toBool()) {
            toned.palette.setColor(QPalette::Text, StyledCell::color(StyledCell::Tone::Secondary, option.palette));
        }
        TableCellDelegate::paint(painter, toned, index);
    }
};

} // namespace

DotfilesScreen::DotfilesScreen(DotfilesStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(context), m_frame(this, m_context, QStringLiteral("dotfiles"), tr("Dotfiles"))
{
    // buildContentPage runs here, before syncState, so m_model, m_view and m_statusBar exist when
    // the first sync uses them.
    auto *loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Dotfiles Synced"), QStringLiteral("doc.on.doc")),
                                        buildContentPage());
    loadState->setResource(&m_store.outline());
    loadState->setEmptyView(buildEmptyView());
    m_frame.place(loadState, loadState);

    DotfilesStore::Outline &outline = m_store.outline();
    // The counts show only while an outline is loaded.
    m_frame.bind(outline, {.leading = [this]() -> std::optional<QString> {
        if (const DotfilesOutline *loaded = m_store.loaded())
            return DotfilesOutlineView::countsText(*loaded);
        return std::nullopt;
    }});
    // Connected before the direct call, so later changes are caught; the call at once covers an
    // outline that was already loaded when the screen was built.
    connect(&outline, &LoadableResourceBase::stateChanged, this, &DotfilesScreen::syncState);
    syncState();
}

DotfilesScreen::~DotfilesScreen() = default;

QWidget *DotfilesScreen::buildContentPage()
{
    m_model = new DotfilesOutlineModel(this);
    m_view = new QTreeView;
    m_view->setObjectName(QStringLiteral("dotfilesOutline"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new DotfilesCellDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setUniformRowHeights(true);
    m_view->setSortingEnabled(false);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The shortcut calls copyText when triggered, so it reads the selection at that moment, not at
    // build time.
    new CopyShortcut(m_view, [this] { return copyText(); });
    QHeaderView *header = m_view->header();
    header->setSectionsMovable(true);
    // The name column takes the width the others leave (and can still be resized by hand).
    new ColumnWidths(header, {{160, 240}, {50, 60}, {70, 90}}, int(Column::name));
    // Without a scene the column layout is not persisted.
    if (m_context.scene)
        new ColumnStateBinder(header, DotfilesOutlineModel::columnIds(), *m_context.scene, QString::fromLatin1(columnsKey));
    connect(m_view, &QTreeView::customContextMenuRequested, this, [this](const QPoint &position) {
        const QModelIndex clicked = m_view->indexAt(position);
        // The lookup uses the name column's sibling, so a click in any column resolves to the same
        // row; with no row under the point no menu opens.
        const DotfileOutlineRow *row = m_model->row(clicked.siblingAtColumn(0));
        if (!row)
            return;
        // Right-clicking inside the selection acts on the whole selection; right-clicking an
        // unselected row acts on that row alone, without changing the view's selection.
        QSet<QString> ids = selection();
        if (!ids.contains(row->id))
            ids = {row->id};
        QMenu *menu = contextMenuFor(ids, this);
        // An empty menu is deleted at once instead of showing a blank popup.
        if (menu->actions().isEmpty()) {
            delete menu;
            return;
        }
        // popup returns at once, so WA_DeleteOnClose is what frees the menu after the user closes
        // it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_view->viewport()->mapToGlobal(position));
    });

    m_statusBar = new TableStatusBar;
    m_statusBar->setObjectName(QStringLiteral("dotfilesStatusBar"));
    auto *page = new QWidget;
    // No extra banners sit between the header card and the tree, unlike the downloads page.
    ListTable::placeUnderBlock(page, new DotfilesHeader, 10, m_view, {}, m_statusBar);
    return page;
}

QWidget *DotfilesScreen::buildEmptyView()
{
    m_emptyView = new ContentUnavailableView(
        tr("No Dotfiles Synced"), QStringLiteral("doc.on.doc"),
        tr("Push nvim, fish, git, zsh, bash and ghostty settings from a machine with the Orvella CLI."));
    m_emptyView->setObjectName(QStringLiteral("dotfilesEmptyView"));
    auto *command = new CopyableCommand(QStringLiteral("orvella dotfiles push"), std::nullopt, true);
    command->setMinimumWidth(280);
    command->setMaximumWidth(320);
    m_emptyView->addAction(command);
    return m_emptyView;
}

void DotfilesScreen::syncState()
{
    // The selection is read before setApps resets the model and reapplied by id afterwards; ids
    // missing from the new outline are skipped in setSelection.
    const QSet<QString> selected = selection();
    const DotfilesOutline *outline = m_store.loaded();
    // A refresh replaces the whole outline; rows start collapsed again.
    m_model->setApps(outline ? outline->apps : std::vector<DotfileOutlineRow>{});
    setSelection(selected);
    // With no loaded outline the status bar keeps its previous texts, since nothing clears them
    // here.
    if (outline) {
        m_statusBar->setSummary(DotfilesOutlineView::countsText(*outline));
        m_statusBar->setDetail(formatFileByteCount(DotfilesOutlineView::totalSize(*outline)));
    }
    m_frame.header()->syncRefreshStatus();
}

QSet<QString> DotfilesScreen::selection() const
{
    QSet<QString> ids;
    // Gives an empty set while the view has no selection model.
    if (!m_view->selectionModel())
        return ids;
    // selectedRows(0) yields one column-0 index per fully selected row, for app and file rows
    // alike, which is the index row() is given.
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows(0)) {
        if (const DotfileOutlineRow *row = m_model->row(index))
            ids.insert(row->id);
    }
    return ids;
}

void DotfilesScreen::setSelection(const QSet<QString> &ids)
{
    // Each id is mapped to its current index, and unknown ids are skipped. A file row's parent app
    // is expanded so the row can be seen. The range runs to the last column so the row counts as
    // fully selected and comes back from selection().
    QItemSelection rows;
    for (const QString &id : ids) {
        const QModelIndex index = m_model->indexOf(id);
        if (!index.isValid())
            continue;
        if (index.parent().isValid())
            m_view->expand(index.parent());
        rows.select(index, index.siblingAtColumn(m_model->columnCount() - 1));
    }
    // ClearAndSelect replaces any earlier selection; an empty id set just clears it.
    m_view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

QMenu *DotfilesScreen::contextMenuFor(const QSet<QString> &ids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("dotfilesContextMenu"));
    // selectedRows turns the ids into rows from the model's apps; filePaths and selectionMenu then
    // decide what the menu offers.
    const std::vector<DotfileOutlineRow> rows = DotfilesOutlineView::selectedRows(ids, m_model->apps());
    const QStringList paths = DotfilesOutlineView::filePaths(rows);
    for (const auto item : DotfilesOutlineView::selectionMenu(rows)) {
        switch (item) {
        case DotfilesOutlineView::MenuItem::copyPath:
            // The actions capture copies of paths and command, so they stay valid after this
            // function returns and rows is gone.
            menu->addAction(tr("Copy Path"), menu, [paths] { copyStringToPasteboard(paths.front()); });
            break;
        case DotfilesOutlineView::MenuItem::copyPaths:
            menu->addAction(tr("Copy Paths"), menu, [paths] { copyStringToPasteboard(paths.join(QLatin1Char('\n'))); });
            break;
        case DotfilesOutlineView::MenuItem::copyPushCommand: {
            const QString command = DotfilesOutlineView::pushCommand(rows.front());
            menu->addAction(tr("Copy Push Command"), menu, [command] { copyStringToPasteboard(command); });
            break;
        }
        }
    }
    return menu;
}

QString DotfilesScreen::copyText() const
{
    // Names follow the order selectedRows returns, since the QSet from selection() has no order of
    // its own.
    QStringList names;
    for (const DotfileOutlineRow &row : DotfilesOutlineView::selectedRows(selection(), m_model->apps()))
        names.append(row.name);
    return names.join(QLatin1Char('\n'));
}

#include "moc_DotfilesScreen.cpp"
