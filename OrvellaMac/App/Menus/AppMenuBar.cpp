/*
 * Builds and maintains the application's menu bar. The constructor adds only the top-level titles
 * and connects authentication, account, router, checkout and focus-window changes to refresh.
 * buildItems fills the menus once, after the first frame or on the first action or menu lookup.
 * Screen-dependent actions read the active window's MenuFocusedValues when triggered. refresh sets
 * enabled, checked and visible states from FocusedMenuState and the model, then rebuilds the
 * Session menu. Titles are kept as closures, so a language change resets texts without replacing
 * actions.
 */
#include "AppMenuBar.h"

#include "ApplicationCommands.h"

#include "Stores/Billing/PlanCatalogue.h"
#include "Services/BrowserOpener.h"
#include "CommandNavigation.h"
#include "App/Links/ExternalLinks.h"
#include "FocusedCommandActions.h"
#include "App/Model/MacAppModel.h"
#include "App/Navigation/MacRouter.h"
#include "SessionMenuModel.h"
#include "Stores/WebLinks.h"

#include "Services/AuthService.h"
#include "UI/CommandShortcuts.h"
#include "UI/SymbolIcon.h"
#include "UI/DetachedTask.h"
#include "UI/FirstFrameWait.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <QCoroCore>

#include <algorithm>
#include <utility>

