#include "PageSwap.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace PageSwap {

void replace(QPointer<QWidget> &slot, QLayout *layout, const std::function<QWidget *()> &build)
{
    QPointer<QWidget> previous = slot;
    slot = nullptr;
    if (previous) {
        // Out of the tree at once, so that no rendering, lookup or layout pass meets it again.
        previous->hide();
        previous->setParent(nullptr);
    }
    if (QWidget *fresh = build()) {
        keepScrollPosition(qobject_cast<QScrollArea *>(previous.data()), qobject_cast<QScrollArea *>(fresh));
        slot = fresh;
        layout->addWidget(fresh);
        // A layout shows a widget added to a visible parent only from a queued call; until then
        // the new page would be missing from a rendering or a test taken in the same turn.
        fresh->show();
    }
    if (previous)
        previous->deleteLater();
}

void clearLater(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void keepScrollPosition(const QScrollArea *previous, QScrollArea *fresh)
{
    if (!previous || !fresh)
        return;
    const int vertical = previous->verticalScrollBar()->value();
    const int horizontal = previous->horizontalScrollBar()->value();
    // The new page has no range until it is laid out; the position is taken up as the range
    // grows to hold it, and given up once reached or once the user scrolls elsewhere.
    auto follow = [](QScrollBar *bar, int target) {
        if (target <= 0)
            return;
        bar->setValue(target);
        if (bar->value() == target)
            return;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, target, connection](int, int maximum) {
            bar->setValue(std::min(target, maximum));
            if (maximum >= target)
                QObject::disconnect(*connection);
        });
        auto moved = std::make_shared<QMetaObject::Connection>();
        *moved = QObject::connect(bar, &QScrollBar::actionTriggered, bar, [connection, moved](int) {
            QObject::disconnect(*connection);
            QObject::disconnect(*moved);
        });
    };
    follow(fresh->verticalScrollBar(), vertical);
    follow(fresh->horizontalScrollBar(), horizontal);
}

} // namespace PageSwap
