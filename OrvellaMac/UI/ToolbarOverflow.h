#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// Makes every item a tool bar has no room for reachable from its "››" menu. Qt's menu lists the
// plain actions that left the bar but leaves out the items that are widgets, and greys the button
// when only those left; this fills the menu, as it opens, with all of them in the bar's order: a
// menu button as a submenu of its own menu, a button as an item that presses it, a group of buttons
// as one entry per button, a pop-up choice as a submenu of its items. A widget with no button or
// choice in it (a search field) has no entry. Owned by the tool bar.
class ToolbarOverflow : public QObject
{
    Q_OBJECT

public:
    explicit ToolbarOverflow(QToolBar *toolbar);

    // The "››" button and its menu; none where the bar expands in place (inside a main window).
    QToolButton *extensionButton() const { return m_extension; }
    QMenu *menu() const;
    // The actions of the items that are not on the bar, as the menu offers them.
    QList<QAction *> overflowActions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void addEntries(const QList<QAction *> &entries);
    QList<QAction *> standInsFor(QWidget *widget);
    QAction *standInFor(QWidget *button);
    QAction *standInForChoice(QComboBox *choice);
    bool widgetsLeftTheBar() const;
    void enableForWidgets();

    QToolBar *m_toolbar;
    QPointer<QToolButton> m_extension;
    std::vector<QPointer<QAction>> m_standIns;
    std::vector<QPointer<QMenu>> m_standInMenus;
};