namespace {

const char *filterTitle(TimelineFilterActions::Filter filter)
{
    // Returns an untranslated source text; addAction translates it in the AppMenuBar context,
    // which QT_TRANSLATE_NOOP marks for extraction.
    switch (filter) {
    case TimelineFilterActions::Filter::prompts:
        return QT_TRANSLATE_NOOP("AppMenuBar", "Prompts");
    case TimelineFilterActions::Filter::tools:
        return QT_TRANSLATE_NOOP("AppMenuBar", "Tools");
    case TimelineFilterActions::Filter::api:
        return QT_TRANSLATE_NOOP("AppMenuBar", "API");
    case TimelineFilterActions::Filter::errors:
        return QT_TRANSLATE_NOOP("AppMenuBar", "Errors");
    case TimelineFilterActions::Filter::system:
        return QT_TRANSLATE_NOOP("AppMenuBar", "System");
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

} // namespace

AppMenuBar::AppMenuBar(MacAppModel &model, WindowSystem &windows, QMenuBar *bar, FocusedValuesSource focused,
                       QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_windows(windows)
    , m_bar(bar)
    , m_focusedSource(focused ? std::move(focused) : FocusedValuesSource(&AppMenuBar::activeWindowValues))
{
    addMenu(QStringLiteral("application"), QT_TR_NOOP("Orvella"));
    addMenu(QStringLiteral("file"), QT_TR_NOOP("File"));
    addMenu(QStringLiteral("edit"), QT_TR_NOOP("Edit"));
    addMenu(QStringLiteral("view"), QT_TR_NOOP("View"));
    addMenu(QStringLiteral("go"), QT_TR_NOOP("Go"));
    // The Session title is a function rather than a source text, so retranslate calls it again.
    addMenu(QStringLiteral("session"), &SessionMenuModel::title);
    addMenu(QStringLiteral("account"), QT_TR_NOOP("Account"));
    addMenu(QStringLiteral("window"), QT_TR_NOOP("Window"));
    addMenu(QStringLiteral("help"), QT_TR_NOOP("Help"));
    // The bar is a widget: it hears of a new language, which this object would not by itself.
    m_bar->installEventFilter(this);

    connect(&m_model.services().auth(), &AuthService::isAuthenticatedChanged, this, &AppMenuBar::refresh);
    connect(&m_model.services().auth(), &AuthService::currentUserChanged, this, &AppMenuBar::refresh);
    connect(&m_model, &MacAppModel::accountChanged, this, &AppMenuBar::refresh);
    connect(&m_model.router(), &MacRouter::selectionChanged, this, &AppMenuBar::refresh);
    connect(&m_model.router(), &MacRouter::pathsChanged, this, &AppMenuBar::refresh);
    connect(&m_model.checkoutCoordinator(), &CheckoutCoordinator::isWorkingChanged, this, &AppMenuBar::refresh);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &AppMenuBar::refresh);
    // Runs before the items exist, so at this point it only sets the Account menu's enabled state.
    refresh();

    // Building some hundred items with their shortcuts is about half the cost of a window before
    // its first frame, which shows only the titles; a window that never paints gets them after a
    // while.
    FirstFrameWait::start(m_bar, this, [this] { buildItems(); });
}

void AppMenuBar::buildItems()
{
    // exchange sets the flag first, so later calls from action, menu or the first-frame wait
    // return at once.
    if (std::exchange(m_hasItems, true))
        return;
    buildApplicationMenu();
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildGoMenu();
    buildAccountMenu();
    buildWindowMenu();
    buildHelpMenu();
    // The sidebar text and the state-dependent items can be set only once their actions exist, so
    // this refresh sets what the constructor's refresh skipped.
    updateSidebarToggle();
    refresh();
}

QAction *AppMenuBar::action(const QString &name) const
{
    // Lookups force the items into existence, so a caller never sees an empty menu; building is
    // lazy, hence the const_cast.
    const_cast<AppMenuBar *>(this)->buildItems();
    return m_actions.value(name);
}

QMenu *AppMenuBar::menu(const QString &name) const
{
    const_cast<AppMenuBar *>(this)->buildItems();
    return m_menus.value(name);
}

MenuFocusedValues *AppMenuBar::activeWindowValues()
{
    QWidget *active = QApplication::activeWindow();
    // The values object is searched for among the active window's children. With no active window,
    // or a window without such an object, every focused item does nothing.
    return active ? active->findChild<MenuFocusedValues *>() : nullptr;
}

QString AppMenuBar::menuText(const QString &text)
{
    // Menu texts come from tables ("Plan & Billing"); a lone "&" would become a mnemonic marker.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

MenuFocusedValues *AppMenuBar::focused() const
{
    return m_focusedSource();
}

AppMenuBar::Title AppMenuBar::translated(const char *source)
{
    // The closure calls tr each time, so it picks up the translator installed when retranslate
    // runs.
    return [source] { return tr(source); };
}

void AppMenuBar::keepTitled(QAction *action, Title title)
{
    // The text is set at once from the current translation, escaped by menuText, and the closure
    // is kept for retranslate.
    action->setText(menuText(title()));
    m_titled.append({action, std::move(title)});
}

QMenu *AppMenuBar::addMenu(const QString &name, const char *title)
{
    return addMenu(name, translated(title));
}

QMenu *AppMenuBar::addMenu(const QString &name, Title title)
{
    // Created with an empty title; keepTitled sets the text right away.
    QMenu *menu = m_bar->addMenu(QString());
    menu->setObjectName(name + QStringLiteral("Menu"));
    keepTitled(menu->menuAction(), std::move(title));
    // Menus are looked up by this name, while the object name gets a "Menu" suffix, e.g.
    // "fileMenu".
    m_menus.insert(name, menu);
    return menu;
}

QMenu *AppMenuBar::addSubmenu(QMenu *parent, const QString &name, const char *title)
{
    QMenu *submenu = parent->addMenu(QString());
    submenu->menuAction()->setObjectName(name);
    keepTitled(submenu->menuAction(), translated(title));
    // Submenus are also registered as actions under their name, so action("library") returns the
    // submenu's action.
    m_actions.insert(name, submenu->menuAction());
    return submenu;
}

QAction *AppMenuBar::addAction(QMenu *menu, const QString &name, const char *title, std::function<void()> perform,
                               const QKeySequence &shortcut)
{
    return addAction(menu, name, translated(title), std::move(perform), shortcut);
}

QAction *AppMenuBar::addAction(QMenu *menu, const QString &name, Title title, std::function<void()> perform,
                               const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(QString());
    keepTitled(action, std::move(title));
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [perform = std::move(perform)] { perform(); });
    // A repeated name replaces the earlier entry in m_actions; the older action stays in its menu.
    m_actions.insert(name, action);
    return action;
}

void AppMenuBar::showMainWindow()
{
    // A navigator is built for each use from the model and window system; none is kept.
    CommandNavigation{m_model, m_windows}.navigator().showMainWindow();
}

void AppMenuBar::buildApplicationMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("application"));
    addAction(menu, QStringLiteral("setUpThisMac"), QT_TR_NOOP("Set Up This Computer…"),
              [this] { CommandNavigation{m_model, m_windows}.navigator().openSettings(SettingsPane::thisMac); });
    menu->addSeparator();
    addApplicationCommand(menu, ApplicationCommands::Command::settings, QT_TR_NOOP("Settings…"));
    addApplicationCommand(menu, ApplicationCommands::Command::quit, QT_TR_NOOP("Quit Orvella"));
}

