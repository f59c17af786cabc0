/*
 * Builds and drives the projects list screen over a ProjectsStore's paged projects resource.
 * Changes to the resource's state or next cursor, to the filter text and to the sort header all
 * funnel into syncRows, which rebuilds the model from visibleProjects and reselects the remembered
 * project. The selection is kept as a project id rather than a row, so it survives reloads,
 * filtering and reordering; syncInspector rebuilds the inspector from that id on every selection
 * change. Sorting by a header column applies only once every page is loaded; a header click before
 * then asks the store to load the rest. Row actions route through the context's router, so without
 * a router they do nothing.
 */
#include "ProjectsScreen.h"

#include "ProjectInspector.h"
#include "ProjectSessionsDelegate.h"
#include "ProjectsSkeleton.h"
#include "ProjectsStatusBar.h"
#include "ProjectsTableModel.h"

#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "Core/SearchFolding.h"
#include "Core/UserDefaults.h"
#include "Platform/UrlOpener.h"
#include "UI/ChoiceChips.h"
#include "UI/CopyShortcut.h"
#include "UI/Layouts.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorSplitView.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/ShareMenu.h"
#include "UI/WhileAlive.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Column = ProjectsTableModel::Column;

// Only spaces and tabs are stripped, unlike QString::trimmed, which also drops newlines and other
// whitespace: "  \tfoo " gives "foo", and an all-blank text gives an empty string.
QString trimmedBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// m_frame reads m_context in the initializer list, which relies on m_context being declared before
// m_frame.
ProjectsScreenContent::ProjectsScreenContent(ProjectsStore &store, ProjectsContext context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, m_context.scene},
              QStringLiteral("projects"), tr("Projects"))
{
    m_chips = ChoiceChips::agentChips(this);
    // The chips start on the store's current agent, so a rebuilt screen shows the filter the store
    // already applies.
    m_chips->setSelection(ChoiceChips::agentId(store.agent()));
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("projectsFilter"));
    m_filter->setPlaceholderText(tr("Filter projects"));
    m_filter->setClearButtonEnabled(true);

    m_model = new ProjectsTableModel(this);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("projectsTableView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new TableCellDelegate(m_view));
    // The general delegate covers every column; the sessions column then gets its own painter for
    // the count and bar.
    m_view->setItemDelegateForColumn(int(Column::sessions), new ProjectSessionsDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Copies the selected project's path, or an empty string when nothing is selected.
    new CopyShortcut(m_view, [this] {
        const auto project = selectedProject();
        return project ? project->pwd : QString();
    });
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The indicator starts on the member defaults, column 5 descending, and is moved only by
    // headerClicked.
    header->setSortIndicator(m_sortColumn, m_sortOrder);
    // The path column takes the width the others leave; the dates stay whole.
    new ColumnWidths(header, {{140, 200}, {160, 300}, {90, 130}, {70, 100}, ColumnWidth::wholeContent(100, 120),
                              ColumnWidth::wholeContent(100, 120)}, 1);
    // Column layout is kept only when the window supplies scene storage; without it each build
    // starts from the defaults.
    if (m_context.scene)
        new ColumnStateBinder(header, m_model->columnIds(), *m_context.scene, QStringLiteral("projects.columns"));

    // A child of the view so it overlays the table; syncRows sizes it to the viewport whenever it
    // is shown.
    m_noResults = new QLabel(m_view);
    m_noResults->setObjectName(QStringLiteral("projectsNoResults"));
    m_noResults->setTextFormat(Qt::PlainText);
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->hide();

    auto *platter = new TablePlatter(m_view, TablePlatter::Leading | TablePlatter::Trailing | TablePlatter::Bottom);
    m_loadState = new LoadStateView(EmptyStatePreset::signedOut(), platter, new ProjectsSkeleton);
    m_loadState->followState(&store.projects());
    // The retry, Refresh and the refresh on activation all reload the first page and then as many
    // projects as were shown.
    const auto refresh = whileAlive(&store, [](ProjectsStore &projects) { return projects.refresh(); });
    m_loadState->setRetry(refresh);
    m_statusBar = new ProjectsStatusBar(store);

    auto *listColumn = new QWidget;
    auto *listLayout = Layouts::column(listColumn, 0);
    listLayout->addWidget(m_loadState, 1);
    listLayout->addWidget(m_statusBar);

    auto *filters = new QWidget;
    auto *top = Layouts::column(filters, -1, QMargins(20, 0, 20, 10));
    top->addWidget(m_filter);
    top->addWidget(m_chips, 0, Qt::AlignLeft);
    m_frame.place(listColumn, m_loadState, ScreenFrame::Inspector::Beside);
    m_frame.addFilterRow(filters);
    auto *keys = new InspectorKeys(m_view, m_frame.splitView());
    // Return on the table opens the selected project whatever the modifiers; it does nothing
    // without a selection.
    keys->setPrimaryAction([this](Qt::KeyboardModifiers) {
        if (const auto project = selectedProject())
            openProject(*project);
    });

    connect(m_chips, &ChoiceChips::selectionWritten, this, [this](const QVariant &selection) {
        const std::optional<AgentBrand> agent = ChoiceChips::agentOf(selection);
        // The chips are set to the written selection before the store reloads, and setAgent runs
        // detached so the slot returns at once.
        m_chips->setSelection(selection);
        startDetached(whileAlive(&m_store, [agent](ProjectsStore &store) { return store.setAgent(agent); }));
    });
    connect(m_filter, &QLineEdit::textChanged, this, &ProjectsScreenContent::syncRows);
    connect(header, &QHeaderView::sectionClicked, this, &ProjectsScreenContent::headerClicked);
    // State and cursor changes rebuild the rows; the total count only changes the subtitle.
    connect(&store.projects(), &LoadableResourceBase::stateChanged, this, &ProjectsScreenContent::syncRows);
    connect(&store.projects(), &PagedResourceBase::nextCursorChanged, this, &ProjectsScreenContent::syncRows);
    connect(&store.projects(), &PagedResourceBase::totalCountChanged, this,
            [this] { m_frame.header()->setSubtitle(subtitle()); });
    connect(&store, &ProjectsStore::agentChanged, this, &ProjectsScreenContent::syncEmptyPreset);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        // The id comes from the model's id role, so the remembered selection does not depend on
        // the row index.
        m_selection = rows.isEmpty() ? std::nullopt
                                     : std::optional(rows.first().data(ProjectsTableModel::ProjectIdRole).toString());
        syncInspector();
    });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // Model rows are the visible list in table order, so the view's row indexes straight into
        // it.
        if (index.isValid())
            openProject(m_model->rows().at(std::size_t(index.row())));
    });
    connect(m_view, &QTableView::customContextMenuRequested, this, [this](const QPoint &position) {
        const QModelIndex index = m_view->indexAt(position);
        if (!index.isValid())
            return;
        // The unique_ptr deletes the menu once exec returns, since contextMenu leaves ownership
        // with the caller.
        const std::unique_ptr<QMenu> menu(contextMenu(m_model->rows().at(std::size_t(index.row())), this));
        menu->exec(m_view->viewport()->mapToGlobal(position));
    });
    // Initial sync before binding the frame: empty preset, rows, subtitle, then inspector, which
    // needs the selection the rows may restore.
    syncEmptyPreset();
    syncRows();
    m_frame.header()->setSubtitle(subtitle());
    syncInspector();
    // Binding gives the frame the same refresh as the retry, and loadIfNeeded as its load action.
    m_frame.bind(store.projects(),
                 {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                  .refresh = refresh,
                  .loadAction = whileAlive(&store, [](ProjectsStore &projects) { return projects.loadIfNeeded(); })});
}

