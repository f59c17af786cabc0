/*
 * Keeps each toolbar's Tab chain in item and layout order. An application-wide event filter
 * notices layout requests from a toolbar or from a widget up to three parents below it, and queues
 * one zero-delay pass per toolbar. That pass collects the controls Tab can reach and chains them
 * pairwise with QWidget::setTabOrder.
 */
#include "ToolbarTabOrder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

namespace {

void collect(QWidget *widget, QList<QWidget *> &stops);

// Walks a layout's items in index order, going into child widgets and nested layouts, so stops
// follow placement rather than creation order.
void collect(QLayout *layout, QList<QWidget *> &stops)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *child = item->widget())
            collect(child, stops);
        else if (QLayout *inner = item->layout())
            collect(inner, stops);
    }
}

void collect(QWidget *widget, QList<QWidget *> &stops)
{
    // A hidden or disabled widget is dropped together with everything below it.
    if (widget->isHidden() || !widget->isEnabled())
        return;
    // A widget with a focus proxy is not a stop itself, but its layout is still walked so its
    // children can be.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        stops.append(widget);
    if (QLayout *layout = widget->layout())
        collect(layout, stops);
}

// The toolbar a widget sits on, itself or a few boxes up.
QToolBar *toolbarOf(QObject *object)
{
    // Depth 0 is the object itself, so a toolbar, or a widget at most three parents below one,
    // matches; anything deeper is ignored.
    for (int depth = 0; object && depth < 4; ++depth, object = object->parent()) {
        if (auto *toolbar = qobject_cast<QToolBar *>(object))
            return toolbar;
    }
    return nullptr;
}

} // namespace

void ToolbarTabOrder::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    // The filter is a direct child of the application, so finding one there means it is already
    // installed.
    if (!application || application->findChild<ToolbarTabOrder *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new ToolbarTabOrder(application));
}

QList<QWidget *> ToolbarTabOrder::stops(const QToolBar *toolbar)
{
    QList<QWidget *> stops;
    for (QAction *action : toolbar->actions()) {
        if (QWidget *widget = toolbar->widgetForAction(action); widget && action->isVisible())
            collect(widget, stops);
    }
    return stops;
}

void ToolbarTabOrder::apply(QToolBar *toolbar)
{
    const QList<QWidget *> ordered = stops(toolbar);
    // Starting at 1 chains each stop after the one before it; with zero or one stop nothing is
    // set.
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered.at(i - 1), ordered.at(i));
}

bool ToolbarTabOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::LayoutRequest)
        return false;
    if (QToolBar *toolbar = toolbarOf(watched)) {
        // Once per burst of layout requests, after the items have settled.
        m_pending.removeAll(nullptr);
        if (!m_pending.contains(toolbar)) {
            m_pending.append(toolbar);
            // The toolbar is the timer's context, so the pass is dropped if the toolbar goes
            // first.
            QTimer::singleShot(0, toolbar, [this, toolbar] {
                m_pending.removeAll(toolbar);
                apply(toolbar);
            });
        }
    }
    // The event is never consumed; the widget still lays itself out.
    return false;
}

#include "moc_ToolbarTabOrder.cpp"
