/*
 * Builds the sidebar's two-column tree from the sidebar sections and items and keeps it in step
 * with the model. Each row carries its kind and raw value in item data, so rowOf, headerOf, the
 * selection handler and the context menu find items by raw value rather than by position.
 * Selection runs both ways: a clicked row sets the router's selection, and a router change moves
 * the current row back. While m_building is set, the tree's own signals are ignored, so clearing,
 * expanding and re-selecting during a rebuild never write back to the router or the scene storage.
 */
#include "SidebarView.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "SidebarAccountChip.h"
#include "App/Navigation/SidebarCollapsedSections.h"
#include "App/Navigation/MacRouter.h"
#include "SidebarStatusRow.h"
#include "Stores/WebLinks.h"

#include "Services/AuthService.h"
#include "Services/NetworkService.h"
#include "Stores/Notifications/NotificationsStore.h"
#include "UI/Badges.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/DetachedTask.h"

#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QCoroCore>

namespace {

// Custom roles begin at Qt::UserRole so they never clash with Qt's own roles. KindRole tells an
// item row from a section header, and RawValueRole holds the item's or section's raw value for
// lookups.
enum Role { KindRole = Qt::UserRole, RawValueRole };
const QString itemKind = QStringLiteral("item");
const QString sectionKind = QStringLiteral("section");

} // namespace

SidebarView::SidebarView(MacEnvironment &environment, SceneStorage storage, std::function<MacNavigator()> navigator,
                         QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_storage(std::move(storage))
    , m_navigator(std::move(navigator))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("sidebar"));
    m_list->setObjectName(QStringLiteral("sidebarList"));
    // Column 0 holds the title and takes all spare width; column 1 holds the badge count and is
    // only as wide as its contents.
    m_list->setColumnCount(2);
    m_list->header()->hide();
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->setRootIsDecorated(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // With a custom policy, the tree emits customContextMenuRequested with a viewport position,
    // which showContextMenu maps to global coordinates itself.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    auto *layout = Layouts::column(this, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(divider);
    // The 60 is the status row's ping interval in seconds.
    layout->addWidget(new SidebarStatusRow(environment.model().localSetup(), m_navigator, 60, this));
    layout->addWidget(new SidebarAccountChip(environment, m_navigator, this));

    MacAppModel &model = environment.model();
    connect(m_list, &QTreeWidget::currentItemChanged, this, &SidebarView::currentItemChanged);
    connect(m_list, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { sectionExpansionChanged(item, true); });
    connect(m_list, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { sectionExpansionChanged(item, false); });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, &SidebarView::showContextMenu);
    // The filter sees key presses before the tree does, so Up and Down can be redirected past
    // section headers.
    m_list->installEventFilter(this);
    connect(&model, &MacAppModel::accountChanged, this, &SidebarView::rebuild);
    connect(&model, &MacAppModel::sidebarBadgesChanged, this, &SidebarView::updateBadges);
    connect(&model.router(), &MacRouter::selectionChanged, this, &SidebarView::syncSelectionFromRouter);
    // Runs after the connections are made, and rebuild sets m_building so that the clear, the
    // expansions and the initial current row it causes do not reach the router or the storage.
    rebuild();
}

void SidebarView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        tintSectionHeaders();
}

// Section headers take the placeholder colour of the palette in force, light or dark.
void SidebarView::tintSectionHeaders()
{
    // Only top-level rows are checked, because section headers are only ever added at the top
    // level.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_list->topLevelItem(i);
        if (top->data(0, KindRole) == sectionKind)
            top->setForeground(0, palette().brush(QPalette::PlaceholderText));
    }
}

QSize SidebarView::sizeHint() const
{
    // QTreeView hides its override, which adds each row's indentation, behind protected. The
    // badge column is never narrower than the header's least section.
    const QAbstractItemView *view = m_list;
    // This is a width sum. For example, a title column asking 180, badges 24 and a 1-pixel frame
    // give 180 + 24 + 2 = 206, plus the scroll bar's width while it shows. The height is left to
    // QWidget.
    const int badges = qMax(view->sizeHintForColumn(1), m_list->header()->minimumSectionSize());
    int rows = view->sizeHintForColumn(0) + badges + 2 * m_list->frameWidth();
    if (m_list->verticalScrollBar()->isVisible())
        rows += m_list->verticalScrollBar()->sizeHint().width();
    return {rows, QWidget::sizeHint().height()};
}

void SidebarView::retranslate()
{
    // Titles and section headers are set where the rows are made; the selection follows the
    // router and the collapsed sections the scene storage, so rebuilding keeps both.
    const int scrolled = m_list->verticalScrollBar()->value();
    // Clearing and refilling the tree resets its scroll position, so the value is saved before the
    // rebuild and restored after it.
    rebuild();
    m_list->verticalScrollBar()->setValue(scrolled);
}