QString ProjectsScreenContent::subtitle() const
{
    // No subtitle until the service reports a total.
    const auto total = m_store.projects().totalCount();
    return total ? projectCountText(*total) : QString();
}

std::vector<ProjectEdgeData> ProjectsScreenContent::visibleProjects() const
{
    const auto *loaded = m_store.projects().state().value();
    if (!loaded)
        return {};
    // The query is blank-trimmed and folded once; each project matches on its name, path or host.
    const QString query = foldedForSearch(trimmedBlanks(m_filter->text()));
    std::vector<ProjectEdgeData> visible;
    for (const ProjectEdgeData &project : *loaded) {
        if (containsFolded(project.name(), query) || containsFolded(project.pwd, query)
            || containsFolded(project.host, query))
            visible.push_back(project);
    }
    // Sorting a partial list would misorder rows once later pages arrive, so the header's sort
    // waits for all of them.
    if (!m_store.allLoaded())
        return visible; // the service's order until every page is there
    QCollator collator;
    // Numeric mode puts "app2" before "app10"; case is ignored.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto column = Column(m_sortColumn);
    auto less = [&](const ProjectEdgeData &a, const ProjectEdgeData &b) {
        switch (column) {
        case Column::project: return collator.compare(a.name(), b.name()) < 0;
        case Column::path: return collator.compare(a.pwd, b.pwd) < 0;
        case Column::host: return collator.compare(a.host, b.host) < 0;
        case Column::sessions: return a.sessionCount < b.sessionCount;
        case Column::firstActive: return a.startTime < b.startTime;
        case Column::lastActive: return a.endTime < b.endTime;
        }
        // A section outside the enum compares equal, so the stable sort leaves the rows in loaded
        // order.
        return false;
    };
    // Descending swaps the comparator's arguments instead of reversing the result, so equal keys
    // keep the service's order either way.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(visible.begin(), visible.end(), less);
    else
        std::stable_sort(visible.begin(), visible.end(), [&](const auto &a, const auto &b) { return less(b, a); });
    return visible;
}

