/*
 * Shows the store's recent sessions in a dashboard card. sync rebuilds the body every time the
 * resource's state changes, swapping the previous view for a message, an error banner or a table.
 * Rows open their session through the router on double click, Return or the context menu's "Open
 * Session". Each selection change is published to FocusedValues so the window's menus see the
 * selected session. That includes the reset to none at the start of each sync. The header link
 * switches the sidebar instead of pushing a route.
 */
#include "CodingAgentRecentSessionsCard.h"

#include "RecentSessionsTableModel.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "UI/ChevronLinkButton.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"
#include "UI/FocusedValues.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The kit's cells, with the session column's tooltip (its title) shown as plain text.
class SessionCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    // Only tooltip events on cells with a non-empty ToolTipRole string are handled here; anything
    // else goes to the kit's delegate. The title is HTML-escaped and wrapped in a pre-wrap
    // paragraph, so markup-like text shows literally and its spaces and line breaks are kept.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const QString title = index.data(Qt::ToolTipRole).toString();
        if (!event || event->type() != QEvent::ToolTip || title.isEmpty())
            return TableCellDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(),
                           QStringLiteral("<p style='white-space:pre-wrap'>") + title.toHtmlEscaped()
                               + QStringLiteral("</p>"),
                           view);
        // Returning true marks the event handled, so the base delegate shows no tooltip of its
        // own.
        return true;
    }
};

// Return on a row opens it, as a double click does.
class SessionsTableView : public QTableView
{
public:
    // Set by the card once the table is built; while it is empty, Return and Enter keep
    // QTableView's default behaviour.
    std::function<void()> onReturn;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Both the main Return key and the keypad Enter open the row, and the event is consumed so
        // the view doesn't act on it as well.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onReturn) {
            onReturn();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

// Creates the body and link widgets first so the DashboardCard base can be built around them. The
// private constructor connects the link's clicked signal through a QPushButton cast.
CodingAgentRecentSessionsCard::CodingAgentRecentSessionsCard(CodingAgentStore::RecentSessions &resource,
                                                             MacRouter &router, QWidget *parent)
    : CodingAgentRecentSessionsCard(resource, router, new QWidget, new ChevronLinkButton(tr("Show All Sessions")),
                                    parent)
{
}

CodingAgentRecentSessionsCard::CodingAgentRecentSessionsCard(CodingAgentStore::RecentSessions &resource,
                                                             MacRouter &router, QWidget *body, QWidget *link,
                                                             QWidget *parent)
    : DashboardCard(Header{tr("Recent Sessions"), std::nullopt, std::nullopt, SectionHeader::Style::Title, link},
                    body, false, parent)
    , m_resource(&resource)
    , m_router(router)
{
    setObjectName(QStringLiteral("codingAgentRecentSessionsCard"));
    link->setObjectName(QStringLiteral("showAllSessionsLink"));
    connect(static_cast<QPushButton *>(link), &QPushButton::clicked, this,
            &CodingAgentRecentSessionsCard::showAllSessions);
    body->setObjectName(QStringLiteral("recentSessionsBody"));
    m_bodyLayout = Layouts::column(body);
    connect(&resource, &LoadableResourceBase::stateChanged, this, &CodingAgentRecentSessionsCard::sync);
    // Runs once here so the card shows the resource's current state straight away; after that it
    // runs on every stateChanged.
    sync();
}

// Forgets the old table and model and publishes the cleared selection before building anything.
// Without this, a stale session id would stay published while the body shows loading or an error.
// Hiding the old view takes it off screen at once, because deleteLater only destroys it later from
// the event loop.
void CodingAgentRecentSessionsCard::sync()
{
    if (m_stateView) {
        m_stateView->hide();
        m_stateView->deleteLater();
    }
    m_table = nullptr;
    m_model = nullptr;
    publishSelection();
    // The QPointer is null once the resource is destroyed; the body then stays empty.
    if (!m_resource)
        return;
    QWidget *view = nullptr;
    switch (m_resource->stateKind()) {
    case PageStateKind::Loading:
    case PageStateKind::Empty: {
        const QString text = m_resource->stateKind() == PageStateKind::Loading ? tr("Loading sessions…") : tr("No sessions yet.");
        QLabel *message = Labels::centered(Labels::secondary(Labels::plain(text, nullptr, QStringLiteral("recentSessionsMessage"))));
        message->setMinimumHeight(80);
        view = message;
        break;
    }
    case PageStateKind::Error: {
        auto *banner = new ErrorBanner(m_resource->stateErrorMessage(),
                                       refreshAction(*m_resource));
        banner->setObjectName(QStringLiteral("recentSessionsError"));
        view = banner;
        break;
    }
    // The Loaded kind is taken to mean that state() holds a value, so it is dereferenced without a
    // check.
    case PageStateKind::Loaded: view = makeTable(*m_resource->state().value()); break;
    }
    // Remembered so the next sync can remove it; each sync adds one view and schedules the
    // previous one for deletion.
    m_stateView = view;
    m_bodyLayout->addWidget(view);
}

// Builds a single-selection table sized to show every row without scrolling: both scroll bars are
// off, rows are a fixed 25 high, and the height is 25 per row plus 38. For example, 4 sessions
// give 25 × 4 + 38 = 138.
QWidget *CodingAgentRecentSessionsCard::makeTable(const std::vector<RecentSessionSummary> &sessions)
{
    auto *table = new SessionsTableView;
    table->setObjectName(QStringLiteral("recentSessionsTable"));
    // The model is parented to the table, so it is destroyed with the table, and the m_model
    // QPointer then reads null.
    m_model = new RecentSessionsTableModel(sessions, table);
    table->setModel(m_model);
    table->setItemDelegate(new SessionCellDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(false);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(25);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = table->horizontalHeader();
    // In model order (session, project, started, tokens, cost); the session takes the width left.
    new ColumnWidths(header, {{140, 200}, {90, 140}, {90, 120}, {56, 70}, {56, 70}}, RecentSessionsTableModel::session);
    table->setFixedHeight(25 * int(sessions.size()) + 38);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table = table;

    // Return opens the selected row, so it does nothing while there is no selection; a double
    // click opens the clicked row directly.
    const auto openCurrent = [this] {
        if (const auto id = selection())
            openSession(*id);
    };
    table->onReturn = openCurrent;
    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The view row indexes the model's session vector directly, which relies on rows mapping
        // one to one onto that vector.
        if (m_model && index.isValid())
            openSession(m_model->sessions()[size_t(index.row())].sessionId);
    });
    // A right click on a row selects it first, so the menu acts on the row that is visibly
    // selected. On empty space ids stays empty and the menu has no actions.
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &pos) {
        const QModelIndex index = table->indexAt(pos);
        QStringList ids;
        if (index.isValid() && m_model) {
            table->selectRow(index.row());
            ids.append(m_model->sessions()[size_t(index.row())].sessionId);
        }
        QMenu *menu = sessionMenu(ids, table);
        // A menu that is never shown never closes, so WA_DeleteOnClose would not free it; an empty
        // one is deleted explicitly instead.
        if (!menu->isEmpty())
            menu->popup(table->viewport()->mapToGlobal(pos));
        else
            menu->deleteLater();
    });
    // selectionModel() only exists after setModel, so this connection must follow it.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CodingAgentRecentSessionsCard::publishSelection);
    return table;
}

