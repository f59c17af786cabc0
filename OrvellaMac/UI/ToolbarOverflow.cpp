#include "ToolbarOverflow.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// The widget a tool bar shows for an item added as a widget; none for a plain action.
QWidget *itemWidget(QAction *action)
{
    auto *widgetAction = qobject_cast<QWidgetAction *>(action);
    return widgetAction ? widgetAction->defaultWidget() : nullptr;
}

QMenu *buttonMenu(QWidget *widget)
{
    if (auto *tool = qobject_cast<QToolButton *>(widget))
        return tool->menu();
    if (auto *push = qobject_cast<QPushButton *>(widget))
        return push->menu();
    return nullptr;
}

// A group's buttons in the order its layout places them.
QList<QAbstractButton *> buttonsOf(QWidget *group)
{
    QList<QAbstractButton *> buttons;
    QLayout *layout = group->layout();
    if (!layout)
        return buttons;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *child = layout->itemAt(i)->widget();
        if (auto *button = qobject_cast<QAbstractButton *>(child); button && !button->isHidden())
            buttons.append(button);
    }
    return buttons;
}

} // namespace

ToolbarOverflow::ToolbarOverflow(QToolBar *toolbar)
    : QObject(toolbar), m_toolbar(toolbar), m_extension(toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
{
    if (!m_extension || !m_extension->menu())
        return;
    m_extension->installEventFilter(this);
    connect(m_extension->menu(), &QMenu::aboutToShow, this, &ToolbarOverflow::fill);
}

QMenu *ToolbarOverflow::menu() const
{
    return m_extension ? m_extension->menu() : nullptr;
}

QList<QAction *> ToolbarOverflow::overflowActions()
{
    QList<QAction *> entries;
    for (QAction *action : m_toolbar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        QWidget *shown = m_toolbar->widgetForAction(action);
        if (shown && !shown->isHidden())
            continue;
        if (QWidget *widget = itemWidget(action))
            entries.append(standInsFor(widget));
        else
            entries.append(action);
    }
    return entries;
}

void ToolbarOverflow::fill()
{
    QMenu *overflow = menu();
    // Qt's entries are the bar's own actions, which clearing leaves alone; they come back in order.
    overflow->clear();
    for (const QPointer<QAction> &standIn : m_standIns)
        delete standIn.data();
    m_standIns.clear();
    for (const QPointer<QMenu> &items : m_standInMenus)
        delete items.data();
    m_standInMenus.clear();
    addEntries(overflowActions());
}

void ToolbarOverflow::addEntries(const QList<QAction *> &entries)
{
    for (QAction *entry : entries)
        menu()->addAction(entry);
}

QList<QAction *> ToolbarOverflow::standInsFor(QWidget *widget)
{
    if (auto *choice = qobject_cast<QComboBox *>(widget))
        return {standInForChoice(choice)};
    if (qobject_cast<QAbstractButton *>(widget))
        return {standInFor(widget)};
    QList<QAction *> standIns;
    for (QAbstractButton *button : buttonsOf(widget))
        standIns.append(standInFor(button));
    return standIns;
}

QAction *ToolbarOverflow::standInFor(QWidget *widget)
{
    auto *button = static_cast<QAbstractButton *>(widget);
    QString text = button->text();
    if (text.isEmpty())
        text = button->toolTip().isEmpty() ? button->accessibleName() : button->toolTip();
    auto *standIn = new QAction(button->icon(), text, this);
    standIn->setEnabled(button->isEnabled());
    if (QMenu *options = buttonMenu(button)) {
        standIn->setMenu(options);
    } else {
        standIn->setCheckable(button->isCheckable());
        standIn->setChecked(button->isChecked());
        connect(standIn, &QAction::triggered, button, [target = QPointer(button)] {
            if (target)
                target->click();
        });
    }
    m_standIns.emplace_back(standIn);
    return standIn;
}

QAction *ToolbarOverflow::standInForChoice(QComboBox *choice)
{
    // A pop-up choice (a period picker) as a submenu of its items, the current one checked;
    // choosing one is what choosing it in the pop-up does.
    const QString title = choice->toolTip().isEmpty() ? choice->accessibleName() : choice->toolTip();
    auto *items = new QMenu(title, menu());
    auto *group = new QActionGroup(items);
    for (int index = 0; index < choice->count(); ++index) {
        QAction *item = items->addAction(choice->itemIcon(index), choice->itemText(index));
        item->setCheckable(true);
        item->setChecked(index == choice->currentIndex());
        group->addAction(item);
        connect(item, &QAction::triggered, choice, [target = QPointer(choice), index] {
            if (!target || index >= target->count())
                return;
            target->setCurrentIndex(index);
            Q_EMIT target->activated(index);
            Q_EMIT target->textActivated(target->itemText(index));
        });
    }
    QAction *standIn = items->menuAction();
    standIn->setEnabled(choice->isEnabled());
    m_standInMenus.emplace_back(items);
    return standIn;
}

bool ToolbarOverflow::widgetsLeftTheBar() const
{
    for (QAction *action : m_toolbar->actions()) {
        QWidget *widget = itemWidget(action);
        if (widget && action->isVisible() && widget->isHidden())
            return true;
    }
    return false;
}

bool ToolbarOverflow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt greys the button when only widgets left the bar: their entries are here, so it works.
    // The type first: the button's own events keep coming while it is destroyed, when it is no
    // longer a QToolButton for the guarded pointer to compare.
    if (event->type() == QEvent::EnabledChange && watched == m_extension && !m_extension->isEnabled())
        QMetaObject::invokeMethod(this, &ToolbarOverflow::enableForWidgets, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void ToolbarOverflow::enableForWidgets()
{
    if (m_extension && !m_extension->isEnabled() && widgetsLeftTheBar())
        m_extension->setEnabled(true);
}

#include "moc_ToolbarOverflow.cpp"