QAction *AppMenuBar::addApplicationCommand(QMenu *menu, ApplicationCommands::Command command, const char *title)
{
    // The name and shortcut come from ApplicationCommands; only the title belongs to the menu.
    return addAction(menu, ApplicationCommands::name(command), title,
                     [this, command] { ApplicationCommands::perform(command, m_model, m_windows); },
                     ApplicationCommands::shortcut(command));
}

void AppMenuBar::buildFileMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("file"));
    addApplicationCommand(menu, ApplicationCommands::Command::newWindow, QT_TR_NOOP("New Window"));
    m_items.openInNewWindow = addAction(menu, QStringLiteral("openInNewWindow"), QT_TR_NOOP("Open in New Window"), [this] {
        // Does nothing unless the focused screen has a selected session.
        if (MenuFocusedValues *values = focused(); values && values->selectedSession)
            CommandNavigation{m_model, m_windows}.navigator().openSessionWindow(*values->selectedSession);
    }, QKeySequence(Qt::ALT | Qt::Key_Return));
    m_items.openLink = addAction(menu, QStringLiteral("openLink"), QT_TR_NOOP("Open Link…"),
              [this] { CommandNavigation{m_model, m_windows}.navigator().present(MacSheet::openLink()); },
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    menu->addSeparator();
    m_items.newTeam = addAction(menu, QStringLiteral("newTeam"), QT_TR_NOOP("New Team…"), [this] {
        m_model.router().setPendingTeamCreation(true);
        CommandNavigation{m_model, m_windows}.navigator().navigate(MacSidebarItem::team, {});
    }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    menu->addSeparator();
    m_items.exportItem = addAction(menu, QStringLiteral("export"), QT_TR_NOOP("Export…"), [this] {
        // Both the export action and its perform closure must be present; otherwise the item does
        // nothing.
        if (MenuFocusedValues *values = focused(); values && values->exportAction && values->exportAction->perform)
            values->exportAction->perform();
    }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
}

void AppMenuBar::buildEditMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("edit"));
    addStandardEditActions(menu);
    menu->addSeparator();
    m_items.copyLink = addAction(menu, QStringLiteral("copyLink"), QT_TR_NOOP("Copy Link"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->copyLinkAction)
            copyLinkToClipboard(values->copyLinkAction->url, *QGuiApplication::clipboard());
    }, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    // A named separator is registered in m_actions, so it can be looked up by name and hidden
    // together with the notification items.
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("notificationSeparator"));
    m_actions.insert(separator->objectName(), separator);
    m_items.notificationSeparator = separator;
    m_items.markAsRead = addAction(menu, QStringLiteral("markAsRead"), QT_TR_NOOP("Mark as Read"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->notificationActions
                                               && values->notificationActions->markSelectedRead)
            values->notificationActions->markSelectedRead();
    }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    m_items.markAllAsRead = addAction(menu, QStringLiteral("markAllAsRead"), QT_TR_NOOP("Mark All as Read"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->notificationActions
                                               && values->notificationActions->markAllRead)
            values->notificationActions->markAllRead();
    }, QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_U));
}

void AppMenuBar::setSidebarControl(SidebarControl control)
{
    m_sidebar = std::move(control);
    updateSidebarToggle();
}

std::optional<bool> AppMenuBar::isSidebarShown() const
{
    // Without an isShown callback the state is unknown, which disables the toggle.
    return m_sidebar.isShown ? m_sidebar.isShown() : std::nullopt;
}

void AppMenuBar::updateSidebarToggle()
{
    const std::optional<bool> shown = isSidebarShown();
    QAction *toggle = m_items.toggleSidebar;
    // Before the View menu is built, e.g. when called from setSidebarControl, this returns without
    // effect; buildItems calls it again later.
    if (!toggle)
        return;
    toggle->setEnabled(shown.has_value());
    // An unknown or shown sidebar reads "Hide Sidebar"; only a sidebar known to be hidden reads
    // "Show Sidebar".
    toggle->setText(menuText(shown == false ? tr("Show Sidebar") : tr("Hide Sidebar")));
}