bool SidebarView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only bare arrows are taken over; with a modifier held, the tree handles the key as
        // usual.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))
            return moveToItemRow(key->key() == Qt::Key_Down);
    }
    return QWidget::eventFilter(watched, event);
}

bool SidebarView::moveToItemRow(bool down)
{
    QTreeWidgetItem *row = m_list->currentItem();
    if (!row)
        return false;
    // itemBelow and itemAbove walk the rows as shown, so a collapsed section's rows are passed by.
    do
        row = down ? m_list->itemBelow(row) : m_list->itemAbove(row);
    while (row && row->data(0, KindRole) != itemKind);
    if (row)
        m_list->setCurrentItem(row);
    return true;
}

QTreeWidgetItem *SidebarView::makeRow(MacSidebarItem item)
{
    // The badge column starts empty, and updateBadges fills it.
    auto *row = new QTreeWidgetItem({MacSidebarItems::title(item), QString()});
    row->setIcon(0, SymbolIcon::icon(MacSidebarItems::symbol(item)));
    row->setData(0, KindRole, itemKind);
    row->setData(0, RawValueRole, MacSidebarItems::rawValue(item));
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

void SidebarView::rebuild()
{
    m_building = true;
    m_list->clear();
    const auto &account = m_environment.model().account();
    // With no account signed in, the user counts as a non-administrator and the admin section is
    // left out.
    const bool isAdmin = account && account->isAdmin;
    const QSet<QString> collapsed =
        SidebarCollapsedSections::read(m_storage.stringValue(QLatin1String(collapsedSectionsKey), {}));
    for (MacSidebarSection section : MacSidebarSections::all()) {
        // The footer's items are never listed here, since the account chip below the list stands
        // for them.
        if (section == MacSidebarSection::footer || (section == MacSidebarSection::admin && !isAdmin))
            continue;
        const std::optional<QString> title = MacSidebarSections::title(section);
        // A section without a title has no header: its rows go straight to the top level and
        // cannot be collapsed.
        if (!title) {
            for (MacSidebarItem item : MacSidebarItems::items(section))
                m_list->addTopLevelItem(makeRow(item));
            continue;
        }
        auto *header = new QTreeWidgetItem({*title, QString()});
        header->setData(0, KindRole, sectionKind);
        header->setData(0, RawValueRole, MacSidebarSections::rawValue(section));
        // With only ItemIsEnabled set, a header can never become the selection, though it can
        // still be expanded and collapsed.
        header->setFlags(Qt::ItemIsEnabled);
        m_list->addTopLevelItem(header);
        for (MacSidebarItem item : MacSidebarItems::items(section))
            header->addChild(makeRow(item));
        // Expansion is set after the children are added. The itemExpanded and itemCollapsed
        // signals this fires are ignored because m_building is set.
        header->setExpanded(!collapsed.contains(MacSidebarSections::rawValue(section)));
    }
    // The badge widget is added only when a dotfiles row was built in this pass.
    if (QTreeWidgetItem *dotfiles = rowOf(MacSidebarItem::dotfiles)) {
        // In the badge column, which stays empty for this row: no count is ever shown there.
        auto *experimental = new ExperimentalBadge(true);
        experimental->setObjectName(QStringLiteral("dotfilesExperimentalBadge"));
        m_list->setItemWidget(dotfiles, 1, experimental);
    }
    tintSectionHeaders();
    updateBadges();
    syncSelectionFromRouter();
    m_building = false;
}

QTreeWidgetItem *SidebarView::rowOf(MacSidebarItem item) const
{
    const QString raw = MacSidebarItems::rawValue(item);
    // Walks every row, children included, and returns the first row whose kind and raw value
    // match.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        if ((*it)->data(0, KindRole) == itemKind && (*it)->data(0, RawValueRole) == raw)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem *SidebarView::headerOf(MacSidebarSection section) const
{
    const QString raw = MacSidebarSections::rawValue(section);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_list->topLevelItem(i);
        if (top->data(0, KindRole) == sectionKind && top->data(0, RawValueRole) == raw)
            return top;
    }
    return nullptr;
}

void SidebarView::updateBadges()
{
    const SidebarBadgeCounts &badges = m_environment.model().sidebarBadges();
    // Every row that exists is rewritten, so a count that drops to zero clears the old number. For
    // example, 3 unread notifications show "3", and 0 shows nothing. Rows other than notifications
    // and team always get an empty text.
    for (MacSidebarItem item : MacSidebarItems::all()) {
        QTreeWidgetItem *row = rowOf(item);
        if (!row)
            continue;
        qint64 count = 0;
        if (item == MacSidebarItem::notifications)
            count = badges.unreadNotifications;
        else if (item == MacSidebarItem::team)
            count = badges.pendingInvitations;
        row->setText(1, count > 0 ? QString::number(count) : QString());
    }
}

void SidebarView::syncSelectionFromRouter()
{
    // The flag is restored rather than cleared because rebuild calls this while it is already
    // building; clearing it here would end rebuild's guard too early.
    const bool wasBuilding = m_building;
    m_building = true;
    // The account item has no row: the chip shows that selection instead.
    QTreeWidgetItem *row = rowOf(m_environment.model().router().selection());
    // When the router's selection has no row, such as the account item, the row is null and any
    // highlighted row is cleared.
    m_list->setCurrentItem(row);
    if (!row)
        m_list->clearSelection();
    m_building = wasBuilding;
}

void SidebarView::currentItemChanged(QTreeWidgetItem *current)
{
    if (m_building)
        return;
    // No row, or a section header: the router always keeps an item selected.
    if (!current || current->data(0, KindRole) != itemKind) {
        syncSelectionFromRouter();
        return;
    }
    // A raw value that maps to no item leaves the router unchanged.
    if (const auto item = MacSidebarItems::fromRawValue(current->data(0, RawValueRole).toString()))
        m_environment.model().router().setSelection(*item);
}

void SidebarView::sectionExpansionChanged(QTreeWidgetItem *header, bool expanded)
{
    if (m_building || header->data(0, KindRole) != sectionKind)
        return;
    const QString key = QLatin1String(collapsedSectionsKey);
    // The stored flag is the opposite of expanded: collapsing a header records its section as
    // collapsed.
    m_storage.setValue(key, SidebarCollapsedSections::updated(m_storage.stringValue(key, {}),
                                                              header->data(0, RawValueRole).toString(), !expanded));
}

QMenu *SidebarView::contextMenu(MacSidebarItem item)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("sidebarContextMenu"));
    MacAppModel &model = m_environment.model();
    if (item == MacSidebarItem::team) {
        QAction *newTeam = menu->addAction(SymbolIcon::icon(QStringLiteral("plus")), tr("New Team…"));
        connect(newTeam, &QAction::triggered, this, [this] {
            MacRouter &router = m_environment.model().router();
            // The flag is set before navigating, so it is already in place when the Team item
            // becomes selected.
            router.setPendingTeamCreation(true);
            router.navigate(MacSidebarItem::team, {});
        });
        menu->addSeparator();
    }
    if (item == MacSidebarItem::notifications) {
        QAction *markAll = menu->addAction(SymbolIcon::icon(QStringLiteral("envelope.open")), tr("Mark All as Read"));
        markAll->setObjectName(QStringLiteral("markAllAsRead"));
        connect(markAll, &QAction::triggered, this, &SidebarView::markAllNotificationsRead);
        menu->addSeparator();
    }
    const QString login = model.services().auth().currentLogin();
    const std::optional<QUrl> link = MacSidebarItems::webURL(login, model.router().reportPeriod(), item);
    QAction *web = menu->addAction(SymbolIcon::icon(QStringLiteral("safari")),
                                   tr("Open on %1").arg(WebLinks::webSiteBaseURL().host()));
    // When no web address exists for the item, the entry is still shown but disabled, and it has
    // no handler.
    web->setEnabled(link.has_value());
    if (link) {
        // The address is captured by value, so the handler does not depend on anything local to
        // this call.
        const QUrl url = *link;
        connect(web, &QAction::triggered, this, [this, url] { m_environment.model().services().browser().open(url); });
    }
    return menu;
}

void SidebarView::markAllNotificationsRead()
{
    MacAppModel &model = m_environment.model();
    MacStoreRegistry &registry = model.registry();
    // The inbox screen finds the same store under this key later.
    const auto store = registry.store<NotificationsStore>(QLatin1String(NotificationsStore::registryKey), [&model, &registry] {
        return new NotificationsStore(model.services().network(), registry.accountId(), &model.accountStatus());
    });
    // The task runs on its own after this returns; detachWithAlert is given the sidebar as the
    // widget it is tied to.
    detachWithAlert(store->markAllRead(), this);
}

void SidebarView::showContextMenu(const QPoint &position)
{
    QTreeWidgetItem *row = m_list->itemAt(position);
    if (!row || row->data(0, KindRole) != itemKind)
        return;
    const auto item = MacSidebarItems::fromRawValue(row->data(0, RawValueRole).toString());
    if (!item)
        return;
    // The row a menu acts on is the selected one, as a click would have made it.
    m_list->setCurrentItem(row);
    QMenu *menu = contextMenu(*item);
    // contextMenu leaves deletion to its caller; here the popup frees itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_list->viewport()->mapToGlobal(position));
}

#include "moc_SidebarView.cpp"