std::optional<ProjectEdgeData> ProjectsScreenContent::selectedProject() const
{
    if (!m_selection)
        return std::nullopt;
    // Searches every loaded project, not just the visible rows, so a project hidden by the filter
    // keeps its inspector.
    if (const auto *loaded = m_store.projects().state().value()) {
        for (const ProjectEdgeData &project : *loaded) {
            if (project.id == *m_selection)
                return project;
        }
    }
    return std::nullopt;
}

void ProjectsScreenContent::syncRows()
{
    const auto *loaded = m_store.projects().state().value();
    // The bar scale is the largest count among all loaded projects, not just the filtered ones, so
    // bars keep their lengths while typing a filter; with no projects it stays 0.
    qint64 most = 0;
    if (loaded) {
        for (const ProjectEdgeData &project : *loaded)
            most = std::max(most, project.sessionCount);
    }
    // Copied before setRows so the id to restore is fixed even if the model update changes the
    // selection.
    const std::optional<QString> keep = m_selection;
    m_model->setRows(visibleProjects(), most);
    if (keep) {
        // If the remembered project is no longer visible, no row is reselected.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->rows().at(std::size_t(row)).id == *keep) {
                m_view->selectRow(row);
                break;
            }
        }
    }
    // The label shows only for a non-empty filter with no matches; an empty list without a filter
    // is left to the load state's empty preset.
    const bool noResults = m_model->rowCount() == 0 && !m_filter->text().isEmpty();
    m_noResults->setText(tr("No Results for “%1”").arg(m_filter->text()));
    m_noResults->setVisible(noResults);
    if (noResults)
        m_noResults->setGeometry(m_view->viewport()->geometry());
}

void ProjectsScreenContent::syncEmptyPreset()
{
    // Without an agent filter an empty list means nothing has reported yet; with one, the filtered
    // preset offers to clear the agent.
    if (!m_store.agent()) {
        m_loadState->setEmptyPreset(EmptyStatePreset::setupNeeded(
            tr("No Projects Yet"), tr("Projects appear once Claude Code or Codex sessions report to Orvella.")));
        return;
    }
    // The preset's action is held by the load state view, so it checks the screen still exists
    // before using it.
    QPointer<ProjectsScreenContent> self(this);
    m_loadState->setEmptyPreset(EmptyStatePreset::filtered([self] {
        if (!self)
            return;
        self->m_chips->setSelection(ChoiceChips::agentId(std::nullopt));
        startDetached(whileAlive(&self->m_store, [](ProjectsStore &store) { return store.setAgent(std::nullopt); }));
    }));
}