void AppMenuBar::buildViewMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("view"));
    m_items.toggleSidebar = addAction(menu, QStringLiteral("toggleSidebar"), QT_TR_NOOP("Hide Sidebar"), [this] {
        // Flips the current state, then rereads it for the text in case the setter changed
        // nothing.
        if (const std::optional<bool> shown = isSidebarShown(); shown && m_sidebar.setShown)
            m_sidebar.setShown(!*shown);
        updateSidebarToggle();
    });
    // setShortcuts takes a list, so one action can answer to several key combinations.
    m_items.toggleSidebar->setShortcuts(CommandShortcuts::toggleSidebar());
    m_items.toggleInspector = addAction(menu, QStringLiteral("toggleInspector"), QT_TR_NOOP("Show Inspector"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->inspectorAction && values->inspectorAction->toggle)
            values->inspectorAction->toggle();
    });
    m_items.toggleInspector->setShortcuts(CommandShortcuts::toggleInspector());
    // The sidebar text is renewed each time the menu opens, since the sidebar can change without
    // any signal reaching this object.
    connect(menu, &QMenu::aboutToShow, this, &AppMenuBar::updateSidebarToggle);
    menu->addSeparator();
    m_items.refresh = addAction(menu, QStringLiteral("refresh"), QT_TR_NOOP("Refresh"), [this] {
        MenuFocusedValues *values = focused();
        // A refresh that is already running is not started a second time.
        if (values && values->refreshAction && !values->refreshAction->isRefreshing && values->refreshAction->perform)
            detachWithAlert(values->refreshAction->perform(), this);
    }, QKeySequence(Qt::CTRL | Qt::Key_R));
    menu->addSeparator();
    QMenu *filters = addSubmenu(menu, QStringLiteral("timelineFilters"), QT_TR_NOOP("Timeline Filters"));
    m_items.timelineFilters = filters->menuAction();
    int digit = 0;
    for (TimelineFilterActions::Filter filter : TimelineFilterActions::allFilters) {
        // Digits count from 1 in allFilters order, e.g. the third filter gets timelineFilter(3).
        ++digit;
        QAction *toggle = addAction(filters, QStringLiteral("filter.") + TimelineFilterActions::rawValue(filter),
                                    filterTitle(filter), [this, filter] {
            if (MenuFocusedValues *values = focused(); values && values->timelineFilters && values->timelineFilters->toggle)
                values->timelineFilters->toggle(filter);
            // The check mark follows the screen's next published value, not the click.
            refresh();
        });
        toggle->setShortcuts(CommandShortcuts::timelineFilter(digit));
        // Checkable, so refresh can set each filter's check mark.
        toggle->setCheckable(true);
        m_items.filterToggles.append(toggle);
    }
    menu->addSeparator();
    m_items.previousPeriod = addAction(menu, QStringLiteral("previousPeriod"), QT_TR_NOOP("Previous Period"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->periodNavigation && values->periodNavigation->previous)
            values->periodNavigation->previous();
    });
    m_items.previousPeriod->setShortcuts(CommandShortcuts::previousPeriod());
    m_items.nextPeriod = addAction(menu, QStringLiteral("nextPeriod"), QT_TR_NOOP("Next Period"), [this] {
        if (MenuFocusedValues *values = focused(); values && values->periodNavigation && values->periodNavigation->next)
            values->periodNavigation->next();
    });
    m_items.nextPeriod->setShortcuts(CommandShortcuts::nextPeriod());
}

void AppMenuBar::addDestination(QMenu *menu, MacSidebarItem item, const QKeySequence &shortcut)
{
    // Object names are "go." followed by the item's raw value, which action() lookups use.
    QAction *action = addAction(menu, QStringLiteral("go.") + MacSidebarItems::rawValue(item),
                                Title([item] { return MacSidebarItems::title(item); }),
                                [this, item] { CommandNavigation{m_model, m_windows}.navigator().show(item); }, shortcut);
    action->setIcon(SymbolIcon::icon(MacSidebarItems::symbol(item)));
    // Kept in their own list so refresh can enable or disable them together with sign-in.
    m_destinations.append(action);
}

