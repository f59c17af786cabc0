#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QToolBar>

class QWidget;

// Keeps Tab on every toolbar of the application in reading order: a control added to a toolbar
// (or to a box on it) after the others, as a menu of hosts that arrives with the data, would
// otherwise come last in the window's focus chain. An application-wide filter that puts the
// toolbar's controls back in the order of its items and their layouts whenever the toolbar or
// a box on it lays itself out again. Owned by the application object.
class ToolbarTabOrder : public QObject
{
    Q_OBJECT

public:
    // Installs the filter on the application, once however often it is called.
    static void install();
    // The toolbar's controls that Tab reaches, in the order of its items and their layouts.
    static QList<QWidget *> stops(const QToolBar *toolbar);
    // Chains those controls in that order, where they already begin in the focus chain.
    static void apply(QToolBar *toolbar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // Toolbars whose order is set again once the event loop turns.
    QList<QPointer<QToolBar>> m_pending;
};
