#pragma once

#include "ApplicationCommands.h"

#include "App/Navigation/MacSidebarItem.h"

#include "UI/SidebarControl.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class MenuFocusedValues;
class MacAppModel;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class WindowSystem;

// The application's menus on one window's menu bar: the application menu, File, Edit, View,
// Go, Session, Account, Window and Help. Items that act on the screen in front follow the key
// window's focused values; items that navigate go through the main window's navigator. Enabled
// states follow the session, the account, the router and the checkout. Owned by its window.
// The menu titles are there at once; their items follow the window's first frame, or come at
// once when something asks for an item or a menu first. Every title follows the interface
// language.
class AppMenuBar : public QObject
{
    Q_OBJECT

public:
    using FocusedValuesSource = std::function<MenuFocusedValues *()>;

    AppMenuBar(MacAppModel &model, WindowSystem &windows, QMenuBar *bar, FocusedValuesSource focused = {},
               QObject *parent = nullptr);

    // The focused values of the application's active window, or null.
    static MenuFocusedValues *activeWindowValues();
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // The sidebar of the window the menu bar belongs to, for the View menu's toggle; without one
    // (a session window) the toggle is disabled.
    void setSidebarControl(SidebarControl control);

    void refresh();

    // The text of a menu item for a title that may hold "&", shown as it is.
    static QString menuText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A menu's or an item's title in the current language, asked again when the language changes.
    using Title = std::function<QString()>;
    struct Titled
    {
        QPointer<QAction> action;
        Title title;
    };

    static Title translated(const char *source);
    void keepTitled(QAction *action, Title title);
    void retranslate();
    // Fills the menus once.
    void buildItems();
    void addStandardEditActions(QMenu *menu);
    void listOpenWindows(QMenu *menu, QAction *separator);
    // A window's entry in the Window menu: its title, naming a session window as one, and
    // numbered when an entry listed before has the same text.
    static QString windowListTitle(const QWidget *window, const QStringList &listed);
    // The windows the Window menu lists, in its order.
    static QList<QWidget *> listedWindows();
    QMenu *addMenu(const QString &name, const char *title);
    QMenu *addMenu(const QString &name, Title title);
    QMenu *addSubmenu(QMenu *parent, const QString &name, const char *title);
    std::optional<bool> isSidebarShown() const;
    void updateSidebarToggle();
    QAction *addAction(QMenu *menu, const QString &name, const char *title, std::function<void()> perform,
                       const QKeySequence &shortcut = {});
    QAction *addAction(QMenu *menu, const QString &name, Title title, std::function<void()> perform,
                       const QKeySequence &shortcut = {});
    // An item of the commands every window answers (ApplicationCommands), with their key.
    QAction *addApplicationCommand(QMenu *menu, ApplicationCommands::Command command, const char *title);
    void buildApplicationMenu();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildGoMenu();
    void buildAccountMenu();
    void buildWindowMenu();
    void buildHelpMenu();
    void addDestination(QMenu *menu, MacSidebarItem item, const QKeySequence &shortcut = {});
    void rebuildSessionMenu();
    void watchFocusedValues();
    MenuFocusedValues *focused() const;
    void showMainWindow();

    MacAppModel &m_model;
    WindowSystem &m_windows;
    QMenuBar *m_bar;
    SidebarControl m_sidebar;
    FocusedValuesSource m_focusedSource;
    QPointer<MenuFocusedValues> m_watched;
    QHash<QString, QAction *> m_actions;
    // The items whose state refresh() sets, once the menus are filled.
    struct Items
    {
        QAction *openInNewWindow = nullptr;
        QAction *openLink = nullptr;
        QAction *newTeam = nullptr;
        QAction *exportItem = nullptr;
        QAction *copyLink = nullptr;
        QAction *notificationSeparator = nullptr;
        QAction *markAsRead = nullptr;
        QAction *markAllAsRead = nullptr;
        QAction *refresh = nullptr;
        QAction *timelineFilters = nullptr;
        QList<QAction *> filterToggles; // in the order of the timeline filters
        QAction *previousPeriod = nullptr;
        QAction *nextPeriod = nullptr;
        QAction *toggleSidebar = nullptr;
        QAction *toggleInspector = nullptr;
        QAction *library = nullptr;
        QAction *admin = nullptr;
        QAction *back = nullptr;
        QAction *viewProfile = nullptr;
        QAction *planBilling = nullptr;
        QAction *signOut = nullptr;
        QAction *topUpCredits = nullptr;
        QAction *manageSubscription = nullptr;
    } m_items;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_destinations;
    QList<Titled> m_titled;
    bool m_hasItems = false;
};