void AppMenuBar::buildGoMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("go"));
    for (MacSidebarItem item : MacSidebarItems::shortcutItems()) {
        const QChar key = MacSidebarItems::keyEquivalent(item).value_or(QChar());
        // Ctrl plus the item's key, e.g. key "1" gives Ctrl+1.
        addDestination(menu, item, QKeySequence(QStringLiteral("Ctrl+") + key));
    }
    menu->addSeparator();
    for (MacSidebarItem item : {MacSidebarItem::sessions, MacSidebarItem::projects, MacSidebarItem::prompts,
                                MacSidebarItem::reports})
        addDestination(menu, item);
    QMenu *library = addSubmenu(menu, QStringLiteral("library"), QT_TR_NOOP("Library"));
    m_items.library = library->menuAction();
    for (MacSidebarItem item : MacSidebarItems::items(MacSidebarSection::library))
        addDestination(library, item);
    QMenu *admin = addSubmenu(menu, QStringLiteral("admin"), QT_TR_NOOP("Admin"));
    m_items.admin = admin->menuAction();
    for (MacSidebarItem item : MacSidebarItems::items(MacSidebarSection::admin))
        addDestination(admin, item);
    menu->addSeparator();
    // Back pops the router's current path; refresh disables it while that path is empty.
    m_items.back = addAction(menu, QStringLiteral("back"), QT_TR_NOOP("Back"), [this] { m_model.router().pop(); });
    m_items.back->setShortcuts(CommandShortcuts::back());
}

void AppMenuBar::buildAccountMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("account"));
    m_items.viewProfile = addAction(menu, QStringLiteral("viewProfile"), QT_TR_NOOP("View Profile"),
              [this] { CommandNavigation{m_model, m_windows}.navigator().navigate(MacSidebarItem::account, {}); });
    m_items.planBilling = addAction(menu, QStringLiteral("planBilling"), QT_TR_NOOP("Plan & Billing"), [this] {
        // Opens the account item with the billing route pushed on its path.
        CommandNavigation{m_model, m_windows}.navigator().navigate(MacSidebarItem::account, {MacRoute::billing()});
    });
    menu->addSeparator();
    m_items.topUpCredits = addAction(menu, QStringLiteral("topUpCredits"), QT_TR_NOOP("Top Up Credits…"), [this] {
        showMainWindow();
        CheckoutCoordinator &checkout = m_model.checkoutCoordinator();
        // The credits page of the web site, which the checkout falls back to.
        const auto fallback = WebLinks::userWebURL(checkout.currentLogin(), QStringLiteral("settings/credits"));
        detachWithAlert(checkout.checkout(QString::fromLatin1(PriceKeys::creditPack), fallback, BillingSync::Purchase::topUp),
                        this);
    });
    m_items.manageSubscription = addAction(menu, QStringLiteral("manageSubscription"), QT_TR_NOOP("Manage Subscription…"), [this] {
        // When userWebURL gives no page nothing opens; refresh already disables the item for an
        // empty login.
        if (const auto page = WebLinks::userWebURL(m_model.checkoutCoordinator().currentLogin(),
                                                   QStringLiteral("settings/subscriptions")))
            m_model.services().browser().open(*page);
    });
    menu->addSeparator();
    m_items.signOut = addAction(menu, QStringLiteral("signOut"), QT_TR_NOOP("Sign Out…"), [this] {
        // The window first, then its confirmation, so the dialog opens over a raised window.
        showMainWindow();
        m_model.setIsConfirmingSignOut(true);
    });
}

void AppMenuBar::buildWindowMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("window"));
    addAction(menu, QStringLiteral("minimize"), QT_TR_NOOP("Minimize"), [] {
        // The window commands act on whichever top-level widget is active, main window or not.
        if (QWidget *window = QApplication::activeWindow())
            window->showMinimized();
    }, QKeySequence(Qt::CTRL | Qt::Key_M));
    addAction(menu, QStringLiteral("zoom"), QT_TR_NOOP("Zoom"), [] {
        if (QWidget *window = QApplication::activeWindow())
            window->isMaximized() ? window->showNormal() : window->showMaximized();
    });
    addAction(menu, QStringLiteral("close"), QT_TR_NOOP("Close"), [] {
        if (QWidget *window = QApplication::activeWindow())
            window->close();
    }, QKeySequence(Qt::CTRL | Qt::Key_W));
    menu->addSeparator();
    addAction(menu, QStringLiteral("showMainWindow"), QT_TR_NOOP("Orvella"), [this] { showMainWindow(); },
              QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("openWindowsSeparator"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu, separator] { listOpenWindows(menu, separator); });
}

