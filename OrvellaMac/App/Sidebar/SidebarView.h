#pragma once

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacSidebarItem.h"
#include "App/Model/SceneStorage.h"

#include <QWidget>

#include <functional>

class MacEnvironment;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The main window's sidebar: the items grouped by section (the administrators' section only for
// administrators, the account item never listed), badges for unread notifications and pending
// invitations, collapsible sections remembered per window as "sidebar.collapsedSections", a
// context menu per row, the selection bound to the router, and below the list the set-up status
// row and the account chip. Owned by the split view.
class SidebarView : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto collapsedSectionsKey = "sidebar.collapsedSections";

    SidebarView(MacEnvironment &environment, SceneStorage storage, std::function<MacNavigator()> navigator,
                QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    QTreeWidgetItem *rowOf(MacSidebarItem item) const;
    QTreeWidgetItem *headerOf(MacSidebarSection section) const;
    // The row's context menu, parented to the sidebar; the caller shows or deletes it.
    QMenu *contextMenu(MacSidebarItem item);
    // As wide as the widest shown row asks, title and badge whole, so the split view can give
    // a language with longer titles the room it needs.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void tintSectionHeaders();
    // Up and Down step over section headings, which are never a selection, to the next item row.
    bool moveToItemRow(bool down);
    void rebuild();
    void updateBadges();
    void syncSelectionFromRouter();
    void currentItemChanged(QTreeWidgetItem *current);
    void sectionExpansionChanged(QTreeWidgetItem *header, bool expanded);
    void showContextMenu(const QPoint &position);
    void markAllNotificationsRead();
    QTreeWidgetItem *makeRow(MacSidebarItem item);

    MacEnvironment &m_environment;
    SceneStorage m_storage;
    std::function<MacNavigator()> m_navigator;
    QTreeWidget *m_list;
    bool m_building = false;
};