// SelectRows with SingleSelection leaves at most one selected row, which first() takes. Returns
// nothing before a table exists or after sync has cleared it.
std::optional<QString> CodingAgentRecentSessionsCard::selection() const
{
    if (!m_table || !m_model)
        return std::nullopt;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_model->sessions()[size_t(rows.first().row())].sessionId;
}

void CodingAgentRecentSessionsCard::publishSelection()
{
    const std::optional<QString> id = selection();
    // An empty optional clears the session this card has published.
    FocusedValues::of(this)->publishSelectedSession(this, id ? std::optional(SelectedSessionValue{*id}) : std::nullopt);
}

// The menu deletes itself when closed. Only the first id is used; with no ids it comes back with
// no actions, which the caller checks with isEmpty.
QMenu *CodingAgentRecentSessionsCard::sessionMenu(const QStringList &sessionIds, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("recentSessionMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (sessionIds.isEmpty())
        return menu;
    const QString id = sessionIds.first();
    // The id is captured by value, so the actions don't depend on the table or model, which a sync
    // can replace at any time.
    connect(menu->addAction(tr("Open Session")), &QAction::triggered, this, [this, id] { openSession(id); });
    connect(menu->addAction(tr("Copy Session ID")), &QAction::triggered, this, [id] { copyStringToPasteboard(id); });
    return menu;
}

void CodingAgentRecentSessionsCard::openSession(const QString &sessionId)
{
    // Pushes a route to the session, opened on its summary tab.
    m_router.push(MacRoute::session(sessionId, SessionTab::summary));
}

void CodingAgentRecentSessionsCard::showAllSessions()
{
    // Changes the sidebar selection rather than pushing a route, so it leaves the coding-agent
    // screen for the sessions item.
    m_router.setSelection(MacSidebarItem::sessions);
}

#include "moc_CodingAgentRecentSessionsCard.cpp"