void AppMenuBar::listOpenWindows(QMenu *menu, QAction *separator)
{
    // Everything after the separator is the list of open windows, rebuilt each time it shows.
    const QList<QAction *> actions = menu->actions();
    // Deleting an action removes it from the menu; the list was copied beforehand, so the loop is
    // not disturbed.
    for (qsizetype i = actions.indexOf(separator) + 1; i < actions.size(); ++i)
        delete actions.at(i);
    // Read once, so each entry's check mark is compared against the same active window.
    const QWidget *active = QApplication::activeWindow();
    QStringList listed;
    for (QWidget *window : listedWindows()) {
        // Passing the titles already listed lets duplicates be numbered.
        const QString title = windowListTitle(window, listed);
        listed.append(title);
        QAction *entry = menu->addAction(menuText(title));
        // Entries are named "window." plus the window's identifier, e.g. "window.main-2".
        entry->setObjectName(QStringLiteral("window.") + window->objectName());
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // A guarded pointer, since the window may be gone by the time the entry is clicked.
        const QPointer<QWidget> target(window);
        connect(entry, &QAction::triggered, this, [target] {
            if (!target)
                return;
            // A minimised window is restored before it is raised and activated.
            if (target->isMinimized())
                target->showNormal();
            target->raise();
            target->activateWindow();
        });
    }
}

QList<QWidget *> AppMenuBar::listedWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only visible top-level windows with a title are listed; dialogs, tool windows and
        // untitled windows are left out.
        if (window->isVisible() && window->windowType() == Qt::Window && !window->windowTitle().isEmpty())
            windows.append(window);
    }
    // Main windows first, then session windows, then the rest, each by identifier: the order
    // stays the same however often the menu opens.
    const auto rank = [](const QWidget *window) {
        const QString &name = window->objectName();
        // e.g. "main" and "main-2" rank 0, "session-7" ranks 1, and anything else ranks 2.
        return name.startsWith(QLatin1String("main")) ? 0 : name.startsWith(QLatin1String("session-")) ? 1 : 2;
    };
    std::stable_sort(windows.begin(), windows.end(), [&rank](const QWidget *a, const QWidget *b) {
        // Ties on rank are ordered by object name as text, so "main-10" sorts before "main-2".
        return std::pair(rank(a), a->objectName()) < std::pair(rank(b), b->objectName());
    });
    return windows;
}

QString AppMenuBar::windowListTitle(const QWidget *window, const QStringList &listed)
{
    // A session open in the main window and in its own window gives both the same title.
    QString title = window->objectName().startsWith(QLatin1String("session-"))
        ? tr("%1 — Session Window").arg(window->windowTitle())
        : window->windowTitle();
    const QString base = title;
    // Numbers count up from 2 until a title is unused, e.g. with "A" and "A (2)" already listed,
    // the next "A" becomes "A (3)".
    for (int number = 2; listed.contains(title); ++number)
        title = tr("%1 (%2)").arg(base).arg(number);
    return title;
}