void ProjectsScreenContent::syncInspector()
{
    const auto project = selectedProject();
    if (project) {
        // Without a detailStore function the inspector gets a null store.
        auto store = m_context.detailStore ? m_context.detailStore(project->id) : nullptr;
        // The row is copied so the signal lambdas keep their own project, unaffected by later
        // changes to the store's list.
        const ProjectEdgeData row = *project;
        auto *inspector = new ProjectInspector(row, store, m_context);
        connect(inspector, &ProjectInspector::openRequested, this, [this, row] { openProject(row); });
        connect(inspector, &ProjectInspector::showSessionsRequested, this, [this, row] { showSessions(row); });
        m_frame.splitView()->setInspector(inspector);
    } else {
        m_frame.splitView()->setInspector(new InspectorPlaceholder(tr("No Selection"), QStringLiteral("sidebar.trailing"),
                                                       tr("Select a project to see its details.")));
    }
    // Without a web URL, nullopt is published, which withdraws any earlier copy-link action.
    std::optional<CopyLinkCommandAction> copyLink;
    if (const auto url = project ? webURL(*project) : std::nullopt)
        copyLink = CopyLinkCommandAction{*url};
    // Until the screen is in its window, the value would land on the wrong window.
    if (isVisible())
        FocusedValues::of(this)->publishCopyLinkAction(this, copyLink);
}

QWidget *ProjectsScreenContent::inspectorContent() const
{
    return m_frame.splitView()->inspector();
}

void ProjectsScreenContent::headerClicked(int section)
{
    // Clicking the sorted column flips its order; another column starts ascending.
    if (section == m_sortColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = section;
        m_sortOrder = Qt::AscendingOrder;
    }
    m_view->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    // The rows are resynced at once but stay in service order until the loaded pages change the
    // resource's state, whose signal runs syncRows again and sorts.
    if (!m_store.allLoaded()) {
        // Sorting needs every project: the rest is loaded, then the rows are sorted.
        startDetached(whileAlive(&m_store, [](ProjectsStore &store) { return store.loadPages(0, true); }));
    }
    syncRows();
}

std::optional<QUrl> ProjectsScreenContent::webURL(const ProjectEdgeData &project) const
{
    return m_context.webURL ? m_context.webURL(project.id) : std::nullopt;
}

void ProjectsScreenContent::openProject(const ProjectEdgeData &project)
{
    // Does nothing without a router.
    if (m_context.router)
        m_context.router->push(MacRoute::project(project.id));
}

void ProjectsScreenContent::showSessions(const ProjectEdgeData &project)
{
    if (!m_context.router)
        return;
    // The pending filter seeds the sessions screen with just the project id, set before navigating
    // so it is already in place when navigation happens.
    m_context.router->setPendingSessionsFilter(SessionsFilterSeed{project.id, std::nullopt, std::nullopt});
    m_context.router->navigate(MacSidebarItem::sessions, {});
}

QMenu *ProjectsScreenContent::contextMenu(const ProjectEdgeData &project, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("projectsContextMenu"));
    QPointer<ProjectsScreenContent> self(this);
    // Actions hold a guarded pointer so a click after the screen is gone does nothing.
    menu->addAction(tr("Open"), this, [self, project] {
        if (self)
            self->openProject(project);
    });
    menu->addAction(tr("Show Sessions"), this, [self, project] {
        if (self)
            self->showSessions(project);
    });
    menu->addSeparator();
    // The path is captured by value, so the action does not refer back to the screen.
    menu->addAction(tr("Copy Path"), this, [pwd = project.pwd] { copyStringToPasteboard(pwd); });
    // Reveal appears only when localURL maps the project's host and path to a file URL.
    if (const auto url = m_context.localURL ? m_context.localURL(project.host, project.pwd) : std::nullopt)
        menu->addAction(FileManagerReveal::actionTitle(), this, [reveal = m_context.reveal, url] {
            if (reveal)
                reveal(*url);
        });
    // Link items appear only when a web URL exists, that is, with a login.
    if (const auto url = webURL(project)) {
        menu->addSeparator();
        ShareMenu::addLinkItems(menu, *url, m_context.opener, m_context.siteHost);
    }
    return menu;
}

#include "moc_ProjectsScreen.cpp"