void AppMenuBar::addStandardEditActions(QMenu *menu)
{
    // Each acts on the focused widget through its own slot of that name (line edits, text
    // views and screens that offer them).
    struct Standard
    {
        const char *name;
        const char *title;
        const char *slot;
        QKeySequence::StandardKey key;
    };
    // A null name marks a separator; a null slot marks Delete, which is sent as a key press
    // instead.
    static constexpr Standard standards[] = {
        {"undo", QT_TR_NOOP("Undo"), "undo", QKeySequence::Undo},
        {"redo", QT_TR_NOOP("Redo"), "redo", QKeySequence::Redo},
        {nullptr, nullptr, nullptr, QKeySequence::UnknownKey},
        {"cut", QT_TR_NOOP("Cut"), "cut", QKeySequence::Cut},
        {"copy", QT_TR_NOOP("Copy"), "copy", QKeySequence::Copy},
        {"paste", QT_TR_NOOP("Paste"), "paste", QKeySequence::Paste},
        {"delete", QT_TR_NOOP("Delete"), nullptr, QKeySequence::UnknownKey},
        {"selectAll", QT_TR_NOOP("Select All"), "selectAll", QKeySequence::SelectAll},
    };
    QList<std::pair<QAction *, const char *>> items;
    for (const Standard &standard : standards) {
        if (!standard.name) {
            menu->addSeparator();
            continue;
        }
        const char *slot = standard.slot;
        QAction *action = addAction(menu, QString::fromLatin1(standard.name), standard.title, [slot] {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                return;
            if (slot) {
                // If the widget has no slot of that name, invokeMethod finds no method and nothing
                // runs.
                QMetaObject::invokeMethod(focus, slot);
                return;
            }
            // Delete has no slot in Qt's editors: the Delete key does the same there.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(focus, &press);
        }, QKeySequence(standard.key));
        // The keys stay with the focused widget (editors and screens handle them themselves);
        // the menu shows them and acts when it is used.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The slot pointer is stored with the action, so the enable check below uses the same
        // table entry.
        items.append({action, slot});
    }
    // items is captured by value, so the check works on a copy that outlives this function.
    connect(menu, &QMenu::aboutToShow, this, [items] {
        const QWidget *focus = QApplication::focusWidget();
        // Delete counts as available only in Qt's three text editor classes; they are checked by
        // class name, so subclasses count too.
        const bool isEditor = focus
            && (focus->inherits("QLineEdit") || focus->inherits("QTextEdit") || focus->inherits("QPlainTextEdit"));
        for (const auto &[action, slot] : items) {
            const bool hasSlot = focus && slot
                && focus->metaObject()->indexOfMethod((QByteArray(slot) + "()").constData()) >= 0;
            // Items with a slot follow the focused widget's method table; Delete follows the
            // editor check.
            action->setEnabled(slot ? hasSlot : isEditor);
        }
    });
}

void AppMenuBar::buildHelpMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("help"));
    // Each Help link is made when the item is chosen, by calling its ExternalLinks function, and
    // opened through the browser opener.
    const auto link = [this](QUrl (*make)()) {
        return [this, make] { m_model.services().browser().open(make()); };
    };
    addApplicationCommand(menu, ApplicationCommands::Command::help, QT_TR_NOOP("Orvella Help"));
    addAction(menu, QStringLiteral("faq"), QT_TR_NOOP("FAQ"), link(&ExternalLinks::faq));
    menu->addSeparator();
    addAction(menu, QStringLiteral("reportIssue"), QT_TR_NOOP("Report an Issue…"), link(&ExternalLinks::cliIssues));
    addAction(menu, QStringLiteral("contactSupport"), QT_TR_NOOP("Contact Support…"), link(&ExternalLinks::supportEmail));
    menu->addSeparator();
    addAction(menu, QStringLiteral("privacy"), QT_TR_NOOP("Privacy Policy"), link(&ExternalLinks::privacyPolicy));
    addAction(menu, QStringLiteral("terms"), QT_TR_NOOP("Terms of Use"), link(&ExternalLinks::termsOfService));
    addAction(menu, QStringLiteral("github"), QT_TR_NOOP("Orvella on GitHub"), link(&ExternalLinks::sourceOrganization));
}

void AppMenuBar::rebuildSessionMenu()
{
    QMenu *menu = m_menus.value(QStringLiteral("session"));
    // Rebuilt on every refresh, and clear deletes the old actions, so nothing may hold one across
    // a refresh.
    menu->clear();
    for (const SessionMenuModel::Entry &entry : SessionMenuModel::entries(focused())) {
        if (entry.dividerBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(menuText(entry.title));
        // Shortcut, enabled, checkable and checked state all come from the entry, so the Session
        // menu needs no pass of its own in refresh.
        action->setShortcut(entry.shortcut);
        action->setEnabled(entry.isEnabled);
        action->setCheckable(entry.isToggle);
        action->setChecked(entry.isChecked);
        const SessionMenuModel::Item item = entry.item;
        connect(action, &QAction::triggered, this, [this, item] {
            // focused() is read again when the entry is triggered, not captured at build time.
            SessionMenuModel::trigger(item, focused(), *QGuiApplication::clipboard(), m_model.services().browser());
        });
    }
}

bool AppMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the bar's language events are handled here; every event still goes on to the default
    // filter.
    if (watched == m_bar && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void AppMenuBar::retranslate()
{
    // Only texts change: the actions stay, so nothing that holds one (a shown menu, a shortcut
    // being handled) loses it.
    for (const auto &[action, title] : std::as_const(m_titled)) {
        // Actions that were deleted after being titled are skipped.
        if (action)
            action->setText(menuText(title()));
    }
    // The sidebar toggle's text depends on state and would otherwise keep its source title.
    updateSidebarToggle();
    // The items whose text follows a state, and the Session menu, are set again from it.
    refresh();
}

void AppMenuBar::watchFocusedValues()
{
    MenuFocusedValues *values = focused();
    // The same object as before keeps the existing connection, which avoids duplicate refreshes.
    if (values == m_watched)
        return;
    if (m_watched)
        m_watched->disconnect(this);
    m_watched = values;
    if (values)
        connect(values, &MenuFocusedValues::changed, this, &AppMenuBar::refresh);
}

void AppMenuBar::refresh()
{
    const bool signedIn = m_model.services().auth().isAuthenticated();
    // The Account menu follows sign-in even before the items exist.
    m_menus.value(QStringLiteral("account"))->setEnabled(signedIn);
    if (!m_hasItems)
        return;
    // Rewired on each refresh, which also runs on focus-window changes, so the menus follow the
    // newly active window's values.
    watchFocusedValues();
    const auto &account = m_model.account();
    const QString login = m_model.checkoutCoordinator().currentLogin();
    // The focused state is computed once per refresh, and every item below reads this snapshot.
    const FocusedMenuState state = FocusedMenuState::of(focused());

    m_items.openInNewWindow->setEnabled(state.openInNewWindow);
    // Open Link and New Team need only a signed-in user, not any focused screen.
    m_items.openLink->setEnabled(signedIn);
    m_items.newTeam->setEnabled(signedIn);
    m_items.exportItem->setEnabled(state.exportItem);
    m_items.copyLink->setEnabled(state.copyLink);
    for (QAction *item : {m_items.notificationSeparator, m_items.markAsRead, m_items.markAllAsRead})
        item->setVisible(state.showsNotificationItems);
    m_items.markAsRead->setEnabled(state.markAsRead);
    m_items.markAllAsRead->setEnabled(state.markAllAsRead);
    m_items.refresh->setEnabled(state.refresh);
    m_items.timelineFilters->setEnabled(state.timelineFilters);
    for (qsizetype i = 0; i < m_items.filterToggles.size(); ++i)
        m_items.filterToggles[i]->setChecked(state.timelineFilterOn[size_t(i)]);
    m_items.previousPeriod->setEnabled(state.previousPeriod);
    m_items.nextPeriod->setEnabled(state.nextPeriod);
    m_items.toggleInspector->setEnabled(state.inspector);
    // The text follows the inspector's shown state, and is set here again after a retranslate.
    m_items.toggleInspector->setText(state.inspectorShown ? tr("Hide Inspector") : tr("Show Inspector"));

    // Every Go destination follows sign-in alone.
    for (QAction *destination : std::as_const(m_destinations))
        destination->setEnabled(signedIn);
    m_items.library->setEnabled(signedIn);
    // Admin is hidden, not disabled, unless an account is present and it is an admin.
    m_items.admin->setVisible(account && account->isAdmin);
    // Back needs a non-empty current path, so an item's root screen disables it.
    m_items.back->setEnabled(signedIn && !m_model.router().currentPath().isEmpty());

    for (QAction *item : {m_items.viewProfile, m_items.planBilling, m_items.signOut})
        item->setEnabled(signedIn);
    // Disabled while a checkout is working; isWorkingChanged triggers this refresh.
    m_items.topUpCredits->setEnabled(signedIn && account && !m_model.checkoutCoordinator().isWorking());
    // Needs a login, since the subscription page is built from it.
    m_items.manageSubscription->setEnabled(signedIn && !login.isEmpty());
    rebuildSessionMenu();
}

#include "moc_AppMenuBar.cpp"
